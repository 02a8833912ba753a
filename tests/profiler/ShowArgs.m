MODULE ShowArgs;
(* Writes its arguments, one a line, argument 0 first. *)
IMPORT Args, Out;
VAR i: INTEGER; s: ARRAY 256 OF CHAR;
BEGIN
  FOR i := 0 TO Args.count - 1 DO
    Args.Get(i, s); Out.String(s); Out.Ln
  END
END ShowArgs.
