MODULE Coroutine;
(* Unbounded recursion inside a coroutine whose stack is as large as the
   main stack (the size in bytes is the program's argument): the overflow
   is caught at the coroutine's own stack. *)
IMPORT Out, Args, Conv, Coroutines;

VAR main, co: Coroutines.Coroutine; arg: ARRAY 16 OF CHAR;

PROCEDURE Down(n: INTEGER);
  VAR a: ARRAY 10 OF INTEGER;
BEGIN a[n MOD 10] := n; Down(n + 1)
END Down;

PROCEDURE Body;
BEGIN
  Out.String("in the coroutine"); Out.Ln;
  Down(0)
END Body;

BEGIN
  Args.Get(1, arg);
  Out.String("start"); Out.Ln;
  Coroutines.Init(Body, Conv.IntVal(arg), co);
  Coroutines.Transfer(main, co)
END Coroutine.
