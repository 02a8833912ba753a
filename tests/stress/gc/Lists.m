MODULE Lists;
(* Lists built and dropped in rounds: a long-lived list, held by a global,
   that grows while short-lived ones become garbage; every node is checked
   when the list is summed. *)
IMPORT Out;

TYPE
  Node = POINTER TO NodeDesc;
  NodeDesc = RECORD next: Node; key, check: INTEGER END;

VAR keep: Node; round, sum: INTEGER;

PROCEDURE Make(n, seed: INTEGER): Node;
  VAR head, p: Node; i: INTEGER;
BEGIN
  head := NIL;
  FOR i := 1 TO n DO
    NEW(p); p.key := seed * 31 + i; p.check := -p.key; p.next := head; head := p
  END;
  RETURN head
END Make;

PROCEDURE Sum(p: Node): INTEGER;
  VAR s: INTEGER;
BEGIN
  s := 0;
  WHILE p # NIL DO
    IF p.check # -p.key THEN Out.String("damaged node"); Out.Ln END;
    s := (s + p.key) MOD 1000003; p := p.next
  END;
  RETURN s
END Sum;

PROCEDURE Reverse(p: Node): Node;
  VAR r, q: Node;
BEGIN
  r := NIL;
  WHILE p # NIL DO q := p.next; p.next := r; r := p; p := q END;
  RETURN r
END Reverse;

BEGIN
  keep := NIL; sum := 0;
  FOR round := 1 TO 40 DO
    sum := (sum + Sum(Make(200, round))) MOD 1000003;
    keep := Reverse(keep);
    keep := Make(20, round + 100);
    sum := (sum + Sum(keep)) MOD 1000003
  END;
  Out.String("lists "); Out.Int(sum, 0); Out.Ln
END Lists.
