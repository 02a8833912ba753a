MODULE Calc;
(* A calculator in reverse Polish notation, reading standard input: numbers
   are pushed on a stack (module Stacks), + - * / and % work on the top
   two, "=" prints the top.  Try: echo "3 4 + 2 * = 7 2 % =" | ... *)

IMPORT In, Out, Conv, Stacks;

VAR
  stack: Stacks.Stack;
  word: ARRAY 32 OF CHAR;

PROCEDURE Apply(op: CHAR);
  VAR a, b: INTEGER;
BEGIN
  IF stack.Depth() < 2 THEN
    Out.String("'"); Out.Char(op); Out.String("' needs two numbers"); Out.Ln
  ELSE
    b := stack.Pop(); a := stack.Pop();
    CASE op OF
      "+": stack.Push(a + b)
    | "-": stack.Push(a - b)
    | "*": stack.Push(a * b)
    | "/", "%":
        IF b = 0 THEN Out.String("division by zero"); Out.Ln; stack.Push(a)
        ELSIF op = "/" THEN stack.Push(a DIV b)
        ELSE stack.Push(a MOD b)
        END
    END
  END
END Apply;

PROCEDURE Word(w: ARRAY OF CHAR);
BEGIN
  IF (w[0] >= "0") & (w[0] <= "9") THEN stack.Push(Conv.IntVal(w))
  ELSIF (w[1] = 0X) & ((w[0] = "+") OR (w[0] = "-") OR (w[0] = "*") OR (w[0] = "/") OR (w[0] = "%")) THEN
    Apply(w[0])
  ELSIF w = "=" THEN
    IF stack.Depth() > 0 THEN Out.Int(stack.Pop(), 0) ELSE Out.String("empty") END;
    Out.Ln
  ELSE
    Out.String("unknown word "); Out.String(w); Out.Ln
  END
END Word;

BEGIN
  stack := Stacks.New();
  In.Open;
  LOOP
    In.Name(word);
    IF ~In.Done THEN EXIT END;
    Word(word)
  END;
  IF stack.Depth() > 0 THEN
    Out.Int(stack.Depth(), 0); Out.String(" numbers left on the stack"); Out.Ln
  END
END Calc.
