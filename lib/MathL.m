MODULE MathL;
(* Elementary functions in double precision.  Arguments outside a
   function's domain give the IEEE result, as the runtime's functions do: a
   NaN (sqrt(-1), arcsin(2)), or an infinity at a pole (ln(0), arctanh(1));
   nothing here stops the program. *)

CONST
  pi* = 3.14159265358979323846D0;
  e* = 2.71828182845904523536D0;
  ln2 = 0.693147180559945309417D0;
  two52 = 4503599627370496.0D0;   (* from here on every double is whole *)
  huge = 1.0D150;                 (* squares of numbers above this overflow *)
  split = 134217729.0D0;          (* 2^27 + 1: cuts a double into two halves *)
  big = 1.0D290;                  (* halves of numbers above this overflow *)
  ln2hi = 0.6931471805599453094D0;       (* ln 2 = ln2hi + ln2lo *)
  ln2lo = 2.319046813846299558D-17;
  sqrt2 = 1.4142135623730950488D0;
  two32 = 4294967296.0D0;

VAR
  inf, nan: LONGREAL;

PROCEDURE sqrt*(x: LONGREAL): LONGREAL IS "MathLSqrt";
PROCEDURE sin*(x: LONGREAL): LONGREAL IS "MathLSin";
PROCEDURE cos*(x: LONGREAL): LONGREAL IS "MathLCos";
PROCEDURE tan*(x: LONGREAL): LONGREAL IS "MathLTan";

(* arctan2(xn, xd): the arc tangent of xn / xd in -pi to pi, its quadrant
   given by both signs: the angle of the point (xd, xn). *)
PROCEDURE arctan2*(xn, xd: LONGREAL): LONGREAL IS "MathLAtan2";
PROCEDURE exp*(x: LONGREAL): LONGREAL IS "MathLExp";
PROCEDURE ln*(x: LONGREAL): LONGREAL IS "MathLLn";

(* The largest whole number not above x; infinities and NaN unchanged.
   Adding and taking away 2^52 rounds x to a whole number in the machine's
   arithmetic; a result above x is one too high. *)
PROCEDURE Floor(x: LONGREAL): LONGREAL;
  VAR t: LONGREAL;
