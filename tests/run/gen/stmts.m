MODULE stmts;
(* Every statement kind, with the paths through each. *)
IMPORT Out;
(* expect: if: neg zero small big *)
(* expect: case int: one two-four default nine 100 1000 default *)
(* expect: case char: vowel digit other vowel *)
(* expect: case dense: 0 1 2 3 4 5 6 7 *)
(* expect: while 10 repeat 1 loop 4 *)
(* expect: for 1 2 3 | 10 7 4 1 | 5 | limit once 1 3 *)
(* expect: for short -2 -1 0 1 *)
(* expect: nested exit 3 *)
(* expect: return 1 2 3 *)

VAR i, n: INTEGER; s: SHORTINT;

PROCEDURE Sign(x: INTEGER);
BEGIN
  IF x < 0 THEN Out.String(" neg")
  ELSIF x = 0 THEN Out.String(" zero")
  ELSIF x < 10 THEN Out.String(" small")
  ELSE Out.String(" big")
  END
END Sign;

(* Sparse labels with ranges, and an ELSE. *)
PROCEDURE Kind(x: INTEGER);
BEGIN
  CASE x OF
    1: Out.String(" one")
  | 2..4: Out.String(" two-four")
  | 9: Out.String(" nine")
  | 100: Out.String(" 100")
  | 1000: Out.String(" 1000")
  ELSE Out.String(" default")
  END
END Kind;

PROCEDURE Letter(ch: CHAR);
BEGIN
  CASE ch OF
    "a", "e", "i", "o", "u": Out.String(" vowel")
  | "0".."9": Out.String(" digit")
  ELSE Out.String(" other")
  END
END Letter;

(* A jump table: every value of 0..7 has its own arm. *)
PROCEDURE Dense(x: INTEGER): INTEGER;
  VAR r: INTEGER;
BEGIN
  CASE x OF
    0: r := 0 | 1: r := 1 | 2: r := 2 | 3: r := 3
  | 4: r := 4 | 5: r := 5 | 6: r := 6 | 7: r := 7
  END;
  RETURN r
END Dense;

PROCEDURE Limit(): INTEGER;
BEGIN INC(n); RETURN 3
END Limit;

(* RETURN from inside loops and arms. *)
PROCEDURE Find(x: INTEGER): INTEGER;
  VAR k: INTEGER;
BEGIN
  k := 0;
  LOOP
    INC(k);
    IF k = x THEN RETURN k END
  END
END Find;

BEGIN
  Out.String("if:"); Sign(-5); Sign(0); Sign(3); Sign(12); Out.Ln;
  Out.String("case int:"); Kind(1); Kind(3); Kind(5); Kind(9); Kind(100); Kind(1000);
  Kind(-7); Out.Ln;
  Out.String("case char:"); Letter("e"); Letter("7"); Letter("x"); Letter("u"); Out.Ln;
  Out.String("case dense:");
  FOR i := 0 TO 7 DO Out.Char(" "); Out.Int(Dense(i), 0) END; Out.Ln;
  i := 0; WHILE i < 10 DO INC(i) END;
  Out.String("while "); Out.Int(i, 0);
  REPEAT DEC(i, 3) UNTIL i < 3;
  Out.String(" repeat "); Out.Int(i, 0);
  i := 0; LOOP INC(i); IF i * i > 10 THEN EXIT END END;
  Out.String(" loop "); Out.Int(i, 0); Out.Ln;
  Out.String("for");
  FOR i := 1 TO 3 DO Out.Char(" "); Out.Int(i, 0) END;
  Out.String(" |");
  FOR i := 10 TO 0 BY -3 DO Out.Char(" "); Out.Int(i, 0) END;
  Out.String(" |");
  FOR i := 5 TO 5 DO Out.Char(" "); Out.Int(i, 0) END;
  FOR i := 6 TO 5 DO Out.String(" never") END;
  n := 0; Out.String(" | limit once");
  FOR i := 1 TO Limit() DO END;
  Out.Char(" "); Out.Int(n, 0); Out.Char(" "); Out.Int(i - 1, 0); Out.Ln;
  Out.String("for short");
  FOR s := -2 TO 1 DO Out.Char(" "); Out.Int(s, 0) END; Out.Ln;
  i := 0;
  LOOP
    LOOP INC(i); IF i >= 3 THEN EXIT END END;
    EXIT
  END;
  Out.String("nested exit "); Out.Int(i, 0); Out.Ln;
  Out.String("return");
  FOR i := 1 TO 3 DO Out.Char(" "); Out.Int(Find(i), 0) END; Out.Ln
END stmts.
