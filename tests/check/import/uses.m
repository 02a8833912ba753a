(* modules: Shapes *)
MODULE uses;
(* Everything an importer does with an interface: extends its record and
   overrides its method, calls its methods and procedures, assigns its
   procedure type, uses its constants of every kind and its variables, and
   tests and guards its types.  Two aliases of one module give one type. *)
IMPORT Shapes, S := Shapes;

TYPE
  Square = POINTER TO SquareDesc;
  SquareDesc = RECORD (Shapes.ShapeDesc) side: INTEGER END;

VAR
  sq: Square;
  c: Shapes.Circle;
  s: S.Shape;
  v: Shapes.Visitor;
  n: Shapes.Name;
  a: ARRAY Shapes.Max OF CHAR;
  r: REAL;
  l: LONGREAL;
  b: BOOLEAN;
  i: INTEGER;
  h: SHORTINT;

PROCEDURE (q: Square) Area*(): REAL;
BEGIN RETURN q.side * q.side * 1.0
END Area;

PROCEDURE Count(s: Shapes.Shape; VAR count: INTEGER): BOOLEAN;
BEGIN INC(count); RETURN s.next # NIL
END Count;

BEGIN
  NEW(sq); NEW(c); sq.side := 2;
  Shapes.Add(sq); S.Add(c);
  s := c; s := sq; c.x := 1; i := c.y;
  r := sq.Area() + c.Area() + s.Area(); s.Move(1, 2); sq.Move(3, 4);
  v := Count; b := v(s, i);
  n := Shapes.Title; a[0] := Shapes.Letter; a[1] := n[0];
  r := Shapes.Half; l := Shapes.Tiny; b := Shapes.On;
  h := Shapes.Small; i := Shapes.count + LEN(a) + Shapes.Zero;
  IF s IS Shapes.Circle THEN c.r := r ELSIF s IS Square THEN s(Square).side := 1 END;
  WITH s: S.Circle DO s.r := 2.0 ELSE END;
  S.first := Shapes.first
END uses.
