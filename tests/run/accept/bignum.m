MODULE bignum;
(* Arbitrary-precision natural numbers in arrays of base-10000 limbs:
   factorials, powers of two, a Fibonacci number, and a product checked
   against a sum of repeated additions. *)
(* expect: 30! = 265252859812191058636308480000000 *)
(* expect: 2^100 = 1267650600228229401496703205376 *)
(* expect: fib 150 = 9969216677189303386214405760200 *)
(* expect: product = 121932631112635269 *)
(* expect: square = 14867566530049990397812181822702361 *)
(* expect: 1234376562345 *)
(* expect: 1234376562345 *)
IMPORT Out;
CONST Base = 10000; Limbs = 60;
TYPE Big = RECORD n: INTEGER; d: ARRAY Limbs OF INTEGER END;
VAR x, y, z: Big; i: INTEGER;

PROCEDURE Set(VAR b: Big; v: INTEGER);
BEGIN
  b.n := 0;
  REPEAT b.d[b.n] := v MOD Base; v := v DIV Base; INC(b.n) UNTIL v = 0
END Set;

PROCEDURE MulSmall(VAR b: Big; f: INTEGER);
  VAR i, carry, t: INTEGER;
BEGIN
  carry := 0;
  FOR i := 0 TO b.n - 1 DO t := b.d[i] * f + carry; b.d[i] := t MOD Base; carry := t DIV Base END;
  WHILE carry > 0 DO b.d[b.n] := carry MOD Base; carry := carry DIV Base; INC(b.n) END
END MulSmall;

PROCEDURE Add(a, b: Big; VAR c: Big);
  VAR i, carry, t: INTEGER;
BEGIN
  IF a.n < b.n THEN c := a; a := b; b := c END;
  carry := 0;
  FOR i := 0 TO a.n - 1 DO
    t := a.d[i] + carry; IF i < b.n THEN t := t + b.d[i] END;
    c.d[i] := t MOD Base; carry := t DIV Base
  END;
  c.n := a.n;
  IF carry > 0 THEN c.d[c.n] := carry; INC(c.n) END
END Add;

PROCEDURE Mul(VAR a, b, c: Big);
  VAR i, j, carry, t: INTEGER;
BEGIN
  FOR i := 0 TO a.n + b.n - 1 DO c.d[i] := 0 END;
  FOR i := 0 TO a.n - 1 DO
    carry := 0;
    FOR j := 0 TO b.n - 1 DO
      t := c.d[i + j] + a.d[i] * b.d[j] + carry; c.d[i + j] := t MOD Base; carry := t DIV Base
    END;
    c.d[i + b.n] := carry
  END;
  c.n := a.n + b.n;
  WHILE (c.n > 1) & (c.d[c.n - 1] = 0) DO DEC(c.n) END
END Mul;

PROCEDURE Write(VAR b: Big);
  VAR i, k, v: INTEGER;
BEGIN
  Out.Int(b.d[b.n - 1], 0);
  FOR i := b.n - 2 TO 0 BY -1 DO
    v := b.d[i]; k := Base DIV 10;
    WHILE k > 0 DO Out.Char(CHR(ORD("0") + v DIV k MOD 10)); k := k DIV 10 END
  END;
  Out.Ln
END Write;

BEGIN
  Set(x, 1); FOR i := 2 TO 30 DO MulSmall(x, i) END; Out.String("30! = "); Write(x);
  Set(x, 1); FOR i := 1 TO 100 DO MulSmall(x, 2) END; Out.String("2^100 = "); Write(x);
  Set(x, 0); Set(y, 1);
  FOR i := 1 TO 150 DO Add(x, y, z); x := y; y := z END;
  Out.String("fib 150 = "); Write(x);
  Set(x, 123456789); Set(y, 987654321); Mul(x, y, z); Out.String("product = "); Write(z);
  Mul(z, z, x); Out.String("square = "); Write(x);
  Set(y, 0); Set(z, 99990001); FOR i := 1 TO 12345 DO Add(y, z, y) END; Write(y);
  Set(x, 12345); Set(y, 99990001); Mul(x, y, z); Write(z)
END bignum.
