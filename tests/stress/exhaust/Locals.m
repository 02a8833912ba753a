MODULE Locals;
(* Recursion whose every frame holds a 4000-byte array, written at both
   ends, and a LONGREAL. *)
IMPORT Out;

PROCEDURE Down(n: INTEGER);
  VAR a: ARRAY 1000 OF INTEGER; x: LONGREAL;
BEGIN
  a[0] := n; a[999] := n; x := n;
  Down(n + 1);
  IF a[0] # a[999] THEN Out.String("frame damaged"); Out.Ln END
END Down;

BEGIN
  Out.String("start"); Out.Ln;
  Down(0)
END Locals.
