MODULE corohole;
(* Coroutines: a transfer to a coroutine that Init never set up stops the
   program. *)
IMPORT Coroutines;

VAR main, never: Coroutines.Coroutine;

BEGIN
  Coroutines.Transfer(main, never)
END corohole.
(* status: 2 *)
(* stderr: Runtime error: jumping into a black hole in module Coroutines *)
(* stderr: In procedure Coroutines.Transfer *)
(* stderr:    called from corohole.%main *)
(* stderr:    called from Main *)
