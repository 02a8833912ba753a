MODULE newlen;
(* NEW of an open array whose size does not fit the machine's integers. *)
(* status: 2 *)
(* stderr: Runtime error: array bound error on line 10 in module newlen *)
(* stderr: In procedure newlen.%main *)
(* stderr:    called from Main *)
TYPE A = POINTER TO ARRAY OF INTEGER;
VAR a: A; n: INTEGER;
BEGIN
  n := 40000000H; NEW(a, n)
END newlen.
