! A transfer to a coroutine record that CoInit never filled.
! status: 2
! stderr: Runtime error: jumping into a black hole in module Coroutines
! stderr: In procedure Coroutines.CoTransfer
! stderr:    called from Hole.%main
! stderr:    called from Main
MODULE Hole 0
IMPORT Coroutines
GLOVAR Hole.main 16
GLOVAR Hole.never 16
PROC Hole.%main
FRAME 0
CONST 0
DGLOBAL Hole.never
CONST 0
DGLOBAL Hole.main
IGLOBAL Coroutines.CoTransfer
CALL 4
RETURN 0
END
MODEND
