MODULE shapes;
(* An object hierarchy over three modules: methods dispatched on the
   dynamic type through the base module's registry, super calls, type
   tests and guards, WITH over the extensions, and a record extension of
   the client's own with a method calling its parent's. *)
(* modules: Shapes Solids *)
(* expect: shape at 0,0 area 0 perimeter 0 *)
(* expect: plain shape *)
(* expect: tag at 9,9 area 1003 perimeter 6 *)
(* expect: label tag *)
(* expect: 1 *)
(* expect: circle at 2,2 area 314 perimeter 62 *)
(* expect: circle of radius 10 *)
(* expect: 10 *)
(* expect: [rect/sq at 3,5 area 25 perimeter 20 side 5] *)
(* expect: square of side 5 *)
(* expect: rect at 1,2 area 12 perimeter 14 *)
(* expect: rectangle 3x4 *)
(* expect: 5  1354  2  1  2 *)
IMPORT Shapes, Solids, Out;
TYPE
  Circle = Solids.Circle;  (* a local name, since a guard takes no qualified name *)
  Label = POINTER TO LabelDesc;
  LabelDesc = RECORD (Solids.CircleDesc) text: ARRAY 8 OF CHAR END;
VAR
  s: Shapes.Shape; sq: Solids.Square; r: Shapes.Rect; l: Label;
  total, rects, squares, circles: INTEGER;

PROCEDURE (l: Label) Name*(VAR n: ARRAY OF CHAR);
BEGIN COPY(l.text, n)
END Name;

PROCEDURE (l: Label) Area*(): INTEGER;
BEGIN RETURN l.Area^() + 1000
END Area;

PROCEDURE Kind(s: Shapes.Shape);
BEGIN
  WITH s: Solids.Square DO Out.String("square of side "); Out.Int(s.w, 0)
  | s: Shapes.Rect DO Out.String("rectangle "); Out.Int(s.w, 0); Out.Char("x"); Out.Int(s.h, 0)
  | s: Label DO Out.String("label "); Out.String(s.text)
  | s: Solids.Circle DO Out.String("circle of radius "); Out.Int(s.r, 0)
  ELSE Out.String("plain shape")
  END;
  Out.Ln
END Kind;

BEGIN
  r := Shapes.NewRect(0, 0, 3, 4);
  sq := Solids.NewSquare(1, 1, 5);
  s := Solids.NewCircle(2, 2, 10);
  NEW(l); l.r := 1; l.text := "tag"; Shapes.Register(l, 9, 9);
  NEW(s); Shapes.Register(s, -1, -1);
  sq.Move(1, 2); r.Move(1, 2); Shapes.all.Move(1, 1);
  s := Shapes.all; total := 0; rects := 0; squares := 0; circles := 0;
  WHILE s # NIL DO
    s.Describe; Out.Ln; Kind(s);
    INC(total, s.Area());
    IF s IS Shapes.Rect THEN INC(rects) END;
    IF s IS Solids.Square THEN INC(squares) END;
    IF s IS Solids.Circle THEN INC(circles); Out.Int(s(Circle).r, 0); Out.Ln END;
    s := Shapes.Next(s)
  END;
  Out.Int(Shapes.count, 0); Out.Int(total, 6); Out.Int(rects, 3); Out.Int(squares, 3); Out.Int(circles, 3); Out.Ln
END shapes.
