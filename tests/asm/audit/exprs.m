MODULE exprs;
(* Expressions: constants on the left (mirrored, or kept for MINUS and
   DIV), division checks, sets and membership, INCL and EXCL, conversions
   between the numeric types, real constants, NEW of each kind, the
   predeclared functions and a condition used as a value. *)
TYPE R* = RECORD x*: INTEGER END;
VAR i*, j*: INTEGER; b*, c*: BOOLEAN; st*: SET; x*: REAL; y*: LONGREAL;
  si*: SHORTINT; ch*: CHAR; a*: ARRAY 5 OF INTEGER;
  p*: POINTER TO ARRAY OF INTEGER; pr*: POINTER TO R; pa*: POINTER TO ARRAY 3 OF CHAR;
BEGIN
  i := 3 * j; i := 3 - j; b := 3 < j; i := 3 DIV j; i := j MOD 2;
  x := 2.0 * x; x := x / x; y := y / 2.0; x := 0.1; y := 1.0;
  b := b & (i > 0); b := b OR c; b := ~(i < 3);
  b := i IN st; b := 2 IN st; st := {i, 3..j}; st := st - {1}; st := -st;
  INCL(st, i); EXCL(st, 2); INC(i); DEC(i, 3);
  b := ODD(i); ch := CHR(i); i := ORD(ch); si := SHORT(i); y := i; x := si; y := x; x := SHORT(y);
  i := ABS(i); x := ABS(x); i := ASH(i, j); i := LEN(a);
  NEW(p, 10); NEW(pr); NEW(pa); i := p[j]; i := LEN(p^)
END exprs.
