! An object referenced only from a local variable of an active procedure,
! that is from the Mora stack, survives a forced collection while 20000
! objects of the same size, each holding 99, are allocated; had it been
! reclaimed, one of them would have taken its place.
! runtime: custom
! stdout: kept
MODULE Local 0
IMPORT Files
IMPORT Debug
GLOVAR Local.in 4
GLOVAR Local.out 4
GLOVAR Local.err 4
STRING Local.kept 6b65707400
STRING Local.lost 6c6f737400
! locals: -4 p (kept), -8 q (short-lived), -12 count
PROC Local.%main
FRAME 3
DGLOBAL Local.err
DGLOBAL Local.out
DGLOBAL Local.in
IGLOBAL Files.FilesInit
CALL 3
! NEW(p, 8); p^ := 42
CONST 0
CONST 8
LOCAL -4
IGLOBAL NEW
CALL 3
CONST 42
LDLW -4
STOREW
IGLOBAL Debug.debug_gc
CALL 0
CONST 20000
STLW -12
! LOOP NEW(q, 8); q^ := 99 END, 20000 times
LABEL 1
CONST 0
CONST 8
LOCAL -8
IGLOBAL NEW
CALL 3
CONST 99
LDLW -8
STOREW
LDLW -12
DEC
DUP 0
STLW -12
JGTZ 1
! write "kept" if p^ is still 42
LDLW -4
LOADW
CONST 42
JNEQ 2
DGLOBAL Local.kept
JUMP 3
LABEL 2
DGLOBAL Local.lost
LABEL 3
CONST 5
SWAP
LDGW Local.out
IGLOBAL Files.WriteString
CALL 3
LDGW Local.out
IGLOBAL Files.WriteLn
CALL 1
RETURN 0
END
MODEND
