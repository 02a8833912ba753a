MODULE exprs 0
PROC exprs.P
! PROCEDURE P*;
FRAME 0
!   b := 3 < i;
LDGW exprs.i
CONST 3
GT
STGC exprs.b
!   j := 2 * i;
LDGW exprs.i
CONST 2
TIMES
STGW exprs.j
!   j := 10 - i;
CONST 10
LDGW exprs.i
MINUS
STGW exprs.j
!   b := s < t;
CONST 8
DGLOBAL exprs.t
CONST 8
DGLOBAL exprs.s
IGLOBAL COMPARE
CALL 4
CONST 0
LT
STGC exprs.b
!   b := (i = 0) OR b
LDGW exprs.i
JEQZ 1
LDGC exprs.b
JUMPT 1
CONST 0
JUMP 2
LABEL 1
CONST 1
LABEL 2
STGC exprs.b
RETURN 0
END
GLOVAR exprs.i 4
GLOVAR exprs.j 4
GLOVAR exprs.b 1
GLOVAR exprs.s 8
GLOVAR exprs.t 8
MODEND
