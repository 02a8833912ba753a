MODULE Operators;
(* Monadic and dyadic operators: the operand rules, the result types with
   promotion, and the messages when no rule fits. *)
TYPE R = RECORD END; P = POINTER TO R; R1 = RECORD (R) END; P1 = POINTER TO R1;
  Q = POINTER TO RECORD END;
VAR i*: INTEGER; s*: SHORTINT; x*: REAL; y*: LONGREAL; b*: BOOLEAN; c*: CHAR;
  set*: SET; str*: ARRAY 10 OF CHAR; p*: P; p1*: P1; q*: Q; r*: R;
  pv*: PROCEDURE;

BEGIN
  (* accepted *)
  i := +i; i := -s; x := -x; set := -set; set := +set; b := ~b;
  set := set + set - set * set / set;
  i := s + i * s - 1; x := x + 1; y := y * x; y := i / y; x := i / i;
  i := s DIV 2 MOD i;
  b := (s < i) OR (x >= y) & (c # "a") & (str = "abc") & ("a" < str) & (str > "b");
  b := (p = NIL) & (NIL # p) & (p = p1) & (p1 # p) & (pv = NIL) & (set = set) & (b = TRUE);
  b := (3 IN set) & (s IN set) & (i IN set);

  (* result types *)
  s := (* ERROR "type SHORTINT is needed on the RHS of this assignment" *) s + i;
  i := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) i / i;
  x := (* ERROR "type REAL is needed on the RHS of this assignment" *) x * y;
  i := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) 7 / 2;
  set := (* ERROR "type SET is needed on the RHS of this assignment" *) 3 IN set;

  (* no rule fits *)
  i := (* ERROR "the operand of unary - must be numeric" *) -b;
  i := (* ERROR "the operand of unary + must be numeric" *) +c;
  b := (* ERROR "the operand of ~ must have type BOOLEAN" *) ~i;
  i := (* ERROR "the operands of + must be both numeric or both sets" *) i + b;
  i := (* ERROR "the operands of * must be both numeric or both sets" *) set * i;
  x := (* ERROR "the operands of / must be both numeric or both sets" *) set / x;
  i := (* ERROR "the operands of DIV must be integers" *) x DIV 2;
  i := (* ERROR "the operands of MOD must be integers" *) i MOD x;
  b := (* ERROR "the operands of = have incompatible types" *) i = b;
  b := (* ERROR "the operands of # have incompatible types" *) p # q;
  b := (* ERROR "the operands of = have incompatible types" *) r = r;
  b := (* ERROR "the operands of < have incompatible types" *) p < p1;
  b := (* ERROR "the operands of <= have incompatible types" *) str <= i;
  b := (* ERROR "the operands of & must have type BOOLEAN" *) i & b;
  b := (* ERROR "the operands of OR must have type BOOLEAN" *) b OR 1;
  b := (* ERROR "the operands of IN must be an integer and a set" *) set IN set;
  b := (* ERROR "the operands of IN must be an integer and a set" *) 3 IN i;

  (* an erroneous operand gives no further message *)
  i := (* ERROR "'u' has not been declared" *) u + b;
  b := (-u = 1) & ~u OR (u IN u) & (u = p) & (u DIV 2 = 1)
END Operators.
