MODULE Geo;
(* Constants of every kind, a record with hidden fields, a pointer to an
   anonymous record, procedure types and an exported variable of an
   anonymous array type, for clients two modules away. *)
CONST
  Pi* = 3.14159265358979D0; Half* = 0.5; Big* = 1.0E30; Letter* = "Q"; Name* = "geometry";
  Mask* = 0F0H; Neg* = -17; Yes* = TRUE; Tab* = 9X;
TYPE
  Point* = RECORD x*, y*: LONGREAL; tag: INTEGER END;
  Shape* = POINTER TO RECORD origin*: Point; hidden: ARRAY 3 OF INTEGER; kind*: CHAR END;
  Metric* = PROCEDURE (VAR a, b: Point): LONGREAL;
VAR
  grid*: ARRAY 4 OF RECORD used*: BOOLEAN; p*: Point END;
  dist*: Metric;
  made-: INTEGER;

PROCEDURE Manhattan*(VAR a, b: Point): LONGREAL;
BEGIN RETURN ABS(a.x - b.x) + ABS(a.y - b.y)
END Manhattan;

PROCEDURE Make*(x, y: LONGREAL; VAR p: Point);
BEGIN p.x := x; p.y := y; INC(made); p.tag := made
END Make;

PROCEDURE Tag*(VAR p: Point): INTEGER;
BEGIN RETURN p.tag
END Tag;

PROCEDURE NewShape*(k: CHAR): Shape;
  VAR s: Shape; i: INTEGER;
BEGIN
  NEW(s); s.kind := k; Make(0, 0, s.origin);
  FOR i := 0 TO 2 DO s.hidden[i] := ORD(k) + i END;
  RETURN s
END NewShape;

PROCEDURE Hidden*(s: Shape): INTEGER;
BEGIN RETURN s.hidden[0] + s.hidden[1] + s.hidden[2]
END Hidden;

BEGIN made := 0; dist := Manhattan
END Geo.
