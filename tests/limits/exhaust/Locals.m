MODULE Locals;
(* Recursion with large locals: each frame holds 1000 words. *)
VAR sum: INTEGER;
PROCEDURE P(n: INTEGER);
  VAR a: ARRAY 1000 OF INTEGER;
BEGIN a[n MOD 1000] := n; sum := sum + a[n MOD 1000]; P(n + 1)
END P;
BEGIN P(0)
END Locals.
