MODULE sieve;
(* Large arrays in all three places: a global sieve of two million
   booleans, a heap array of a million integers made with NEW, and a local
   array of 200000 integers on the stack of a procedure (filled with
   squares that wrap past 32 bits, reduced MOD a prime); prime counts,
   twin primes, the largest prime gap, and a checksum over the heap array. *)
(* expect: 148933  1999993  14871  132  1357201 *)
(* expect: 2  1299709   807106 *)
(* expect: 993890634 *)
IMPORT Out;
CONST N = 2000000;
TYPE Ints = POINTER TO ARRAY OF INTEGER;
VAR
  composite: ARRAY N OF BOOLEAN;
  i, j, count, last, twins, gap, gapAt, sum: INTEGER;
  primes: Ints;

PROCEDURE LocalSquares(n: INTEGER): INTEGER;
  VAR a: ARRAY 200000 OF INTEGER; i, s: INTEGER;
BEGIN
  FOR i := 0 TO LEN(a) - 1 DO a[i] := i * i MOD n END;
  s := 0; FOR i := LEN(a) - 1 TO 0 BY -1 DO s := (s + a[i]) MOD 1000000007 END;
  RETURN s
END LocalSquares;

BEGIN
  composite[0] := TRUE; composite[1] := TRUE;
  i := 2;
  WHILE i * i < N DO
    IF ~composite[i] THEN j := i * i; WHILE j < N DO composite[j] := TRUE; INC(j, i) END END;
    INC(i)
  END;
  NEW(primes, 1000000);
  count := 0; last := 0; twins := 0; gap := 0;
  FOR i := 2 TO N - 1 DO
    IF ~composite[i] THEN
      IF count < LEN(primes^) THEN primes[count] := i END;
      INC(count);
      IF (last > 0) & (i - last = 2) THEN INC(twins) END;
      IF (last > 0) & (i - last > gap) THEN gap := i - last; gapAt := last END;
      last := i
    END
  END;
  Out.Int(count, 0); Out.Int(last, 9); Out.Int(twins, 7); Out.Int(gap, 5); Out.Int(gapAt, 9); Out.Ln;
  sum := 0;
  FOR i := 0 TO 99999 DO sum := (sum * 7 + primes[i]) MOD 1000003 END;
  Out.Int(primes[0], 0); Out.Int(primes[99999], 9); Out.Int(sum, 9); Out.Ln;
  Out.Int(LocalSquares(99991), 0); Out.Ln
END sieve.
