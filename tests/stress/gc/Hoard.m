MODULE Hoard;
(* Keeps every object it makes: 8 MB of 1 KB records held by one list,
   which a heap lowered below that cannot hold: the program must then end
   in "out of memory", never in a crash or a wrong sum. *)
IMPORT Out;

TYPE
  Block = POINTER TO BlockDesc;
  BlockDesc = RECORD next: Block; fill: ARRAY 255 OF INTEGER END;

VAR list, b: Block; i, sum: INTEGER;

BEGIN
  list := NIL;
  FOR i := 1 TO 8000 DO
    NEW(b); b.fill[0] := i; b.fill[254] := -i; b.next := list; list := b
  END;
  sum := 0; b := list;
  WHILE b # NIL DO sum := (sum + b.fill[0] - b.fill[254]) MOD 1000003; b := b.next END;
  Out.String("hoard "); Out.Int(sum, 0); Out.Ln
END Hoard.
