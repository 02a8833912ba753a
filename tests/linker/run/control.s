! Loops with long forward and backward jumps, a case table, a data word
! that holds an address, a call through a code address stored in data, and
! a HALT that sets the exit status.
! args: -l %L/primlib.s
! run-stdout: 55
! run-stdout: 201
! run-stdout: ok
! run-stdout: 77
! run-status: 3
MODULE Control 1
IMPORT Files
GLOVAR Control.out 4
GLOVAR Control.unused 8
STRING Control.text 6F6B00
DEFINE Control.ptr
DSYMBOL Control.text
DEFINE Control.procs
ISYMBOL Control.show

! show(n): writes n and a newline.
PROC Control.show
FRAME 0
CONST 0
LDLW 8
LDGW Control.out
IGLOBAL Files.WriteInt
CALL 3
LDGW Control.out
IGLOBAL Files.WriteLn
CALL 1
RETURN 0
END

PROC Control.%main
FRAME 2
DGLOBAL Control.unused
DGLOBAL Control.out
DGLOBAL Control.unused
IGLOBAL Files.FilesInit
CALL 3
! sum of 1 .. 10, over a loop body longer than a short jump reaches
LABEL 1
LDLW -4
CONST 10
JGEQ 2
LDLW -4
CONST 1
PLUS
STLW -4
LDLW -8
LDLW -4
PLUS
STLW -8
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
LINE 1
JUMP 1
LABEL 2
LDLW -8
IGLOBAL Control.show
CALL 1
! case 1 of 0 .. 2
CONST 1
CONST 0
CONST 2
JCASE 3 9
CASEL 10
CASEL 11
CASEL 12
LABEL 10
CONST 200
JUMP 13
LABEL 11
CONST 201
JUMP 13
LABEL 12
CONST 202
JUMP 13
LABEL 9
CONST 299
LABEL 13
IGLOBAL Control.show
CALL 1
! the string whose address the data word holds
CONST 3
LDGW Control.ptr
LDGW Control.out
IGLOBAL Files.WriteString
CALL 3
LDGW Control.out
IGLOBAL Files.WriteLn
CALL 1
! a procedure address from data
CONST 77
LDGW Control.procs
CALL 1
CONST 3
IGLOBAL HALT
CALL 1
RETURN 0
END
MODEND
