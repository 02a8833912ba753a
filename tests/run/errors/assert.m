MODULE assert;
(* A failed ASSERT. *)
(* status: 2 *)
(* stderr: Runtime error: assertion failed on line 9 in module assert *)
(* stderr: In procedure assert.%main *)
(* stderr:    called from Main *)
VAR i: INTEGER;
BEGIN
  i := 2; ASSERT(i = 2); ASSERT(ODD(i))
END assert.
