! Keeping every object of a heap limited to 4 MB ends in "out of memory",
! reported at the procedure that wraps NEW (of %Builtin: no module named).
! env: GC_MAXIMUM_HEAP_SIZE=4000000
! status: 2
! stderr: Runtime error: out of memory
! stderr: In procedure NEW
! stderr:    called from Fill.Grow
! stderr:    called from Fill.%main
! stderr:    called from Main
MODULE Fill 0
GLOVAR Fill.list 4
! LOOP NEW(p, 1000); p.next := list; list := p END
PROC Fill.Grow
FRAME 1
LABEL 1
CONST 0
CONST 1000
LOCAL -4
IGLOBAL NEW
CALL 3
LDGW Fill.list
LDLW -4
STOREW
LDLW -4
STGW Fill.list
JUMP 1
END
PROC Fill.%main
FRAME 0
IGLOBAL Fill.Grow
CALL 0
RETURN 0
END
MODEND
