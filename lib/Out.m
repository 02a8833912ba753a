MODULE Out;
(* Formatted output on the standard output stream.  Output works without
   Open; each Ln flushes the stream. *)

IMPORT Files, MathL;

CONST
  realDigits = 6;       (* significant digits of Real: those a REAL keeps *)
  longDigits = 15;      (* and of LongReal *)
  log10e = 0.434294481903251827651D0;

PROCEDURE Open*;
END Open;

PROCEDURE Char*(ch: CHAR);
BEGIN
  Files.PutChar(Files.stdout, ch)
END Char;

(* String(str): the characters before the first 0X, or the whole array
   when it holds none. *)
PROCEDURE String*(str: ARRAY OF CHAR);
BEGIN
  Files.PutString(Files.stdout, str)
END String;

(* Int(i, n): i in decimal, right-aligned with blanks in n places; a number
   that needs more places is written whole. *)
PROCEDURE Int*(i, n: INTEGER);
BEGIN
  IF n < 0 THEN n := 0 END;   (* the runtime would align a negative width left *)
  Files.PutInt(Files.stdout, i, n)
END Int;

PROCEDURE Ln*;
BEGIN
  Files.PutLn(Files.stdout)
END Ln;

PROCEDURE Blanks(n: INTEGER);
BEGIN
  WHILE n > 0 DO Char(" "); DEC(n) END
END Blanks;

(* 10^k for k >= 0; exact up to 10^22. *)
PROCEDURE Power10(k: INTEGER): LONGREAL;
  VAR r, p: LONGREAL;
BEGIN
  r := 1; p := 10;
  WHILE k > 0 DO
    IF ODD(k) THEN r := r * p END;
    k := k DIV 2;
    IF k > 0 THEN p := p * p END
  END;
  RETURN r
END Power10;

(* x in exponent form with the given significant digits and exponent
   digits, right-aligned in n places: -d.ddddE+dd.  Infinities and NaN are
   written "Inf", "-Inf" and "NaN". *)
PROCEDURE Expo(x: LONGREAL; digits, expDigits, n: INTEGER);
  VAR y, m: LONGREAL; ex, k, width: INTEGER; neg: BOOLEAN;
BEGIN
  neg := x < 0; y := ABS(x);
  IF x # x THEN Blanks(n - 3); String("NaN")
  ELSIF y > MAX(LONGREAL) THEN
    IF neg THEN Blanks(n - 4); String("-Inf") ELSE Blanks(n - 3); String("Inf") END
  ELSE
    ex := 0; m := y;
    IF y # 0 THEN
      (* the decimal exponent, estimated and then corrected *)
      ex := ENTIER(MathL.ln(y) * log10e);
      IF ex >= 0 THEN m := y / Power10(ex)
      ELSIF ex > -300 THEN m := y * Power10(-ex)
      ELSE m := y * 1.0D20 * Power10(-ex - 20)   (* 10^-ex alone overflows *)
      END;
      WHILE m >= 10 DO m := m / 10; INC(ex) END;
      WHILE m < 1 DO m := m * 10; DEC(ex) END;
      (* a mantissa that rounds up to 10 is written as 1 of the next decade *)
      IF m >= 10 - 5 / Power10(digits) THEN m := m / 10; INC(ex) END
    END;
    width := digits + 3 + expDigits;
    IF neg THEN INC(width) END;
    Blanks(n - width);
    IF neg THEN Char("-") END;
    Files.PutFixed(Files.stdout, m, 0, digits - 1);
    Char("E");
    IF ex < 0 THEN Char("-"); ex := -ex ELSE Char("+") END;
    k := ENTIER(Power10(expDigits - 1));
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
