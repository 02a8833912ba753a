MODULE openarrays;
(* Open arrays: a matrix product on open arrays of fixed rows, rows of a
   two-dimensional array passed on as one-dimensional open arrays, LEN of
   an open parameter and of its rows, a value open-array parameter that
   the callee changes without touching the caller's array, open arrays of
   records and of strings, heap arrays made with NEW(p, n) and passed as
   p^, and a strings table sorted in place. *)
(* expect:     5   -1   -7 *)
(* expect:     8   -4  -16 *)
(* expect:    11   -7  -25 *)
(* expect:     5    8   11 *)
(* expect:    35   68  101 *)
(* expect:    65  128  191 *)
(* expect:    95  188  281 *)
(* expect: -12  -3 -12 4 3 *)
(* expect: 1.03500E+02 5 *)
(* expect: 0.00000E+00 0 *)
(* expect: 6 -2 *)
(* expect: Charlie alp alpha bravo delta zz  *)
(* expect: *********** --------- *)
IMPORT Out;
CONST N = 3;
TYPE
  Row = ARRAY N OF INTEGER;
  Vec = POINTER TO ARRAY OF REAL;
  Name = ARRAY 10 OF CHAR;
  Point = RECORD x, y: INTEGER END;
VAR
  a, b, c: ARRAY N OF Row; big, prod: ARRAY 4 OF Row;
  v, w: Vec; i, j: INTEGER; names: ARRAY 6 OF Name;
  pts: ARRAY 5 OF Point; buf: ARRAY 12 OF CHAR;

PROCEDURE MatMul(VAR x, y, z: ARRAY OF Row);
  VAR i, j, k, s: INTEGER;
BEGIN
  FOR i := 0 TO LEN(x) - 1 DO
    FOR j := 0 TO LEN(x[0]) - 1 DO
      s := 0; FOR k := 0 TO LEN(y) - 1 DO s := s + x[i, k] * y[k][j] END; z[i][j] := s
    END
  END
END MatMul;

PROCEDURE Sum(r: ARRAY OF INTEGER): INTEGER;
  VAR i, s: INTEGER;
BEGIN s := 0; FOR i := 0 TO LEN(r) - 1 DO s := s + r[i] END; RETURN s
END Sum;

PROCEDURE Trash(r: ARRAY OF INTEGER): INTEGER;
  VAR i: INTEGER;
BEGIN FOR i := 0 TO LEN(r) - 1 DO r[i] := -1 END; RETURN Sum(r)
END Trash;

PROCEDURE Show(VAR m: ARRAY OF Row);
  VAR i, j: INTEGER;
BEGIN
  FOR i := 0 TO LEN(m) - 1 DO FOR j := 0 TO LEN(m[i]) - 1 DO Out.Int(m[i, j], 5) END; Out.Ln END
END Show;

PROCEDURE Norm2(VAR v: ARRAY OF REAL): REAL;
  VAR i: INTEGER; s: REAL;
BEGIN s := 0; FOR i := 0 TO LEN(v) - 1 DO s := s + v[i] * v[i] END; RETURN s
END Norm2;

PROCEDURE Centroid(p: ARRAY OF Point; VAR cx, cy: INTEGER);
  VAR i: INTEGER;
BEGIN
  cx := 0; cy := 0;
  FOR i := 0 TO LEN(p) - 1 DO INC(cx, p[i].x); INC(cy, p[i].y) END;
  cx := cx DIV LEN(p); cy := cy DIV LEN(p)
END Centroid;

PROCEDURE SortNames(VAR t: ARRAY OF Name; n: INTEGER);
  VAR i, j: INTEGER; tmp: Name;
BEGIN
  FOR i := 0 TO n - 2 DO
    FOR j := n - 1 TO i + 1 BY -1 DO
      IF t[j] < t[j - 1] THEN tmp := t[j]; t[j] := t[j - 1]; t[j - 1] := tmp END
    END
  END
END SortNames;

PROCEDURE Fill(VAR s: ARRAY OF CHAR; ch: CHAR);
  VAR i: INTEGER;
BEGIN FOR i := 0 TO LEN(s) - 2 DO s[i] := ch END; s[LEN(s) - 1] := 0X
END Fill;

BEGIN
  FOR i := 0 TO N - 1 DO FOR j := 0 TO N - 1 DO a[i, j] := i + j; b[i][j] := i - 2 * j END END;
  MatMul(a, b, c); Show(c);
  FOR i := 0 TO 3 DO FOR j := 0 TO N - 1 DO big[i, j] := i * 10 + j END END;
  MatMul(big, a, prod); Show(prod);
  Out.Int(Sum(c[1]), 0); Out.Int(Trash(c[1]), 4); Out.Int(Sum(c[1]), 4); Out.Int(LEN(big), 2); Out.Int(LEN(big[0]), 2); Out.Ln;
  NEW(v, 5); FOR i := 0 TO LEN(v^) - 1 DO v[i] := i * 0.5 END;
  w := v; w[4] := 10.0; Out.Real(Norm2(v^), 0); Out.Int(LEN(v^), 2); Out.Ln;
  NEW(v, 0); Out.Real(Norm2(v^), 0); Out.Int(LEN(v^), 2); Out.Ln;
  FOR i := 0 TO 4 DO pts[i].x := i * i; pts[i].y := -i END;
  Centroid(pts, i, j); Out.Int(i, 0); Out.Int(j, 3); Out.Ln;
  names[0] := "delta"; names[1] := "alpha"; names[2] := "Charlie"; names[3] := "bravo"; names[4] := "alp"; names[5] := "zz";
  SortNames(names, 5);
  FOR i := 0 TO 5 DO Out.String(names[i]); Out.Char(" ") END; Out.Ln;
  Fill(buf, "*"); Out.String(buf); Fill(names[0], "-"); Out.Char(" "); Out.String(names[0]); Out.Ln
END openarrays.
