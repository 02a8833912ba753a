(* args: -d 1 *)
MODULE statements;
IMPORT B, C := D;
CONST x = 1; y* = -2147483648; s = "hello";
TYPE T = ARRAY 2, 3 OF INTEGER; R = RECORD (B.T) a, b-: INTEGER; END;
VAR a: T; p: POINTER TO R;
PROCEDURE F(x: INTEGER; VAR y: CHAR): INTEGER;
BEGIN RETURN x * 2 + 1 END F;
PROCEDURE (VAR r: R) M*; END M;
PROCEDURE W(s: ARRAY OF CHAR) IS "WriteString";
BEGIN
  a[1, 2] := a[1][2]; F; F(1, 'c'); p^.a := -3 + x;
  IF x = 1 THEN W("hello") ELSIF x # 2 THEN W("hi") ELSE END;
  CASE x OF 1..2, 3: x := 1 | 4: ELSE END;
  WHILE x < 10 DO INC(x) END; REPEAT UNTIL TRUE; LOOP EXIT END;
  FOR i := 1 TO 10 BY 2 DO END;
  WITH p: B.T DO x := {1, 2..3} END
END statements.
