(* args: -d 1 *)
MODULE missingSemi
IMPORT Out
CONST c = 1
VAR x: INTEGER
PROCEDURE P(a: INTEGER  VAR b: INTEGER) END P
BEGIN
  x := 1 IF x = 1 THEN x := 2 END
  WHILE x > 0 DO x := x - 1 END
END missingSemi.
