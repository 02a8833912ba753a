MODULE bitsets;
(* SET arithmetic the way programs use it: union, difference,
   intersection and symmetric difference, ranges with variable bounds,
   INCL and EXCL, membership of 0 and 31, a set complement through
   unary minus, a bitmap of 32-element words for a sieve up to 1000,
   subset tests written with the operators, and sets compared with = and #. *)
(* expect: {1..12,31} {1..3,31} {4..5,10} {1..3,6..9,11..12,31} *)
(* expect: {0,6..9,11..30} {0,6..9,11..30} {0..31} {} *)
(* expect: {0,3..7,27} {} {31} *)
(* expect: {3,6,9,12,15,18,21,24,27,30} 10 *)
(* expect: members ok *)
(* expect: algebra ok *)
(* expect: 26 {3..4,7,11,14,17,22} {26..31} *)
(* expect: 168 {2..3,5,7,11,13,17,19,23,29,31} {5} *)
IMPORT Out;
VAR
  Vowels, All, a, b, c: SET; i, lo, hi, count: INTEGER;
  bits: ARRAY 32 OF SET; s: ARRAY 48 OF CHAR;

PROCEDURE Show(s: SET);
  VAR i: INTEGER; first: BOOLEAN;
BEGIN
  Out.Char("{"); first := TRUE; i := 0;
  WHILE i <= MAX(SET) DO
    IF i IN s THEN
      lo := i; WHILE (i < MAX(SET)) & (i + 1 IN s) DO INC(i) END;
      IF ~first THEN Out.Char(",") END; first := FALSE;
      Out.Int(lo, 0); IF i > lo THEN Out.String(".."); Out.Int(i, 0) END
    END;
    INC(i)
  END;
  Out.Char("}")
END Show;

PROCEDURE Subset(a, b: SET): BOOLEAN;
BEGIN RETURN a - b = {}
END Subset;

PROCEDURE Card(s: SET): INTEGER;
  VAR i, n: INTEGER;
BEGIN n := 0; FOR i := 0 TO 31 DO IF i IN s THEN INC(n) END END; RETURN n
END Card;

PROCEDURE Letters(str: ARRAY OF CHAR): SET;
  VAR i: INTEGER; r: SET;
BEGIN
  r := {}; i := 0;
  WHILE str[i] # 0X DO
    IF (CAP(str[i]) >= "A") & (CAP(str[i]) <= "Z") THEN INCL(r, ORD(CAP(str[i])) - ORD("A")) END;
    INC(i)
  END;
  RETURN r
END Letters;

BEGIN
  Vowels := {0, 4, 8, 14, 20}; All := {0..31};
  a := {1..5, 10, 31}; b := {4..12};
  Show(a + b); Out.Char(" "); Show(a - b); Out.Char(" "); Show(a * b); Out.Char(" "); Show(a / b); Out.Ln;
  Show(-a); Out.Char(" "); Show(All - a); Out.Char(" "); Show(-{}); Out.Char(" "); Show(-All); Out.Ln;
  lo := 3; hi := 7; c := {lo..hi, hi + 20, 0}; Show(c); Out.Char(" ");
  hi := 2; c := {lo..hi}; Show(c); Out.Char(" "); lo := 31; hi := 31; Show({lo..hi}); Out.Ln;
  c := {}; FOR i := 0 TO 31 BY 3 DO INCL(c, i) END; EXCL(c, 0); EXCL(c, 1); Show(c); Out.Int(Card(c), 3); Out.Ln;
  IF (0 IN {0}) & (31 IN {31}) & ~(30 IN {31}) & (Vowels * Letters("Oberon") = {4, 14}) THEN Out.String("members ok") END; Out.Ln;
  IF Subset({2, 3}, a) & ~Subset(b, a) & Subset({}, {}) & (a # b) & (a + b = b + a) & (a / b / b = a) THEN Out.String("algebra ok") END; Out.Ln;
  s := "The quick brown fox jumps over the lazy dog";
  Out.Int(Card(Letters(s)), 0); Out.Char(" "); Show(Letters("hello world")); Out.Char(" "); Show(-Letters(s) * {0..25}); Out.Ln;
  FOR i := 0 TO 31 DO bits[i] := {} END;
  FOR i := 2 TO 999 DO INCL(bits[i DIV 32], i MOD 32) END;
  FOR i := 2 TO 31 DO
    IF i MOD 32 IN bits[i DIV 32] THEN
      lo := i * i; WHILE lo < 1000 DO EXCL(bits[lo DIV 32], lo MOD 32); INC(lo, i) END
    END
  END;
  count := 0; FOR i := 0 TO 31 DO count := count + Card(bits[i]) END;
  Out.Int(count, 0); Out.Char(" "); Show(bits[0]); Out.Char(" "); Show(bits[31]); Out.Ln
END bitsets.
