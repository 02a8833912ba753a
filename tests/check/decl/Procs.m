MODULE Procs;
(* Procedure and method declarations: receivers, methods added to their
   record, the four ways an override can differ, headings, result types,
   and where methods and library routines may be declared. *)
TYPE
  Shape* = POINTER TO ShapeDesc;
  ShapeDesc* = RECORD x*, y: INTEGER END;
  Circle* = POINTER TO CircleDesc;
  CircleDesc* = RECORD (ShapeDesc) r: INTEGER END;

PROCEDURE (s: Shape) Area*(): INTEGER; BEGIN RETURN 0 END Area;
PROCEDURE (s: Shape) Move*(dx, dy: INTEGER); BEGIN s.x := s.x + dx; s.y := s.y + dy END Move;
PROCEDURE (VAR s: ShapeDesc) Draw*; BEGIN END Draw;
PROCEDURE (s: Shape) Hide; BEGIN END Hide;
PROCEDURE (s: Shape) Name*(VAR n: ARRAY OF CHAR); BEGIN n[0] := 0X END Name;
PROCEDURE (s: Shape) (* ERROR "the method 'x' has the same name as a field" *) x; BEGIN END x;
PROCEDURE (s: Shape) (* ERROR "the method 'Area' has already been defined" *) Area*(): INTEGER;
BEGIN RETURN 1
END Area;

PROCEDURE (c: Circle) Area*(): INTEGER; BEGIN RETURN c.r END Area;
PROCEDURE (VAR c: CircleDesc)
  (* ERROR "method 'CircleDesc.Move' overrides 'ShapeDesc.Move' with different receiver mode" *) Move*(dx, dy: INTEGER);
BEGIN
END Move;
PROCEDURE (c: Circle)
  (* ERROR "method 'CircleDesc.Name' overrides 'ShapeDesc.Name' with different parameters" *) Name*(n: ARRAY OF CHAR);
BEGIN
END Name;
PROCEDURE (c: Circle)
  (* ERROR "method 'CircleDesc.Hide' overrides 'ShapeDesc.Hide' with different result type" *) Hide(): INTEGER;
BEGIN RETURN 0
END Hide;
PROCEDURE (VAR c: CircleDesc)
  (* ERROR "method 'CircleDesc.Draw' overrides 'ShapeDesc.Draw' with different export status" *) Draw;
BEGIN
END Draw;
PROCEDURE (c: Circle) Grow*(k: INTEGER); BEGIN c.r := c.r * k END Grow;

PROCEDURE ((* ERROR "a plain method receiver must be a record pointer" *) d: ShapeDesc) M1; BEGIN END M1;
PROCEDURE (VAR (* ERROR "a VAR method receiver must have a record type" *) s: Shape) M2; BEGIN END M2;
PROCEDURE ((* ERROR "a plain method receiver must be a record pointer" *) i: INTEGER) M3; BEGIN END M3;
PROCEDURE (u: (* ERROR "'Unknown' has not been declared" *) Unknown) M4; BEGIN END M4;

PROCEDURE Outer*;
  PROCEDURE (s: Shape) (* ERROR "methods may only be declared at the outermost level" *) Inner;
  BEGIN
  END Inner;
  PROCEDURE (* ERROR "library routines must be declared at the outermost level" *)
    (* WARNING "Lib is declared but not used" *) Lib(x: INTEGER) IS "Lib";
BEGIN
END Outer;

PROCEDURE Write*(x: INTEGER) IS "WriteInt";

PROCEDURE Dup*(a: INTEGER; (* ERROR "'a' has already been declared" *) a: CHAR);
BEGIN
END Dup;

PROCEDURE R1*(VAR s: ShapeDesc): (* ERROR "a result type must not be a record or array type" *) ShapeDesc;
BEGIN RETURN s
END R1;

PROCEDURE R2*(): (* ERROR "the type 'Later' is not yet defined" *) Later;
BEGIN RETURN NIL
END R2;

TYPE Later = POINTER TO ShapeDesc;

PROCEDURE (* ERROR "'Dup' has already been declared" *) Dup*; BEGIN END Dup;

END Procs.
