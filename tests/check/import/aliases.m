(* modules: Shapes *)
MODULE aliases;
(* An alias is the only name of its module here; an alias can clash with a
   declaration; an import never used is reported. *)
IMPORT S := Shapes, (* WARNING "T is imported but never used" *) T := Shapes;
CONST (* ERROR "'S' has already been declared" *) S = 1;
VAR i: INTEGER; p: S.Shape;
  q: (* ERROR "module 'Shapes' has not been imported" *) Shapes.Shape;
BEGIN
  i := S.Max; p := NIL; q := NIL;
  i := (* ERROR "'Shapes' has not been declared" *) Shapes.Max
END aliases.
