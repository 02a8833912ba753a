MODULE Args;
(* The program's command-line arguments: argument 0 is the program's name,
   the others follow in order. *)

VAR
  count-: INTEGER;   (* the number of arguments, the program's name included *)

PROCEDURE GetArg(n: INTEGER; VAR s: ARRAY OF CHAR) IS "GetArg";
PROCEDURE SetArgc(VAR n: INTEGER) IS "SetArgc";

(* Get(n, s): argument n.  The text always ends with 0X: an argument too
   long for s is cut to LEN(s) - 1 characters, and s is empty when there is
   no argument n. *)
PROCEDURE Get*(n: INTEGER; VAR s: ARRAY OF CHAR);
BEGIN
  IF LEN(s) > 0 THEN
    s[0] := 0X;
    GetArg(n, s);
    s[LEN(s) - 1] := 0X
  END
END Get;

BEGIN
  SetArgc(count)
END Args.
