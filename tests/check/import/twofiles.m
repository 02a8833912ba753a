(* modules: Base Left Right *)
MODULE twofiles;
(* Base's types reach this module through the symbol files of Left and
   Right, without Base being imported here: they are the same types. *)
IMPORT Left, Right;
VAR x: Left.L; i: INTEGER;
BEGIN
  Left.l := Right.r; Right.r := Left.l; x := Right.r;
  Right.Take(Left.Make()); Right.Take(x);
  i := Left.l.Get() + Right.r.Get() + x.n;
  Right.r :=
    (* ERROR "type Base.T = POINTER TO Base.R is needed on the RHS of this assignment" *)
    Left.u
END twofiles.
