MODULE mathl;
(* MathL: each function at known points, the small arguments where the
   plain formulas lose their digits, the ends of the ranges (overflow
   avoided, poles, NaN outside the domain), and round's halves. *)
IMPORT MathL, Files, Out;

PROCEDURE Show(name: ARRAY OF CHAR; x: LONGREAL);
BEGIN
  Out.String(name); Out.Char(" "); Files.PutFixed(Files.stdout, x, 0, 9); Out.Ln
END Show;

PROCEDURE Flag(name: ARRAY OF CHAR; b: BOOLEAN);
BEGIN
  Out.String(name); IF b THEN Out.String(" yes") ELSE Out.String(" no") END; Out.Ln
END Flag;

PROCEDURE IsNaN(x: LONGREAL): BOOLEAN;
BEGIN
  RETURN x # x
END IsNaN;

BEGIN
  Show("pi", MathL.pi); Show("e", MathL.e);
  Show("sqrt", MathL.sqrt(2)); Show("exp", MathL.exp(1)); Show("ln", MathL.ln(MathL.e));
  Show("log", MathL.log(8, 2)); Show("log10", MathL.log(1000, 10));
  Show("power", MathL.power(2, 10)); Show("power", MathL.power(-2, 3));
  Show("power", MathL.power(2, -2)); Show("power", MathL.power(2, 0.5D0));
  Show("power", MathL.power(-1, 1.0D17)); Show("power", MathL.power(0, 0));
  Show("round", MathL.round(2.5D0)); Show("round", MathL.round(2.6D0));
  Show("round", MathL.round(-2.5D0)); Show("round", MathL.round(-2.4D0));
  Show("round", MathL.round(1.0D15 + 0.75D0));
  Show("arcsin", MathL.arcsin(1)); Show("arccos", MathL.arccos(-1));
  Show("arctan", MathL.arctan(1)); Show("arctan2", MathL.arctan2(1, -1));
  Show("sinh", MathL.sinh(1)); Show("cosh", MathL.cosh(1));
  Show("tanh", MathL.tanh(0.5D0)); Show("tanh", MathL.tanh(-30));
  Show("arcsinh", MathL.arcsinh(1)); Show("arccosh", MathL.arccosh(2));
  Show("arctanh", MathL.arctanh(0.5D0));
  (* near 0: f(x) / x is 1 to all the digits shown *)
  Show("sinh", MathL.sinh(1.0D-10) * 1.0D10); Show("tanh", MathL.tanh(1.0D-9) * 1.0D9);
  Show("arcsinh", MathL.arcsinh(-1.0D-12) * 1.0D12);
  Show("arctanh", MathL.arctanh(1.0D-10) * 1.0D10);
  (* 1 + 2^-40, where arccosh(x) is sqrt(2(x - 1)) to 13 digits *)
  Show("arccosh", MathL.arccosh(1 + 9.094947017729282379D-13) / MathL.sqrt(2 * 9.094947017729282379D-13));
  (* beyond exp's range, and at the poles *)
  Show("sinh", MathL.sinh(710) / 1.0D308); Show("arcsinh", MathL.arcsinh(1.0D300) - 300 * MathL.ln(10));
  Flag("arctanh(1) infinite", MathL.arctanh(1) > MAX(LONGREAL));
  Flag("power(0, -1) infinite", MathL.power(0, -1) > MAX(LONGREAL));
  Flag("log(2, 1) infinite", MathL.log(2, 1) > MAX(LONGREAL));
  Flag("nan", IsNaN(MathL.sqrt(-1)) & IsNaN(MathL.arccosh(0.5D0)) & IsNaN(MathL.arcsin(2))
    & IsNaN(MathL.power(-8, 1 / 3)) & IsNaN(MathL.log(1, 1)))
END mathl.
(* expect: pi 3.141592654 *)
(* expect: e 2.718281828 *)
(* expect: sqrt 1.414213562 *)
(* expect: exp 2.718281828 *)
(* expect: ln 1.000000000 *)
(* expect: log 3.000000000 *)
(* expect: log10 3.000000000 *)
(* expect: power 1024.000000000 *)
(* expect: power -8.000000000 *)
(* expect: power 0.250000000 *)
(* expect: power 1.414213562 *)
(* expect: power 1.000000000 *)
(* expect: power 1.000000000 *)
(* expect: round 2.000000000 *)
(* expect: round 3.000000000 *)
(* expect: round -3.000000000 *)
(* expect: round -2.000000000 *)
(* expect: round 1000000000000001.000000000 *)
(* expect: arcsin 1.570796327 *)
(* expect: arccos 3.141592654 *)
(* expect: arctan 0.785398163 *)
(* expect: arctan2 2.356194490 *)
(* expect: sinh 1.175201194 *)
(* expect: cosh 1.543080635 *)
(* expect: tanh 0.462117157 *)
(* expect: tanh -1.000000000 *)
(* expect: arcsinh 0.881373587 *)
(* expect: arccosh 1.316957897 *)
(* expect: arctanh 0.549306144 *)
(* expect: sinh 1.000000000 *)
(* expect: tanh 1.000000000 *)
(* expect: arcsinh -1.000000000 *)
(* expect: arctanh 1.000000000 *)
(* expect: arccosh 1.000000000 *)
(* expect: sinh 1.116997383 *)
(* expect: arcsinh 0.693147181 *)
(* expect: arctanh(1) infinite yes *)
(* expect: power(0, -1) infinite yes *)
(* expect: log(2, 1) infinite yes *)
(* expect: nan yes *)
