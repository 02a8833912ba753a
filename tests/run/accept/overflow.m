MODULE overflow;
(* Unbounded recursion of a procedure with a large frame, through a
   nested procedure, ends with a stack overflow (no line: the frame check
   raises it) and the whole traceback; output written before the error,
   even an unfinished line, is not lost. *)
IMPORT Out;
VAR depth: INTEGER;

PROCEDURE Down(k: INTEGER);
  VAR big: ARRAY 60000 OF INTEGER;
  PROCEDURE Again;
  BEGIN Down(k + 1)
  END Again;
BEGIN
  INC(depth); big[k] := k; Out.Int(k, 2); Again
END Down;

BEGIN
  depth := 0; Out.String("going down"); Out.Ln;
  Down(0)
END overflow.
