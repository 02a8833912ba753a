MODULE Sieve;
(* Integer array loops: the primes below 1000000, sieved n times. *)
IMPORT Out, Args, Conv;
CONST size = 1000000;
VAR flags: ARRAY size OF BOOLEAN; n, k, i, j, count: INTEGER; s: ARRAY 32 OF CHAR;
BEGIN
  n := 10;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  FOR k := 1 TO n DO
    FOR i := 0 TO size - 1 DO flags[i] := TRUE END;
    count := 0;
    FOR i := 2 TO size - 1 DO
      IF flags[i] THEN
        INC(count);
        j := i + i;
        WHILE j < size DO flags[j] := FALSE; j := j + i END
      END
    END
  END;
  Out.Int(count, 0); Out.Ln
END Sieve.
