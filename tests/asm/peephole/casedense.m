MODULE casedense;
(* Labels 1, 2, 3 and 5 of four arms make one table from 1 to 5 whose
   entry for 4 is the default. *)
VAR r: INTEGER;

PROCEDURE P*(x: INTEGER);
BEGIN
  CASE x OF
    1: r := 10
  | 2: r := 20
  | 3: r := 30
  | 5: r := 50
  ELSE r := 0
  END
END P;

END casedense.
