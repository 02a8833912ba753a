MODULE Sort;
(* Sorting: quicksort of n pseudo-random integers, then a checksum. *)
IMPORT Out, Args, Conv;
CONST max = 2000000;
VAR a: ARRAY max OF INTEGER; n, i, seed, check: INTEGER; s: ARRAY 32 OF CHAR;

PROCEDURE Quick(lo, hi: INTEGER);
  VAR i, j, p, t: INTEGER;
BEGIN
  WHILE lo < hi DO
    p := a[(lo + hi) DIV 2]; i := lo; j := hi;
    REPEAT
      WHILE a[i] < p DO INC(i) END;
      WHILE a[j] > p DO DEC(j) END;
      IF i <= j THEN t := a[i]; a[i] := a[j]; a[j] := t; INC(i); DEC(j) END
    UNTIL i > j;
    IF j - lo < hi - i THEN Quick(lo, j); lo := i ELSE Quick(i, hi); hi := j END
  END
END Quick;

BEGIN
  n := 300000;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  seed := 7;
  FOR i := 0 TO n - 1 DO
    seed := (seed * 8121 + 28411) MOD 134456;
    a[i] := seed * 1000 + i MOD 1000
  END;
  Quick(0, n - 1);
  check := 0;
  FOR i := 1 TO n - 1 DO
    IF a[i - 1] > a[i] THEN check := 999999 END;
    check := (check + a[i] MOD 1000 * (i MOD 7 + 1)) MOD 1000003
  END;
  Out.Int(check, 0); Out.Ln
END Sort.
