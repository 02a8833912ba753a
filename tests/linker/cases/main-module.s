! The generated main module calls each module body that exists, in load
! order; with bodies at 0 and 40 it is these 12 bytes.
! main: e5 58 00 00 e4 00 58 28 00 e4 00 e8
! module: A 0 40 3
! module: C 40 0 0
! module: B 40 1 9
! module: %Main 41 12 0
! proc: A.%main 0
! proc: B.%main 40
! proc: Main 41
! trailer: entry=41 nmods=4 nprocs=3
MODULE A 3
PROC A.%main
DCONST 0 0
DCONST 0 0
DCONST 0 0
DCONST 0 0
POP
POP
POP
RETURN 0
END
MODEND
! A module without a body procedure is passed over.
MODULE C 0
MODEND
MODULE B 9
PROC B.%main
RETURN 0
END
MODEND
