MODULE access 0
PROC access.P
! PROCEDURE P*(i: INTEGER; p: POINTER TO R);
FRAME 13
!   x := y + 1;
LDLW -8
INC
STLW -4
!   a[i] := 0;
CONST 0
LOCAL -48
LDLW 8
CONST 10
BOUND 10
STIW
!   a[3] := x;
LDLW -4
STLW -36
!   g[2] := a[1];
LDLW -44
STGW access.g+8
!   x := 5; y := x;
CONST 5
DUP 0
STLW -4
STLW -8
!   gr.b := 7;
CONST 7
STGW access.gr+4
!   p.b := gr.b;
LDGW access.gr+4
LDLW 12
NCHK 15
STNW 4
!   c := CHR(i);
LDLW 8
STLC -49
!   INC(x); DEC(y, 2)
LDLW -4
INC
STLW -4
LOCAL -8
DUP 0
LOADW
CONST -2
PLUS
SWAP
STOREW
RETURN 0
END
GLOVAR access.g 32
GLOVAR access.gr 12
DEFINE access.R
DSYMBOL access.R
INTEGER 0
INTEGER 0
INTEGER 0
INTEGER 0
INTEGER 0
MODEND
