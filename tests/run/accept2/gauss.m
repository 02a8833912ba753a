MODULE gauss;
(* Numerical linear algebra in LONGREAL: Gaussian elimination with partial
   pivoting on a Hilbert-like system and on a random system from a linear
   congruential generator, the determinant from the pivots, the residual of
   the solution, and Newton's square root against MathL.sqrt; every
   operation in the same order as a straightforward reference, so the
   printed digits are exact. *)
(* expect: 5.36729988681684E-018 *)
(* expect:  -6.00000000112050E+000  2.10000000032949E+002 -1.68000000022668E+003  5.04000000059605E+003 -6.30000000066294E+003  2.77200000026270E+003 *)
(* expect: hilbert residual small *)
(* expect: -3.43259410589215E-003 *)
(* expect:   7.35420490687748E-001  7.13444840630774E-001  3.49885170255295E-001  2.29698572106917E+000 -1.28282588601009E+000  1.88712680858661E+000 *)
(* expect: random residual small *)
(* expect: 1.41421356237309E+000 *)
(* expect: 1.00000000000000E+005 = sqrt *)
IMPORT Out, MathL;
CONST N = 6;
TYPE Matrix = ARRAY N, N + 1 OF LONGREAL;
VAR m, copy: Matrix; x: ARRAY N OF LONGREAL; i, j, seed: INTEGER; det, r, res: LONGREAL;

PROCEDURE Solve(VAR a: Matrix; VAR x: ARRAY OF LONGREAL): LONGREAL;
  VAR i, j, k, p: INTEGER; t, f, d: LONGREAL;
BEGIN
  d := 1.0D0;
  FOR k := 0 TO N - 1 DO
    p := k;
    FOR i := k + 1 TO N - 1 DO IF ABS(a[i, k]) > ABS(a[p, k]) THEN p := i END END;
    IF p # k THEN
      FOR j := 0 TO N DO t := a[k, j]; a[k, j] := a[p, j]; a[p, j] := t END;
      d := -d
    END;
    d := d * a[k, k];
    FOR i := k + 1 TO N - 1 DO
      f := a[i, k] / a[k, k];
      FOR j := k TO N DO a[i, j] := a[i, j] - f * a[k, j] END
    END
  END;
  FOR i := N - 1 TO 0 BY -1 DO
    t := a[i, N];
    FOR j := i + 1 TO N - 1 DO t := t - a[i, j] * x[j] END;
    x[i] := t / a[i, i]
  END;
  RETURN d
END Solve;

PROCEDURE Residual(VAR a: Matrix; VAR x: ARRAY OF LONGREAL): LONGREAL;
  VAR i, j: INTEGER; s, worst: LONGREAL;
BEGIN
  worst := 0.0D0;
  FOR i := 0 TO N - 1 DO
    s := -a[i, N]; FOR j := 0 TO N - 1 DO s := s + a[i, j] * x[j] END;
    IF ABS(s) > worst THEN worst := ABS(s) END
  END;
  RETURN worst
END Residual;

PROCEDURE Rand(): LONGREAL;
BEGIN
  seed := seed * 1103515245 + 12345;   (* wraps at 32 bits *)
  RETURN (seed DIV 65536 MOD 32768) / 32768.0D0 - 0.5D0
END Rand;

PROCEDURE Newton(a: LONGREAL): LONGREAL;
  VAR x, last: LONGREAL;
BEGIN
  x := a; last := 0.0D0;
  WHILE x # last DO last := x; x := (x + a / x) / 2.0D0 END;
  RETURN x
END Newton;

PROCEDURE Show;
  VAR i: INTEGER;
BEGIN
  Out.LongReal(det, 0); Out.Ln;
  FOR i := 0 TO N - 1 DO Out.LongReal(x[i], 23) END; Out.Ln
END Show;

BEGIN
  FOR i := 0 TO N - 1 DO
    FOR j := 0 TO N - 1 DO m[i, j] := 1.0D0 / (i + j + 1) END;
    m[i, N] := 1.0D0
  END;
  copy := m; det := Solve(m, x); Show;
  res := Residual(copy, x); IF res < 1.0D-6 THEN Out.String("hilbert residual small") END; Out.Ln;
  seed := 42;
  FOR i := 0 TO N - 1 DO FOR j := 0 TO N DO m[i, j] := Rand() END END;
  copy := m; det := Solve(m, x); Show;
  res := Residual(copy, x); IF res < 1.0D-13 THEN Out.String("random residual small") END; Out.Ln;
  r := Newton(2.0D0); Out.LongReal(r, 0); IF r = MathL.sqrt(2.0D0) THEN Out.String(" = sqrt") END; Out.Ln;
  r := Newton(1.0D10); Out.LongReal(r, 0); IF r = MathL.sqrt(1.0D10) THEN Out.String(" = sqrt") END; Out.Ln
END gauss.
