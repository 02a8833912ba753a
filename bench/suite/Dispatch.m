MODULE Dispatch;
(* Type-bound procedure dispatch over a heterogeneous list of three kinds
   of items, walked n times. *)
IMPORT Out, Args, Conv;
TYPE
  Item = POINTER TO ItemDesc; ItemDesc = RECORD next: Item; v: INTEGER END;
  Add = POINTER TO AddDesc; AddDesc = RECORD (ItemDesc) END;
  Mul = POINTER TO MulDesc; MulDesc = RECORD (ItemDesc) END;
  Xor = POINTER TO XorDesc; XorDesc = RECORD (ItemDesc) k: INTEGER END;
VAR list, p: Item; a: Add; m: Mul; x: Xor; n, i, acc: INTEGER; s: ARRAY 32 OF CHAR;

PROCEDURE (t: Item) Apply(acc: INTEGER): INTEGER;
BEGIN RETURN acc
END Apply;
PROCEDURE (t: Add) Apply(acc: INTEGER): INTEGER;
BEGIN RETURN (acc + t.v) MOD 1000003
END Apply;
PROCEDURE (t: Mul) Apply(acc: INTEGER): INTEGER;
BEGIN RETURN acc * t.v MOD 1000003
END Apply;
PROCEDURE (t: Xor) Apply(acc: INTEGER): INTEGER;
BEGIN RETURN (acc + t.k * t.v) MOD 1000003
END Apply;

BEGIN
  n := 3000;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  list := NIL;
  FOR i := 1 TO 1000 DO
    CASE i MOD 3 OF
      0: NEW(a); p := a
    | 1: NEW(m); p := m
    | 2: NEW(x); x.k := i MOD 10; p := x
    END;
    p.v := i MOD 17 + 1; p.next := list; list := p
  END;
  acc := 1;
  FOR i := 1 TO n DO
    p := list;
    WHILE p # NIL DO acc := p.Apply(acc); p := p.next END
  END;
  Out.Int(acc, 0); Out.Ln
END Dispatch.
