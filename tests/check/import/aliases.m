(* modules: Shapes *)
MODULE aliases;
(* An alias is the only name of its module here; an alias can clash with a
   declaration; an import never used is reported. *)
IMPORT S := Shapes, (* WARNING "T is imported but never used" *) T := Shapes;
CONST (* ERROR "'S' has already been declared" *) S = 1;
VAR i: INTEGER;
BEGIN
  i := S.Max;
  i := (* ERROR "'Shapes' has not been declared" *) Shapes.Max
END aliases.
