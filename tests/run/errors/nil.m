MODULE nil;
(* A field through a NIL pointer. *)
(* status: 2 *)
(* stderr: Runtime error: null pointer error on line 11 in module nil *)
(* stderr: In procedure nil.%main *)
(* stderr:    called from Main *)
TYPE P = POINTER TO RECORD f: INTEGER END;
VAR p: P;
BEGIN
  NEW(p); p.f := 1; p := NIL;
  p.f := 2
END nil.
