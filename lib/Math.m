MODULE Math;
(* Elementary functions in single precision; MathL has the same in double
   precision, mostly computed the same way (power and log here go through
   double precision).  Arguments outside a function's domain give the IEEE
   result, as the runtime's functions do: a NaN (sqrt(-1), arcsin(2)), or
   an infinity at a pole (ln(0), arctanh(1)); nothing here stops the
   program. *)

CONST
  pi* = 3.14159265358979323846;
  e* = 2.71828182845904523536;
  ln2 = 0.693147180559945309417;
  two23 = 8388608.0;   (* from here on every single is whole *)
  huge = 1.0E18;       (* squares of numbers above this overflow *)
  ln2d = 0.6931471805599453094D0;
  sqrt2d = 1.4142135623730950488D0;
  two32d = 4294967296.0D0;

VAR
  inf, nan: REAL;

PROCEDURE sqrt*(x: REAL): REAL IS "MathSqrt";
PROCEDURE sin*(x: REAL): REAL IS "MathSin";
PROCEDURE cos*(x: REAL): REAL IS "MathCos";
PROCEDURE tan*(x: REAL): REAL IS "MathTan";

(* arctan2(xn, xd): the arc tangent of xn / xd in -pi to pi, its quadrant
   given by both signs: the angle of the point (xd, xn). *)
PROCEDURE arctan2*(xn, xd: REAL): REAL IS "MathAtan2";
PROCEDURE exp*(x: REAL): REAL IS "MathExp";
PROCEDURE ln*(x: REAL): REAL IS "MathLn";

(* The largest whole number not above x; infinities and NaN unchanged.
   Adding and taking away 2^23 rounds x to a whole number in the machine's
   arithmetic; a result above x is one too high. *)
PROCEDURE Floor(x: REAL): REAL;
  VAR t: REAL;
