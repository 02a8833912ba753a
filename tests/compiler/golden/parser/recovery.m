(* args: -d 1 *)
MODULE recovery;
VAR 1: INTEGER;
CONST k = 1; l = 2;
PROCEDURE 2; END P;
BEGIN
  IF ) THEN x := 1 ELSIF ) THEN ELSIF b THEN y := 2 END;
  WHILE ) DO END;
  CASE ) 1: END;
  x := 1 ) ;
  y := 2
END recovery.
