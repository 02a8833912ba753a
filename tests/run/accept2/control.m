MODULE control;
(* Control flow as the language defines it: FOR with negative and large
   steps, an empty range, the limit evaluated once before the loop even
   when the body changes it, and a limit next to the largest integer;
   WHILE and REPEAT with ELSIF chains; LOOP with EXIT from inside nested
   statements; & and OR evaluated left to right and only as far as needed
   (a NIL pointer guarded by the left operand), the index of INC(a[f()])
   and a function with side effects called once per use; CASE with ranges,
   lists and ELSE, over INTEGER and CHAR. *)
(* expect:  10  7  4  1|   0  40  80| 3 6| 2 2 *)
(* expect: 35  27  39 109 *)
(* expect: nil safe or safe *)
(* expect: acefg!hi! *)
(* expect: 3   0   1  10  -1   0 *)
(* expect: ABCDF *)
(* expect:  -1 -1  0  1  2  2  3  3 *)
(* expect: 0042333355555555 *)
IMPORT Out;
TYPE P = POINTER TO Node; Node = RECORD v: INTEGER; next: P END;
VAR
  i, n, k, calls: INTEGER; p: P; a: ARRAY 5 OF INTEGER;

PROCEDURE F(): INTEGER;
BEGIN INC(calls); RETURN calls MOD 5
END F;

PROCEDURE T(tag: CHAR; b: BOOLEAN): BOOLEAN;
BEGIN Out.Char(tag); RETURN b
END T;

PROCEDURE Grade(score: INTEGER): CHAR;
BEGIN
  IF score >= 90 THEN RETURN "A" ELSIF score >= 80 THEN RETURN "B" ELSIF score >= 70 THEN RETURN "C"
  ELSIF score >= 60 THEN RETURN "D" ELSE RETURN "F"
  END
END Grade;

PROCEDURE Classify(n: INTEGER): INTEGER;
BEGIN
  CASE n OF
    MIN(INTEGER)..-1: RETURN -1
  | 0: RETURN 0
  | 1, 2, 3, 5, 7, 11, 13: RETURN 1
  | 4, 6, 8..10, 12, 14..99: RETURN 2
  ELSE RETURN 3
  END
END Classify;

PROCEDURE Char(ch: CHAR): INTEGER;
BEGIN
  CASE ch OF
    0X..1FX: RETURN 0
  | " ": RETURN 1
  | "0".."9": RETURN 2
  | "A".."Z", "a".."z": RETURN 3
  | 80X..0FFX: RETURN 5
  ELSE RETURN 4
  END
END Char;

BEGIN
  FOR i := 10 TO 1 BY -3 DO Out.Int(i, 3) END; Out.Char("|");
  FOR i := 1 TO 0 DO Out.String("never") END;
  FOR i := 0 TO 100 BY 40 DO Out.Int(i, 4) END; Out.Char("|");
  n := 3; k := 0; FOR i := 1 TO n DO INC(n); INC(k) END; Out.Int(k, 2); Out.Int(n, 2); Out.Char("|");
  k := 0; FOR i := MAX(INTEGER) - 10 TO MAX(INTEGER) - 1 BY 5 DO INC(k) END; Out.Int(k, 2);
  k := 0; FOR i := MIN(INTEGER) + 7 TO MIN(INTEGER) + 2 BY -3 DO INC(k) END; Out.Int(k, 2); Out.Ln;
  i := 0; REPEAT INC(i, 7) UNTIL i MOD 5 = 0; Out.Int(i, 0);
  i := 100; WHILE i > 1 DO IF ODD(i) THEN i := 3 * i + 1 ELSE i := i DIV 2 END; INC(k) END; Out.Int(k, 4);
  i := 0; k := 0;
  LOOP
    INC(i);
    IF i > 1000 THEN Out.String(" runaway"); EXIT END;
    CASE i MOD 4 OF 0: INC(k) | 1: | 2: INC(k, 10) | 3: IF k > 100 THEN EXIT END END
  END;
  Out.Int(i, 4); Out.Int(k, 4); Out.Ln;
  p := NIL;
  IF (p # NIL) & (p.v > 0) THEN Out.String("wrong") ELSE Out.String("nil safe") END;
  IF (p = NIL) OR (p.v > 0) THEN Out.String(" or safe") END; Out.Ln;
  IF T("a", FALSE) & T("b", TRUE) THEN END; IF T("c", TRUE) OR T("d", TRUE) THEN END;
  IF T("e", TRUE) & T("f", FALSE) OR T("g", TRUE) THEN Out.Char("!") END;
  IF ~(T("h", FALSE) OR T("i", FALSE)) THEN Out.Char("!") END; Out.Ln;
  calls := 0; FOR i := 0 TO 4 DO a[i] := 0 END;
  INC(a[F()]); INC(a[F()], 10); DEC(a[F()]); Out.Int(calls, 0);
  FOR i := 0 TO 4 DO Out.Int(a[i], 4) END; Out.Ln;
  Out.Char(Grade(95)); Out.Char(Grade(80)); Out.Char(Grade(79)); Out.Char(Grade(60)); Out.Char(Grade(-3)); Out.Ln;
  Out.Int(Classify(MIN(INTEGER)), 3); Out.Int(Classify(-1), 3); Out.Int(Classify(0), 3); Out.Int(Classify(13), 3);
  Out.Int(Classify(12), 3); Out.Int(Classify(99), 3); Out.Int(Classify(100), 3); Out.Int(Classify(MAX(INTEGER)), 3); Out.Ln;
  FOR i := 0 TO 255 BY 17 DO Out.Int(Char(CHR(i)), 0) END; Out.Ln
END control.
