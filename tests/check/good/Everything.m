(* modules: Shapes *)
MODULE Everything;
(* A well-formed module that uses every kind of declaration, type,
   statement and built-in procedure; it must check without a message. *)
IMPORT S := Shapes;

CONST
  N = 10;
  Half = N DIV 2;
  Pi = 3.14159;
  LongPi = 3.14159265358979D0;
  Letter = "A";
  Greeting = "hello, world";
  Big = MAX(INTEGER) - 1;
  Small = MIN(SHORTINT);
  Yes = ~FALSE & (N > Half) OR (N = 3);
  Code = ORD(Letter) + 1;

TYPE
  Index = INTEGER;
  Vector = ARRAY N OF REAL;
  Matrix = ARRAY N, N OF LONGREAL;
  Name = ARRAY 32 OF CHAR;
  Text = POINTER TO ARRAY OF CHAR;
  List = POINTER TO Node;
  Node = RECORD
    key: Index;
    name: Name;
    next: List
  END;
  Circle = POINTER TO CircleDesc;
  CircleDesc = RECORD (S.ShapeDesc)
    r: INTEGER
  END;
  Square = POINTER TO SquareDesc;
  SquareDesc = RECORD (S.ShapeDesc)
    side: INTEGER
  END;
  Cube = POINTER TO CubeDesc;
  CubeDesc = RECORD (SquareDesc)
    depth: INTEGER
  END;
  Compare = PROCEDURE (a, b: INTEGER): BOOLEAN;
  Counter* = RECORD
    n-: INTEGER;
    hits*: SET
  END;

VAR
  list: List;
  vec: Vector;
  mat: Matrix;
  name: Name;
  text: Text;
  circle: Circle;
  square: Square;
  shape: S.Shape;
  cmp: Compare;
  counter*: Counter;
  i, j, k: INTEGER;
  si: SHORTINT;
  r: REAL;
  lr: LONGREAL;
  ch: CHAR;
  ok: BOOLEAN;
  bits: SET;

PROCEDURE WriteInt(n: INTEGER) IS "WriteInt";

PROCEDURE ^Greater(a, b: INTEGER): BOOLEAN;
PROCEDURE ^(c: Cube) Volume(): INTEGER;

