! A program that prints through the Files primitives of the standard table.
! args: -l %L/primlib.s
! run-stdout: Hello,    42
! run-stdout: -7
MODULE Hello 1
IMPORT Files
GLOVAR Hello.in 4
GLOVAR Hello.out 4
GLOVAR Hello.err 4
STRING Hello.msg 48656C6C6F2C00
PROC Hello.%main
FRAME 0
! FilesInit(in, out, err): the first argument is pushed last.
DGLOBAL Hello.err
DGLOBAL Hello.out
DGLOBAL Hello.in
IGLOBAL Files.FilesInit
CALL 3
CONST 7
DGLOBAL Hello.msg
LDGW Hello.out
IGLOBAL Files.WriteString
CALL 3
CONST 6
CONST 42
LDGW Hello.out
IGLOBAL Files.WriteInt
CALL 3
LDGW Hello.out
IGLOBAL Files.WriteLn
CALL 1
CONST 0
CONST -7
LDGW Hello.out
IGLOBAL Files.WriteInt
CALL 3
LDGW Hello.out
IGLOBAL Files.WriteLn
CALL 1
RETURN 0
END
MODEND
