MODULE Tasks;
(* Coroutines made by the hundred, each on a stack of its own from the
   heap; each builds a list held only by its own locals, hands control
   back, and checks the list when resumed.  Finished coroutines are
   dropped and their stacks collected. *)
IMPORT Out, Co := Coroutines;

TYPE
  Node = POINTER TO NodeDesc;
  NodeDesc = RECORD next: Node; key: INTEGER END;
  Task = POINTER TO TaskDesc;
  TaskDesc = RECORD co: Co.Coroutine; id, result: INTEGER END;

VAR main: Co.Coroutine; current: Task; i, sum: INTEGER;

PROCEDURE Body;
  VAR head, p: Node; k, s: INTEGER; self: Task;
BEGIN
  self := current;
  LOOP
    head := NIL;
    FOR k := 1 TO 50 DO NEW(p); p.key := self.id * k; p.next := head; head := p END;
    Co.Transfer(self.co, main);
    s := 0; p := head;
    WHILE p # NIL DO s := (s + p.key) MOD 1000003; p := p.next END;
    self.result := s;
    Co.Transfer(self.co, main)
  END
END Body;

BEGIN
  sum := 0;
  FOR i := 1 TO 120 DO
    NEW(current); current.id := i;
    Co.Init(Body, 4096, current.co);
    Co.Transfer(main, current.co);  (* builds its list *)
    Co.Transfer(main, current.co);  (* sums it *)
    sum := (sum + current.result) MOD 1000003
  END;
  Out.String("coroutines "); Out.Int(sum, 0); Out.Ln
END Tasks.
