MODULE Control;
(* The tests of IF, WHILE and REPEAT, EXIT and LOOP, and FOR statements. *)
CONST ten = 10;
VAR i*, n*: INTEGER; s*: SHORTINT; c*: CHAR; b*: BOOLEAN; x*: REAL;

PROCEDURE Q*(k: INTEGER);
BEGIN
  FOR k := 0 TO n DO END
END Q;

BEGIN
  IF (* ERROR "the test in an IF statement must have type BOOLEAN" *) i THEN
  ELSIF (* ERROR "the test in an IF statement must have type BOOLEAN" *) c THEN
  ELSIF b THEN
  ELSE i := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) c
  END;
  WHILE (* ERROR "the test in a WHILE statemenet must have type BOOLEAN" *) n DO
    i := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) TRUE
  END;
  REPEAT i := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) x
  UNTIL (* ERROR "the test after UNTIL must have type BOOLEAN" *) 1 + 2;
  IF (* ERROR "'undef' has not been declared" *) undef THEN END;  (* no second message *)

  (* ERROR "this EXIT statement is not inside a LOOP statement" *) EXIT;
  WHILE b DO (* ERROR "this EXIT statement is not inside a LOOP statement" *) EXIT END;
  REPEAT (* ERROR "this EXIT statement is not inside a LOOP statement" *) EXIT UNTIL b;
  FOR i := 1 TO 2 DO (* ERROR "this EXIT statement is not inside a LOOP statement" *) EXIT END;
  LOOP
    WHILE b DO EXIT END;
    LOOP EXIT END;
    EXIT
  END;

  FOR i := 1 TO ten DO END;
  FOR i := 1 TO n BY -2 DO END;
  FOR s := 1 TO 10 DO END;
  FOR (* ERROR "the variable in a FOR statement must be an integer" *) c := "a" TO "z" DO END;
  FOR (* ERROR "the variable in a FOR statement must be an integer" *) x := 1 TO 10 DO END;
  FOR (* ERROR "the name after FOR must be a variable" *) ten := 1 TO 10 DO END;
  FOR i := (* ERROR "type INTEGER is needed as a starting value" *) c
    TO (* ERROR "type INTEGER is needed as an ending value" *) 2.5 DO END;
  FOR i := 1 TO 10 BY (* ERROR "the step must be a constant" *) n DO END;
  FOR i := 1 TO 10 BY (* ERROR "the step of a FOR statement must be an integer" *) 0.5 DO END;
  FOR s := 1 TO (* ERROR "type SHORTINT is needed as an ending value" *) n DO END
END Control.
