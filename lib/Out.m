MODULE Out;
(* Formatted output on the standard output stream.  Output works without
   Open; each Ln flushes the stream. *)

IMPORT Streams;

CONST
  realDigits = 6;       (* significant digits of Real: those a REAL keeps *)
  longDigits = 15;      (* and of LongReal *)
  base = 10000;         (* of the limbs of a Big *)
  maxLimbs = 208;       (* the digits of any double: at most 804 *)
  maxDigits = 4 * maxLimbs;
  two26 = 67108864.0D0;
  two32 = 4294967296.0D0;
  two52 = 4503599627370496.0D0;
  two53 = 9007199254740992.0D0;

TYPE
  (* A natural number in base 10000, lowest limb first. *)
  Big = RECORD
    n: INTEGER;                          (* limbs in use *)
    limb: ARRAY maxLimbs OF INTEGER
  END;

VAR
  (* The work space of Real and LongReal, kept off the stack so that they
     also run on small coroutine stacks; nothing switches coroutines while
     they run. *)
  big: Big;
  text: ARRAY maxDigits OF CHAR;

PROCEDURE Open*;
END Open;

PROCEDURE Char*(ch: CHAR);
BEGIN
  Streams.PutChar(Streams.stdout, ch)
END Char;

(* String(str): the characters before the first 0X, or the whole array
   when it holds none. *)
PROCEDURE String*(str: ARRAY OF CHAR);
BEGIN
  Streams.PutString(Streams.stdout, str)
END String;

(* Int(i, n): i in decimal, right-aligned with blanks in n places; a number
   that needs more places is written whole. *)
PROCEDURE Int*(i, n: INTEGER);
BEGIN
  IF n < 0 THEN n := 0 END;   (* the runtime would align a negative width left *)
  Streams.PutInt(Streams.stdout, i, n)
END Int;

PROCEDURE Ln*;
BEGIN
  Streams.PutLn(Streams.stdout)
END Ln;

PROCEDURE Blanks(n: INTEGER);
BEGIN
  WHILE n > 0 DO Char(" "); DEC(n) END
END Blanks;

