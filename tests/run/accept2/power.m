MODULE power;
(* Math.power and Math.log must be the exact value rounded to single
   precision: over a grid of 900 bases and exponents (negative and
   fractional ones among them) they agree with the double-precision MathL
   functions rounded once to REAL.  Large exponents used to multiply the
   rounding error of a single-precision ln(x): power(1.0001, 100000) came
   out 2.20055E+04 and power(11.1, 27.77) 1.06813E+29.  Whole exponents
   stay exact and take negative bases.  MathL.power keeps b * ln(x), and
   the squarings of a whole exponent, in two doubles, so that its fifteen
   printed digits are right where plain double precision lost the last
   three, and x^-n reaches the smallest subnormal numbers. *)
(* expect: 0 0 *)
(* expect: 2.20520E+04  1.06812E+29  2.04116E-09 *)
(* expect: 1.02400E+03 -1.25000E-01 -1.43489E+07  3.16228E+38  0.00000E+00 *)
(* expect: 3.00000E+00 -4.48535E+01  1.27818E+02 *)
(* expect: 1.77827941003892E+200  3.05945253065976E-027 *)
(* expect: 2.20264549101825E+004  2.20154560485280E+004 *)
(* expect: 4.94065645841247E-324 -8.98846567431158E+307 exact *)
IMPORT Math, MathL, Out;
VAR i, j, powBad, logBad: INTEGER; x, b: REAL;
BEGIN
  powBad := 0; logBad := 0;
  FOR i := 1 TO 30 DO
    FOR j := 1 TO 30 DO
      x := i * 0.37; b := j * 1.13 - 5.0;
      IF Math.power(x, b) # SHORT(MathL.power(x, b)) THEN INC(powBad) END;
      IF Math.log(x, b + 6.0) # SHORT(MathL.ln(x) / MathL.ln(b + 6.0)) THEN INC(logBad) END
    END
  END;
  Out.Int(powBad, 0); Out.Int(logBad, 2); Out.Ln;
  Out.Real(Math.power(1.0001, 100000.0), 0); Out.Real(Math.power(11.1, 27.77), 13); Out.Real(Math.power(0.999, 20000.0), 13); Out.Ln;
  Out.Real(Math.power(2.0, 10.0), 0); Out.Real(Math.power(-2.0, -3.0), 13); Out.Real(Math.power(-3.0, 15.0), 13);
  Out.Real(Math.power(10.0, 38.5), 13); Out.Real(Math.power(10.0, -50.0), 13); Out.Ln;
  Out.Real(Math.log(1000.0, 10.0), 0); Out.Real(Math.log(1.0E-45, 10.0), 13); Out.Real(Math.log(3.0E38, 2.0), 13); Out.Ln;
  Out.LongReal(MathL.power(10.0D0, 200.25D0), 0); Out.LongReal(MathL.power(7.5D0, -30.3D0), 23); Out.Ln;
  Out.LongReal(MathL.power(1.0000001D0, 1.0D8), 0); Out.LongReal(MathL.power(1.0001D0, 100000.0D0), 23); Out.Ln;
  Out.LongReal(MathL.power(2.0D0, -1074.0D0), 0); Out.LongReal(MathL.power(-2.0D0, 1023.0D0), 23);
  IF MathL.power(3.0D0, 33.0D0) = 5559060566555523.0D0 THEN Out.String(" exact") END; Out.Ln
END power.
