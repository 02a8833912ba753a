MODULE Frame;
(* A single frame larger than the whole stack, reached once. *)
PROCEDURE P;
  VAR a: ARRAY 20000000 OF INTEGER;
BEGIN a[0] := 1; a[LEN(a) - 1] := a[0]
END P;
BEGIN P
END Frame.
