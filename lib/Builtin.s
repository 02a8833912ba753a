! The built-in module: the procedures that compiled code calls by their bare
! names (NEW, COMPARE, COPY, CAP and HALT), each a wrapper that hands its
! argument cells to the runtime primitive of the same name.  Its LIB lines
! are the first five of the runtime's table, so this file comes first.
MODULE %Builtin 0
! HALT(n): ends the program with status n.
PROC HALT
FRAME 0
LIB HALT
RETURN 0
END
! NEW(&p, size, descriptor): a zeroed heap block behind a header cell.
PROC NEW
FRAME 0
LIB NEW
RETURN 0
END
! COMPARE(s, slen, t, tlen): negative, zero or positive.
PROC COMPARE
FRAME 0
LIB COMPARE
RETURN 1
END
! CAP(c): the capital of a lower-case letter.
PROC CAP
FRAME 0
LIB CAP
RETURN 1
END
! COPY(src, srclen, dst, dstlen)
PROC COPY
FRAME 0
LIB COPY
RETURN 0
END
MODEND
