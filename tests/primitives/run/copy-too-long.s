! COPY of "abc" into an array of 3 characters: the error names no module,
! since COPY belongs to %Builtin.
! status: 2
! stderr: Runtime error: source string too long
! stderr: In procedure COPY
! stderr:    called from Copy.%main
! stderr:    called from Main
MODULE Copy 0
GLOVAR Copy.dst 4
STRING Copy.abc 61626300
PROC Copy.%main
FRAME 0
CONST 3
DGLOBAL Copy.dst
CONST 4
DGLOBAL Copy.abc
IGLOBAL COPY
CALL 4
RETURN 0
END
MODEND
