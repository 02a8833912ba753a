MODULE Shapes;
(* A small library for Everything: an extensible record with methods, a
   procedure type, constants and read-only variables. *)
CONST Max* = 16; Title* = "shapes";
TYPE
  Shape* = POINTER TO ShapeDesc;
  ShapeDesc* = RECORD
    x*, y*: INTEGER;
    next*: Shape
  END;
  Visitor* = PROCEDURE (s: Shape; VAR count: INTEGER);
VAR count-: INTEGER; first*: Shape;

PROCEDURE (s: Shape) Area*(): INTEGER;
BEGIN RETURN 0
END Area;

PROCEDURE (s: Shape) Move*(dx, dy: INTEGER);
BEGIN INC(s.x, dx); INC(s.y, dy)
END Move;

PROCEDURE Add*(s: Shape);
BEGIN s.next := first; first := s; INC(count)
END Add;

PROCEDURE Visit*(v: Visitor; VAR n: INTEGER);
  VAR s: Shape;
BEGIN
  s := first;
  WHILE s # NIL DO v(s, n); s := s.next END
END Visit;

END Shapes.
