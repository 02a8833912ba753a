MODULE CoRoots;
(* Heap objects reached only from a suspended stack survive the garbage of
   another coroutine: the locals of the main program's procedure while a
   coroutine allocates, and the locals of a coroutine whose 1 MB stack lies
   far beyond the start of its block, its record held only by a heap
   object. *)
(* expect: main 500500 *)
(* expect: deep 500500 *)
(* expect: main 500500 *)
(* expect: deep 500500 *)
IMPORT Coroutines, Out;
TYPE
  L = POINTER TO LD; LD = RECORD v: INTEGER; next: L; pad: ARRAY 30 OF INTEGER END;
  Task = POINTER TO TaskDesc; TaskDesc = RECORD co: Coroutines.Coroutine END;
VAR main, garbage: Coroutines.Coroutine; deep: Task;

PROCEDURE Build(): L;
  VAR head, p: L; i: INTEGER;
BEGIN
  head := NIL;
  FOR i := 1 TO 1000 DO NEW(p); p.v := i; p.pad[29] := -i; p.next := head; head := p END;
  RETURN head
END Build;

(* The values of the intact cells of a list. *)
PROCEDURE Sum(p: L): INTEGER;
  VAR s: INTEGER;
BEGIN
  s := 0;
  WHILE p # NIL DO IF p.pad[29] = -p.v THEN s := s + p.v END; p := p.next END;
  RETURN s
END Sum;

PROCEDURE Garbage;
  VAR junk: L; i: INTEGER;
BEGIN
  LOOP
    FOR i := 1 TO 200000 DO NEW(junk); junk.v := i; junk.pad[29] := i END;
    junk := NIL;
    Coroutines.Transfer(garbage, main)
  END
END Garbage;

PROCEDURE Deep;
  VAR head: L;
BEGIN
  head := Build();
  LOOP
    Coroutines.Transfer(deep.co, main);
    Out.String("deep "); Out.Int(Sum(head), 0); Out.Ln
  END
END Deep;

PROCEDURE Hold;
  VAR head: L; k: INTEGER;
BEGIN
  head := Build();
  FOR k := 1 TO 2 DO
    Coroutines.Transfer(main, garbage);
    Out.String("main "); Out.Int(Sum(head), 0); Out.Ln;
    Coroutines.Transfer(main, deep.co)
  END
END Hold;

BEGIN
  Coroutines.Init(Garbage, 16384, garbage);
  NEW(deep); Coroutines.Init(Deep, 1048576, deep.co);
  Coroutines.Transfer(main, deep.co);
  Hold
END CoRoots.
