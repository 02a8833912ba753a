MODULE realfmt;
(* Out.Real and Out.LongReal: six and fifteen significant digits in
   exponent form, rounded to nearest from the exact binary value (ties to
   even), right-aligned in the given width and never cut; zero, negative
   numbers, the extremes of both types, subnormal numbers, carries that
   reach a new power of ten; REAL and LONGREAL conversions (LONG, SHORT,
   integers into reals) and REAL constants given to LONGREAL variables. *)
(* expect: [0.00000E+00][1.00000E+00][-1.00000E+00][   1.50000E+00][  -1.50000E+00][2.50000E+00] *)
(* expect: [1.00000E-01][1.23456E+05][1.23458E+05][1.00000E+01][1.00000E+05][-1.23457E-04] *)
(* expect: [3.40282E+38][-3.40282E+38][1.00000E-38][1.40130E-45][Inf] *)
(* expect: [  Inf][ -Inf][  NaN] *)
(* expect: [0.00000000000000E+000][1.00000000000000E+000][-3.33333333333333E-001][    6.66666666666667E-001][1.00000000000000E+100][-1.00000000000000E-100] *)
(* expect: [1.79769313486232E+308][4.94065645841247E-324][1.00000000000000E-001][1.00000000000000E-001][1.00000001490116E-001] *)
(* expect: [1.00000001490116E-001][1.67772160000000E+007][1.67772E+07][1.67772170000000E+007] *)
(* expect: [1.00000000000000E+017][1.00000000000000E+017][5.62500000000000E-001] *)
(* expect: [3.50000E+00][3.50000E+00][3.33333E-01][3.33333E-01] *)
IMPORT Out;
VAR x: REAL; y: LONGREAL; i: INTEGER;

PROCEDURE R(x: REAL; w: INTEGER);
BEGIN Out.Char("["); Out.Real(x, w); Out.Char("]")
END R;

PROCEDURE L(y: LONGREAL; w: INTEGER);
BEGIN Out.Char("["); Out.LongReal(y, w); Out.Char("]")
END L;

BEGIN
  R(0.0, 0); R(1.0, 0); R(-1.0, 0); R(1.5, 14); R(-1.5, 14); R(2.5, 3); Out.Ln;
  R(0.1, 0); R(123456.5, 0); R(123457.5, 0); R(9.999995, 0); R(99999.95, 0); R(-0.000123456789, 0); Out.Ln;
  R(MAX(REAL), 0); R(MIN(REAL), 0); R(1.0E-38, 0); R(1.0E-45, 0); R(1.0E38 * 10.0, 0); Out.Ln;
  x := 1.0E30; x := x * x; R(x, 5); R(-x, 5); x := x - x; R(x, 5); Out.Ln;
  L(0.0D0, 0); L(1.0D0, 0); L(-1.0D0 / 3.0D0, 0); L(2.0D0 / 3.0D0, 25); L(1.0D100, 0); L(-1.0D-100, 0); Out.Ln;
  L(MAX(LONGREAL), 0); L(4.9D-324, 0); L(0.1D0, 0); L(0.1, 0); x := 0.1; y := x; L(y, 0); Out.Ln;
  L(LONG(x), 0); y := 16777217.0D0; x := SHORT(y); L(x, 0); i := 16777217; x := i; R(x, 0);
  y := i; L(y, 0); Out.Ln;
  y := 1.0D0; FOR i := 1 TO 17 DO y := y * 10.0D0 END; L(y, 0); L(y + 1.0D0, 0); L(0.5D0 + 0.25D0 / 4.0D0, 0); Out.Ln;
  R(7 / 2, 0); i := 7; R(i / 2, 0); R(1.0 / 3.0, 0); x := 1.0; R(x / 3.0, 0); Out.Ln
END realfmt.
