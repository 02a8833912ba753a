MODULE inlong;
(* In: a string or name longer than its destination is cut short, still
   ended by 0X, and the read fails rather than pass for the whole text. *)
IMPORT In, Out;

VAR s: ARRAY 4 OF CHAR;

BEGIN
  In.String(s); Out.String(s); IF ~In.Done THEN Out.String(" cut") END; Out.Ln
END inlong.
(* stdin: "abcdefgh" *)
(* expect: abc cut *)
