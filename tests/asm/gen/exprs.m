MODULE exprs;
(* Operand order: a constant on the left of a comparison or of a
   commutative operator goes second with the mirrored operator; character
   arrays are compared through COMPARE; x OR y as a value. *)
VAR i*, j*: INTEGER; b*: BOOLEAN; s*, t*: ARRAY 8 OF CHAR;
PROCEDURE P*;
BEGIN
  b := 3 < i;
  j := 2 * i;
  j := 10 - i;
  b := s < t;
  b := (i = 0) OR b
END P;
END exprs.
