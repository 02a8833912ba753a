MODULE sets;
(* Sets as bit masks: constructors with ranges and variables, union,
   difference, intersection, symmetric difference, complement, IN, INCL
   and EXCL, subset tests by equality, a sieve over a set and the sets of
   letters in words. *)
(* expect: {1,3,5,6,7,8,9}{0,1,2,3,4,31}{10,11,12,20,24} *)
(* expect: {0,1,2,3,4,5,6,7,8,9,31}{5,6,7,8,9}{1,3}{0,2,4,5,6,7,8,9,31} *)
(* expect: {0,2,4,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31}{}{0,31} *)
(* expect: {0,1,3,5,6,7,8}  7 *)
(* expect: a*b = {0,1,3} {1,3} <= a a # b *)
(* expect: {}{5,6,7} *)
(* expect: {2,3,5,7,11,13,17,19,23,29,31} 11 *)
(* expect: {}{14}{1,2,3,4,12,13,15,17,18,20} *)
(* expect: 11011 *)
IMPORT Out;
VAR a, b, c: SET; i, lo, hi: INTEGER; primes: SET; words: ARRAY 3 OF ARRAY 12 OF CHAR;

PROCEDURE Show(s: SET);
  VAR i: INTEGER; first: BOOLEAN;
BEGIN
  Out.Char("{"); first := TRUE;
  FOR i := 0 TO MAX(SET) DO
    IF i IN s THEN
      IF ~first THEN Out.Char(",") END;
      Out.Int(i, 0); first := FALSE
    END
  END;
  Out.Char("}")
END Show;

PROCEDURE Bool(b: BOOLEAN);
BEGIN IF b THEN Out.Char("1") ELSE Out.Char("0") END
END Bool;

PROCEDURE Card(s: SET): INTEGER;
  VAR i, n: INTEGER;
BEGIN n := 0; FOR i := 0 TO 31 DO IF i IN s THEN INC(n) END END; RETURN n
END Card;

PROCEDURE Letters(w: ARRAY OF CHAR): SET;
  VAR s: SET; i: INTEGER;
BEGIN
  s := {}; i := 0;
  WHILE w[i] # 0X DO INCL(s, ORD(CAP(w[i])) - ORD("A")); INC(i) END;
  RETURN s
END Letters;

BEGIN
  a := {1, 3, 5..9}; b := {0..4, 31};
  lo := 10; hi := 12; c := {lo..hi, lo + 10, 2 * hi};
  Show(a); Show(b); Show(c); Out.Ln;
  Show(a + b); Show(a - b); Show(a * b); Show(a / b); Out.Ln;
  Show(-a * {0..15}); Show({}); Show({0..31} - {1..30}); Out.Ln;
  INCL(a, 0); EXCL(a, 9); EXCL(a, 20); Show(a); Out.Int(Card(a), 3); Out.Ln;
  IF a * b = {0, 1, 3} THEN Out.String("a*b = {0,1,3}") END;
  IF {1, 3} * a = {1, 3} THEN Out.String(" {1,3} <= a") END;
  IF a # b THEN Out.String(" a # b") END; Out.Ln;
  hi := 5; lo := 7; Show({lo..hi}); Show({hi..lo}); Out.Ln;
  primes := {2..31};
  FOR i := 2 TO 5 DO lo := 2 * i; IF i IN primes THEN WHILE lo <= 31 DO EXCL(primes, lo); INC(lo, i) END END END;
  Show(primes); Out.Int(Card(primes), 3); Out.Ln;
  words[0] := "Oberon"; words[1] := "Modula"; words[2] := "Pascal";
  a := Letters(words[0]); b := Letters(words[1]); c := Letters(words[2]);
  Show(a * b * c); Show(a * b); Show((a + b + c) - (a * b) - (b * c) - (a * c)); Out.Ln;
  i := 3; Bool(i IN {3}); Bool(31 IN {31}); Bool(0 IN -{0}); Bool(i + 28 IN {0, 31}); Bool(ODD(i) & (i IN {1..3})); Out.Ln
END sets.
