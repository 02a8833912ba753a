MODULE Matrix;
(* 2-D arrays: the product of two n x n integer matrices. *)
IMPORT Out, Args, Conv;
CONST max = 600;
VAR a, b, c: ARRAY max, max OF INTEGER; n, i, j, k, sum, check: INTEGER;
  s: ARRAY 32 OF CHAR;
BEGIN
  n := 200;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  FOR i := 0 TO n - 1 DO
    FOR j := 0 TO n - 1 DO
      a[i, j] := (i * 7 + j * 3) MOD 100;
      b[i, j] := (i * 5 + j * 11) MOD 100
    END
  END;
  FOR i := 0 TO n - 1 DO
    FOR j := 0 TO n - 1 DO
      sum := 0;
      FOR k := 0 TO n - 1 DO sum := sum + a[i, k] * b[k, j] END;
      c[i, j] := sum
    END
  END;
  check := 0;
  FOR i := 0 TO n - 1 DO
    FOR j := 0 TO n - 1 DO check := (check + c[i, j]) MOD 1000003 END
  END;
  Out.Int(check, 0); Out.Ln
END Matrix.
