MODULE Names;
(* Name lookup: an undeclared name is reported once per body and again in
   each WITH arm; names that are not variables, types or modules; local and
   built-in procedures used as values. *)
TYPE R = RECORD f: INTEGER END; R1 = RECORD (R) g: INTEGER END;
  P = POINTER TO R; P1 = POINTER TO R1;
  Proc = PROCEDURE (x: INTEGER): BOOLEAN;
VAR i*: INTEGER; p*: P; pv*: Proc;

PROCEDURE Global*(x: INTEGER): BOOLEAN; BEGIN RETURN x > 0 END Global;

PROCEDURE Body*;
  VAR k: INTEGER;
  PROCEDURE Local(x: INTEGER): BOOLEAN; BEGIN RETURN x < 0 END Local;
BEGIN
  k := (* ERROR "'u' has not been declared" *) u;
  k := u + u; u := k;
  WITH p: P1 DO
    k := (* ERROR "'w' has not been declared" *) w;
    k := (* ERROR "'w' has not been declared" *) w + p.g
  END;
  k := w;
  pv := Global;
  pv := (* ERROR "the local procedure 'Local' may not be used as a procedure value" *) Local;
  IF Local(k) THEN END;
  (* a built-in keeps its internal type, which then fails the assignment *)
  pv := (* ERROR "the built-in procedure 'ODD' may not be used as a procedure value" *)
    (* ERROR "procedure type 'Proc' is needed on the RHS of this assignment" *) ODD
END Body;

PROCEDURE Other*;
BEGIN
  (* ERROR "'u' has not been declared" *) u := 1;
  i := (* ERROR "'R' is not a variable" *) R;
  i := (* ERROR "a record or record pointer is needed here" *) Body.f;
  IF p IS (* ERROR "'i' is not a type" *) i THEN END;
  IF p IS (* ERROR "'i' is not a module" *) i.T THEN END;
  IF p IS (* ERROR "module 'Q' has not been imported" *) Q.T THEN END;
  IF p IS (* ERROR "'v' has not been declared" *) v THEN END;
  IF p IS v THEN END
END Other;

END Names.
