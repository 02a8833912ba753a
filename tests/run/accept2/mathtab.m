MODULE mathtab;
(* A table of Math (REAL) and MathL (LONGREAL) functions at ordinary
   points: each value printed with Out.Real or Out.LongReal must be the
   true value rounded to the printed digits.  Also identities that must
   hold closely (sin^2 + cos^2, exp(ln x), arctan2 in all four quadrants)
   and the documented choices: power(x, base) is x to the power base,
   round of a half rounds down. *)
(* expect:   5.00000E-01  7.07107E-01  1.64872E+00 -6.93147E-01  4.79426E-01  8.77583E-01  4.63648E-01 *)
(* expect:   1.00000E+00  1.00000E+00  2.71828E+00  0.00000E+00  8.41471E-01  5.40302E-01  7.85398E-01 *)
(* expect:   2.00000E+00  1.41421E+00  7.38906E+00  6.93147E-01  9.09297E-01 -4.16147E-01  1.10715E+00 *)
(* expect:   1.00000E-01  3.16228E-01  1.10517E+00 -2.30259E+00  9.98334E-02  9.95004E-01  9.96687E-02 *)
(* expect:   3.70000E+00  1.92354E+00  4.04473E+01  1.30833E+00 -5.29836E-01 -8.48100E-01  1.30683E+00 *)
(* expect:   1.02400E+03  1.41421E+00 -2.70000E+01  1.00000E-02  3.00000E+00  3.00000E+00 *)
(* expect:   2.00000E+00  3.00000E+00 -3.00000E+00 -2.00000E+00  7.00000E+00 *)
(* expect:   7.85398E-01  2.35619E+00 -2.35619E+00 -7.85398E-01  1.57080E+00  1.57080E+00  3.14159E+00 *)
(* expect:   1.17520E+00  1.54308E+00  4.62117E-01  8.81374E-01  1.31696E+00  5.49306E-01 *)
(* expect: 1.41421356237310E+000  2.71828182845905E+000  2.30258509299405E+000 *)
(* expect: 3.14159265358979E+000  5.00000000000000E-001 -2.04800000000000E+003 *)
(* expect: identities hold *)
IMPORT Math, MathL, Out;
VAR i: INTEGER; x: REAL; y, err, e: LONGREAL; xs: ARRAY 5 OF REAL;

PROCEDURE R(x: REAL);
BEGIN Out.Real(x, 13)
END R;

BEGIN
  xs[0] := 0.5; xs[1] := 1.0; xs[2] := 2.0; xs[3] := 0.1; xs[4] := 3.7;
  FOR i := 0 TO 4 DO
    x := xs[i];
    R(x); R(Math.sqrt(x)); R(Math.exp(x)); R(Math.ln(x)); R(Math.sin(x)); R(Math.cos(x)); R(Math.arctan(x)); Out.Ln
  END;
  R(Math.power(2.0, 10.0)); R(Math.power(2.0, 0.5)); R(Math.power(-3.0, 3.0)); R(Math.power(10.0, -2.0));
  R(Math.log(1000.0, 10.0)); R(Math.log(8.0, 2.0)); Out.Ln;
  R(Math.round(2.5)); R(Math.round(2.6)); R(Math.round(-2.5)); R(Math.round(-2.4)); R(Math.round(7.0)); Out.Ln;
  R(Math.arctan2(1.0, 1.0)); R(Math.arctan2(1.0, -1.0)); R(Math.arctan2(-1.0, -1.0)); R(Math.arctan2(-1.0, 1.0));
  R(Math.arctan2(1.0, 0.0)); R(Math.arcsin(1.0)); R(Math.arccos(-1.0)); Out.Ln;
  R(Math.sinh(1.0)); R(Math.cosh(1.0)); R(Math.tanh(0.5)); R(Math.arcsinh(1.0)); R(Math.arccosh(2.0)); R(Math.arctanh(0.5)); Out.Ln;
  Out.LongReal(MathL.sqrt(2.0D0), 0); Out.LongReal(MathL.exp(1.0D0), 23); Out.LongReal(MathL.ln(10.0D0), 23); Out.Ln;
  Out.LongReal(4.0D0 * MathL.arctan(1.0D0), 0); Out.LongReal(MathL.sin(MathL.pi / 6.0D0), 23);
  Out.LongReal(MathL.power(-2.0D0, 11.0D0), 23); Out.Ln;
  err := 0;
  FOR i := -50 TO 50 DO
    y := i * 0.37D0;
    e := ABS(MathL.sin(y) * MathL.sin(y) + MathL.cos(y) * MathL.cos(y) - 1.0D0); IF e > err THEN err := e END;
    IF i > 0 THEN e := ABS(MathL.exp(MathL.ln(y)) - y) / y; IF e > err THEN err := e END END
  END;
  IF err < 1.0D-15 THEN Out.String("identities hold") ELSE Out.LongReal(err, 0) END; Out.Ln
END mathtab.
