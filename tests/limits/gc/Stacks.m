MODULE Stacks;
(* Coroutine stacks from the heap: generators made and dropped, each
   allocating list cells on its own stack's behalf. *)
IMPORT Coroutines, Out;
TYPE L = POINTER TO N; N = RECORD v: INTEGER; next: L END;
VAR main, co: Coroutines.Coroutine; value, total, g, i: INTEGER; list: L;
PROCEDURE Gen;
  VAR k: INTEGER; e: L;
BEGIN
  k := 0;
  LOOP NEW(e); e.v := k; e.next := list; list := e; value := k; INC(k); Coroutines.Transfer(co, main) END
END Gen;
BEGIN
  total := 0;
  FOR g := 1 TO 40 DO
    list := NIL;
    Coroutines.Init(Gen, 16384, co);
    FOR i := 1 TO 25 DO Coroutines.Transfer(main, co); total := total + value END;
    WHILE list # NIL DO total := total + list.v; list := list.next END
  END;
  Out.Int(total, 0); Out.Ln
END Stacks.
