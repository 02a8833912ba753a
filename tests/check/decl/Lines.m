(* stderr: "Lines.m", line 37: the base type of a pointer must be an array or record *)
(* stderr: > TYPE PI = POINTER TO INTEGER; *)
(* stderr: >                      ^^^^^^^ *)
(* stderr: > This expression has type INTEGER *)
(* stderr:  *)
(* stderr: "Lines.m", line 38: a parent type must be a record *)
(* stderr: >   R = RECORD (PI) END; *)
(* stderr: >               ^^ *)
(* stderr: > This expression has type PI = POINTER TO INTEGER *)
(* stderr:  *)
(* stderr: "Lines.m", line 39: an open array type is not allowed here *)
(* stderr: > VAR o*: ARRAY OF CHAR; *)
(* stderr: >         ^^^^^^^^^^^^^ *)
(* stderr: > This expression has ARRAY OF CHAR *)
(* stderr:  *)
(* stderr: "Lines.m", line 40: a VAR method receiver must have a record type *)
(* stderr: > PROCEDURE (VAR p: PI) M; END M; *)
(* stderr: >                ^ *)
(* stderr: > This expression has type PI = POINTER TO INTEGER *)
(* stderr:  *)
(* stderr: "Lines.m", line 42: warning -- you should name this parameter type: otherwise *)
(* stderr: no actual parameter will match *)
(* stderr: > PROCEDURE G*(r: RECORD END); END G; *)
(* stderr: >                 ^^^^^^^^^^ *)
(* stderr:  *)
(* stderr: "Lines.m", line 41: warning -- this function contains no RETURN statement *)
(* stderr: > PROCEDURE F*(): INTEGER; END F; *)
(* stderr: >           ^ *)
(* stderr:  *)
(* stderr: "Lines.m", line 44: the test in a WHILE statemenet must have type BOOLEAN *)
(* stderr: >   WHILE 1 DO END *)
(* stderr: >         ^ *)
(* stderr: > This expression has type INTEGER *)
(* Exact reports of declaration and statement messages: continuation lines
   naming the offending type, a wrapped warning, and the order of reports. *)
MODULE Lines;
TYPE PI = POINTER TO INTEGER;
  R = RECORD (PI) END;
VAR o*: ARRAY OF CHAR;
PROCEDURE (VAR p: PI) M; END M;
PROCEDURE F*(): INTEGER; END F;
PROCEDURE G*(r: RECORD END); END G;
BEGIN
  WHILE 1 DO END
END Lines.
