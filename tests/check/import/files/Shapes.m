MODULE Shapes;
(* A module that exports one of everything: a cycle of pointer and record,
   an extension with methods, a procedure type, constants of every kind,
   variables read-only and not, and procedures. *)
TYPE
  Shape* = POINTER TO ShapeDesc;
  ShapeDesc* = RECORD
    next*: Shape;
    x*, y-: INTEGER;
    secret: CHAR
  END;
  Circle* = POINTER TO CircleDesc;
  CircleDesc* = RECORD (ShapeDesc) r*: REAL END;
  Visitor* = PROCEDURE (s: Shape; VAR count: INTEGER): BOOLEAN;
  Name* = ARRAY 16 OF CHAR;

CONST
  Max* = 100; Zero* = 0; Small* = -32768; Half* = 0.5; Tiny* = 1.0D-300;
  Letter* = "A"; On* = TRUE; Title* = "shapes";

VAR
  first*: Shape;
  count-: INTEGER;

PROCEDURE (s: Shape) Area*(): REAL;
BEGIN RETURN 0.0
END Area;

PROCEDURE (s: Shape) Move*(dx, dy: INTEGER);
BEGIN s.x := s.x + dx; s.y := s.y + dy; s.secret := "m"
END Move;

PROCEDURE (c: Circle) Area*(): REAL;
BEGIN RETURN 3.0 * c.r * c.r
END Area;

PROCEDURE Add*(s: Shape);
BEGIN s.next := first; first := s; INC(count)
END Add;

END Shapes.
