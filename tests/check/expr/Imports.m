(* modules: Lib *)
MODULE Imports;
(* Qualified names: constants, variables exported read-only, fields of
   imported records, and names a module does not export. *)
IMPORT Lib, L := Lib;
VAR i*: INTEGER; a*: ARRAY 8 OF CHAR; q*: Lib.P; t*: L.T;
  h*: (* ERROR "module 'Lib' does not export 'Hidden'" *) Lib.Hidden;
BEGIN
  i := Lib.k + L.k + Lib.rw + Lib.ro + Lib.t.x + Lib.t.y + Lib.p.x + t.y + SIZE(Lib.T);
  a := Lib.s; Lib.rw := 1; Lib.t.x := 2; L.p.x := 3; q := L.p; t := Lib.t; Lib.Q(i); L.Q(Lib.rw);
  i := Lib.(* ERROR "module 'Lib' does not export 'z'" *) z;
  (* ERROR "the LHS of an assignment must be a variable" *) Lib.ro := 1;
  (* ERROR "the LHS of an assignment must be a variable" *) L.t.y := 1;
  (* ERROR "the LHS of an assignment must be a variable" *) t.y := 1;
  i := Lib.t.(* ERROR "this record does not have a field called 'z'" *) z;
  Lib.Q((* ERROR "this VAR parameter should be a variable" *) Lib.ro);
  INC((* ERROR "the argument of INC must be a variable" *) L.ro);
  IF (* ERROR "a procedure is needed here" *) q(Lib.P) = NIL THEN END;
  IF q IS Lib.P THEN END
END Imports.
