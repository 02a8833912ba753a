MODULE whiletrue;
(* WHILE TRUE has no test; a function's final ERROR 6 goes as dead code
   after a RETURN, but stays where a label comes between. *)
VAR n*: INTEGER;
PROCEDURE Loop*;
BEGIN
  WHILE TRUE DO INC(n) END
END Loop;
PROCEDURE Last*(): INTEGER;
BEGIN
  RETURN n
END Last;
PROCEDURE Branch*(): INTEGER;
BEGIN
  IF n > 0 THEN RETURN 1 ELSE RETURN 2 END
END Branch;
PROCEDURE Maybe*(): INTEGER;
BEGIN
  IF n > 0 THEN RETURN 1 END
END Maybe;
END whiletrue.
