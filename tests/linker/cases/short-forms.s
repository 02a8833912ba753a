! Each instruction takes its shortest encoding whose operand fits.
! trailer: stack=1048576 entry=128
MODULE Forms 3
! bytes: 01
CONST -4
! bytes: 0f
CONST 10
! bytes: 10 0b
CONST 11
! bytes: 10 fb
CONST -5
! bytes: 10 7f
CONST 127
! bytes: 11 80 00
CONST 128
! bytes: 11 00 80
CONST -32768
! bytes: 12 40 9c 00 00
CONST 40000
! Text that is not a number reads as 0, a number as its leading digits.
! bytes: 05 05 0e
CONST abc
CONST 0x7
CONST 9z
! Unsigned spellings of 32-bit words are their bit patterns.
! bytes: 04 12 ff ff ff 7f 13
CONST 4294967295
CONST 2147483647
LDLW -24
! bytes: 17 1a 20 00 20 0a 20 e4 21 e8 03 20 24
LDLW -8
LDLW 12
LDLW 0
LDLW 10
LDLW -28
LDLW 1000
LDLW 36
! bytes: 23 2f 30 00
STLW -24
STLW 32
STLW 0
! bytes: 4f 18 3d 37 49 4e
STNW 24
LDNW 24
LDNW 0
STNW 0
STNW 20
! LOADW and STOREW are LDNW 0 and STNW 0; PLUSA is INDEXC.
! bytes: 37 49 d9 d9
LOADW
STOREW
PLUSA
INDEXC
! bytes: 85 86 e8 e9 ea e5 e6 05 e7 e8 03 00 00
DUP 0
DUP 1
RETURN 0
RETURN 1
RETURN 2
FRAME 0
FRAME 5
FRAME 1000
! bytes: 55 00 00 80 3f 55 ff ff ff ff 55 08 00 00 00
FCONST 0x3f800000
FCONST 4294967295
FCONST 010
! bytes: 7c 01 00 00 00 00 00 f0 3f
DCONST 1 0x3FF00000
! bytes: d8 03 e8 03 e4 7f eb 00 80 d3 ff ff e2 10 00 00 00 e3 04 00 00 00
ERROR 3 1000
CALL 127
LINE -32768
BOUND -1
FIXCOPY 16
FLEXCOPY 4
! bytes: 52 f8 53 00 01 6a 01 6d ff 70 80 73 7f
LOCAL -8
LOCAL 256
LDLS 1
LDLC -1
STLS -128
STLC 127
MODEND
! main: e5 e8