(* b := b * f, for 0 < f <= 15625, so that no limb's product overflows. *)
PROCEDURE Multiply(VAR b: Big; f: INTEGER);
  VAR i, t, carry: INTEGER;
BEGIN
  carry := 0;
  FOR i := 0 TO b.n - 1 DO
    t := b.limb[i] * f + carry; b.limb[i] := t MOD base; carry := t DIV base
  END;
  WHILE carry > 0 DO b.limb[b.n] := carry MOD base; carry := carry DIV base; INC(b.n) END
END Multiply;

(* b := b + a, for a >= 0. *)
PROCEDURE Add(VAR b: Big; a: INTEGER);
  VAR i: INTEGER;
BEGIN
  i := 0;
  WHILE a > 0 DO
    IF i = b.n THEN b.limb[i] := 0; INC(b.n) END;
    a := a + b.limb[i]; b.limb[i] := a MOD base; a := a DIV base; INC(i)
  END
END Add;

(* The decimal digits of y > 0, exactly: y = m * 2^e2 with a whole m below
   2^53 (found by scaling with powers of two, which is exact), and then
   m * 2^e2 or, for e2 < 0, m * 5^-e2 * 10^e2 in whole-number arithmetic.
   The digits go into d, most significant first; nd counts them and the
   result is the decimal exponent of the first digit. *)
PROCEDURE Decimal(y: LONGREAL; VAR d: ARRAY OF CHAR; VAR nd: INTEGER): INTEGER;
  VAR m: LONGREAL; e2, k, v, i, j: INTEGER; top: BOOLEAN;
BEGIN
  m := y; e2 := 0;
  WHILE m >= two53 * two32 DO m := m / two32; INC(e2, 32) END;
  WHILE m >= two53 DO m := m / 2; INC(e2) END;
  WHILE m < two52 / two32 DO m := m * two32; DEC(e2, 32) END;
  WHILE m < two52 DO m := m * 2; DEC(e2) END;
  (* m = hi * 2^26 + lo *)
  big.n := 0;
  Add(big, ENTIER(m / two26)); Multiply(big, 8192); Multiply(big, 8192);
  Add(big, ENTIER(m - ENTIER(m / two26) * two26));
  IF e2 >= 0 THEN
    k := e2;
    WHILE k >= 13 DO Multiply(big, 8192); DEC(k, 13) END;
    WHILE k > 0 DO Multiply(big, 2); DEC(k) END;
    e2 := 0
  ELSE
    k := -e2;
    WHILE k >= 6 DO Multiply(big, 15625); DEC(k, 6) END;
    WHILE k > 0 DO Multiply(big, 5); DEC(k) END
  END;
  nd := 0; top := TRUE;
  FOR i := big.n - 1 TO 0 BY -1 DO
    v := big.limb[i]; j := base DIV 10;
    IF top THEN WHILE j > v DO j := j DIV 10 END; top := FALSE END;
    WHILE j > 0 DO d[nd] := CHR(ORD("0") + v DIV j MOD 10); INC(nd); j := j DIV 10 END
  END;
  RETURN nd - 1 + e2
END Decimal;

(* x in exponent form with the given significant digits and exponent
   digits, right-aligned in n places: -d.ddddE+dd.  The digits are those of
   x's exact value, rounded to nearest (a tie to even).  Infinities and NaN
   are written "Inf", "-Inf" and "NaN". *)
PROCEDURE Expo(x: LONGREAL; digits, expDigits, n: INTEGER);
  VAR nd, ex, i, k, width: INTEGER; neg, up: BOOLEAN;
BEGIN
  neg := x < 0;
  IF x # x THEN Blanks(n - 3); String("NaN")
  ELSIF ABS(x) > MAX(LONGREAL) THEN
    IF neg THEN Blanks(n - 4); String("-Inf") ELSE Blanks(n - 3); String("Inf") END
  ELSE
    IF x = 0 THEN
      FOR i := 0 TO digits - 1 DO text[i] := "0" END;
      ex := 0
    ELSE
      ex := Decimal(ABS(x), text, nd);
      (* rounding: up when the rest is above one half, or exactly one half
         after an odd digit *)
      up := (nd > digits) & (text[digits] > "5");
      IF (nd > digits) & (text[digits] = "5") THEN
        up := ODD(ORD(text[digits - 1]));
        FOR i := digits + 1 TO nd - 1 DO IF text[i] # "0" THEN up := TRUE END END
      END;
      IF up THEN
        i := digits - 1;
        WHILE (i >= 0) & (text[i] = "9") DO text[i] := "0"; DEC(i) END;
        IF i >= 0 THEN text[i] := CHR(ORD(text[i]) + 1) ELSE text[0] := "1"; INC(ex) END
      END
    END;
    width := digits + 3 + expDigits;
    IF neg THEN INC(width) END;
    Blanks(n - width);
    IF neg THEN Char("-") END;
    Char(text[0]); Char(".");
    FOR i := 1 TO digits - 1 DO Char(text[i]) END;
    Char("E");
    IF ex < 0 THEN Char("-"); ex := -ex ELSE Char("+") END;
    k := 1;
    FOR i := 2 TO expDigits DO k := k * 10 END;
    WHILE k > 0 DO Char(CHR(ORD("0") + ex DIV k MOD 10)); k := k DIV 10 END
  END
END Expo;

(* Real(x, n): x in exponent form with six significant digits and a signed
   two-digit exponent, right-aligned in n places: 1.50000E+00. *)
PROCEDURE Real*(x: REAL; n: INTEGER);
BEGIN
  Expo(x, realDigits, 2, n)
END Real;

(* LongReal(x, n): the same with fifteen digits and a three-digit exponent:
   1.50000000000000E+000. *)
PROCEDURE LongReal*(x: LONGREAL; n: INTEGER);
BEGIN
  Expo(x, longDigits, 3, n)
END LongReal;

END Out.
