MODULE Simple;
(* Assignments, procedure calls and RETURN statements. *)
CONST k = 3;
TYPE R = RECORD f: INTEGER END;
VAR i*: INTEGER; b*: BOOLEAN; r*: R; s*: SHORTINT;

PROCEDURE F*(x: INTEGER): INTEGER; BEGIN RETURN x + 1 END F;
PROCEDURE P*; BEGIN END P;

PROCEDURE Proper*(x: INTEGER);
BEGIN
  IF x > 0 THEN RETURN END;
  (* ERROR "this RETURN statement should not specify a result" *) RETURN x
END Proper;

PROCEDURE Func*(x: INTEGER): BOOLEAN;
BEGIN
  IF x > 0 THEN (* ERROR "this RETURN statement must have a result" *) RETURN END;
  RETURN (* ERROR "type BOOLEAN is needed in a RETURN statement" *) x
END Func;

BEGIN
  (* ERROR "the LHS of an assignment must be a variable" *) k := 2;
  i := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) b;
  b := (* ERROR "type BOOLEAN is needed on the RHS of this assignment" *) 1;
  r.f := i; s := 3; i := s;
  (* ERROR "this function should not be used as a proper procedure" *) F(2);
  P; P();
  (* ERROR "a RETURN statement is not allowed in a module body" *) RETURN
END Simple.
