MODULE ElsifTrue;
(* An ELSIF arm whose condition folds to TRUE, last in a procedure before
   its RETURN: its false label is never jumped to, and the end label after
   it must survive optimisation (found by the random program generator:
   the optimised procedure lost everything after the arm's jump, and the
   linker stopped with "undefined label").  The same for a plain IF TRUE
   before a RETURN. *)
(* expect: 2 *)
(* expect: 1 *)
(* expect: 5 *)
IMPORT Out;
VAR x, y: INTEGER; b: BOOLEAN;

PROCEDURE P(): INTEGER;
BEGIN
  IF b THEN x := 1 ELSIF ODD(3) THEN y := 2 END;
  RETURN x + y
END P;

PROCEDURE Q(): INTEGER;
BEGIN
  IF TRUE THEN x := 5 END;
  RETURN x
END Q;

BEGIN
  b := FALSE; Out.Int(P(), 0); Out.Ln;
  x := 0; y := 0; b := TRUE; Out.Int(P(), 0); Out.Ln;
  x := 0; Out.Int(Q(), 0); Out.Ln
END ElsifTrue.
