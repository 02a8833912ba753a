MODULE words;
(* Numbers as text: Roman numerals from tables of strings, parsed back
   with a CASE over the letters and checked for every number from 1 to
   3999; English words for integers up to the billions (also the smallest
   INTEGER) built with Strings.Append into a buffer, with its length
   checked; and numbers in bases 2 to 36 written by a recursive procedure. *)
(* expect: MCMXCIV MMMDCCCLXXXVIII CDXLIV 0 *)
(* expect: zero   4 *)
(* expect: thirteen   8 *)
(* expect: eighty-five  11 *)
(* expect: one hundred  11 *)
(* expect: one thousand one  16 *)
(* expect: one hundred twenty-three thousand four hundred fifty-six  56 *)
(* expect: one million  11 *)
(* expect: minus seven million seventy thousand seven hundred seven  56 *)
(* expect: two billion one hundred forty-seven million four hundred eighty-three thousand six hundred forty-seven 102 *)
(* expect: minus two billion one hundred forty-seven million four hundred eighty-three thousand six hundred forty-eight 108 *)
(* expect: 11111111 ff zik0zj 0 1750 *)
IMPORT Out, Strings;
TYPE Word = ARRAY 12 OF CHAR;
VAR
  ones: ARRAY 20 OF Word; tens: ARRAY 10 OF Word; syms: ARRAY 13 OF ARRAY 3 OF CHAR;
  vals: ARRAY 13 OF INTEGER; s: ARRAY 256 OF CHAR; r: ARRAY 20 OF CHAR; i, bad: INTEGER;

PROCEDURE Roman(n: INTEGER; VAR r: ARRAY OF CHAR);
  VAR i: INTEGER;
BEGIN
  r[0] := 0X; i := 0;
  WHILE n > 0 DO
    WHILE n >= vals[i] DO Strings.Append(syms[i], r); DEC(n, vals[i]) END;
    INC(i)
  END
END Roman;

PROCEDURE Value(ch: CHAR): INTEGER;
BEGIN
  CASE ch OF
    "I": RETURN 1 | "V": RETURN 5 | "X": RETURN 10 | "L": RETURN 50
  | "C": RETURN 100 | "D": RETURN 500 | "M": RETURN 1000
  ELSE RETURN 0
  END
END Value;

PROCEDURE Parse(r: ARRAY OF CHAR): INTEGER;
  VAR i, n, v: INTEGER;
BEGIN
  n := 0; i := 0;
  WHILE r[i] # 0X DO
    v := Value(r[i]);
    IF Value(r[i + 1]) > v THEN DEC(n, v) ELSE INC(n, v) END;
    INC(i)
  END;
  RETURN n
END Parse;

PROCEDURE Below1000(n: INTEGER; VAR s: ARRAY OF CHAR);
BEGIN
  IF n >= 100 THEN Strings.Append(ones[n DIV 100], s); Strings.Append(" hundred", s); n := n MOD 100;
    IF n > 0 THEN Strings.Append(" ", s) END
  END;
  IF n >= 20 THEN Strings.Append(tens[n DIV 10], s); IF n MOD 10 > 0 THEN Strings.Append("-", s); Strings.Append(ones[n MOD 10], s) END
  ELSIF n > 0 THEN Strings.Append(ones[n], s)
  END
END Below1000;

PROCEDURE English(n: INTEGER; VAR s: ARRAY OF CHAR);
  VAR scale: INTEGER; names: ARRAY 4 OF Word; k: INTEGER; first: BOOLEAN;
BEGIN
  s[0] := 0X;
  IF n = 0 THEN COPY("zero", s); RETURN END;
  IF n < 0 THEN
    Strings.Append("minus ", s);
    IF n = MIN(INTEGER) THEN Strings.Append("two billion ", s); n := -(n + 2000000000) ELSE n := -n END
  END;
  names[0] := " billion"; names[1] := " million"; names[2] := " thousand"; names[3] := "";
  scale := 1000000000; first := TRUE;
  FOR k := 0 TO 3 DO
    IF n DIV scale > 0 THEN
      IF ~first THEN Strings.Append(" ", s) END;
      Below1000(n DIV scale, s); Strings.Append(names[k], s); first := FALSE
    END;
    n := n MOD scale; scale := scale DIV 1000
  END
END English;

PROCEDURE Base(n, b: INTEGER);
  CONST digits = "0123456789abcdefghijklmnopqrstuvwxyz";
BEGIN
  IF n >= b THEN Base(n DIV b, b) END;
  Out.Char(digits[n MOD b])
END Base;

PROCEDURE Say(n: INTEGER);
BEGIN English(n, s); Out.String(s); Out.Int(Strings.Length(s), 4); Out.Ln
END Say;

BEGIN
  ones[0] := ""; ones[1] := "one"; ones[2] := "two"; ones[3] := "three"; ones[4] := "four"; ones[5] := "five";
  ones[6] := "six"; ones[7] := "seven"; ones[8] := "eight"; ones[9] := "nine"; ones[10] := "ten"; ones[11] := "eleven";
  ones[12] := "twelve"; ones[13] := "thirteen"; ones[14] := "fourteen"; ones[15] := "fifteen"; ones[16] := "sixteen";
  ones[17] := "seventeen"; ones[18] := "eighteen"; ones[19] := "nineteen";
  tens[2] := "twenty"; tens[3] := "thirty"; tens[4] := "forty"; tens[5] := "fifty"; tens[6] := "sixty";
  tens[7] := "seventy"; tens[8] := "eighty"; tens[9] := "ninety";
  syms[0] := "M"; syms[1] := "CM"; syms[2] := "D"; syms[3] := "CD"; syms[4] := "C"; syms[5] := "XC"; syms[6] := "L";
  syms[7] := "XL"; syms[8] := "X"; syms[9] := "IX"; syms[10] := "V"; syms[11] := "IV"; syms[12] := "I";
  vals[0] := 1000; vals[1] := 900; vals[2] := 500; vals[3] := 400; vals[4] := 100; vals[5] := 90; vals[6] := 50;
  vals[7] := 40; vals[8] := 10; vals[9] := 9; vals[10] := 5; vals[11] := 4; vals[12] := 1;
  bad := 0; FOR i := 1 TO 3999 DO Roman(i, r); IF Parse(r) # i THEN INC(bad) END END;
  Roman(1994, r); Out.String(r); Out.Char(" "); Roman(3888, r); Out.String(r); Out.Char(" "); Roman(444, r); Out.String(r);
  Out.Int(bad, 2); Out.Ln;
  Say(0); Say(13); Say(85); Say(100); Say(1001); Say(123456); Say(1000000); Say(-7070707); Say(MAX(INTEGER)); Say(MIN(INTEGER));
  Base(255, 2); Out.Char(" "); Base(255, 16); Out.Char(" "); Base(MAX(INTEGER), 36); Out.Char(" "); Base(0, 7); Out.Char(" "); Base(1000, 8); Out.Ln
END words.
