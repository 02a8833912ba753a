! Two coroutines take turns: the main program and a body that never returns.
! The program runs appended to a runtime built from the printed table.
! runtime: custom
! stdout: ping 1
! stdout: pong
! stdout: ping 2
! stdout: pong
! stdout: ping 3
! stdout: pong
MODULE Ping 0
IMPORT Files
IMPORT Coroutines
GLOVAR Ping.in 4
GLOVAR Ping.out 4
GLOVAR Ping.err 4
GLOVAR Ping.main 16
GLOVAR Ping.co 16
STRING Ping.ping 70696e672000
STRING Ping.pong 706f6e6700
! The body: n := n + 1; write "ping n"; transfer to the main program; again.
PROC Ping.Body
FRAME 1
LABEL 1
LDLW -4
INC
STLW -4
CONST 6
DGLOBAL Ping.ping
LDGW Ping.out
IGLOBAL Files.WriteString
CALL 3
CONST 0
LDLW -4
LDGW Ping.out
IGLOBAL Files.WriteInt
CALL 3
LDGW Ping.out
IGLOBAL Files.WriteLn
CALL 1
CONST 0
DGLOBAL Ping.main
CONST 0
DGLOBAL Ping.co
IGLOBAL Coroutines.CoTransfer
CALL 4
JUMP 1
END
! Three rounds: transfer to the body, then write "pong".
PROC Ping.%main
FRAME 1
DGLOBAL Ping.err
DGLOBAL Ping.out
DGLOBAL Ping.in
IGLOBAL Files.FilesInit
CALL 3
CONST 0
DGLOBAL Ping.co
CONST 4096
IGLOBAL Ping.Body
IGLOBAL Coroutines.CoInit
CALL 4
CONST 3
STLW -4
LABEL 2
CONST 0
DGLOBAL Ping.co
CONST 0
DGLOBAL Ping.main
IGLOBAL Coroutines.CoTransfer
CALL 4
CONST 5
DGLOBAL Ping.pong
LDGW Ping.out
IGLOBAL Files.WriteString
CALL 3
LDGW Ping.out
IGLOBAL Files.WriteLn
CALL 1
LDLW -4
DEC
DUP 0
STLW -4
JGTZ 2
RETURN 0
END
MODEND
