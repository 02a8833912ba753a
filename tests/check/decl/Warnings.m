MODULE Warnings;
(* Warnings of declarations: unused variables and procedures (never for
   exported ones, constants, types or parameters), functions without any
   RETURN, and parameter types that no argument can ever match. *)
CONST unusedConst = 3;
TYPE UnusedType = INTEGER; Named = RECORD a: INTEGER END;
VAR (* WARNING "g is declared but not used" *) g: INTEGER; exported*: INTEGER;

PROCEDURE (* WARNING "Unused is declared but not used" *) Unused; BEGIN END Unused;

PROCEDURE Used*(p: INTEGER);
  VAR (* WARNING "t is declared but not used" *) t: INTEGER; u: INTEGER;
  PROCEDURE (* WARNING "Nested is declared but not used" *) Nested; BEGIN END Nested;
BEGIN
  u := 1
END Used;

PROCEDURE (* WARNING "this function contains no RETURN statement" *) NoRet*(): INTEGER;
BEGIN
END NoRet;

PROCEDURE InWhile*(x: INTEGER): INTEGER;
BEGIN
  WHILE x > 0 DO RETURN x END
END InWhile;

PROCEDURE Deep*(x: INTEGER): INTEGER;
BEGIN
  IF x > 0 THEN
  ELSE
    CASE x OF 1: ELSE LOOP FOR x := 1 TO 2 DO REPEAT RETURN 1 UNTIL TRUE END END END
  END
END Deep;

PROCEDURE Params*(r: (* WARNING "you should name this parameter type: otherwise no actual parameter will match" *) RECORD x: INTEGER END;
    s: ARRAY OF CHAR; a: ARRAY 3 OF CHAR; n: Named;
    VAR b: (* WARNING "you should name this parameter type: otherwise no actual parameter will match" *) ARRAY 3 OF INTEGER;
    p: (* WARNING "you should name this parameter type: otherwise no actual parameter will match" *) POINTER TO RECORD END;
    q: POINTER TO ARRAY OF INTEGER;
    o: (* WARNING "you should name this parameter type: otherwise no actual parameter will match" *) ARRAY OF ARRAY 2 OF REAL;
    f: PROCEDURE (x: INTEGER));
BEGIN
END Params;

BEGIN
  exported := InWhile(3) + NoRet() + Deep(1)
END Warnings.
