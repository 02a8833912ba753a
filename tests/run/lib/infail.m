MODULE infail;
(* In: a failed read sets Done FALSE and leaves the variable 0; every read
   then fails, also of a well-formed item, until Open goes back to the
   start of the input, which it can when the input is a file. *)
IMPORT In, Out;

VAR i: INTEGER;

PROCEDURE Int;
BEGIN
  In.Int(i); Out.Int(i, 0); IF In.Done THEN Out.String(" ok ") ELSE Out.String(" failed ") END
END Int;

BEGIN
  Int; Int; Int; Out.Ln;
  In.Open; IF In.Done THEN Out.String("back ") END; Int; Int; Out.Ln
END infail.
(* stdin: 12 2147483648 5 *)
(* expect: 12 ok 0 failed 0 failed  *)
(* expect: back 12 ok 0 failed  *)
