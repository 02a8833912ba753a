MODULE coronil;
(* Coroutines: a coroutine without a body is refused when it is set up,
   instead of crashing at the transfer into it. *)
IMPORT Coroutines;

VAR main, co: Coroutines.Coroutine; body: Coroutines.Body;

BEGIN
  body := NIL;
  Coroutines.Init(body, 4096, co);
  Coroutines.Transfer(main, co)
END coronil.
(* status: 2 *)
(* stderr: Runtime error: assertion failed on line 26 in module Coroutines *)
(* stderr: In procedure Coroutines.Init *)
(* stderr:    called from coronil.%main *)
(* stderr:    called from Main *)
