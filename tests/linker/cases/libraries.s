!== library modules that nothing imports are left out; %Builtin stays
! args: -l inc/lib.s
! data: 05 00 00 00
! reloc: 01
! module: %Builtin 0 4 0
! module: L1 4 1 4
! module: L2 5 1 0
! module: P 6 8 2
! module: %Main 14 17 0
! proc: HALT 0
! proc: L1.%main 4
! proc: L2.%main 5
! proc: P.%main 6
! proc: Main 14
! main: e5 58 04 00 e4 00 58 05 00 e4 00 58 06 00 e4 00 e8
! The scan numbered HALT 0 and Extra 1, though L3 is not linked.
! bytes: e5 e1 00 e8 e8 e8 58 00 00 e4 00 e1 01 e8
MODULE P 2
IMPORT L2
PROC P.%main
IGLOBAL HALT
CALL 0
LIB Extra
RETURN 0
END
MODEND
!== symbols of a module left out stay undefined
! args: -l inc/lib.s
! status: 2
! stderr: Panic: Undefined symbol L3.y
MODULE P 0
IMPORT L2
DSYMBOL L3.y
MODEND
!== a library module imported only by another library module is left out
! args: -l inc/lib.s -l inc/uses-l3.s
! module: %Builtin 0 4 0
! module: L1 4 1 4
! module: L2 5 1 0
! module: P 6 0 0
! module: %Main 6 12 0
MODULE P 0
IMPORT L1
IMPORT L2
MODEND
!== module order and naming errors are reported together, with no output
! args: -l inc/lib.s
! status: 1
! stderr: Error: B imports A -- please load it first
! stderr: Error: A is loaded more than once
! stderr: Error: L1 has same name as a library module
! stderr: Error: C imports Nowhere -- please load it first
! nooutput
MODULE B 0
IMPORT A
MODEND
MODULE A 0
MODEND
MODULE A 0
MODEND
MODULE L1 0
MODEND
MODULE C 0
IMPORT B
IMPORT Nowhere
MODEND
