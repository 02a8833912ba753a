MODULE Trees;
(* Binary search trees of integer keys with a text value: insertion,
   lookup, deletion, traversals through a callback, and the height. *)
CONST MaxName* = 12;
TYPE
  Name* = ARRAY MaxName OF CHAR;
  Node* = POINTER TO NodeDesc;
  NodeDesc = RECORD key-: INTEGER; val*: Name; left, right: Node END;
  Tree* = RECORD root: Node; size-: INTEGER END;
  Action* = PROCEDURE (key: INTEGER; VAR val: Name);
VAR created*: INTEGER;

PROCEDURE Init*(VAR t: Tree);
BEGIN t.root := NIL; t.size := 0
END Init;

PROCEDURE Put*(VAR t: Tree; key: INTEGER; val: ARRAY OF CHAR);
  VAR n: Node;
BEGIN
  IF t.root = NIL THEN
    NEW(n); n.key := key; COPY(val, n.val); t.root := n; INC(t.size); INC(created)
  ELSE
    n := t.root;
    LOOP
      IF key = n.key THEN COPY(val, n.val); EXIT
      ELSIF key < n.key THEN
        IF n.left = NIL THEN NEW(n.left); n := n.left; n.key := key; COPY(val, n.val); INC(t.size); INC(created); EXIT END;
        n := n.left
      ELSE
        IF n.right = NIL THEN NEW(n.right); n := n.right; n.key := key; COPY(val, n.val); INC(t.size); INC(created); EXIT END;
        n := n.right
      END
    END
  END
END Put;

PROCEDURE Find*(VAR t: Tree; key: INTEGER): Node;
  VAR n: Node;
BEGIN
  n := t.root;
  WHILE (n # NIL) & (n.key # key) DO
    IF key < n.key THEN n := n.left ELSE n := n.right END
  END;
  RETURN n
END Find;

PROCEDURE Delete*(VAR t: Tree; key: INTEGER): BOOLEAN;
  VAR found: BOOLEAN;

  PROCEDURE Del(VAR n: Node);
    VAR m: Node;
  BEGIN
    IF n = NIL THEN (* absent *)
    ELSIF key < n.key THEN Del(n.left)
    ELSIF key > n.key THEN Del(n.right)
    ELSE
      found := TRUE;
      IF n.left = NIL THEN n := n.right
      ELSIF n.right = NIL THEN n := n.left
      ELSE
        m := n.right; WHILE m.left # NIL DO m := m.left END;
        n.key := m.key; n.val := m.val; key := m.key; Del(n.right)
      END
    END
  END Del;

BEGIN
  found := FALSE; Del(t.root);
  IF found THEN DEC(t.size) END;
  RETURN found
END Delete;

PROCEDURE InOrder*(VAR t: Tree; act: Action);
  PROCEDURE Walk(n: Node);
  BEGIN
    IF n # NIL THEN Walk(n.left); act(n.key, n.val); Walk(n.right) END
  END Walk;
BEGIN Walk(t.root)
END InOrder;

PROCEDURE PreOrder*(VAR t: Tree; act: Action);
  PROCEDURE Walk(n: Node);
  BEGIN
    IF n # NIL THEN act(n.key, n.val); Walk(n.left); Walk(n.right) END
  END Walk;
BEGIN Walk(t.root)
END PreOrder;

PROCEDURE Height*(VAR t: Tree): INTEGER;
  PROCEDURE H(n: Node): INTEGER;
    VAR l, r: INTEGER;
  BEGIN
    IF n = NIL THEN RETURN 0 END;
    l := H(n.left); r := H(n.right);
    IF l > r THEN RETURN l + 1 ELSE RETURN r + 1 END
  END H;
BEGIN RETURN H(t.root)
END Height;

BEGIN created := 0
END Trees.
