MODULE Shapes;
(* A hierarchy of shapes: the base type with a name, area and perimeter
   that extensions override, a description built from them, and a
   registry of all shapes made. *)
IMPORT Out;
TYPE
  Shape* = POINTER TO ShapeDesc;
  ShapeDesc* = RECORD
    x*, y*: INTEGER;
    next: Shape
  END;
  Rect* = POINTER TO RectDesc;
  RectDesc* = RECORD (ShapeDesc) w*, h*: INTEGER END;
VAR all-: Shape; count-: INTEGER;

PROCEDURE (s: Shape) Area*(): INTEGER;
BEGIN RETURN 0
END Area;

PROCEDURE (s: Shape) Perimeter*(): INTEGER;
BEGIN RETURN 0
END Perimeter;

PROCEDURE (s: Shape) Name*(VAR n: ARRAY OF CHAR);
BEGIN COPY("shape", n)
END Name;

PROCEDURE (s: Shape) Move*(dx, dy: INTEGER);
BEGIN INC(s.x, dx); INC(s.y, dy)
END Move;

PROCEDURE (s: Shape) Describe*;
  VAR n: ARRAY 32 OF CHAR;
BEGIN
  s.Name(n); Out.String(n); Out.String(" at "); Out.Int(s.x, 0); Out.Char(","); Out.Int(s.y, 0);
  Out.String(" area "); Out.Int(s.Area(), 0); Out.String(" perimeter "); Out.Int(s.Perimeter(), 0)
END Describe;

PROCEDURE (r: Rect) Area*(): INTEGER;
BEGIN RETURN r.w * r.h
END Area;

PROCEDURE (r: Rect) Perimeter*(): INTEGER;
BEGIN RETURN 2 * (r.w + r.h)
END Perimeter;

PROCEDURE (r: Rect) Name*(VAR n: ARRAY OF CHAR);
BEGIN COPY("rect", n)
END Name;

PROCEDURE Register*(s: Shape; x, y: INTEGER);
BEGIN s.x := x; s.y := y; s.next := all; all := s; INC(count)
END Register;

PROCEDURE NewRect*(x, y, w, h: INTEGER): Rect;
  VAR r: Rect;
BEGIN NEW(r); r.w := w; r.h := h; Register(r, x, y); RETURN r
END NewRect;

PROCEDURE Next*(s: Shape): Shape;
BEGIN RETURN s.next
END Next;

BEGIN all := NIL; count := 0
END Shapes.
