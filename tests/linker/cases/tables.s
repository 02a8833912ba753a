! Instruction and LABEL lines outside modules are dropped by the next
! MODULE line; an empty module has length 0; two PROC lines before one
! instruction give both procedures its address; procedures keep PROC order.
! args: -d
CONST 1
LABEL 5
MODULE T.Empty 7
MODEND
MODULE T 12
PROC T.a
PROC T.b
! bytes: 06
CONST 1
PROC T.%main
! bytes: e8
RETURN 0
MODEND
! main: e5 58 01 00 e4 00 e8
! module: T.Empty 0 0 7
! module: T 0 2 12
! module: %Main 2 7 0
! proc: T.a 0
! proc: T.b 0
! proc: T.%main 1
! proc: Main 2
