MODULE Money;
(* Amounts in cents and their text form. *)
IMPORT Out;
CONST Currency* = "EUR"; Cent* = 1; Euro* = 100 * Cent;
VAR rounding-: INTEGER;

PROCEDURE Print*(cents: INTEGER);
BEGIN
  IF cents < 0 THEN Out.Char("-"); cents := -cents END;
  Out.Int(cents DIV Euro, 0); Out.Char("."); Out.Char(CHR(ORD("0") + cents MOD Euro DIV 10));
  Out.Char(CHR(ORD("0") + cents MOD 10)); Out.Char(" "); Out.String(Currency)
END Print;

(* amount * percent / 100, rounded half away from zero *)
PROCEDURE Percent*(amount, percent: INTEGER): INTEGER;
  VAR r: INTEGER;
BEGIN
  r := (ABS(amount) * percent + 50) DIV 100; INC(rounding);
  IF amount < 0 THEN r := -r END;
  RETURN r
END Percent;

BEGIN
  Out.String("init Money"); Out.Ln
END Money.
