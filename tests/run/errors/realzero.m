MODULE realzero;
(* Real division by zero. *)
(* status: 2 *)
(* stderr: Runtime error: division by zero on line 9 in module realzero *)
(* stderr: In procedure realzero.%main *)
(* stderr:    called from Main *)
VAR x, y: LONGREAL;
BEGIN
  x := 1.0; y := x / 2.0; y := 0.0; x := x / y
END realzero.
