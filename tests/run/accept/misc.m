MODULE misc;
(* Declarations a real program uses: forward-declared procedures and
   methods for mutual recursion, local types in procedures, anonymous
   nested records, constant expressions with built-ins as array lengths,
   functions of every result type, many parameters of mixed sizes, a
   procedure type taking a procedure type, and character constants in
   hexadecimal. *)
(* expect: 32 63 32 C 2A ~ *)
(* expect: z -7 odd 30 5 big *)
(* expect: even/odd ok *)
(* expect: 33 *)
(* expect: 3x  21  76 *)
(* expect: 57  0 *)
(* expect: 10 -1136 *)
(* expect: 7 20  4  3 *)
(* expect: abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghij *)
IMPORT Out;
CONST
  Bits = ASH(1, 5); Cells = Bits * 2 - 1; Top = MAX(SHORTINT) DIV 1000; Ch = CHR(ORD("A") + 2);
  Odd = ODD(Cells); Words = SIZE(LONGREAL) DIV SIZE(INTEGER);
TYPE
  Expr = POINTER TO ExprDesc;
  ExprDesc = RECORD op: CHAR; val: INTEGER; l, r: Expr END;
  Rec = RECORD inner: RECORD a, b: INTEGER; deeper: RECORD c: CHAR END END; tail: ARRAY Top OF SHORTINT END;
  Fn = PROCEDURE (x: INTEGER): INTEGER;
  Twice = PROCEDURE (f: Fn; x: INTEGER): INTEGER;
VAR
  e: Expr; r: Rec; tw: Twice; arr: ARRAY Cells OF CHAR; i: INTEGER;

PROCEDURE ^Odd2(n: INTEGER): BOOLEAN;
PROCEDURE Even(n: INTEGER): BOOLEAN;
BEGIN IF n = 0 THEN RETURN TRUE ELSE RETURN Odd2(n - 1) END
END Even;
PROCEDURE Odd2(n: INTEGER): BOOLEAN;
BEGIN IF n = 0 THEN RETURN FALSE ELSE RETURN Even(n - 1) END
END Odd2;

PROCEDURE ^(e: Expr) Eval(): INTEGER;
PROCEDURE Sub(e: Expr): INTEGER;
BEGIN RETURN e.l.Eval() - e.r.Eval()
END Sub;
PROCEDURE (e: Expr) Eval(): INTEGER;
BEGIN
  CASE e.op OF
    "#": RETURN e.val
  | "+": RETURN e.l.Eval() + e.r.Eval()
  | "-": RETURN Sub(e)
  | "*": RETURN e.l.Eval() * e.r.Eval()
  END
END Eval;

PROCEDURE Leaf(v: INTEGER): Expr;
  VAR e: Expr;
BEGIN NEW(e); e.op := "#"; e.val := v; RETURN e
END Leaf;

PROCEDURE Node(op: CHAR; l, r: Expr): Expr;
  VAR e: Expr;
BEGIN NEW(e); e.op := op; e.l := l; e.r := r; RETURN e
END Node;

PROCEDURE Local(n: INTEGER): INTEGER;
  TYPE
    Cell = POINTER TO CellDesc;
    CellDesc = RECORD v: INTEGER; next: Cell END;
  VAR head, c: Cell; s: INTEGER;
BEGIN
  head := NIL;
  WHILE n > 0 DO NEW(c); c.v := n; c.next := head; head := c; DEC(n) END;
  s := 0; c := head; WHILE c # NIL DO s := s * 2 + c.v; c := c.next END;
  RETURN s
END Local;

PROCEDURE Mixed(a: CHAR; b: SHORTINT; c: LONGREAL; d: BOOLEAN; e: REAL; f: INTEGER; g: SET; h: CHAR;
    i: LONGREAL; j: SHORTINT; VAR k: INTEGER): LONGREAL;
BEGIN
  k := ORD(a) + b + f + ORD(h) + j;
  IF d & (3 IN g) THEN k := -k END;
  RETURN c + e + i
END Mixed;

PROCEDURE C(): CHAR; BEGIN RETURN "z" END C;
PROCEDURE S(): SHORTINT; BEGIN RETURN -7 END S;
PROCEDURE B(): BOOLEAN; BEGIN RETURN Odd END B;
PROCEDURE St(): SET; BEGIN RETURN {1, 30} END St;
PROCEDURE Re(): REAL; BEGIN RETURN 2.5 END Re;
PROCEDURE Lr(): LONGREAL; BEGIN RETURN 1.0D100 END Lr;
PROCEDURE Inc(x: INTEGER): INTEGER; BEGIN RETURN x + 1 END Inc;
PROCEDURE Dbl(x: INTEGER): INTEGER; BEGIN RETURN 2 * x END Dbl;
PROCEDURE Apply2(f: Fn; x: INTEGER): INTEGER; BEGIN RETURN f(f(x)) END Apply2;
PROCEDURE GetFn(double: BOOLEAN): Fn; BEGIN IF double THEN RETURN Dbl ELSE RETURN Inc END END GetFn;

BEGIN
  Out.Int(Bits, 0); Out.Int(Cells, 3); Out.Int(Top, 3); Out.Char(" "); Out.Char(Ch); Out.Int(Words, 2);
  Out.Char(41X); Out.Char(" "); Out.Char(7EX); Out.Ln;
  Out.Char(C()); Out.Int(S(), 3); IF B() THEN Out.String(" odd") END;
  IF 30 IN St() THEN Out.String(" 30") END; Out.Int(ENTIER(Re() * 2), 2);
  IF Lr() > 1.0D99 THEN Out.String(" big") END; Out.Ln;
  IF Even(10) & Odd2(7) & ~Even(7) THEN Out.String("even/odd ok") END; Out.Ln;
  e := Node("-", Node("*", Leaf(6), Node("+", Leaf(3), Leaf(4))), Node("-", Leaf(10), Leaf(1)));
  Out.Int(e.Eval(), 0); Out.Ln;
  r.inner.a := 1; r.inner.b := 2; r.inner.deeper.c := "x"; FOR i := 0 TO Top - 1 DO r.tail[i] := SHORT(i - 10) END;
  Out.Int(r.inner.a + r.inner.b, 0); Out.Char(r.inner.deeper.c); Out.Int(r.tail[Top - 1], 4); Out.Int(SIZE(Rec), 4); Out.Ln;
  Out.Int(Local(5), 0); Out.Int(Local(0), 3); Out.Ln;
  Out.Int(ENTIER(Mixed("A", -2, 0.25, TRUE, 0.5, 1000, {3}, "B", 10.0, 7, i)), 0); Out.Int(i, 6); Out.Ln;
  tw := Apply2; Out.Int(tw(Inc, 5), 0); Out.Int(tw(Dbl, 5), 3); Out.Int(tw(GetFn(TRUE), 1), 3); Out.Int(Apply2(GetFn(FALSE), 1), 3); Out.Ln;
  FOR i := 0 TO LEN(arr) - 1 DO arr[i] := CHR(ORD("a") + i MOD 26) END; arr[LEN(arr) - 1] := 0X; Out.String(arr); Out.Ln
END misc.
