MODULE sets;
(* Sets built at run time, their operators and IN; strings compared through
   the built-in COMPARE and assigned through COPY; real arithmetic and
   comparisons. *)
IMPORT Out;
(* expect: range {0..31} {30 31} {} {5} {0..2} *)
(* expect: ops {1..5} {2} {1 4 5} {1 3 4} {0 6..31} *)
(* expect: in TRUE FALSE TRUE FALSE *)
(* expect: strings TRUE TRUE TRUE FALSE TRUE TRUE TRUE FALSE TRUE *)
(* expect: assign hello | he | x *)
(* expect: reals TRUE TRUE FALSE 3 -8 1 *)

VAR s, t: SET; i, j: INTEGER; a, b: ARRAY 8 OF CHAR; x, y: REAL; d: LONGREAL;

PROCEDURE Show(s: SET);
  VAR e, f: INTEGER; first: BOOLEAN;
BEGIN
  Out.String(" {"); first := TRUE; e := 0;
  WHILE e < 32 DO
    IF e IN s THEN
      f := e; WHILE (f < 31) & ((f + 1) IN s) DO INC(f) END;
      IF ~first THEN Out.Char(" ") END; first := FALSE;
      Out.Int(e, 0);
      IF f > e + 1 THEN Out.String(".."); Out.Int(f, 0) ELSIF f = e + 1 THEN Out.Char(" "); Out.Int(f, 0) END;
      e := f
    END;
    INC(e)
  END;
  Out.Char("}")
END Show;

PROCEDURE Bool(v: BOOLEAN);
BEGIN IF v THEN Out.String(" TRUE") ELSE Out.String(" FALSE") END
END Bool;

PROCEDURE Less(x, y: ARRAY OF CHAR): BOOLEAN;
BEGIN RETURN x < y
END Less;

BEGIN
  i := 0; j := 31; Out.String("range"); Show({i..j}); i := 30; Show({i..j});
  i := 5; j := 4; Show({i..j}); Show({i..i}); i := 0; j := 2; Show({i..j}); Out.Ln;
  s := {1..3}; t := {2, 4, 5}; i := 5;
  Out.String("ops"); Show(s + t); Show(s * t); Show(s / t - {i - 2}); Show(s - {2} + {4});
  j := 5; Show(-{1..j}); Out.Ln;
  i := 3; j := 31;
  Out.String("in"); Bool(i IN s); Bool(j IN s); Bool(j IN -s); i := 0; Bool(i IN s); Out.Ln;
  a := "abc"; b := "abd";
  Out.String("strings"); Bool(a < b); Bool(a # b); Bool(a = "abc"); Bool(a > b);
  Bool("ab" < a); Bool(a >= "abc"); Bool(Less("", a)); Bool(Less(a, "")); b := "b"; Bool(b = "b");
  Out.Ln;
  a := "hello"; Out.String("assign "); Out.String(a); b := "he"; Out.String(" | "); Out.String(b);
  COPY("x", a); Out.String(" | "); Out.String(a); Out.Ln;
  x := 1.5; y := 2.25; d := -7.75;
  Out.String("reals"); Bool(x < y); Bool(x * 1.5 = y); Bool(d > 0.0);
  Out.Char(" "); Out.Int(ENTIER(x + y), 0); Out.Char(" "); Out.Int(ENTIER(d + 0.5), 0);
  Out.Char(" "); Out.Int(ENTIER(y / x), 0); Out.Ln
END sets.
