MODULE Log;
(* A shared log: every module body appends its name once, so a client
   sees the order in which the bodies ran. *)
VAR text-: ARRAY 64 OF CHAR; len: INTEGER; inits-: INTEGER;

PROCEDURE Add*(s: ARRAY OF CHAR);
  VAR i: INTEGER;
BEGIN
  i := 0;
  WHILE (s[i] # 0X) & (len < LEN(text) - 1) DO text[len] := s[i]; INC(len); INC(i) END;
  text[len] := 0X
END Add;

BEGIN len := 0; inits := 1; Add("Log")
END Log.
