MODULE Coroutine;
(* Unbounded recursion inside a coroutine, on the coroutine's own stack. *)
IMPORT Coroutines;
VAR main, co: Coroutines.Coroutine;
PROCEDURE R(n: INTEGER);
BEGIN R(n + 1)
END R;
PROCEDURE Body;
BEGIN R(0)
END Body;
BEGIN
  Coroutines.Init(Body, 8192, co);
  Coroutines.Transfer(main, co)
END Coroutine.
