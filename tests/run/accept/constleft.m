MODULE constleft;
(* Constants on the left of comparisons and of the operators that do not
   commute, over values below, at and above the constant: the operands
   may be swapped only with the mirrored relation. *)
(* expect: 001101 0011 01 00110 6 2 2 -2-2 15 15 16 16000 397101 *)
(* expect: 010110 0101 01 01011 5 2 0 -2 0 12 12 32  8010 497111 *)
(* expect: 110001 1100 10 11000 4 1 4 -1-4 10 10 64  4000 597010 *)
IMPORT Out;
VAR x: INTEGER; r: REAL; d: LONGREAL; c: CHAR; s: SET; b: BOOLEAN;
PROCEDURE B(v: BOOLEAN); BEGIN IF v THEN Out.Char("1") ELSE Out.Char("0") END END B;
BEGIN
  FOR x := 4 TO 6 DO
    B(5 < x); B(5 <= x); B(5 > x); B(5 >= x); B(5 = x); B(5 # x); Out.Char(" ");
    r := x; B(5.0 < r); B(5.0 <= r); B(5.0 > r); B(5.0 >= r); Out.Char(" ");
    d := x; B(5.0D0 < d); B(5.0D0 >= d); Out.Char(" ");
    c := CHR(ORD("a") + x - 5); B("a" < c); B("a" <= c); B("a" > c); B("a" >= c); B("a" = c); Out.Char(" ");
    Out.Int(10 - x, 0); Out.Int(10 DIV x, 2); Out.Int(10 MOD x, 2); Out.Int(-10 DIV x, 3); Out.Int(-10 MOD x, 2);
    Out.Int(ENTIER(60.0 / r), 3); Out.Int(ENTIER(60.0D0 / d), 3); Out.Int(ASH(1, x), 3); Out.Int(ASH(256, -x), 3);
    s := {x}; B(3 IN s); B(5 IN s); s := {0..7} - s; B(x IN s); Out.Int(100 * x - 3, 4);
    b := 5 < x; B(~b); B(TRUE & (x > 4)); B(FALSE OR (x < 6));
    Out.Ln
  END
END constleft.
