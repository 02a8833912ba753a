! Ten million NEWs of 16 bytes, linked into chains of 100 objects; each
! chain is garbage once the next one starts.
MODULE Alloc 0
! locals: -4 i, -8 p, -12 q (the previous object)
PROC Alloc.%main
FRAME 3
LABEL 1
CONST 0
CONST 16
LOCAL -8
IGLOBAL NEW
CALL 3
LDLW -4
CONST 100
MOD
JEQZ 2
LDLW -12
LDLW -8
STOREW
LABEL 2
LDLW -8
STLW -12
LDLW -4
INC
DUP 0
STLW -4
CONST 10000000
JLT 1
RETURN 0
END
MODEND
