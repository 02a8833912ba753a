MODULE Trees;
(* Binary trees built and dropped, each checked by its node count. *)
IMPORT Out;
TYPE T = POINTER TO Node; Node = RECORD l, r: T; k: INTEGER END;
VAR root, old: T; d, n: INTEGER;
PROCEDURE Build(d: INTEGER): T;
  VAR t: T;
BEGIN
  IF d = 0 THEN RETURN NIL END;
  NEW(t); t.k := d; t.l := Build(d - 1); t.r := Build(d - 1); RETURN t
END Build;
PROCEDURE Count(t: T): INTEGER;
BEGIN IF t = NIL THEN RETURN 0 END; RETURN 1 + Count(t.l) + Count(t.r)
END Count;
BEGIN
  old := Build(12);
  FOR d := 1 TO 12 DO root := Build(d); n := Count(root); Out.Int(n, 0); Out.Char(" ") END;
  Out.Int(Count(old), 0); Out.Ln
END Trees.
