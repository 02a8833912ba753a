! Data directives, here outside any module, take effect in the data pass:
! words are little-endian, strings padded to 4 bytes, symbol words filled
! with final values, and the bss placed behind the data.
DEFINE D.start
INTEGER 258
STRING D.s 41424344
STRING D.t 616263
DSYMBOL D.t+8
ISYMBOL D.%main
! Two references to a symbol defined later both receive its value.
DSYMBOL D.late
DSYMBOL D.late
DEFINE D.late
INTEGER -1
GLOVAR D.g 5
GLOVAR D.h 1
DSYMBOL D.h
GLOVAR D.big 40000
GLOVAR D.after 0
GLOVAR D.end 4
! data: 02 01 00 00 41 42 43 44 61 62 63 00 10 00 00 00
! data: 00 00 00 00 1c 00 00 00 1c 00 00 00 ff ff ff ff 2c 00 00 00
! reloc: c1 7e 03
! trailer: data=36 bss=40016
MODULE D 0
PROC D.%main
! bytes: e5 5a 2c 00 56 10 00 5a 00 00 60 24 00
FRAME 0
LDGW D.h
DGLOBAL D.t+8
LDGW D.start
STGW D.g
! bytes: 5b 70 9c 00 00 5b 70 9c 00 00 56 fc ff e8
LDGW D.after
LDGW D.end
DGLOBAL D.start-4
RETURN 0
END
MODEND
