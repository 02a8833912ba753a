MODULE Shapes;
(* Type extension and methods: a list of shapes of different kinds, each
   answering Area and Describe in its own way; a square is a rectangle that
   describes itself through its parent's method (a super call). *)

IMPORT Out, Math;

TYPE
  Shape = POINTER TO ShapeDesc;
  ShapeDesc = RECORD
    name: ARRAY 16 OF CHAR;
    next: Shape
  END;

  Circle = POINTER TO CircleDesc;
  CircleDesc = RECORD (ShapeDesc) r: REAL END;

  Rectangle = POINTER TO RectangleDesc;
  RectangleDesc = RECORD (ShapeDesc) w, h: REAL END;

  Square = POINTER TO SquareDesc;
  SquareDesc = RECORD (RectangleDesc) END;

VAR
  shapes: Shape;
  total: REAL;

PROCEDURE (s: Shape) Area(): REAL;
BEGIN
  RETURN 0
END Area;

PROCEDURE (s: Shape) Describe;
BEGIN
  Out.String(s.name)
END Describe;

PROCEDURE (c: Circle) Area(): REAL;
BEGIN
  RETURN Math.pi * c.r * c.r
END Area;

PROCEDURE (c: Circle) Describe;
BEGIN
  c.Describe^; Out.String(" of radius "); Out.Int(ENTIER(c.r), 0)
END Describe;

PROCEDURE (r: Rectangle) Area(): REAL;
BEGIN
  RETURN r.w * r.h
END Area;

PROCEDURE (r: Rectangle) Describe;
BEGIN
  r.Describe^; Out.Char(" "); Out.Int(ENTIER(r.w), 0); Out.Char("x"); Out.Int(ENTIER(r.h), 0)
END Describe;

PROCEDURE (s: Square) Describe;
BEGIN
  s.Describe^; Out.String(", all sides equal")
END Describe;

PROCEDURE Add(s: Shape; name: ARRAY OF CHAR);
BEGIN
  COPY(name, s.name); s.next := shapes; shapes := s
END Add;

PROCEDURE NewCircle(r: REAL);
  VAR c: Circle;
BEGIN
  NEW(c); c.r := r; Add(c, "circle")
END NewCircle;

PROCEDURE NewRectangle(w, h: REAL);
  VAR r: Rectangle;
BEGIN
  NEW(r); r.w := w; r.h := h; Add(r, "rectangle")
END NewRectangle;

PROCEDURE NewSquare(a: REAL);
  VAR s: Square;
BEGIN
  NEW(s); s.w := a; s.h := a; Add(s, "square")
END NewSquare;

PROCEDURE Kind(s: Shape);
BEGIN
  IF s IS Square THEN Out.String("  (a square is a rectangle too)")
  ELSIF s IS Rectangle THEN Out.String("  (a rectangle)")
  END
END Kind;

PROCEDURE Report;
  VAR s: Shape;
BEGIN
  total := 0; s := shapes;
  WHILE s # NIL DO
    s.Describe; Out.String(": area "); Out.Int(ENTIER(s.Area() + 0.5), 0);
    Kind(s); Out.Ln;
    total := total + s.Area();
    s := s.next
  END;
  Out.String("total area "); Out.Real(total, 0); Out.Ln
END Report;

BEGIN
  NewSquare(3); NewRectangle(2, 5); NewCircle(1); NewCircle(10);
  Report
END Shapes.
