MODULE Lists;
(* Singly linked lists of extensible elements: a list keeps its length
   and its last element; elements are compared by a method the client
   overrides, and visited through a procedure variable. *)
TYPE
  Elem* = POINTER TO ElemDesc;
  ElemDesc* = RECORD next-: Elem END;
  List* = POINTER TO ListDesc;
  ListDesc* = RECORD first-, last: Elem; len-: INTEGER END;
  Visitor* = PROCEDURE (e: Elem);
  Pred* = PROCEDURE (e: Elem): BOOLEAN;

PROCEDURE (e: Elem) Less*(other: Elem): BOOLEAN;
BEGIN RETURN FALSE
END Less;

PROCEDURE New*(): List;
  VAR l: List;
BEGIN NEW(l); l.first := NIL; l.last := NIL; l.len := 0; RETURN l
END New;

PROCEDURE (l: List) Append*(e: Elem);
BEGIN
  e.next := NIL;
  IF l.first = NIL THEN l.first := e ELSE l.last.next := e END;
  l.last := e; INC(l.len)
END Append;

PROCEDURE (l: List) Push*(e: Elem);
BEGIN
  e.next := l.first; l.first := e;
  IF l.last = NIL THEN l.last := e END;
  INC(l.len)
END Push;

(* Insert keeps an ordered list ordered (stable: after equal elements). *)
PROCEDURE (l: List) Insert*(e: Elem);
  VAR p: Elem;
BEGIN
  IF (l.first = NIL) OR e.Less(l.first) THEN l.Push(e)
  ELSE
    p := l.first;
    WHILE (p.next # NIL) & ~e.Less(p.next) DO p := p.next END;
    e.next := p.next; p.next := e; INC(l.len);
    IF e.next = NIL THEN l.last := e END
  END
END Insert;

PROCEDURE (l: List) Remove*(keep: Pred): INTEGER;
  VAR p, prev: Elem; n: INTEGER;
BEGIN
  n := 0; prev := NIL; p := l.first; l.last := NIL;
  WHILE p # NIL DO
    IF keep(p) THEN prev := p; l.last := p
    ELSE
      IF prev = NIL THEN l.first := p.next ELSE prev.next := p.next END;
      INC(n); DEC(l.len)
    END;
    p := p.next
  END;
  RETURN n
END Remove;

PROCEDURE (l: List) Reverse*;
  VAR p, q, r: Elem;
BEGIN
  p := l.first; q := NIL; l.last := p;
  WHILE p # NIL DO r := p.next; p.next := q; q := p; p := r END;
  l.first := q
END Reverse;

PROCEDURE (l: List) ForEach*(v: Visitor);
  VAR p: Elem;
BEGIN
  p := l.first;
  WHILE p # NIL DO v(p); p := p.next END
END ForEach;

PROCEDURE (l: List) Last*(): Elem;
BEGIN RETURN l.last
END Last;

END Lists.
