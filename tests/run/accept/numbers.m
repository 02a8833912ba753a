MODULE numbers;
(* Number theory: a sieve of primes, GCD and LCM by recursion and by
   loop, Ackermann's function, Fibonacci numbers, perfect numbers and the
   floor semantics of DIV and MOD for negative operands. *)
(* expect: primes 168 last 997 *)
(* expect: primes below 50:  2  3  5  7 11 13 17 19 23 29 31 37 41 43 47 *)
(* expect: gcd 21 1 lcm 42 *)
(* expect: ack 9 61 253 *)
(* expect: fib 55 1836311903 -1323752223 *)
(* expect: perfect: 6 28 496 8128 *)
(* expect: 7 2: 3 1 *)
(* expect: -7 2: -4 1 *)
(* expect: 7 -2: -4 -1 *)
(* expect: -7 -2: 3 -1 *)
(* expect: -6 3: -2 0 *)
(* expect: -7 -3 -1 *)
(* expect: -2147483648 -2147483648 5 *)
IMPORT Out;
CONST Max = 1000;
VAR
  sieve: ARRAY Max + 1 OF BOOLEAN;
  i, j, count, last: INTEGER;

PROCEDURE Gcd(a, b: INTEGER): INTEGER;
BEGIN
  IF b = 0 THEN RETURN a ELSE RETURN Gcd(b, a MOD b) END
END Gcd;

PROCEDURE Lcm(a, b: INTEGER): INTEGER;
BEGIN RETURN a DIV Gcd(a, b) * b
END Lcm;

PROCEDURE Ack(m, n: INTEGER): INTEGER;
BEGIN
  IF m = 0 THEN RETURN n + 1
  ELSIF n = 0 THEN RETURN Ack(m - 1, 1)
  ELSE RETURN Ack(m - 1, Ack(m, n - 1))
  END
END Ack;

PROCEDURE Fib(n: INTEGER): INTEGER;
  VAR a, b, t: INTEGER;
BEGIN
  a := 0; b := 1;
  WHILE n > 0 DO t := a + b; a := b; b := t; DEC(n) END;
  RETURN a
END Fib;

PROCEDURE Perfect(n: INTEGER): BOOLEAN;
  VAR d, s: INTEGER;
BEGIN
  s := 0;
  FOR d := 1 TO n DIV 2 DO IF n MOD d = 0 THEN INC(s, d) END END;
  RETURN s = n
END Perfect;

PROCEDURE DivMod(a, b: INTEGER);
BEGIN
  Out.Int(a, 0); Out.Char(" "); Out.Int(b, 0); Out.String(": ");
  Out.Int(a DIV b, 0); Out.Char(" "); Out.Int(a MOD b, 0); Out.Ln
END DivMod;

BEGIN
  FOR i := 2 TO Max DO sieve[i] := TRUE END;
  i := 2;
  WHILE i * i <= Max DO
    IF sieve[i] THEN j := i * i; WHILE j <= Max DO sieve[j] := FALSE; INC(j, i) END END;
    INC(i)
  END;
  count := 0;
  FOR i := 2 TO Max DO IF sieve[i] THEN INC(count); last := i END END;
  Out.String("primes "); Out.Int(count, 0); Out.String(" last "); Out.Int(last, 0); Out.Ln;
  Out.String("primes below 50:");
  FOR i := 2 TO 49 DO IF sieve[i] THEN Out.Int(i, 3) END END; Out.Ln;
  Out.String("gcd "); Out.Int(Gcd(1071, 462), 0); Out.Char(" "); Out.Int(Gcd(17, 5), 0);
  Out.String(" lcm "); Out.Int(Lcm(21, 6), 0); Out.Ln;
  Out.String("ack "); Out.Int(Ack(2, 3), 0); Out.Char(" "); Out.Int(Ack(3, 3), 0); Out.Char(" "); Out.Int(Ack(3, 5), 0); Out.Ln;
  Out.String("fib "); Out.Int(Fib(10), 0); Out.Char(" "); Out.Int(Fib(46), 0); Out.Char(" "); Out.Int(Fib(47), 0); Out.Ln;
  Out.String("perfect:");
  FOR i := 2 TO 10000 DO IF Perfect(i) THEN Out.Char(" "); Out.Int(i, 0) END END; Out.Ln;
  DivMod(7, 2); DivMod(-7, 2); DivMod(7, -2); DivMod(-7, -2); DivMod(-6, 3);
  i := -7; j := 2; Out.Int(i DIV j * j + i MOD j, 0); Out.Char(" "); Out.Int(-7 DIV 2, 0); Out.Char(" "); Out.Int(-7 MOD 2, 0); Out.Ln;
  Out.Int(MAX(INTEGER) + 1, 0); Out.Char(" "); Out.Int(MIN(INTEGER), 0); Out.Char(" "); Out.Int(ABS(-5), 0); Out.Ln
END numbers.
