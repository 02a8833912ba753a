MODULE Solids;
(* Shapes extended in a second module: squares extend rectangles and
   call the overridden methods through super calls; circles extend the
   base directly. *)
IMPORT Shapes, Out;
TYPE
  Square* = POINTER TO SquareDesc;
  SquareDesc* = RECORD (Shapes.RectDesc) END;
  Circle* = POINTER TO CircleDesc;
  CircleDesc* = RECORD (Shapes.ShapeDesc) r*: INTEGER END;

PROCEDURE (s: Square) Name*(VAR n: ARRAY OF CHAR);
  VAR i: INTEGER;
BEGIN
  s.Name^(n);   (* "rect" *)
  i := 0; WHILE n[i] # 0X DO INC(i) END;
  n[i] := "/"; n[i + 1] := "s"; n[i + 2] := "q"; n[i + 3] := 0X
END Name;

PROCEDURE (s: Square) Describe*;
BEGIN
  Out.Char("["); s.Describe^; Out.String(" side "); Out.Int(s.w, 0); Out.Char("]")
END Describe;

PROCEDURE (s: Square) Move*(dx, dy: INTEGER);
BEGIN s.Move^(2 * dx, 2 * dy)   (* squares move twice as far *)
END Move;

PROCEDURE (c: Circle) Area*(): INTEGER;
BEGIN RETURN 355 * c.r * c.r DIV 113
END Area;

PROCEDURE (c: Circle) Perimeter*(): INTEGER;
BEGIN RETURN 2 * 355 * c.r DIV 113
END Perimeter;

PROCEDURE (c: Circle) Name*(VAR n: ARRAY OF CHAR);
BEGIN COPY("circle", n)
END Name;

PROCEDURE NewSquare*(x, y, side: INTEGER): Square;
  VAR s: Square;
BEGIN NEW(s); s.w := side; s.h := side; Shapes.Register(s, x, y); RETURN s
END NewSquare;

PROCEDURE NewCircle*(x, y, r: INTEGER): Circle;
  VAR c: Circle;
BEGIN NEW(c); c.r := r; Shapes.Register(c, x, y); RETURN c
END NewCircle;

END Solids.