BEGIN
  IF (x >= two52) OR (x <= -two52) OR (x # x) THEN RETURN x END;
  IF x >= 0 THEN t := (x + two52) - two52 ELSE t := (x - two52) + two52 END;
  IF t > x THEN t := t - 1 END;
  RETURN t
END Floor;

(* exp(x) - 1 and ln(1 + x), accurate also for x near 0, where the plain
   formulas lose the digits that matter: the rounding error of u = exp(x)
   or u = 1 + x is cancelled by dividing by the error-free difference. *)
PROCEDURE ExpMinus1(x: LONGREAL): LONGREAL;
  VAR u, d: LONGREAL;
BEGIN
  u := exp(x);
  IF u = 1 THEN RETURN x END;
  d := u - 1;
  IF (d = -1) OR (u > MAX(LONGREAL)) THEN RETURN d END;
  RETURN d * x / ln(u)
END ExpMinus1;

PROCEDURE LnPlus1(x: LONGREAL): LONGREAL;
  VAR u: LONGREAL;
BEGIN
  u := 1 + x;
  IF u = 1 THEN RETURN x END;
  IF u > MAX(LONGREAL) THEN RETURN ln(u) END;
  RETURN ln(u) * x / (u - 1)
END LnPlus1;

(* x with the sign of s (for the odd functions, computed for |x|). *)
PROCEDURE Signed(x, s: LONGREAL): LONGREAL;
BEGIN
  IF s < 0 THEN RETURN -x ELSE RETURN x END
END Signed;

(* log(x, base): the logarithm of x to the base; base 1 gives an infinity,
   or NaN for x = 1, as ln(x) / 0 would. *)
PROCEDURE log*(x, base: LONGREAL): LONGREAL;
  VAR lx, lb: LONGREAL;
BEGIN
  lx := ln(x); lb := ln(base);
  IF lb # 0 THEN RETURN lx / lb
  ELSIF lx > 0 THEN RETURN inf
  ELSIF lx < 0 THEN RETURN -inf
  ELSE RETURN nan
  END
END log;

(* Products and logarithms carried in two doubles, h + l with about 100
   bits, for power: a result computed in plain double precision carries
   the rounding errors of b * ln(x), or of every squaring, multiplied by
   the size of the exponent (power(10, 200.25) was wrong from the 13th
   digit).  TwoSum and TwoProd give a sum and a product with their exact
   rounding errors (Knuth, Dekker). *)
PROCEDURE TwoSum(a, b: LONGREAL; VAR s, e: LONGREAL);
  VAR v: LONGREAL;
BEGIN
  s := a + b; v := s - a; e := (a - (s - v)) + (b - v)
END TwoSum;

PROCEDURE TwoProd(a, b: LONGREAL; VAR p, e: LONGREAL);
  VAR t, a1, a2, b1, b2: LONGREAL;
BEGIN
  p := a * b;
  t := split * a; a1 := t - (t - a); a2 := a - a1;
  t := split * b; b1 := t - (t - b); b2 := b - b1;
  e := ((a1 * b1 - p) + a1 * b2 + a2 * b1) + a2 * b2
END TwoProd;

(* h + l := (ah + al) * (bh + bl); a product beyond the range where the
   halves can be formed (or 0, infinite or NaN) is the plain one. *)
PROCEDURE Mul2(ah, al, bh, bl: LONGREAL; VAR h, l: LONGREAL);
  VAR p, e: LONGREAL;
BEGIN
  p := ah * bh;
  IF (p = 0) OR ~(ABS(p) <= big) OR (ABS(ah) > big) OR (ABS(bh) > big) THEN h := p; l := 0
  ELSE
    TwoProd(ah, bh, p, e); e := e + (ah * bl + al * bh);
    h := p + e; l := e - (h - p)
  END
END Mul2;

(* h + l := ln(x) for finite x > 0: x = m * 2^k with m near 1, and
   ln m = 2 atanh s for s = (m - 1) / (m + 1); s is carried in two doubles
   and the rest of the series, below s / 500, in one. *)
PROCEDURE Ln2(x: LONGREAL; VAR h, l: LONGREAL);
  VAR k, n: INTEGER; num, ph, pl, sh, sl, s2, t, tail, p, e, kh, kl: LONGREAL;
BEGIN
  k := 0;
  WHILE x >= two32 DO x := x / two32; INC(k, 32) END;
  WHILE x * two32 < 1 DO x := x * two32; DEC(k, 32) END;
  WHILE x > sqrt2 DO x := x * 0.5D0; INC(k) END;
  WHILE x < sqrt2 * 0.5D0 DO x := x * 2; DEC(k) END;
  num := x - 1;                                   (* exact so near 1 *)
  TwoSum(x, 1, ph, pl);
  sh := num / ph;
  TwoProd(sh, ph, p, e);
  sl := (((num - p) - e) - sh * pl) / ph;
  s2 := sh * sh; t := sh * s2; tail := 0; n := 3;
  WHILE ABS(t) > 1.0D-22 DO tail := tail + t / n; t := t * s2; INC(n, 2) END;
  TwoProd(k, ln2hi, kh, kl);
  TwoSum(kh, 2 * sh, h, e);
  e := e + (kl + k * ln2lo + 2 * sl + 2 * tail);
  p := h + e; l := e - (p - h); h := p
END Ln2;

(* x^b for x > 0 and b # 0: e^(b ln x) with b ln x in two doubles, the low
   one applied as the factor 1 + l. *)
PROCEDURE Pow(x, b: LONGREAL): LONGREAL;
  VAR lh, ll, yh, yl, r: LONGREAL;
BEGIN
  IF x # x THEN RETURN x
  ELSIF x > MAX(LONGREAL) THEN
    IF b > 0 THEN RETURN inf ELSE RETURN 0 END
  END;
  Ln2(x, lh, ll);
  yh := b * lh;
  IF ABS(yh) > 800 THEN RETURN exp(yh) END;   (* an infinity or 0 *)
  Mul2(b, 0, lh, ll, yh, yl);
  r := exp(yh);
  IF (r = 0) OR (r > MAX(LONGREAL)) THEN RETURN r END;
  RETURN r + r * yl
END Pow;

(* power(x, base): x raised to the exponent base, as the guidelines word it
   (power(2, 10) = 1024).  A whole exponent is done by repeated squaring in
   two doubles, so that negative x works and powers that are doubles come
   out exact; otherwise x must not be negative. *)
PROCEDURE power*(x, base: LONGREAL): LONGREAL;
  VAR rh, rl, xh, xl, p, e, r: LONGREAL; n: INTEGER; odd: BOOLEAN;
BEGIN
  IF Floor(base) = base THEN
    IF ABS(base) < 2147483648.0D0 THEN   (* 2^31 *)
      n := ENTIER(ABS(base)); rh := 1; rl := 0; xh := x; xl := 0;
      IF (base < 0) & (x # 0) THEN
        (* the powers of 1 / x, so that results below the range of 1 / x^n
           come out too: 1 / x in two doubles *)
        xh := 1 / x;
        IF (xh # 0) & (ABS(xh) <= big) & (ABS(x) <= big) THEN
          TwoProd(xh, x, p, e); xl := xh * ((1 - p) - e)
        END
      ELSIF base < 0 THEN RETURN inf                   (* x = 0 *)
      END;
      WHILE n > 0 DO
        IF ODD(n) THEN Mul2(rh, rl, xh, xl, rh, rl) END;
        n := n DIV 2;
        IF n > 0 THEN Mul2(xh, xl, xh, xl, xh, xl) END
      END;
      RETURN rh
    END;
    (* so large an exponent is even unless it is below 2^53 *)
    odd := (ABS(base) < 2 * two52) & (Floor(base / 2) * 2 # base);
    IF x = 0 THEN
      IF base > 0 THEN RETURN 0 ELSE RETURN inf END
    END;
    r := Pow(ABS(x), base);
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
PROCEDURE round*(x: LONGREAL): LONGREAL;
  VAR f: LONGREAL;
BEGIN
  f := Floor(x);
  IF x - f > 0.5D0 THEN f := f + 1 END;
  RETURN f
END round;

PROCEDURE arcsin*(x: LONGREAL): LONGREAL;
BEGIN
  RETURN arctan2(x, sqrt((1 - x) * (1 + x)))
END arcsin;

PROCEDURE arccos*(x: LONGREAL): LONGREAL;
BEGIN
  RETURN arctan2(sqrt((1 - x) * (1 + x)), x)
END arccos;

PROCEDURE arctan*(x: LONGREAL): LONGREAL;
BEGIN
  RETURN arctan2(x, 1)
END arctan;

PROCEDURE sinh*(x: LONGREAL): LONGREAL;
  VAR a, u: LONGREAL;
BEGIN
  a := ABS(x);
  IF a < 1 THEN u := ExpMinus1(a); u := (u + u / (u + 1)) * 0.5D0
  ELSIF a < 709 THEN u := exp(a); u := (u - 1 / u) * 0.5D0
  ELSE u := exp(a * 0.5D0); u := u * 0.5D0 * u   (* exp(a) alone overflows *)
  END;
  RETURN Signed(u, x)
END sinh;

PROCEDURE cosh*(x: LONGREAL): LONGREAL;
  VAR a, u: LONGREAL;
BEGIN
  a := ABS(x);
  IF a < 709 THEN u := exp(a); RETURN (u + 1 / u) * 0.5D0
  ELSE u := exp(a * 0.5D0); RETURN u * 0.5D0 * u
  END
END cosh;

PROCEDURE tanh*(x: LONGREAL): LONGREAL;
  VAR a, u: LONGREAL;
BEGIN
  a := ABS(x);
  IF a > 22 THEN u := 1   (* tanh(22) rounds to 1 *)
  ELSE u := ExpMinus1(2 * a); u := u / (u + 2)
  END;
  RETURN Signed(u, x)
END tanh;

PROCEDURE arcsinh*(x: LONGREAL): LONGREAL;
  VAR a, u: LONGREAL;
BEGIN
  a := ABS(x);
  IF a > huge THEN u := ln(a) + ln2
  ELSE u := LnPlus1(a + a * a / (1 + sqrt(1 + a * a)))
  END;
  RETURN Signed(u, x)
END arcsinh;

(* arccosh(x), for x >= 1: the result that is not negative. *)
PROCEDURE arccosh*(x: LONGREAL): LONGREAL;
  VAR t: LONGREAL;
BEGIN
  IF x > huge THEN RETURN ln(x) + ln2 END;
  t := x - 1;
  RETURN LnPlus1(t + sqrt(t * (x + 1)))
END arccosh;

(* arctanh(x), for -1 < x < 1; an infinity at -1 and 1. *)
PROCEDURE arctanh*(x: LONGREAL): LONGREAL;
  VAR a, u: LONGREAL;
BEGIN
  a := ABS(x);
  IF a = 1 THEN u := inf
  ELSIF a < 0.5D0 THEN u := 0.5D0 * LnPlus1(2 * a + 2 * a * a / (1 - a))
  ELSE u := 0.5D0 * LnPlus1(2 * a / (1 - a))
  END;
  RETURN Signed(u, x)
END arctanh;

BEGIN
  inf := -ln(0); nan := sqrt(-1)
END MathL.
