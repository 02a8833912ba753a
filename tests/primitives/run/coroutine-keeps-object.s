! An object referenced only from a suspended coroutine's stack survives a
! forced collection while the main program allocates 20000 objects of the
! same size, each holding 99; had it been reclaimed, one of them would
! have taken its place.
! runtime: custom
! stdout: kept
MODULE Keep 0
IMPORT Files
IMPORT Coroutines
IMPORT Debug
GLOVAR Keep.in 4
GLOVAR Keep.out 4
GLOVAR Keep.err 4
GLOVAR Keep.main 16
GLOVAR Keep.co 16
STRING Keep.kept 6b65707400
STRING Keep.lost 6c6f737400
! NEW(p, 8); p^ := 42; transfer; write "kept" if p^ is still 42.
PROC Keep.Body
FRAME 1
CONST 0
CONST 8
LOCAL -4
IGLOBAL NEW
CALL 3
CONST 42
LDLW -4
STOREW
CONST 0
DGLOBAL Keep.main
CONST 0
DGLOBAL Keep.co
IGLOBAL Coroutines.CoTransfer
CALL 4
LDLW -4
LOADW
CONST 42
JNEQ 1
DGLOBAL Keep.kept
JUMP 2
LABEL 1
DGLOBAL Keep.lost
LABEL 2
CONST 5
SWAP
LDGW Keep.out
IGLOBAL Files.WriteString
CALL 3
LDGW Keep.out
IGLOBAL Files.WriteLn
CALL 1
LABEL 3
CONST 0
DGLOBAL Keep.main
CONST 0
DGLOBAL Keep.co
IGLOBAL Coroutines.CoTransfer
CALL 4
JUMP 3
END
PROC Keep.%main
FRAME 2
DGLOBAL Keep.err
DGLOBAL Keep.out
DGLOBAL Keep.in
IGLOBAL Files.FilesInit
CALL 3
CONST 0
DGLOBAL Keep.co
CONST 8192
IGLOBAL Keep.Body
IGLOBAL Coroutines.CoInit
CALL 4
CONST 0
DGLOBAL Keep.co
CONST 0
DGLOBAL Keep.main
IGLOBAL Coroutines.CoTransfer
CALL 4
IGLOBAL Debug.debug_gc
CALL 0
CONST 20000
STLW -4
! LOOP NEW(q, 8); q^ := 99 END, 20000 times
LABEL 4
CONST 0
CONST 8
LOCAL -8
IGLOBAL NEW
CALL 3
CONST 99
LDLW -8
STOREW
LDLW -4
DEC
DUP 0
STLW -4
JGTZ 4
CONST 0
DGLOBAL Keep.co
CONST 0
DGLOBAL Keep.main
IGLOBAL Coroutines.CoTransfer
CALL 4
RETURN 0
END
MODEND
