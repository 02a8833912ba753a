MODULE exprs 0
PROC exprs.%main
FRAME 0
!   i := 3 * j; i := 3 - j; b := 3 < j; i := 3 DIV j; i := j MOD 2;
LDGW exprs.j
CONST 3
TIMES
STGW exprs.i
CONST 3
LDGW exprs.j
MINUS
STGW exprs.i
LDGW exprs.j
CONST 3
GT
STGC exprs.b
CONST 3
LDGW exprs.j
ZCHK 11
DIV
STGW exprs.i
LDGW exprs.j
CONST 2
MOD
STGW exprs.i
!   x := 2.0 * x; x := x / x; y := y / 2.0; x := 0.1; y := 1.0;
LDGW exprs.x
FCONST 0x40000000
FTIMES
DUP 0
DUP 0
STGW exprs.x
FZCHK 12
FDIV
STGW exprs.x
LDGD exprs.y
DCONST 0x00000000 0x40000000
DDIV
STGD exprs.y
FCONST 0x3dcccccd
STGW exprs.x
DCONST 0x00000000 0x3ff00000
STGD exprs.y
!   b := b & (i > 0); b := b OR c; b := ~(i < 3);
LDGC exprs.b
JUMPF 3
LDGW exprs.i
JGTZ 1
LABEL 3
CONST 0
JUMP 2
LABEL 1
CONST 1
LABEL 2
STGC exprs.b
LDGC exprs.b
JUMPT 4
LDGC exprs.c
JUMPT 4
CONST 0
JUMP 5
LABEL 4
CONST 1
LABEL 5
STGC exprs.b
LDGW exprs.i
CONST 3
GEQ
STGC exprs.b
!   b := i IN st; b := 2 IN st; st := {i, 3..j}; st := st - {1}; st := -st;
LDGW exprs.i
CONST 32
BOUND 14
BIT
LDGW exprs.st
BITAND
CONST 0
NEQ
STGC exprs.b
CONST 4
LDGW exprs.st
BITAND
CONST 0
NEQ
STGC exprs.b
LDGW exprs.i
CONST 32
BOUND 14
BIT
CONST -2
LDGW exprs.j
CONST 32
BOUND 14
LSH
BITNOT
CONST -8
BITAND
BITOR
DUP 0
STGW exprs.st
CONST 2
BITSUB
DUP 0
STGW exprs.st
BITNOT
STGW exprs.st
!   INCL(st, i); EXCL(st, 2); INC(i); DEC(i, 3);
DGLOBAL exprs.st
DUP 0
LOADW
LDGW exprs.i
CONST 32
BOUND 15
BIT
BITOR
SWAP
STOREW
DGLOBAL exprs.st
DUP 0
LOADW
CONST -5
BITAND
SWAP
STOREW
DGLOBAL exprs.i
DUP 0
LOADW
INC
SWAP
STOREW
DGLOBAL exprs.i
DUP 0
LOADW
CONST -3
PLUS
SWAP
STOREW
!   b := ODD(i); ch := CHR(i); i := ORD(ch); si := SHORT(i); y := i; x := si; y := x; x := SHORT(y);
LDGW exprs.i
CONST 1
BITAND
STGC exprs.b
LDGW exprs.i
STGC exprs.ch
LDGC exprs.ch
DUP 0
STGW exprs.i
STGS exprs.si
LDGW exprs.i
CONVND
STGD exprs.y
LDGS exprs.si
CONVND
CONVDF
DUP 0
STGW exprs.x
CONVFD
DUP 1
DUP 1
STGD exprs.y
CONVDF
STGW exprs.x
!   i := ABS(i); x := ABS(x); i := ASH(i, j); i := LEN(a);
LDGW exprs.i
ABS
STGW exprs.i
LDGW exprs.x
FABS
STGW exprs.x
LDGW exprs.i
LDGW exprs.j
ASH
STGW exprs.i
CONST 5
STGW exprs.i
!   NEW(p, 10); NEW(pr); NEW(pa); i := p[j]; i := LEN(p^)
CONST 10
DUP 0
CONST 4
TIMES
DGLOBAL exprs.p
IGLOBAL NEW
CALL 3
DGLOBAL exprs.R
CONST 4
DGLOBAL exprs.pr
IGLOBAL NEW
CALL 3
CONST 0
CONST 3
DGLOBAL exprs.pa
IGLOBAL NEW
CALL 3
LDGW exprs.p
NCHK 18
LDGW exprs.j
DUP 1
LDNW -4
BOUND 18
LDIW
STGW exprs.i
LDGW exprs.p
NCHK 18
LDNW -4
STGW exprs.i
RETURN 0
END
GLOVAR exprs.i 4
GLOVAR exprs.j 4
GLOVAR exprs.b 1
GLOVAR exprs.c 1
GLOVAR exprs.st 4
GLOVAR exprs.x 4
GLOVAR exprs.y 8
GLOVAR exprs.si 2
GLOVAR exprs.ch 1
GLOVAR exprs.a 20
GLOVAR exprs.p 4
GLOVAR exprs.pr 4
GLOVAR exprs.pa 4
DEFINE exprs.R
DSYMBOL exprs.R
INTEGER 0
INTEGER 0
INTEGER 0
INTEGER 0
INTEGER 0
MODEND
