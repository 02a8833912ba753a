MODULE Dos;
(* The console keyboard. *)

(* BreakOff: the interrupt key no longer ends the program. *)
PROCEDURE BreakOff* IS "BreakOff";

(* GetCh(): the next key, waiting for it and without echoing it. *)
PROCEDURE GetCh*(): CHAR IS "GetCh";

END Dos.
