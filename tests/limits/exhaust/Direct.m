MODULE Direct;
(* Unbounded direct recursion. *)
PROCEDURE P(n: INTEGER): INTEGER;
BEGIN RETURN P(n + 1) + 1
END P;
BEGIN IF P(0) = 0 THEN END
END Direct.
