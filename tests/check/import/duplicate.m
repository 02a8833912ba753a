(* modules: Shapes *)
MODULE duplicate;
(* The same alias twice; two aliases of one module are fine. *)
IMPORT Shapes, A := Shapes, B := Shapes, (* ERROR "'Shapes' has already been declared" *) Shapes;
END duplicate.
