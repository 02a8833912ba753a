MODULE OpenArray;
(* Recursion with an open-array value parameter: each call copies it. *)
VAR big: ARRAY 500 OF CHAR;
PROCEDURE P(s: ARRAY OF CHAR; n: INTEGER);
BEGIN s[0] := CHR(n MOD 256); P(s, n + 1)
END P;
BEGIN big[0] := "x"; P(big, 0)
END OpenArray.
