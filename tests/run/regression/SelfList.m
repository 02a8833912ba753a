MODULE SelfList;
(* A pointer type declared with its record in place may name itself in
   the record: the name denotes the pointer while the record is checked,
   so a list or tree node can be declared in one line. *)
IMPORT Out;
(* expect:  3 2 1 | 4 *)
TYPE
  List = POINTER TO RECORD key: INTEGER; next: List END;
  Tree = POINTER TO RECORD left, right: Tree; kids: ARRAY 2 OF Tree END;
VAR l, p: List; t: Tree; i: INTEGER;
BEGIN
  l := NIL;
  FOR i := 1 TO 3 DO NEW(p); p.key := i; p.next := l; l := p END;
  WHILE l # NIL DO Out.Int(l.key, 2); l := l.next END;
  NEW(t); NEW(t.left); t.kids[1] := t.left;
  Out.String(" |"); Out.Int(SIZE(Tree), 2); Out.Ln
END SelfList.
