MODULE Lists;
(* A linked structure: a list of numbers built on the heap, kept sorted as
   each number is inserted, reversed in place, and searched.  The collector
   reclaims the nodes; nothing is freed by hand. *)

IMPORT Out;

TYPE
  List = POINTER TO Node;
  Node = RECORD
    value: INTEGER;
    next: List
  END;

VAR
  list: List;
  i: INTEGER;

(* Inserts v before the first larger value, so the list stays sorted. *)
PROCEDURE Insert(VAR l: List; v: INTEGER);
  VAR n: List;
BEGIN
  IF (l = NIL) OR (v < l.value) THEN
    NEW(n); n.value := v; n.next := l; l := n
  ELSE
    Insert(l.next, v)
  END
END Insert;

(* Turns the list around by relinking its nodes. *)
PROCEDURE Reverse(l: List): List;
  VAR done, next: List;
BEGIN
  done := NIL;
  WHILE l # NIL DO next := l.next; l.next := done; done := l; l := next END;
  RETURN done
END Reverse;

PROCEDURE Find(l: List; v: INTEGER): INTEGER;
  VAR pos: INTEGER;
BEGIN
  pos := 0;
  WHILE (l # NIL) & (l.value # v) DO l := l.next; INC(pos) END;
  IF l = NIL THEN pos := -1 END;
  RETURN pos
END Find;

PROCEDURE Print(l: List);
BEGIN
  WHILE l # NIL DO Out.Int(l.value, 4); l := l.next END;
  Out.Ln
END Print;

BEGIN
  list := NIL;
  (* 7 * i MOD 20 runs through the numbers 0 to 19 in a scrambled order *)
  FOR i := 0 TO 19 DO Insert(list, 7 * i MOD 20) END;
  Print(list);
  list := Reverse(list);
  Print(list);
  Out.String("13 is at position"); Out.Int(Find(list, 13), 3);
  Out.String(", 42 at"); Out.Int(Find(list, 42), 3); Out.Ln
END Lists.
