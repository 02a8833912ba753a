(* stderr: "Lines.m", line 24: the operands of + must be both numeric or both sets *)
(* stderr: >   i := i + b; *)
(* stderr: >        ^^^^^ *)
(* stderr: > The left operand has type INTEGER *)
(* stderr: > The right operand has type BOOLEAN *)
(* stderr: *)
(* stderr: "Lines.m", line 25: type INTEGER is needed on the RHS of this assignment *)
(* stderr: >   i := p; *)
(* stderr: >        ^ *)
(* stderr: > This expression has type Pointer = POINTER TO AV *)
(* stderr: eryLongRecordTypeNameThatGoesOnAndOnAndOn *)
(* stderr: *)
(* stderr: "Lines.m", line 26: type Pointer = POINTER TO AVer *)
(* stderr: yLongRecordTypeNameThatGoesOnAndOnAndOn is needed on the RHS of this assignment *)
(* stderr: >   p := i *)
(* stderr: >        ^ *)
(* stderr: > This expression has type INTEGER *)
MODULE Lines;
(* Continuation lines: operand lines, the expression line, wrapping. *)
TYPE AVeryLongRecordTypeNameThatGoesOnAndOnAndOn = RECORD END;
  Pointer = POINTER TO AVeryLongRecordTypeNameThatGoesOnAndOnAndOn;
VAR i*: INTEGER; b*: BOOLEAN; p*: Pointer;
BEGIN
  i := i + b;
  i := p;
  p := i
END Lines.
