MODULE Stacks;
(* A module of its own for Calc: stacks of integers that grow as needed.
   Only what is marked with "*" is seen by importers; the representation
   stays hidden. *)

TYPE
  Items = POINTER TO ARRAY OF INTEGER;
  Stack* = POINTER TO StackDesc;
  StackDesc = RECORD
    items: Items;
    size: INTEGER
  END;

PROCEDURE New*(): Stack;
  VAR s: Stack;
BEGIN
  NEW(s); NEW(s.items, 4); s.size := 0;
  RETURN s
END New;

PROCEDURE (s: Stack) Push*(x: INTEGER);
  VAR bigger: Items; i: INTEGER;
BEGIN
  IF s.size = LEN(s.items^) THEN
    NEW(bigger, 2 * s.size);
    FOR i := 0 TO s.size - 1 DO bigger[i] := s.items[i] END;
    s.items := bigger
  END;
  s.items[s.size] := x; INC(s.size)
END Push;

(* Pop on an empty stack is a mistake of the caller: it stops the program
   with a failed assertion. *)
PROCEDURE (s: Stack) Pop*(): INTEGER;
BEGIN
  ASSERT(s.size > 0);
  DEC(s.size);
  RETURN s.items[s.size]
END Pop;

PROCEDURE (s: Stack) Depth*(): INTEGER;
BEGIN
  RETURN s.size
END Depth;

END Stacks.
