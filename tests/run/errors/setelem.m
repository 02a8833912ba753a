MODULE setelem;
(* A set element beyond 31. *)
(* status: 2 *)
(* stderr: Runtime error: array bound error on line 9 in module setelem *)
(* stderr: In procedure setelem.%main *)
(* stderr:    called from Main *)
VAR s: SET; i: INTEGER;
BEGIN
  i := 31; INCL(s, i); i := 32; s := {i}
END setelem.
