! The standard runtime reached by primitive name across its table: GetCh
! (46) at the end of its input, CAP (3), MathLSqrt (38) and WriteFixed,
! ConvInt (19), then HALT (0) with status 3, whose exit writes out the
! last, still buffered line.
! status: 3
! stdout: 4
! stdout: Q
! stdout: 1.41
! stdout: -123
! stdout: bye
MODULE Std 0
IMPORT Files
IMPORT Conv
IMPORT MathL
IMPORT Dos
GLOVAR Std.in 4
GLOVAR Std.out 4
GLOVAR Std.err 4
GLOVAR Std.buf 12
STRING Std.bye 6279650a00
PROC Std.%main
FRAME 0
DGLOBAL Std.err
DGLOBAL Std.out
DGLOBAL Std.in
IGLOBAL Files.FilesInit
CALL 3
! WriteInt(out, GetCh(), 0); WriteLn(out)
IGLOBAL Dos.GetCh
CALL 0
CONST 0
SWAP
LDGW Std.out
IGLOBAL Files.WriteInt
CALL 3
LDGW Std.out
IGLOBAL Files.WriteLn
CALL 1
! WriteChar(out, CAP("q")); WriteLn(out)
CONST 113
IGLOBAL CAP
CALL 1
LDGW Std.out
IGLOBAL Files.WriteChar
CALL 2
LDGW Std.out
IGLOBAL Files.WriteLn
CALL 1
! WriteFixed(out, MathLSqrt(2.0), 0, 2); WriteLn(out)
CONST 2
CONST 0
DCONST 0 0x40000000
IGLOBAL MathL.MathLSqrt
CALL 2
LDGW Std.out
IGLOBAL Files.WriteFixed
CALL 5
LDGW Std.out
IGLOBAL Files.WriteLn
CALL 1
! ConvInt(-123, buf); WriteString(out, buf); WriteLn(out)
CONST 12
DGLOBAL Std.buf
CONST -123
IGLOBAL Conv.ConvInt
CALL 3
CONST 12
DGLOBAL Std.buf
LDGW Std.out
IGLOBAL Files.WriteString
CALL 3
LDGW Std.out
IGLOBAL Files.WriteLn
CALL 1
! WriteString(out, "bye\n"); HALT(3)
CONST 5
DGLOBAL Std.bye
LDGW Std.out
IGLOBAL Files.WriteString
CALL 3
CONST 3
IGLOBAL HALT
CALL 1
RETURN 0
END
MODEND
