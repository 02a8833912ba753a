MODULE Plane;
(* A middle module: uses Geo's types in its own declarations, extends
   nothing, and re-exports Geo's types through its interface (a client
   need not import Geo to use them). *)
IMPORT Geo;
TYPE
  Segment* = RECORD a*, b*: Geo.Point; len*: LONGREAL END;
  Poly* = POINTER TO PolyDesc;
  PolyDesc* = RECORD n*: INTEGER; v*: ARRAY 8 OF Geo.Point; next*: Poly END;
VAR origin*: Geo.Point; unit*: Geo.Shape;

PROCEDURE Seg*(x1, y1, x2, y2: LONGREAL; VAR s: Segment);
BEGIN Geo.Make(x1, y1, s.a); Geo.Make(x2, y2, s.b); s.len := Geo.dist(s.a, s.b)
END Seg;

PROCEDURE Perimeter*(p: Poly; m: Geo.Metric): LONGREAL;
  VAR i: INTEGER; s: LONGREAL;
BEGIN
  s := 0;
  FOR i := 0 TO p.n - 1 DO s := s + m(p.v[i], p.v[(i + 1) MOD p.n]) END;
  RETURN s
END Perimeter;

BEGIN Geo.Make(0, 0, origin); unit := Geo.NewShape(Geo.Letter)
END Plane.
