MODULE assign;
(* x := y + 1 on INTEGER locals is a load, INC and store; a[i] := 0 on a
   local array stores through STIW after the bound check. *)
PROCEDURE P*(y: INTEGER): INTEGER;
  VAR x, i: INTEGER; a: ARRAY 10 OF INTEGER;
BEGIN
  x := y + 1;
  a[i] := 0;
  RETURN x + a[i]
END P;
END assign.
