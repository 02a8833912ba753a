MODULE OpenArray;
(* Recursion that passes a 3000-character open array by value, so that
   every activation copies it onto the stack. *)
IMPORT Out;

VAR text: ARRAY 3000 OF CHAR;

PROCEDURE Down(s: ARRAY OF CHAR; n: INTEGER);
BEGIN
  s[n MOD 2999] := "x";
  Down(s, n + 1)
END Down;

BEGIN
  Out.String("start"); Out.Ln;
  text[0] := "a";
  Down(text, 0)
END OpenArray.