PROCEDURE Less(a, b: INTEGER): BOOLEAN;
BEGIN RETURN ~Greater(a, b) & (a # b)
END Less;

PROCEDURE Greater(a, b: INTEGER): BOOLEAN;
BEGIN RETURN a > b
END Greater;

PROCEDURE (c: Circle) Area*(): INTEGER;
BEGIN RETURN 3 * c.r * c.r
END Area;

PROCEDURE (s: Square) Area*(): INTEGER;
BEGIN RETURN s.side * s.side
END Area;

PROCEDURE (s: Square) Move*(dx, dy: INTEGER);
BEGIN s.Move^(dx, dy); INC(s.side)
END Move;

PROCEDURE (c: Cube) Area*(): INTEGER;
BEGIN RETURN 6 * c.Area^()
END Area;

PROCEDURE (c: Cube) Volume(): INTEGER;
BEGIN RETURN c.side * c.side * c.depth
END Volume;

PROCEDURE (VAR c: Counter) Count*(x: INTEGER);
BEGIN
  INC(c.n);
  IF (x >= 0) & (x < 32) THEN INCL(c.hits, x) END
END Count;

PROCEDURE Insert(VAR l: List; key: INTEGER; nm: ARRAY OF CHAR);
  VAR p, q, prev: List;
BEGIN
  NEW(p); p.key := key; COPY(nm, p.name);
  q := l; prev := NIL;
  WHILE (q # NIL) & (q.key < key) DO prev := q; q := q.next END;
  p.next := q;
  IF prev = NIL THEN l := p ELSE prev.next := p END
END Insert;

PROCEDURE Length(l: List): INTEGER;
  VAR n: INTEGER;
BEGIN
  n := 0;
  WHILE l # NIL DO INC(n); l := l.next END;
  RETURN n
END Length;

PROCEDURE Sort(VAR a: ARRAY OF INTEGER; before: Compare);
  VAR i, j, t: INTEGER;
BEGIN
  FOR i := 1 TO LEN(a) - 1 DO
    j := i;
    WHILE (j > 0) & before(a[j], a[j - 1]) DO
      t := a[j]; a[j] := a[j - 1]; a[j - 1] := t; DEC(j)
    END
  END
END Sort;

PROCEDURE Sum(v: Vector): REAL;
  VAR i: INTEGER; s: REAL;
BEGIN
  s := 0;
  FOR i := N - 1 TO 0 BY -1 DO s := s + v[i] END;
  RETURN s
END Sum;

PROCEDURE Trace(VAR m: Matrix): LONGREAL;
  VAR i: INTEGER; t: LONGREAL;
BEGIN
  t := 0;
  FOR i := 0 TO LEN(m) - 1 DO t := t + m[i, i] END;
  RETURN t
END Trace;

PROCEDURE Classify(c: CHAR): INTEGER;
  VAR
BEGIN
  CASE c OF
  | "0".."9": RETURN 0
  | "@": ||
  | "a".."z", "A".."Z": RETURN 1
  | " ", 9X, 0AX: RETURN 2
  ELSE RETURN 3
  END
END Classify;

PROCEDURE Digits(n: INTEGER; VAR s: ARRAY OF CHAR);
  VAR i, j: INTEGER; c: CHAR;

  PROCEDURE Digit(d: INTEGER): CHAR;
  BEGIN RETURN CHR(ORD("0") + d)
  END Digit;

BEGIN
  i := 0;
  REPEAT s[i] := Digit(n MOD 10); n := n DIV 10; INC(i) UNTIL n = 0;
  s[i] := 0X;
  j := 0; DEC(i);
  WHILE j < i DO c := s[j]; s[j] := s[i]; s[i] := c; INC(j); DEC(i) END
END Digits;

PROCEDURE Describe(s: S.Shape): INTEGER;
  VAR a: INTEGER;
BEGIN
  a := -1;
  WITH s: Cube DO a := s.Volume()
  | s: Circle DO a := s.r
  | s: Square DO a := s.side
  ELSE a := s.Area()
  END;
  IF s IS Circle THEN a := a + s(Circle).r END;
  WITH S.first: Circle DO a := a + S.first.r END;
  RETURN a
END Describe;

PROCEDURE CountShape(s: S.Shape; VAR count: INTEGER);
BEGIN INC(count, s.Area())
END CountShape;

PROCEDURE Search(l: List; key: INTEGER): List;
BEGIN
  LOOP
    IF l = NIL THEN EXIT END;
    IF l.key = key THEN RETURN l END;
    l := l.next
  END;
  RETURN NIL
END Search;

PROCEDURE Fill(n: INTEGER);
  VAR a: POINTER TO ARRAY OF INTEGER; i: INTEGER;
BEGIN
  NEW(a, n);
  FOR i := 0 TO n - 1 DO a[i] := n - i END;
  Sort(a^, cmp);
  ASSERT(a[0] <= a[n - 1])
END Fill;

PROCEDURE Numbers;
BEGIN
  si := Small; i := si; i := LONG(si); si := SHORT(i);
  r := Pi; lr := LongPi; lr := r; r := SHORT(lr); lr := LONG(r);
  i := ENTIER(r * 2.0); i := ABS(-i); r := ABS(r);
  i := ASH(1, 4) + ASH(-16, -2); ok := ODD(i);
  i := SIZE(Matrix) + SIZE(CHAR) + ORD(MAX(CHAR)) - ORD(MIN(CHAR));
  k := Big DIV 3 MOD 7; j := -k; r := i / 3; r := -r;
  bits := {0, 2, 4..7} + {N - 1} - {1} * {2, 3}; bits := bits / (-bits);
  EXCL(bits, 4); ok := (3 IN bits) OR (si IN bits);
  ch := CAP("q"); ch := Letter; ok := ch < "Z"; i := Code;
  ok := (name = Greeting) OR (name < "zzz") OR ("a" # name)
END Numbers;

BEGIN
  list := NIL;
  Insert(list, 3, "three"); Insert(list, 1, "one"); Insert(list, 2, Greeting);
  IF Length(list) # 3 THEN HALT(1) END;
  IF Search(list, 2) = NIL THEN HALT(2) ELSIF Search(list, 9) # NIL THEN HALT(3) END;
  FOR i := 0 TO N - 1 DO
    vec[i] := i;
    FOR j := 0 TO N - 1 BY 2 DO mat[i, j] := i * j END
  END;
  r := Sum(vec); lr := Trace(mat);
  NEW(text, 20); COPY("text", text^); text[0] := CAP(text[0]);
  name := "name"; name[0] := Letter; Digits(1234, name);
  ch := name[0]; i := Classify(ch);
  NEW(circle); circle.r := 2; S.Add(circle);
  NEW(square); square.side := 3; S.Add(square);
  shape := square; shape.Move(1, 1);
  k := 0; S.Visit(CountShape, k);
  i := Describe(circle) + Describe(shape) + S.count + S.Max + LEN(S.Title);
  IF Yes THEN cmp := Less ELSE cmp := Greater END;
  Fill(N);
  counter.Count(5); i := counter.n;
  Numbers;
  WriteInt(i)
END Everything.
