MODULE Trees;
(* Binary search trees of records with type extension: a tree that lives
   through the run and complete trees made and dropped in between, each
   checked against its expected shape. *)
IMPORT Out;

TYPE
  Tree = POINTER TO TreeDesc;
  TreeDesc = RECORD left, right: Tree; key: INTEGER END;
  Leaf = POINTER TO LeafDesc;
  LeafDesc = RECORD (TreeDesc) weight: LONGREAL END;

VAR root: Tree; i, total: INTEGER;

PROCEDURE Insert(VAR t: Tree; key: INTEGER);
  VAR l: Leaf;
BEGIN
  IF t = NIL THEN
    IF key MOD 3 = 0 THEN NEW(l); l.weight := key / 2; t := l ELSE NEW(t) END;
    t.key := key
  ELSIF key < t.key THEN Insert(t.left, key)
  ELSIF key > t.key THEN Insert(t.right, key)
  END
END Insert;

(* A complete tree of the given depth. *)
PROCEDURE Complete(depth: INTEGER): Tree;
  VAR t: Tree;
BEGIN
  NEW(t); t.key := depth;
  IF depth > 0 THEN t.left := Complete(depth - 1); t.right := Complete(depth - 1) END;
  RETURN t
END Complete;

PROCEDURE Count(t: Tree): INTEGER;
BEGIN
  IF t = NIL THEN RETURN 0 END;
  RETURN 1 + Count(t.left) + Count(t.right)
END Count;

(* The keys in order, folded into a checksum; weights of leaves too. *)
PROCEDURE Walk(t: Tree; VAR sum: INTEGER);
BEGIN
  IF t # NIL THEN
    Walk(t.left, sum);
    sum := (sum * 7 + t.key) MOD 1000003;
    IF t IS Leaf THEN sum := (sum + ENTIER(t(Leaf).weight * 2.0)) MOD 1000003 END;
    Walk(t.right, sum)
  END
END Walk;

BEGIN
  root := NIL; total := 0;
  FOR i := 0 TO 1999 DO
    Insert(root, i * 7919 MOD 2003);
    IF i MOD 100 = 0 THEN
      IF Count(Complete(7)) # 255 THEN Out.String("wrong tree"); Out.Ln END
    END
  END;
  Walk(root, total);
  Out.String("trees "); Out.Int(Count(root), 0); Out.Char(" "); Out.Int(total, 0); Out.Ln
END Trees.
