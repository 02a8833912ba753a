! Two million short-lived objects, with a list of 10000 long-lived nodes
! (one per 200 objects, so they lie scattered among the garbage) held by a
! global.  At the end every node is still there with its value, and the
! heap has stayed far below the 48 MB that were allocated in all.
! runtime: custom
! stdout: nodes ok
! stdout: heap bounded
MODULE Stress 0
IMPORT Files
IMPORT Debug
GLOVAR Stress.in 4
GLOVAR Stress.out 4
GLOVAR Stress.err 4
GLOVAR Stress.list 4
STRING Stress.ok 6e6f646573206f6b00
STRING Stress.lost 6e6f646573206c6f737400
STRING Stress.small 6865617020626f756e64656400
STRING Stress.grew 6865617020677265772000
! locals: -4 i, -8 p (short-lived), -12 q (node), -16 expected value
PROC Stress.%main
FRAME 4
DGLOBAL Stress.err
DGLOBAL Stress.out
DGLOBAL Stress.in
IGLOBAL Files.FilesInit
CALL 3
! REPEAT NEW(p, 16); p^ := i;
LABEL 1
CONST 0
CONST 16
LOCAL -8
IGLOBAL NEW
CALL 3
LDLW -4
LDLW -8
STOREW
! IF i MOD 200 = 0 THEN NEW(q, 8); q.next := list; q.val := i; list := q END
LDLW -4
CONST 200
MOD
JNEQZ 2
CONST 0
CONST 8
LOCAL -12
IGLOBAL NEW
CALL 3
LDGW Stress.list
LDLW -12
STOREW
LDLW -4
LDLW -12
STNW 4
LDLW -12
STGW Stress.list
LABEL 2
! INC(i) UNTIL i = 2000000
LDLW -4
INC
DUP 0
STLW -4
CONST 2000000
JLT 1
! Walk the list: values 1999800, 1999600, ..., 0.
CONST 1999800
STLW -16
LDGW Stress.list
STLW -12
LABEL 3
LDLW -12
JEQZ 4
LDLW -12
LDNW 4
LDLW -16
JNEQ 5
LDLW -16
CONST 200
MINUS
STLW -16
LDLW -12
LOADW
STLW -12
JUMP 3
LABEL 4
LDLW -16
CONST -200
JNEQ 5
CONST 9
DGLOBAL Stress.ok
JUMP 6
LABEL 5
CONST 11
DGLOBAL Stress.lost
LABEL 6
LDGW Stress.out
IGLOBAL Files.WriteString
CALL 3
LDGW Stress.out
IGLOBAL Files.WriteLn
CALL 1
! The heap after all this: below 16 MB, else its size is shown.
IGLOBAL Debug.debug_heapsize
CALL 0
DUP 0
CONST 16000000
JGT 7
POP
CONST 13
DGLOBAL Stress.small
LDGW Stress.out
IGLOBAL Files.WriteString
CALL 3
JUMP 8
LABEL 7
CONST 11
DGLOBAL Stress.grew
LDGW Stress.out
IGLOBAL Files.WriteString
CALL 3
CONST 0
SWAP
LDGW Stress.out
IGLOBAL Files.WriteInt
CALL 3
LABEL 8
LDGW Stress.out
IGLOBAL Files.WriteLn
CALL 1
RETURN 0
END
MODEND
