MODULE halt;
(* HALT ends the program at once with its status; nothing after it runs. *)
IMPORT Out;
(* expect: before *)
(* status: 3 *)
VAR n: INTEGER;
BEGIN
  Out.String("before"); Out.Ln; n := 3;
  HALT(n);
  Out.String("after"); Out.Ln
END halt.
