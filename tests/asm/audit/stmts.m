MODULE stmts;
(* Statements and checks: record assignment of a VAR parameter and of a
   dereference, guards and tests on VAR records and pointers, WITH without
   ELSE, loops with EXIT, FOR with a constant and a computed limit and a
   negative step, ASSERT, and a function falling off its end. *)
TYPE R* = RECORD x*: INTEGER END; P* = POINTER TO R;
  R2* = RECORD (R) y*: INTEGER END; P2* = POINTER TO R2;
VAR i*: INTEGER; p*: P; q*: P2; r*: R; b*: BOOLEAN; n*: SHORTINT;
PROCEDURE V*(VAR r: R);
BEGIN
  r := r;
  r(R2).y := 1; b := r IS R2;
  WITH r: R2 DO i := r.y END
END V;
PROCEDURE F*(x: INTEGER): INTEGER;
BEGIN IF x > 0 THEN RETURN 1 END
END F;
PROCEDURE L*(m: SHORTINT); VAR v: SHORTINT;
BEGIN FOR v := 1 TO m DO n := v END
END L;
BEGIN
  p^ := r;
  IF p IS P2 THEN q := p(P2); i := p(P2).y END;
  WITH p: P2 DO i := p.y ELSE i := 0 END;
  WHILE i < 10 DO INC(i) END;
  REPEAT DEC(i, 2) UNTIL i <= 0;
  LOOP IF i > 3 THEN EXIT END; INC(i) END;
  FOR i := 1 TO 10 BY 2 DO END;
  FOR i := 10 TO i BY -1 DO END;
  ASSERT(i # 0)
END stmts.
