MODULE procvars;
(* Procedure types and variables: functions passed to a numerical
   integrator (Simpson's rule) and a root finder, a library function
   (MathL.sin) passed the same way, a table of operators indexed by
   character code, a comparison passed to a sort of records, a procedure
   returned by a function and compared with NIL and with other procedure
   variables, a procedure field in a record, and procedures that take
   procedures whose parameters are VAR open arrays. *)
(* expect: 9.00000000000000E+000 *)
(* expect: 2.00000001082450E+000 *)
(* expect: 9.99999426696841E-001 *)
(* expect: 2.09455148154233E+000 *)
(* expect: 9  255no op /     9 *)
(* expect: compare ok *)
(* expect: plum-1 apple2 kiwi2 pear5 banana7 fig9  *)
(* expect: apple2 banana7 fig9 kiwi2 pear5 plum-1  *)
(* expect: OK 10 cleared *)
(* expect:    8  24  40  56  72  88 *)
(* expect: 4 0 1 *)
IMPORT Out, MathL;
TYPE
  Func = PROCEDURE (x: LONGREAL): LONGREAL;
  BinOp = PROCEDURE (a, b: INTEGER): INTEGER;
  Item = RECORD key: INTEGER; name: ARRAY 8 OF CHAR END;
  Less = PROCEDURE (VAR a, b: Item): BOOLEAN;
  Button = RECORD label: ARRAY 8 OF CHAR; onClick: PROCEDURE (n: INTEGER) END;
  Visit = PROCEDURE (VAR a: ARRAY OF INTEGER; i: INTEGER);
  Mapper = PROCEDURE (f: Visit; VAR a: ARRAY OF INTEGER);
  Str = PROCEDURE (s: ARRAY OF CHAR): INTEGER;
VAR
  f: Func; ops: ARRAY 128 OF BinOp; op: BinOp; items: ARRAY 6 OF Item;
  b: Button; i, clicks: INTEGER;
  vals: ARRAY 6 OF INTEGER; m: Mapper; v: Visit; str: Str;

PROCEDURE Square(x: LONGREAL): LONGREAL;
BEGIN RETURN x * x
END Square;

PROCEDURE Bell(x: LONGREAL): LONGREAL;
BEGIN RETURN MathL.exp(-x * x / 2.0D0)
END Bell;

PROCEDURE Cubic(x: LONGREAL): LONGREAL;
BEGIN RETURN x * x * x - 2.0D0 * x - 5.0D0
END Cubic;

PROCEDURE Simpson(f: Func; a, b: LONGREAL; n: INTEGER): LONGREAL;
  VAR h, s: LONGREAL; i: INTEGER;
BEGIN
  h := (b - a) / n; s := f(a) + f(b);
  FOR i := 1 TO n - 1 DO
    IF ODD(i) THEN s := s + 4.0D0 * f(a + i * h) ELSE s := s + 2.0D0 * f(a + i * h) END
  END;
  RETURN s * h / 3.0D0
END Simpson;

PROCEDURE Bisect(f: Func; lo, hi: LONGREAL): LONGREAL;
  VAR mid: LONGREAL; k: INTEGER;
BEGIN
  FOR k := 1 TO 60 DO
    mid := (lo + hi) / 2.0D0;
    IF (f(lo) < 0.0D0) = (f(mid) < 0.0D0) THEN lo := mid ELSE hi := mid END
  END;
  RETURN (lo + hi) / 2.0D0
END Bisect;

PROCEDURE Add(a, b: INTEGER): INTEGER; BEGIN RETURN a + b END Add;
PROCEDURE Sub(a, b: INTEGER): INTEGER; BEGIN RETURN a - b END Sub;
PROCEDURE Mul(a, b: INTEGER): INTEGER; BEGIN RETURN a * b END Mul;
PROCEDURE Pow(a, b: INTEGER): INTEGER;
  VAR r: INTEGER;
BEGIN r := 1; WHILE b > 0 DO r := r * a; DEC(b) END; RETURN r
END Pow;

PROCEDURE Pick(c: CHAR): BinOp;
BEGIN RETURN ops[ORD(c)]
END Pick;

PROCEDURE Apply(expr: ARRAY OF CHAR): INTEGER;
  VAR acc, i: INTEGER; p: BinOp;
BEGIN
  acc := ORD(expr[0]) - ORD("0"); i := 1;
  WHILE expr[i] # 0X DO
    p := Pick(expr[i]);
    IF p = NIL THEN Out.String("no op "); Out.Char(expr[i]); Out.Char(" "); RETURN acc END;
    acc := p(acc, ORD(expr[i + 1]) - ORD("0")); INC(i, 2)
  END;
  RETURN acc
END Apply;

PROCEDURE ByKey(VAR a, b: Item): BOOLEAN; BEGIN RETURN a.key < b.key END ByKey;
PROCEDURE ByName(VAR a, b: Item): BOOLEAN; BEGIN RETURN a.name < b.name END ByName;

PROCEDURE Sort(VAR x: ARRAY OF Item; less: Less);
  VAR i, j: INTEGER; t: Item;
BEGIN
  FOR i := 1 TO LEN(x) - 1 DO
    t := x[i]; j := i;
    WHILE (j > 0) & less(t, x[j - 1]) DO x[j] := x[j - 1]; DEC(j) END;
    x[j] := t
  END
END Sort;

PROCEDURE ShowItems;
  VAR i: INTEGER;
BEGIN
  FOR i := 0 TO LEN(items) - 1 DO Out.String(items[i].name); Out.Int(items[i].key, 0); Out.Char(" ") END; Out.Ln
END ShowItems;

PROCEDURE Click(n: INTEGER); BEGIN INC(clicks, n) END Click;

PROCEDURE Double(VAR a: ARRAY OF INTEGER; i: INTEGER); BEGIN a[i] := a[i] * 2 END Double;
PROCEDURE AddIdx(VAR a: ARRAY OF INTEGER; i: INTEGER); BEGIN INC(a[i], i) END AddIdx;

PROCEDURE Each(f: Visit; VAR a: ARRAY OF INTEGER);
  VAR i: INTEGER;
BEGIN FOR i := 0 TO LEN(a) - 1 DO f(a, i) END
END Each;

PROCEDURE Twice(f: Visit; VAR a: ARRAY OF INTEGER); BEGIN Each(f, a); Each(f, a) END Twice;
PROCEDURE Map(m: Mapper; f: Visit); BEGIN m(f, vals) END Map;

PROCEDURE Len(s: ARRAY OF CHAR): INTEGER;
  VAR i: INTEGER;
BEGIN i := 0; WHILE s[i] # 0X DO INC(i) END; RETURN i
END Len;

PROCEDURE SetItem(i, key: INTEGER; name: ARRAY OF CHAR);
BEGIN items[i].key := key; COPY(name, items[i].name)
END SetItem;

BEGIN
  Out.LongReal(Simpson(Square, 0.0D0, 3.0D0, 10), 0); Out.Ln;
  Out.LongReal(Simpson(MathL.sin, 0.0D0, MathL.pi, 100), 0); Out.Ln;
  f := Bell; Out.LongReal(Simpson(f, -5.0D0, 5.0D0, 1000) / MathL.sqrt(2.0D0 * MathL.pi), 0); Out.Ln;
  Out.LongReal(Bisect(Cubic, 2.0D0, 3.0D0), 0); Out.Ln;
  ops[ORD("+")] := Add; ops[ORD("-")] := Sub; ops[ORD("*")] := Mul; ops[ORD("^")] := Pow;
  Out.Int(Apply("3+4*2-5"), 0); Out.Int(Apply("2^8-1"), 5); Out.Int(Apply("9/3"), 5); Out.Ln;
  op := Pick("*"); IF (op = ops[ORD("*")]) & (op # ops[ORD("+")]) & (Pick("?") = NIL) THEN Out.String("compare ok") END; Out.Ln;
  SetItem(0, 5, "pear"); SetItem(1, 2, "apple"); SetItem(2, 9, "fig"); SetItem(3, 2, "kiwi");
  SetItem(4, -1, "plum"); SetItem(5, 7, "banana");
  Sort(items, ByKey); ShowItems; Sort(items, ByName); ShowItems;
  b.label := "OK"; b.onClick := Click; clicks := 0;
  FOR i := 1 TO 4 DO b.onClick(i) END; Out.String(b.label); Out.Int(clicks, 3);
  b.onClick := NIL; IF b.onClick = NIL THEN Out.String(" cleared") END; Out.Ln;
  FOR i := 0 TO 5 DO vals[i] := 1 END;
  m := Twice; v := AddIdx; m(v, vals); Map(Each, Double); Map(m, Double);
  FOR i := 0 TO 5 DO Out.Int(vals[i], 4) END; Out.Ln;
  str := Len; Out.Int(str("four"), 0); Out.Int(str(""), 2); Out.Int(str("x"), 2); Out.Ln
END procvars.
