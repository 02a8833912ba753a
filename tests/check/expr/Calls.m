MODULE Calls;
(* Arguments against value, VAR and open-array parameters; type guards and
   type tests. *)
TYPE R = RECORD a: INTEGER END; R1 = RECORD (R) END;
  P = POINTER TO R; P1 = POINTER TO R1; A = ARRAY 3 OF INTEGER;
VAR i*: INTEGER; s*: SHORTINT; x*: REAL; r*: R; r1*: R1; p*: P; p1*: P1; c*: CHAR;
  str*: ARRAY 8 OF CHAR; a*: A; b3*: ARRAY 3 OF INTEGER; m*: ARRAY 2 OF A; b*: BOOLEAN;

PROCEDURE Val*(k: INTEGER; y: LONGREAL); BEGIN END Val;
PROCEDURE Var*(VAR k: INTEGER; VAR q: R; VAR pp: P); BEGIN END Var;
PROCEDURE VarA*(VAR v: A); BEGIN END VarA;
PROCEDURE Str*(t: ARRAY OF CHAR; VAR u: ARRAY OF CHAR); BEGIN END Str;
PROCEDURE Ints*(VAR v: ARRAY OF INTEGER; w: ARRAY OF A); BEGIN END Ints;
PROCEDURE F*(k: INTEGER): INTEGER; BEGIN RETURN k END F;

PROCEDURE Tests*(VAR q: R; VAR q1: R1);
BEGIN
  IF (q IS R1) & (p IS P1) & (p^ IS R1) & (q1 IS R1) THEN q(R1).a := p(P1).a END;
  IF (* ERROR "a supertype of record type 'R' is needed here" *) q1 IS R THEN END;
  IF (* ERROR "a supertype of type P = POINTER TO R is needed here" *) p1 IS P THEN END;
  IF (* ERROR "a record pointer or VAR parameter is needed here" *) r IS R1 THEN END;
  IF (* ERROR "a record pointer or VAR parameter is needed here" *) i IS R1 THEN END;
  i := (* ERROR "a supertype of record type 'R1' is needed here" *) p(R1).a;
  i := (* ERROR "a record pointer or VAR parameter is needed here" *) i(INTEGER);
  i := (* ERROR "a supertype of type P = POINTER TO R is needed here" *) p1(P).a
END Tests;

BEGIN
  Val(s, i); Val(F(1), 2); Var(i, r1, p); Var(i, r, p1); VarA(a);
  Str("abc", str); Str("a", str); Str(str, str);
  Ints(a, m); Ints(b3, m);
  Val((* ERROR "type INTEGER is needed in this procedure argument" *) x, 1);
  Val(F((* ERROR "type INTEGER is needed in this procedure argument" *) b), 1);
  Var((* ERROR "this VAR parameter should have type INTEGER" *) s, r, p);
  Var((* ERROR "this VAR parameter should be a variable" *) i + 1, r, p);
  Var(i, (* ERROR "this VAR parameter should have record type 'R'" *) p, p);
  VarA((* ERROR "this VAR parameter does not have an identical type" *) b3);
  Str((* ERROR "this open array parameter should have ARRAY OF CHAR" *) c, str);
  Str(str, (* ERROR "this VAR parameter should be a variable" *) "abc");
  Str(str, (* ERROR "this VAR parameter should be a variable" *) "a");
  Ints((* ERROR "this open array parameter should have ARRAY OF INTEGER" *) str,
    (* ERROR "this open array parameter should have ARRAY OF ARRAY 3 OF INTEGER" *) a)
END Calls.
