MODULE Consts;
(* Constant declarations: numbers, characters, reals, booleans and strings
   give constants usable where constants are needed; anything else is
   refused once, and a name cannot be declared twice in one scope. *)
CONST
  n* = 10;
  c = "x";
  s = "abc";
  r* = 1.5;
  b* = n > 3;
  m = n * 2 - 1;
  (* ERROR "'n' has already been declared" *) n = 11;

VAR
  v*: INTEGER;
  a*: ARRAY m OF INTEGER;
  str*: ARRAY 4 OF CHAR;
  ch*: CHAR;

CONST
  k = (* ERROR "a CONST declaration must contain a constant" *) v + 1;
  k2* = k + 1;  (* k has the error type: no second message *)

PROCEDURE P*;
  CONST n = 5;  (* a local constant may hide an outer one *)
  VAR x: ARRAY n OF CHAR;
BEGIN
  x[0] := c; str := s; ch := c
END P;

END Consts.
