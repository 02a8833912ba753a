MODULE numerics;
(* Floating point: Newton's square root against MathL.sqrt, Simpson's
   rule for the integral of sin over 0..pi, the series for e, Horner's
   rule, REAL against LONGREAL precision, conversions with ENTIER, SHORT
   and LONG, and the library's functions printed in exponent form. *)
(* expect: 1.414214 1.414214 1000.000000 -2.22044604925031E-016 *)
(* expect: 2.000000 1.000003  *)
(* expect: 2.718282 2.718282 2.718282  *)
(* expect: 11.000000 -1.250000 -0.250000  *)
(* expect: 3.33333E-01 3.33333333333333E-001 3.33333343267441E-001 *)
(* expect: SHORT rounds like REAL arithmetic *)
(* expect: 3 1428571428 2 5 *)
(* expect: 4.000000 1.000000 3.141593 -1.000000 1024.000000 3.000000  *)
(* expect: 6.02000E+23 -1.50000000000000E-300 0.00000E+00    1.00000E+02 *)
(* expect: 53 24 *)
(* expect: 3.50000000000000E+000 3.50000E+00 *)
(* expect: MAX(REAL) < MAX(LONGREAL) *)
IMPORT Out, Math, MathL;
VAR x, y, s: LONGREAL; r: REAL; i, n: INTEGER; c: ARRAY 4 OF LONGREAL;

PROCEDURE Newton(a: LONGREAL): LONGREAL;
  VAR x, last: LONGREAL;
BEGIN
  x := a; last := 0;
  WHILE x # last DO last := x; x := (x + a / x) / 2 END;
  RETURN x
END Newton;

PROCEDURE Simpson(a, b: LONGREAL; n: INTEGER): LONGREAL;
  VAR h, s: LONGREAL; i: INTEGER;
BEGIN
  h := (b - a) / n; s := MathL.sin(a) + MathL.sin(b);
  FOR i := 1 TO n - 1 DO
    IF ODD(i) THEN s := s + 4 * MathL.sin(a + i * h) ELSE s := s + 2 * MathL.sin(a + i * h) END
  END;
  RETURN s * h / 3
END Simpson;

PROCEDURE Horner(VAR c: ARRAY OF LONGREAL; x: LONGREAL): LONGREAL;
  VAR i: INTEGER; s: LONGREAL;
BEGIN
  s := 0; FOR i := LEN(c) - 1 TO 0 BY -1 DO s := s * x + c[i] END; RETURN s
END Horner;

(* Six decimals, rounded half up, for values of either sign. *)
PROCEDURE Fix(x: LONGREAL);
  VAR n, f, k: INTEGER;
BEGIN
  IF x < 0 THEN Out.Char("-"); x := -x END;
  n := ENTIER(x); f := ENTIER((x - n) * 1000000 + 0.5);
  IF f = 1000000 THEN INC(n); f := 0 END;
  Out.Int(n, 0); Out.Char("."); k := 100000;
  WHILE k > 0 DO Out.Char(CHR(ORD("0") + f DIV k MOD 10)); k := k DIV 10 END;
  Out.Char(" ")
END Fix;

BEGIN
  Fix(Newton(2)); Fix(MathL.sqrt(2)); Fix(Newton(1.0D6)); Out.LongReal(Newton(2) - MathL.sqrt(2), 0); Out.Ln;
  Fix(Simpson(0, MathL.pi, 100)); Fix(Simpson(0, MathL.pi / 2, 10)); Out.Ln;
  s := 0; x := 1; FOR i := 1 TO 20 DO s := s + x; x := x / i END; Fix(s); Fix(MathL.e); Fix(MathL.exp(1)); Out.Ln;
  c[0] := 1; c[1] := -3; c[2] := 0; c[3] := 2;   (* 2x^3 - 3x + 1 *)
  Fix(Horner(c, 2)); Fix(Horner(c, -1.5)); Fix(Horner(c, 0.5)); Out.Ln;
  r := 1.0; r := r / 3; x := 1.0D0 / 3; Out.Real(r, 0); Out.Char(" "); Out.LongReal(x, 0); Out.Char(" ");
  Out.LongReal(LONG(r), 0); Out.Ln;
  r := SHORT(x); IF r = 1 / 3 THEN Out.String("SHORT rounds like REAL arithmetic") END; Out.Ln;
  Out.Int(ENTIER(3.99), 0); Out.Char(" "); Out.Int(ENTIER(1.0D10 / 7), 0); Out.Char(" ");
  y := 2.5; Out.Int(ENTIER(y), 0); Out.Char(" "); Out.Int(ENTIER(y * 2), 0); Out.Ln;
  Fix(Math.sqrt(16)); Fix(Math.ln(Math.e)); Fix(MathL.arctan(1) * 4); Fix(MathL.cos(MathL.pi));
  Fix(MathL.power(2, 10)); Fix(MathL.log(1000, 10)); Out.Ln;
  Out.Real(6.02E23, 0); Out.Char(" "); Out.LongReal(-1.5D-300, 0); Out.Char(" "); Out.Real(0, 0); Out.Char(" ");
  Out.Real(100, 14); Out.Ln;
  n := 0; x := 1; WHILE 1 + x # 1 DO x := x / 2; INC(n) END; Out.Int(n, 0);
  n := 0; r := 1; WHILE 1 + r # 1 DO r := r / 2; INC(n) END; Out.Int(n, 3); Out.Ln;
  x := 7 / 2; Out.LongReal(x, 0); Out.Char(" "); i := 7; n := 2; Out.Real(i / n, 0); Out.Ln;
  IF MAX(REAL) < MAX(LONGREAL) THEN Out.String("MAX(REAL) < MAX(LONGREAL)") END; Out.Ln
END numerics.
