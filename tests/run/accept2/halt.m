MODULE halt;
(* A program that stops with HALT from deep inside procedures: the output
   written so far reaches standard output, the exit status is HALT's
   argument, and nothing after the HALT runs. *)
(* status: 3 *)
(* expect: start *)
(* expect: found at depth 50 *)
IMPORT Out;
VAR depth: INTEGER;

PROCEDURE Search(n: INTEGER);
BEGIN
  IF n = 0 THEN Out.String("found at depth "); Out.Int(depth, 0); Out.Ln; HALT(3) END;
  INC(depth); Search(n - 1);
  Out.String("never")
END Search;

BEGIN
  Out.String("start"); Out.Ln;
  depth := 0; Search(50);
  Out.String("never either"); Out.Ln
END halt.
