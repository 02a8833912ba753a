MODULE bintrees;
(* The classic binary-trees allocation benchmark, scaled down: a
   long-lived tree, then many short-lived complete trees of growing
   depth built and checked recursively and dropped for the collector;
   the node checks must come out the same however often the collector
   runs. *)
(* expect: stretch tree of depth 15 check: 65535 *)
(* expect: 16384 trees of depth 4 check: 507904 *)
(* expect: 4096 trees of depth 6 check: 520192 *)
(* expect: 1024 trees of depth 8 check: 523264 *)
(* expect: 256 trees of depth 10 check: 524032 *)
(* expect: 64 trees of depth 12 check: 524224 *)
(* expect: 16 trees of depth 14 check: 524272 *)
(* expect: long lived tree of depth 14 check: 32767 *)
IMPORT Out;
CONST MinDepth = 4; MaxDepth = 14;
TYPE Node = POINTER TO NodeDesc; NodeDesc = RECORD left, right: Node END;
VAR long: Node; d, i, n, check: INTEGER;

PROCEDURE Make(d: INTEGER): Node;
  VAR t: Node;
BEGIN
  NEW(t);
  IF d > 0 THEN t.left := Make(d - 1); t.right := Make(d - 1) ELSE t.left := NIL; t.right := NIL END;
  RETURN t
END Make;

PROCEDURE Check(t: Node): INTEGER;
BEGIN
  IF t.left = NIL THEN RETURN 1 ELSE RETURN 1 + Check(t.left) + Check(t.right) END
END Check;

BEGIN
  Out.String("stretch tree of depth "); Out.Int(MaxDepth + 1, 0); Out.String(" check: ");
  Out.Int(Check(Make(MaxDepth + 1)), 0); Out.Ln;
  long := Make(MaxDepth);
  d := MinDepth;
  WHILE d <= MaxDepth DO
    n := ASH(1, MaxDepth - d + MinDepth); check := 0;
    FOR i := 1 TO n DO check := check + Check(Make(d)) END;
    Out.Int(n, 0); Out.String(" trees of depth "); Out.Int(d, 0); Out.String(" check: "); Out.Int(check, 0); Out.Ln;
    INC(d, 2)
  END;
  Out.String("long lived tree of depth "); Out.Int(MaxDepth, 0); Out.String(" check: "); Out.Int(Check(long), 0); Out.Ln
END bintrees.
