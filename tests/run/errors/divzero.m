MODULE divzero;
(* DIV, MOD and / by zero. *)
(* status: 2 *)
(* stderr: Runtime error: DIV or MOD by zero on line 9 in module divzero *)
(* stderr: In procedure divzero.%main *)
(* stderr:    called from Main *)
VAR i, j: INTEGER;
BEGIN
  i := 7; j := i MOD 2; j := 0; i := i DIV j
END divzero.
