MODULE out;
(* Out: integers in fields narrower and wider than the number, reals in
   exponent form (rounding up into the next decade, the extremes of the
   range, infinities and NaN), strings with and without their 0X. *)
IMPORT Out, Math, MathL;

VAR full: ARRAY 3 OF CHAR;

BEGIN
  Out.Open;
  Out.Int(42, 5); Out.Int(42, 0); Out.Int(-42, 1); Out.Int(12345, -3); Out.Ln;
  Out.Int(MIN(INTEGER), 12); Out.Int(MAX(INTEGER), 0); Out.Ln;
  Out.Real(1.5, 0); Out.Ln;
  Out.Real(-0.000123, 14); Out.Ln;
  Out.Real(1.0E30, 0); Out.Real(0.0, 12); Out.Ln;
  Out.Real(9.9999996, 0); Out.Real(999999.94, 12); Out.Ln;
  Out.Real(MAX(REAL), 0); Out.Ln;
  Out.LongReal(1.5, 0); Out.Ln;
  Out.LongReal(-2.5D-300, 25); Out.Ln;
  Out.LongReal(123456789012345678.0D0, 0); Out.Ln;
  Out.LongReal(MAX(LONGREAL), 0); Out.Ln;
  Out.LongReal(8.09477154146298337979D-320, 0); Out.Ln;
  Out.Real(-Math.ln(0), 5); Out.Real(Math.ln(0), 5); Out.LongReal(MathL.sqrt(-1), 4); Out.Ln;
  full[0] := "x"; full[1] := "y"; full[2] := "z";
  Out.String(full); Out.Char("|"); Out.String("abc"); Out.Char("|"); Out.String(""); Out.Ln
END out.
(* expect:    4242-4212345 *)
(* expect:  -21474836482147483647 *)
(* expect: 1.50000E+00 *)
(* expect:   -1.23000E-04 *)
(* expect: 1.00000E+30 0.00000E+00 *)
(* expect: 1.00000E+01 1.00000E+06 *)
(* expect: 3.40282E+38 *)
(* expect: 1.50000000000000E+000 *)
(* expect:    -2.50000000000000E-300 *)
(* expect: 1.23456789012346E+017 *)
(* expect: 1.79769313486232E+308 *)
(* expect: 8.09477154146298E-320 *)
(* expect:   Inf -Inf NaN *)
(* expect: xyz|abc| *)
