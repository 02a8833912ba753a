MODULE math;
(* Math: the single-precision functions at known points, with the small
   arguments, halves and poles that need care in single precision too. *)
IMPORT Math, Files, Out;

PROCEDURE Show(name: ARRAY OF CHAR; x: REAL);
BEGIN
  Out.String(name); Out.Char(" "); Files.PutFixed(Files.stdout, x, 0, 5); Out.Ln
END Show;

BEGIN
  Show("pi", Math.pi); Show("sqrt", Math.sqrt(2)); Show("exp", Math.exp(1));
  Show("ln", Math.ln(Math.e)); Show("sin", Math.sin(Math.pi / 6)); Show("cos", Math.cos(0));
  Show("tan", Math.tan(Math.pi / 4)); Show("arctan2", Math.arctan2(-1, -1));
  Show("log", Math.log(1024, 2)); Show("power", Math.power(3, 4)); Show("power", Math.power(4, -0.5));
  Show("round", Math.round(0.5)); Show("round", Math.round(-0.6)); Show("round", Math.round(7.5000005));
  Show("arcsin", Math.arcsin(-1)); Show("arccos", Math.arccos(0)); Show("arctan", Math.arctan(-1));
  Show("sinh", Math.sinh(1)); Show("cosh", Math.cosh(-1)); Show("tanh", Math.tanh(20));
  Show("arcsinh", Math.arcsinh(0.5)); Show("arccosh", Math.arccosh(1)); Show("arctanh", Math.arctanh(-0.5));
  Show("sinh", Math.sinh(1.0E-5) * 1.0E5); Show("arcsinh", Math.arcsinh(1.0E-6) * 1.0E6);
  Show("cosh", Math.cosh(89) / 1.0E38);
  IF (Math.arctanh(1) > MAX(REAL)) & (Math.sqrt(-1) # Math.sqrt(-1)) THEN Out.String("edges") END;
  Out.Ln
END math.
(* expect: pi 3.14159 *)
(* expect: sqrt 1.41421 *)
(* expect: exp 2.71828 *)
(* expect: ln 1.00000 *)
(* expect: sin 0.50000 *)
(* expect: cos 1.00000 *)
(* expect: tan 1.00000 *)
(* expect: arctan2 -2.35619 *)
(* expect: log 10.00000 *)
(* expect: power 81.00000 *)
(* expect: power 0.50000 *)
(* expect: round 0.00000 *)
(* expect: round -1.00000 *)
(* expect: round 8.00000 *)
(* expect: arcsin -1.57080 *)
(* expect: arccos 1.57080 *)
(* expect: arctan -0.78540 *)
(* expect: sinh 1.17520 *)
(* expect: cosh 1.54308 *)
(* expect: tanh 1.00000 *)
(* expect: arcsinh 0.48121 *)
(* expect: arccosh 0.00000 *)
(* expect: arctanh -0.54931 *)
(* expect: sinh 1.00000 *)
(* expect: arcsinh 1.00000 *)
(* expect: cosh 2.24481 *)
(* expect: edges *)
