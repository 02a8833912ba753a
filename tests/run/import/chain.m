MODULE chain;
(* Records extended across three modules: this module's Ring extends
   Circle's record, which extends Shape's, and overrides a method of each;
   Shape's own procedures dispatch to all of them.  Shape's constants and
   string come through its symbol file. *)
(* modules: Shape Circle *)
IMPORT Out, Shape, Circle;
(* expect: shapes: rings36 circles75 shapes0 *)
(* expect: 3 5 5.00000E-01 1.00000000000000E+010 *shapes: *)
TYPE
  Ring = POINTER TO RECORD (Circle.Desc) hole: INTEGER END;
VAR s: Shape.T; c: Circle.T; r: Ring;

PROCEDURE (r: Ring) Area*(): INTEGER;
BEGIN RETURN r.Area^() - 3 * r.hole * r.hole
END Area;

PROCEDURE (r: Ring) Grow*(by: INTEGER);
BEGIN r.Grow^(by); r.hole := r.hole + by
END Grow;

PROCEDURE (r: Ring) Name*(VAR n: ARRAY OF CHAR);
BEGIN COPY("ring", n)
END Name;

BEGIN
  NEW(s); Shape.Add(s);
  c := Circle.New(4); c.Grow(1); Shape.Add(c);
  NEW(r); r.r := 3; r.hole := 1; r.Grow(1); Shape.Add(r);
  Shape.Show;
  Out.Int(Shape.count, 0); Out.Char(" "); Out.Int(c.r, 0); Out.Char(" ");
  Out.Real(Shape.Half, 0); Out.Char(" "); Out.LongReal(Shape.Big, 0); Out.Char(" ");
  Out.String(Shape.Mark); Out.String(Shape.Title); Out.Ln
END chain.
