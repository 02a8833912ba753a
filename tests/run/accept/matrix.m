MODULE matrix;
(* Matrices as two-dimensional arrays: product, transpose, powers of the
   Fibonacci matrix, and the determinant and inverse by Gaussian
   elimination with partial pivoting in LONGREAL. *)
(* expect:     8    2   -4 *)
(* expect:    17    2  -13 *)
(* expect:    26    2  -22 *)
(* expect:     1    4    7 *)
(* expect:     2    5    8 *)
(* expect:     3    6    9 *)
(* expect: fib 832040 1346269 *)
(* expect: det-1.000 *)
(* expect:  0.000  0.000  1.000  *)
(* expect: -2.000  1.000  3.000  *)
(* expect:  3.000 -1.000 -5.000  *)
(* expect: r unchanged 3.000 *)
IMPORT Out;
CONST N = 3;
TYPE
  Mat = ARRAY N, N OF INTEGER;
  RMat = ARRAY N OF ARRAY N OF LONGREAL;
VAR a, b, c: Mat; f, g: ARRAY 2, 2 OF INTEGER; r, inv: RMat; i, j, k: INTEGER; d: LONGREAL;

PROCEDURE Mul(VAR x, y, z: Mat);
  VAR i, j, k, s: INTEGER;
BEGIN
  FOR i := 0 TO N - 1 DO
    FOR j := 0 TO N - 1 DO
      s := 0; FOR k := 0 TO N - 1 DO s := s + x[i, k] * y[k][j] END; z[i][j] := s
    END
  END
END Mul;

PROCEDURE Transpose(VAR m: Mat);
  VAR i, j, t: INTEGER;
BEGIN
  FOR i := 0 TO N - 1 DO FOR j := i + 1 TO N - 1 DO t := m[i, j]; m[i, j] := m[j, i]; m[j, i] := t END END
END Transpose;

PROCEDURE Print(VAR m: Mat);
  VAR i, j: INTEGER;
BEGIN
  FOR i := 0 TO N - 1 DO FOR j := 0 TO N - 1 DO Out.Int(m[i, j], 5) END; Out.Ln END
END Print;

PROCEDURE Fixed(x: LONGREAL);
  (* x to three decimals, rounded *)
  VAR n: INTEGER;
BEGIN
  IF x < 0 THEN Out.Char("-"); x := -x ELSE Out.Char(" ") END;
  n := ENTIER(x * 1000 + 0.5);
  Out.Int(n DIV 1000, 0); Out.Char(".");
  Out.Char(CHR(ORD("0") + n DIV 100 MOD 10)); Out.Char(CHR(ORD("0") + n DIV 10 MOD 10)); Out.Char(CHR(ORD("0") + n MOD 10))
END Fixed;

PROCEDURE Invert(m: RMat; VAR inv: RMat): LONGREAL;
  VAR i, j, k, p: INTEGER; det, t, piv: LONGREAL;
BEGIN
  FOR i := 0 TO N - 1 DO FOR j := 0 TO N - 1 DO
    IF i = j THEN inv[i, j] := 1 ELSE inv[i, j] := 0 END
  END END;
  det := 1;
  FOR k := 0 TO N - 1 DO
    p := k;
    FOR i := k + 1 TO N - 1 DO IF ABS(m[i, k]) > ABS(m[p, k]) THEN p := i END END;
    IF m[p, k] = 0 THEN RETURN 0 END;
    IF p # k THEN
      det := -det;
      FOR j := 0 TO N - 1 DO
        t := m[k, j]; m[k, j] := m[p, j]; m[p, j] := t;
        t := inv[k, j]; inv[k, j] := inv[p, j]; inv[p, j] := t
      END
    END;
    piv := m[k, k]; det := det * piv;
    FOR j := 0 TO N - 1 DO m[k, j] := m[k, j] / piv; inv[k, j] := inv[k, j] / piv END;
    FOR i := 0 TO N - 1 DO
      IF i # k THEN
        t := m[i, k];
        FOR j := 0 TO N - 1 DO m[i, j] := m[i, j] - t * m[k, j]; inv[i, j] := inv[i, j] - t * inv[k, j] END
      END
    END
  END;
  RETURN det
END Invert;

BEGIN
  FOR i := 0 TO N - 1 DO FOR j := 0 TO N - 1 DO a[i, j] := i * N + j + 1; b[i][j] := i - j END END;
  Mul(a, b, c); Print(c);
  c := a; Transpose(c); Print(c);
  f[0, 0] := 1; f[0, 1] := 1; f[1, 0] := 1; f[1, 1] := 0; g := f;
  FOR k := 2 TO 30 DO
    i := g[0, 0] * f[0, 0] + g[0, 1] * f[1, 0]; j := g[0, 0] * f[0, 1] + g[0, 1] * f[1, 1];
    g[1, 0] := g[1, 0] * f[0, 0] + g[1, 1] * f[1, 0]; g[1, 1] := g[1, 0] - g[1, 1] * 0 - g[1, 0] + g[0, 1];
    g[0, 0] := i; g[0, 1] := j
  END;
  Out.String("fib "); Out.Int(g[0, 1], 0); Out.Int(g[0, 0], 8); Out.Ln;
  r[0, 0] := 2; r[0, 1] := 1; r[0, 2] := 1;
  r[1, 0] := 1; r[1, 1] := 3; r[1, 2] := 2;
  r[2, 0] := 1; r[2, 1] := 0; r[2, 2] := 0;
  d := Invert(r, inv);
  Out.String("det"); Fixed(d); Out.Ln;
  FOR i := 0 TO N - 1 DO FOR j := 0 TO N - 1 DO Fixed(inv[i, j]); Out.Char(" ") END; Out.Ln END;
  Out.String("r unchanged"); Fixed(r[1, 1]); Out.Ln
END matrix.
