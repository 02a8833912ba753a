MODULE Mutual;
(* Unbounded mutual recursion through a forward declaration. *)
PROCEDURE ^ B(n: INTEGER);
PROCEDURE A(n: INTEGER);
BEGIN B(n + 1)
END A;
PROCEDURE B(n: INTEGER);
BEGIN A(n + 1)
END B;
BEGIN A(0)
END Mutual.
