MODULE Folding;
(* Constant folding, shown through duplicate CASE labels: each label after
   the first of a line folds to the same value as the first. *)
TYPE R = RECORD a, b: INTEGER; c: CHAR END;
CONST big = MAX(INTEGER); k = 7; real = 16777216.0; long = 16777216.0D0;
  zero = (* ERROR "this expression divides a constant by zero" *) 1 DIV 0;
VAR i*: INTEGER; s*: SHORTINT; x*: REAL; a*: ARRAY 10 OF CHAR;

BEGIN
  CASE i OF
    MIN(INTEGER), (* ERROR "this is a duplicate case label for value -2147483648" *) big + 1,
      (* ERROR "this is a duplicate case label for value -2147483648" *) ABS(MIN(INTEGER)):
  | -4, (* ERROR "this is a duplicate case label for value -4" *) (-7) DIV 2,
      (* ERROR "this is a duplicate case label for value -4" *) 7 DIV (-2),
      (* ERROR "this is a duplicate case label for value -4" *) ASH(-16, -2):
  | 1, (* ERROR "this is a duplicate case label for value 1" *) (-7) MOD 2:
  | -1, (* ERROR "this is a duplicate case label for value -1" *) k MOD (-2):
  | 3, (* ERROR "this is a duplicate case label for value 3" *) k DIV 2,
      (* ERROR "this is a duplicate case label for value 3" *) ENTIER(k / 2):
  | 44, (* ERROR "this is a duplicate case label for value 44" *) ORD(CHR(300)):
  | 255, (* ERROR "this is a duplicate case label for value 255" *) ORD(MAX(CHAR)):
  | 31, (* ERROR "this is a duplicate case label for value 31" *) MAX(SET):
  | 0, (* ERROR "this is a duplicate case label for value 0" *) MIN(BOOLEAN),
      (* ERROR "this is a duplicate case label for value 0" *) MIN(SET),
      (* ERROR "this is a duplicate case label for value 0" *) ASH(1, 33):
  | 2, (* ERROR "this is a duplicate case label for value 2" *) ASH(8, -2),
      (* ERROR "this is a duplicate case label for value 2" *) SIZE(SHORTINT),
      (* ERROR "this is a duplicate case label for value 2" *) ENTIER(2.5):
  | 12, (* ERROR "this is a duplicate case label for value 12" *) SIZE(R):
  | 10, (* ERROR "this is a duplicate case label for value 10" *) LEN(a):
  | 5, (* ERROR "this is a duplicate case label for value 5" *) ABS(-5):
  | -2, (* ERROR "this is a duplicate case label for value -2" *) ENTIER(-1.5):
  | -32768, (* ERROR "this is a duplicate case label for value -32768" *) MIN(SHORTINT):
  | -25536, (* ERROR "this is a duplicate case label for value -25536" *)
      SHORT((* WARNING "the integer value 40000 does not fit in type SHORTINT" *) 40000):
  (* REAL folds in single precision, LONGREAL in double *)
  | 16777216, (* ERROR "this is a duplicate case label for value 16777216" *) ENTIER(real + 1.0),
      (* ERROR "this is a duplicate case label for value 16777216" *) ENTIER(16777217.0 + 0.0):
  | 16777217, (* ERROR "this is a duplicate case label for value 16777217" *) ENTIER(long + 1.0),
      (* ERROR "this is a duplicate case label for value 16777217" *) ENTIER(16777217.0D0):
  | 8, (* ERROR "this is a duplicate case label for value 8" *) ENTIER(LONG(-2.0) * (-4.0)),
      (* ERROR "this is a duplicate case label for value 8" *) SIZE(LONGREAL):
  END;
  CASE i OF
    0, (* ERROR "this is a duplicate case label for value 0" *) zero:
  | 7:
  END;
  i := (* ERROR "this expression divides a constant by zero" *) k MOD (k - 7);
  x := (* ERROR "this expression divides a constant by zero" *) 1.0 / 0.0;
  x := (* ERROR "this expression divides a constant by zero" *) 1 / 0;
  s := 3; s := -32768; s := (* WARNING "the integer value 32768 does not fit in type SHORTINT" *) 32768;
  s := SHORT(i)
END Folding.
