MODULE costack;
(* Heap objects reached only from the locals of a suspended coroutine's
   stack survive collections forced by the main program's garbage. *)
(* expect: 500500 *)
(* expect: 500500 *)
(* expect: 500500 *)
IMPORT Coroutines, Out;
TYPE L = POINTER TO LD; LD = RECORD v: INTEGER; next: L; pad: ARRAY 30 OF INTEGER END;
VAR main, co: Coroutines.Coroutine; i, k: INTEGER; junk: L;
PROCEDURE Body;
  VAR head, p: L; i, s: INTEGER;
BEGIN
  head := NIL;
  FOR i := 1 TO 1000 DO NEW(p); p.v := i; p.pad[29] := -i; p.next := head; head := p END;
  p := NIL;
  LOOP
    Coroutines.Transfer(co, main);
    s := 0; p := head; WHILE p # NIL DO IF p.pad[29] = -p.v THEN s := s + p.v END; p := p.next END;
    Out.Int(s, 0); Out.Ln
  END
END Body;
BEGIN
  Coroutines.Init(Body, 16384, co);
  Coroutines.Transfer(main, co);
  FOR k := 1 TO 3 DO
    FOR i := 1 TO 200000 DO NEW(junk); junk.v := i; junk.pad[0] := i END;
    Coroutines.Transfer(main, co)
  END
END costack.
