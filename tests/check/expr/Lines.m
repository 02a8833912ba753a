(* stderr: "Lines.m", line 35: the operands of + must be both numeric or both sets *)
(* stderr: >   i := i + b; *)
(* stderr: >        ^^^^^ *)
(* stderr: > The left operand has type INTEGER *)
(* stderr: > The right operand has type BOOLEAN *)
(* stderr: *)
(* stderr: "Lines.m", line 36: type INTEGER is needed on the RHS of this assignment *)
(* stderr: >   i := p; *)
(* stderr: >        ^ *)
(* stderr: > This expression has type Pointer = POINTER TO AV *)
(* stderr: eryLongRecordTypeNameThatGoesOnAndOnAndOn *)
(* stderr: *)
(* stderr: "Lines.m", line 37: type Pointer = POINTER TO AVer *)
(* stderr: yLongRecordTypeNameThatGoesOnAndOnAndOn is needed on the RHS of this assignment *)
(* stderr: >   p := i; *)
(* stderr: >        ^ *)
(* stderr: > This expression has type INTEGER *)
(* stderr: *)
(* stderr: "Lines.m", line 38: a record pointer or VAR parameter is needed here *)
(* stderr: >   IF r IS R1 THEN END; *)
(* stderr: >      ^ *)
(* stderr: *)
(* stderr: "Lines.m", line 39: a record pointer or VAR parameter is needed here *)
(* stderr: >   IF i IS R1 THEN END *)
(* stderr: >      ^ *)
(* stderr: > This expression has type INTEGER *)
MODULE Lines;
(* Continuation lines: operand lines, the expression line, wrapping, and no
   expression line for a record that is not a VAR parameter in a test. *)
TYPE AVeryLongRecordTypeNameThatGoesOnAndOnAndOn = RECORD END;
  Pointer = POINTER TO AVeryLongRecordTypeNameThatGoesOnAndOnAndOn;
  R1 = RECORD (AVeryLongRecordTypeNameThatGoesOnAndOnAndOn) END;
VAR i*: INTEGER; b*: BOOLEAN; p*: Pointer; r*: AVeryLongRecordTypeNameThatGoesOnAndOnAndOn;
BEGIN
  i := i + b;
  i := p;
  p := i;
  IF r IS R1 THEN END;
  IF i IS R1 THEN END
END Lines.
