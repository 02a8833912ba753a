(* args: -b *)
MODULE procnil;
(* A call through a NIL procedure variable is checked even with -b. *)
(* status: 2 *)
(* stderr: Runtime error: null pointer error on line 11 in module procnil *)
(* stderr: In procedure procnil.%main *)
(* stderr:    called from Main *)
TYPE P = PROCEDURE (x: INTEGER);
VAR p: P;
BEGIN
  p(1)
END procnil.
