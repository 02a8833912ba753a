(* stderr: "BuiltinValue.m", line 24: the built-in procedure 'INC' may not be used as a *)
(* stderr: procedure value *)
(* stderr: >   i := INC; *)
(* stderr: >        ^^^ *)
(* stderr: *)
(* stderr: "BuiltinValue.m", line 24: type INTEGER is needed on the RHS of this assignment *)
(* stderr: >   i := INC; *)
(* stderr: >        ^^^ *)
(* stderr: > This expression has [a secret internal type] *)
(* stderr: *)
(* stderr: "BuiltinValue.m", line 25: the built-in procedure 'LEN' may not be used as a *)
(* stderr: procedure value *)
(* stderr: >   i := -LEN *)
(* stderr: >         ^^^ *)
(* stderr: *)
(* stderr: "BuiltinValue.m", line 25: the operand of unary - must be numeric *)
(* stderr: >   i := -LEN *)
(* stderr: >        ^^^^ *)
(* stderr: > This expression has [a secret internal type] *)
MODULE BuiltinValue;
(* A built-in used as a value keeps its internal type, printed as such. *)
VAR i*: INTEGER;
BEGIN
  i := INC;
  i := -LEN
END BuiltinValue.
