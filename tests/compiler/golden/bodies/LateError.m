MODULE LateError;
(* An error in a later procedure: the code already generated for the ones
   before it is not written, and the messages come out in order. *)
VAR g: INTEGER;

PROCEDURE First(): INTEGER;
  VAR unused: INTEGER;
BEGIN
  IF g > 0 THEN g := 1 END
END First;

PROCEDURE Second;
BEGIN
  g := TRUE
END Second;

PROCEDURE Third;
BEGIN
  g := First(); Missing
END Third;

BEGIN
  Second; g := 'x'
END LateError.
