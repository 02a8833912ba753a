MODULE procvars;
(* Procedure variables as callbacks: a table of operations in an array
   and in record fields, map and fold over open arrays, a comparison
   passed to a generic sort, procedure values compared with each other
   and with NIL, a function returning a procedure, and a method stored
   nowhere but dispatched through a record of procedures. *)
(* expect: add  10 *)
(* expect: sub   4 *)
(* expect: mul  21 *)
(* expect: max   7 *)
(* expect: 3  3  19   0   0 *)
(* expect: same procedure, no div, sub differs *)
(* expect: -17 *)
(* expect: 81  -9 *)
(* expect:  apple banana fig kiwi pear *)
(* expect:  fig kiwi pear apple banana *)
(* expect: 1: first *)
(* expect: 2: second *)
(* expect: 2 *)
IMPORT Out;
TYPE
  BinOp = PROCEDURE (a, b: INTEGER): INTEGER;
  UnOp = PROCEDURE (x: INTEGER): INTEGER;
  Less = PROCEDURE (VAR a, b: ARRAY OF CHAR): BOOLEAN;
  Word = ARRAY 8 OF CHAR;
  Named = RECORD name: ARRAY 8 OF CHAR; op: BinOp END;
  Handler = PROCEDURE (VAR count: INTEGER; msg: ARRAY OF CHAR);
VAR
  ops: ARRAY 4 OF Named; i: INTEGER; f, g: BinOp; u: UnOp;
  v: ARRAY 6 OF INTEGER; words: ARRAY 5 OF Word; h: Handler; n: INTEGER;

PROCEDURE Add(a, b: INTEGER): INTEGER; BEGIN RETURN a + b END Add;
PROCEDURE Sub(a, b: INTEGER): INTEGER; BEGIN RETURN a - b END Sub;
PROCEDURE Mul(a, b: INTEGER): INTEGER; BEGIN RETURN a * b END Mul;
PROCEDURE Max(a, b: INTEGER): INTEGER; BEGIN IF a > b THEN RETURN a ELSE RETURN b END END Max;
PROCEDURE Square(x: INTEGER): INTEGER; BEGIN RETURN x * x END Square;
PROCEDURE Negate(x: INTEGER): INTEGER; BEGIN RETURN -x END Negate;

PROCEDURE Map(VAR a: ARRAY OF INTEGER; f: UnOp);
  VAR i: INTEGER;
BEGIN FOR i := 0 TO LEN(a) - 1 DO a[i] := f(a[i]) END
END Map;

PROCEDURE Fold(a: ARRAY OF INTEGER; f: BinOp; start: INTEGER): INTEGER;
  VAR i: INTEGER;
BEGIN FOR i := 0 TO LEN(a) - 1 DO start := f(start, a[i]) END; RETURN start
END Fold;

PROCEDURE Pick(name: ARRAY OF CHAR): BinOp;
  VAR i: INTEGER;
BEGIN
  FOR i := 0 TO LEN(ops) - 1 DO IF ops[i].name = name THEN RETURN ops[i].op END END;
  RETURN NIL
END Pick;

PROCEDURE Alpha(VAR a, b: ARRAY OF CHAR): BOOLEAN; BEGIN RETURN a < b END Alpha;
PROCEDURE Shorter(VAR a, b: ARRAY OF CHAR): BOOLEAN;
  VAR i, j: INTEGER;
BEGIN
  i := 0; WHILE a[i] # 0X DO INC(i) END; j := 0; WHILE b[j] # 0X DO INC(j) END;
  RETURN (i < j) OR (i = j) & (a < b)
END Shorter;

PROCEDURE Sort(less: Less);
  VAR i, j: INTEGER; t: Word;
BEGIN
  FOR i := 1 TO LEN(words) - 1 DO
    t := words[i]; j := i;
    WHILE (j > 0) & less(t, words[j - 1]) DO words[j] := words[j - 1]; DEC(j) END;
    words[j] := t
  END;
  FOR i := 0 TO LEN(words) - 1 DO Out.Char(" "); Out.String(words[i]) END; Out.Ln
END Sort;

PROCEDURE Log(VAR count: INTEGER; msg: ARRAY OF CHAR);
BEGIN INC(count); Out.Int(count, 0); Out.String(": "); Out.String(msg); Out.Ln
END Log;

PROCEDURE Apply(f: UnOp; x: INTEGER): INTEGER; BEGIN RETURN f(x) END Apply;

BEGIN
  ops[0].name := "add"; ops[0].op := Add; ops[1].name := "sub"; ops[1].op := Sub;
  ops[2].name := "mul"; ops[2].op := Mul; ops[3].name := "max"; ops[3].op := Max;
  FOR i := 0 TO 3 DO Out.String(ops[i].name); Out.Int(ops[i].op(7, 3), 4); Out.Ln END;
  FOR i := 0 TO 5 DO v[i] := i - 2 END;
  Out.Int(Fold(v, Add, 0), 0); Out.Int(Fold(v, Max, MIN(INTEGER)), 3);
  Map(v, Square); Out.Int(Fold(v, Add, 0), 4); Map(v, Negate); Out.Int(Fold(v, Max, MIN(INTEGER)), 4);
  Out.Int(Fold(v, Mul, 1), 4); Out.Ln;
  f := Pick("mul"); g := Mul;
  IF f = g THEN Out.String("same procedure") END;
  IF Pick("div") = NIL THEN Out.String(", no div") END;
  f := Pick("sub"); IF f # g THEN Out.String(", sub differs") END; Out.Ln;
  g := Pick("add"); Out.Int(f(g(1, 2), Max(10, 20)), 0); Out.Ln;
  u := Square; Out.Int(Apply(u, 9), 0); Out.Int(Apply(Negate, 9), 4); Out.Ln;
  words[0] := "pear"; words[1] := "fig"; words[2] := "apple"; words[3] := "kiwi"; words[4] := "banana";
  Sort(Alpha); Sort(Shorter);
  h := Log; n := 0; h(n, "first"); h(n, "second"); Out.Int(n, 0); Out.Ln
END procvars.
