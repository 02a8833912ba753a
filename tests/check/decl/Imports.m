(* modules: Lib1 *)
MODULE Imports;
(* Imports: an alias that is never used warns; a method cannot be added to
   a record type of another module. *)
IMPORT (* WARNING "L is imported but never used" *) L := Lib1, Lib1;

PROCEDURE (r: Lib1.Ptr) (* ERROR "a method can only be declared for a record type of this module" *) M*;
BEGIN
END M;

END Imports.
