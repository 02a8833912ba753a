MODULE HugeCopy;
(* One open-array value parameter (80 MB, from NEW) larger than the whole
   stack. *)
IMPORT Out;

TYPE Text = POINTER TO ARRAY OF CHAR;
VAR t: Text;

PROCEDURE Length(s: ARRAY OF CHAR): INTEGER;
BEGIN s[0] := "x"; RETURN LEN(s)
END Length;

BEGIN
  NEW(t, 80000000);
  Out.String("start"); Out.Ln;
  Out.Int(Length(t^), 0); Out.Ln
END HugeCopy.
