MODULE bigline 12
PROC bigline.P
! PROCEDURE P*;
LINE 6
FRAME 0
!   a[i] := 1;
LINE 8
CONST 1
DGLOBAL bigline.a
LDGW bigline.i
CONST 4
BOUND 8
STIW
!   a[i] := 2
CONST 2
DGLOBAL bigline.a
LDGW bigline.i
CONST 4
BOUND 0
STIW
RETURN 0
END
GLOVAR bigline.a 16
GLOVAR bigline.i 4
MODEND
