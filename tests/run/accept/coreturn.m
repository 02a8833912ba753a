MODULE coreturn;
(* A coroutine body that returns instead of transferring away: the
   error has no position, so no traceback follows its line; what the
   coroutine wrote first is not lost. *)
(* expect: in body *)
(* expect: main 1 *)
(* expect: resumed, returning *)
(* status: 2 *)
(* stderr: Runtime error: coroutine returned unexpectedly *)
IMPORT Coroutines, Out;
VAR main, co: Coroutines.Coroutine; n: INTEGER;

PROCEDURE Body;
BEGIN
  Out.String("in body"); Out.Ln;
  Coroutines.Transfer(co, main);
  Out.String("resumed, returning"); Out.Ln
END Body;

BEGIN
  Coroutines.Init(Body, 4096, co);
  FOR n := 1 TO 2 DO Coroutines.Transfer(main, co); Out.String("main "); Out.Int(n, 0); Out.Ln END
END coreturn.
