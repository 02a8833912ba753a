MODULE nobody;
(* A module without statements has no body procedure. *)
VAR g*: INTEGER; s*: ARRAY 3 OF CHAR; c*: CHAR;
PROCEDURE Set*; BEGIN g := 1; s := "ab" END Set;
END nobody.