BEGIN
  IF (x >= two23) OR (x <= -two23) OR (x # x) THEN RETURN x END;
  IF x >= 0 THEN t := (x + two23) - two23 ELSE t := (x - two23) + two23 END;
  IF t > x THEN t := t - 1 END;
  RETURN t
END Floor;

(* exp(x) - 1 and ln(1 + x), accurate also for x near 0, where the plain
   formulas lose the digits that matter: the rounding error of u = exp(x)
   or u = 1 + x is cancelled by dividing by the error-free difference. *)
PROCEDURE ExpMinus1(x: REAL): REAL;
  VAR u, d: REAL;
BEGIN
  u := exp(x);
  IF u = 1 THEN RETURN x END;
  d := u - 1;
  IF (d = -1) OR (u > MAX(REAL)) THEN RETURN d END;
  RETURN d * x / ln(u)
END ExpMinus1;

PROCEDURE LnPlus1(x: REAL): REAL;
  VAR u: REAL;
BEGIN
  u := 1 + x;
  IF u = 1 THEN RETURN x END;
  IF u > MAX(REAL) THEN RETURN ln(u) END;
  RETURN ln(u) * x / (u - 1)
END LnPlus1;

(* x with the sign of s (for the odd functions, computed for |x|). *)
PROCEDURE Signed(x, s: REAL): REAL;
BEGIN
  IF s < 0 THEN RETURN -x ELSE RETURN x END
END Signed;

(* ln(x) and e^y in double precision, for power and log: in single
   precision the rounding error of ln(x) would be multiplied by the
   exponent (power(1.0001, 100000) came out 0.2% low).  LongLn reduces x to
   m * 2^k with m near 1 and sums the series of ln m = 2 atanh((m - 1) /
   (m + 1)); 0 gives -inf, a negative x or NaN gives NaN, inf stays. *)
PROCEDURE LongLn(x: LONGREAL): LONGREAL;
  VAR k, n: INTEGER; s, s2, t, sum: LONGREAL;
BEGIN
  IF ~(x > 0) THEN
    IF x = 0 THEN RETURN -inf ELSE RETURN nan END
  ELSIF x > MAX(LONGREAL) THEN RETURN x
  END;
  k := 0;
  WHILE x >= two32d DO x := x / two32d; INC(k, 32) END;
  WHILE x * two32d < 1 DO x := x * two32d; DEC(k, 32) END;
  WHILE x > sqrt2d DO x := x * 0.5D0; INC(k) END;
  WHILE x < sqrt2d * 0.5D0 DO x := x * 2; DEC(k) END;
  s := (x - 1) / (x + 1); s2 := s * s; t := s; sum := s; n := 1;
  WHILE ABS(t) > 1.0D-18 DO t := t * s2; INC(n, 2); sum := sum + t / n END;
  RETURN k * ln2d + 2 * sum
END LongLn;

(* e^y as 2^k * e^r with |r| <= ln2 / 2 and the Taylor series of e^r;
   beyond the range of REAL results y is clamped, which keeps the result
   beyond it (an infinity or 0 once made single). *)
PROCEDURE LongExp(y: LONGREAL): LONGREAL;
  VAR k, n: INTEGER; r, t, sum: LONGREAL;
BEGIN
  IF y # y THEN RETURN y
  ELSIF y > 100 THEN y := 100
  ELSIF y < -120 THEN RETURN 0
  END;
  k := ENTIER(y / ln2d + 0.5D0); r := y - k * ln2d;
  sum := 1; t := 1; n := 0;
  REPEAT INC(n); t := t * r / n; sum := sum + t UNTIL ABS(t) < 1.0D-18;
  WHILE k > 0 DO sum := sum * 2; DEC(k) END;
  WHILE k < 0 DO sum := sum * 0.5D0; INC(k) END;
  RETURN sum
END LongExp;

(* |x| to the power base, rounded once to single precision. *)
PROCEDURE Pow(x, base: REAL): REAL;
BEGIN
  RETURN SHORT(LongExp(base * LongLn(ABS(x))))
END Pow;

(* log(x, base): the logarithm of x to the base; base 1 gives an infinity,
   or NaN for x = 1, as ln(x) / 0 would. *)
PROCEDURE log*(x, base: REAL): REAL;
  VAR lx, lb: LONGREAL;
BEGIN
  lx := LongLn(x); lb := LongLn(base);
  IF lb # 0 THEN RETURN SHORT(lx / lb)
  ELSIF lx > 0 THEN RETURN inf
  ELSIF lx < 0 THEN RETURN -inf
  ELSE RETURN nan
  END
END log;

(* power(x, base): x raised to the exponent base, as the guidelines word it
   (power(2, 10) = 1024), computed in double precision and rounded once, so
   that powers that are singles come out exact.  A whole exponent also
   takes a negative x, with the sign of an odd power; otherwise x must not
   be negative. *)
PROCEDURE power*(x, base: REAL): REAL;
  VAR r: REAL; odd: BOOLEAN;
BEGIN
  IF Floor(base) = base THEN
    (* so large an exponent is even unless it is below 2^24 *)
    odd := (ABS(base) < 2 * two23) & (Floor(base / 2) * 2 # base);
    IF base = 0 THEN RETURN 1
    ELSIF x = 0 THEN
      IF base > 0 THEN RETURN 0 ELSE RETURN inf END
    END;
    r := Pow(x, base);
    IF odd & (x < 0) THEN r := -r END;
    RETURN r
  ELSIF x > 0 THEN RETURN Pow(x, base)
  ELSIF (x = 0) & (base > 0) THEN RETURN 0
  ELSIF (x = 0) & (base < 0) THEN RETURN inf
  ELSE RETURN nan
  END
END power;

(* round(x): the whole number nearest to x; a fraction of exactly one half
   rounds down, as the guidelines say (round(2.5) = 2, round(-2.5) = -3). *)
PROCEDURE round*(x: REAL): REAL;
  VAR f: REAL;
BEGIN
  f := Floor(x);
  IF x - f > 0.5 THEN f := f + 1 END;
  RETURN f
END round;

PROCEDURE arcsin*(x: REAL): REAL;
BEGIN
  RETURN arctan2(x, sqrt((1 - x) * (1 + x)))
END arcsin;

PROCEDURE arccos*(x: REAL): REAL;
BEGIN
  RETURN arctan2(sqrt((1 - x) * (1 + x)), x)
END arccos;

PROCEDURE arctan*(x: REAL): REAL;
BEGIN
  RETURN arctan2(x, 1)
END arctan;

PROCEDURE sinh*(x: REAL): REAL;
  VAR a, u: REAL;
BEGIN
  a := ABS(x);
  IF a < 1 THEN u := ExpMinus1(a); u := (u + u / (u + 1)) * 0.5
  ELSIF a < 88 THEN u := exp(a); u := (u - 1 / u) * 0.5
  ELSE u := exp(a * 0.5); u := u * 0.5 * u   (* exp(a) alone overflows *)
  END;
  RETURN Signed(u, x)
END sinh;

PROCEDURE cosh*(x: REAL): REAL;
  VAR a, u: REAL;
BEGIN
  a := ABS(x);
  IF a < 88 THEN u := exp(a); RETURN (u + 1 / u) * 0.5
  ELSE u := exp(a * 0.5); RETURN u * 0.5 * u
  END
END cosh;

PROCEDURE tanh*(x: REAL): REAL;
  VAR a, u: REAL;
BEGIN
  a := ABS(x);
  IF a > 9 THEN u := 1   (* tanh(9) rounds to 1 *)
  ELSE u := ExpMinus1(2 * a); u := u / (u + 2)
  END;
  RETURN Signed(u, x)
END tanh;

PROCEDURE arcsinh*(x: REAL): REAL;
  VAR a, u: REAL;
BEGIN
  a := ABS(x);
  IF a > huge THEN u := ln(a) + ln2
  ELSE u := LnPlus1(a + a * a / (1 + sqrt(1 + a * a)))
  END;
  RETURN Signed(u, x)
END arcsinh;

(* arccosh(x), for x >= 1: the result that is not negative. *)
PROCEDURE arccosh*(x: REAL): REAL;
  VAR t: REAL;
BEGIN
  IF x > huge THEN RETURN ln(x) + ln2 END;
  t := x - 1;
  RETURN LnPlus1(t + sqrt(t * (x + 1)))
END arccosh;

(* arctanh(x), for -1 < x < 1; an infinity at -1 and 1. *)
PROCEDURE arctanh*(x: REAL): REAL;
  VAR a, u: REAL;
BEGIN
  a := ABS(x);
  IF a = 1 THEN u := inf
  ELSIF a < 0.5 THEN u := 0.5 * LnPlus1(2 * a + 2 * a * a / (1 - a))
  ELSE u := 0.5 * LnPlus1(2 * a / (1 - a))
  END;
  RETURN Signed(u, x)
END arctanh;

BEGIN
  inf := -ln(0); nan := sqrt(-1)
END Math.
