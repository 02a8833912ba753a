MODULE Hello;
(* The smallest program: one line on standard output. *)

IMPORT Out;

BEGIN
  Out.String("Hello, world!"); Out.Ln
END Hello.
