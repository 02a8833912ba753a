MODULE Mandel;
(* REAL and LONGREAL loops: the points of an n x n grid inside the set. *)
IMPORT Out, Args, Conv;
VAR n, x, y, k, inside: INTEGER; cr, ci, zr, zi, t: LONGREAL; s: ARRAY 32 OF CHAR;
BEGIN
  n := 400;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  inside := 0;
  FOR y := 0 TO n - 1 DO
    ci := 2.0D0 * y / n - 1.0D0;
    FOR x := 0 TO n - 1 DO
      cr := 2.0D0 * x / n - 1.5D0;
      zr := 0; zi := 0; k := 0;
      WHILE (k < 50) & (zr * zr + zi * zi <= 4.0D0) DO
        t := zr * zr - zi * zi + cr;
        zi := 2.0D0 * zr * zi + ci;
        zr := t;
        INC(k)
      END;
      IF k = 50 THEN INC(inside) END
    END
  END;
  Out.Int(inside, 0); Out.Ln
END Mandel.
