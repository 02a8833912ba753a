MODULE Direct;
(* A function that calls itself without end, its result used after the
   call, so that every activation stays on the stack. *)
IMPORT Out;

PROCEDURE Down(n: INTEGER): INTEGER;
BEGIN RETURN Down(n + 1) + 1
END Down;

BEGIN
  Out.String("start"); Out.Ln;
  Out.Int(Down(0), 0); Out.Ln
END Direct.
