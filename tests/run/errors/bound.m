MODULE bound;
(* An index one past the end, in a procedure called from the body. *)
(* status: 2 *)
(* stderr: Runtime error: array bound error on line 10 in module bound *)
(* stderr: In procedure bound.Set *)
(* stderr:    called from bound.%main *)
(* stderr:    called from Main *)
VAR a: ARRAY 4 OF INTEGER; i: INTEGER;
PROCEDURE Set(k: INTEGER);
BEGIN a[k] := 1
END Set;
BEGIN
  FOR i := 0 TO 4 DO Set(i) END
END bound.
