MODULE Circle;
(* Extends Shape's record, overrides one method and adds one of its own. *)
IMPORT Shape;
TYPE
  T* = POINTER TO Desc;
  Desc* = RECORD (Shape.Desc) r*: INTEGER END;

PROCEDURE (c: T) Area*(): INTEGER;
BEGIN RETURN 3 * c.r * c.r
END Area;

PROCEDURE (c: T) Name*(VAR n: ARRAY OF CHAR);
BEGIN COPY("circle", n)
END Name;

PROCEDURE (c: T) Grow*(by: INTEGER);
BEGIN c.r := c.r + by
END Grow;

PROCEDURE New*(r: INTEGER): T;
VAR c: T;
BEGIN NEW(c); c.r := r; RETURN c
END New;

END Circle.
