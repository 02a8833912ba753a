MODULE Primes;
(* The sieve of Eratosthenes: prints the primes below a limit (the first
   argument, 100 when there is none), ten to a line, and how many there
   are.  The sieve is a heap array of sets, one bit per number. *)

IMPORT Args, Conv, Out;

CONST
  bits = MAX(SET) + 1;       (* numbers per set *)
  perLine = 10;

TYPE
  Sieve = POINTER TO ARRAY OF SET;

VAR
  limit, count: INTEGER;
  composite: Sieve;

(* The limit from the command line: at least 2, so that the sieve is never
   empty, and small enough that i * i below cannot overflow. *)
PROCEDURE ReadLimit(): INTEGER;
  VAR arg: ARRAY 16 OF CHAR; n: INTEGER;
BEGIN
  n := 100;
  IF Args.count > 1 THEN Args.Get(1, arg); n := Conv.IntVal(arg) END;
  IF n < 2 THEN n := 2 ELSIF n > 100000000 THEN n := 100000000 END;
  RETURN n
END ReadLimit;

PROCEDURE Mark(n: INTEGER);
BEGIN
  INCL(composite[n DIV bits], n MOD bits)
END Mark;

PROCEDURE IsComposite(n: INTEGER): BOOLEAN;
BEGIN
  RETURN n MOD bits IN composite[n DIV bits]
END IsComposite;

(* Strikes out the multiples of every prime up to the square root of the
   limit, starting at its square: smaller multiples have a smaller factor. *)
PROCEDURE Sift;
  VAR i, j: INTEGER;
BEGIN
  NEW(composite, (limit + bits - 1) DIV bits);
  i := 2;
  WHILE i * i < limit DO
    IF ~IsComposite(i) THEN
      j := i * i;
      WHILE j < limit DO Mark(j); INC(j, i) END
    END;
    INC(i)
  END
END Sift;

PROCEDURE Print;
  VAR i: INTEGER;
BEGIN
  Out.String("Primes below "); Out.Int(limit, 0); Out.Char(":"); Out.Ln;
  count := 0;
  FOR i := 2 TO limit - 1 DO
    IF ~IsComposite(i) THEN
      Out.Int(i, 7); INC(count);
      IF count MOD perLine = 0 THEN Out.Ln END
    END
  END;
  IF count MOD perLine # 0 THEN Out.Ln END;
  Out.Int(count, 0); Out.String(" primes."); Out.Ln
END Print;

BEGIN
  limit := ReadLimit();
  Sift;
  Print
END Primes.
