MODULE Fib;
(* Recursive calls: fib(n) the slow way. *)
IMPORT Out, Args, Conv;
VAR n: INTEGER; s: ARRAY 32 OF CHAR;

PROCEDURE Fib(n: INTEGER): INTEGER;
BEGIN
  IF n < 2 THEN RETURN n ELSE RETURN Fib(n - 1) + Fib(n - 2) END
END Fib;

BEGIN
  n := 30;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  Out.Int(Fib(n), 0); Out.Ln
END Fib.
