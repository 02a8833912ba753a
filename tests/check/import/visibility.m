(* modules: Shapes *)
MODULE visibility;
(* What an importer may not do with an interface: use names that are not
   exported, assign read-only variables and fields, override a method with
   another heading; and imported constants keep their values. *)
IMPORT Shapes;
TYPE
  Big = POINTER TO BigDesc;
  BigDesc = RECORD (Shapes.CircleDesc) END;
VAR s: Shapes.Shape; i: INTEGER; ch: CHAR;

PROCEDURE (b: Big)
  (* ERROR "method 'BigDesc.Area' overrides 'Shapes.CircleDesc.Area' with different result type" *)
  Area*(): INTEGER;
BEGIN RETURN 0
END Area;

BEGIN
  i := Shapes.(* ERROR "module 'Shapes' does not export 'secret'" *) secret;
  ch := s.(* ERROR "this record does not have a field called 'secret'" *) secret;
  (* ERROR "the LHS of an assignment must be a variable" *) Shapes.count := 1;
  (* ERROR "the LHS of an assignment must be a variable" *) s.y := 1;
  i := (* ERROR "this expression divides a constant by zero" *) Shapes.Max DIV Shapes.Zero
END visibility.
