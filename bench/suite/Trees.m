MODULE Trees;
(* Allocation and collection: complete binary trees built and walked. *)
IMPORT Out, Args, Conv;
TYPE Node = POINTER TO NodeDesc; NodeDesc = RECORD left, right: Node END;
VAR n, d, i, iters, check: INTEGER; long: Node; s: ARRAY 32 OF CHAR;

PROCEDURE Make(d: INTEGER): Node;
  VAR t: Node;
BEGIN
  NEW(t);
  IF d > 0 THEN t.left := Make(d - 1); t.right := Make(d - 1) END;
  RETURN t
END Make;

PROCEDURE Check(t: Node): INTEGER;
BEGIN
  IF t.left = NIL THEN RETURN 1 ELSE RETURN 1 + Check(t.left) + Check(t.right) END
END Check;

BEGIN
  n := 14;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  long := Make(n);
  d := 4;
  WHILE d <= n DO
    iters := 1; i := d;
    WHILE i < n DO iters := iters * 2; INC(i) END;
    check := 0;
    FOR i := 1 TO iters DO check := check + Check(Make(d)) END;
    Out.Int(iters, 0); Out.Char(" "); Out.Int(d, 0); Out.Char(" "); Out.Int(check, 0); Out.Ln;
    d := d + 2
  END;
  Out.Int(Check(long), 0); Out.Ln
END Trees.
