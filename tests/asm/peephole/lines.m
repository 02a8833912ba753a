(* args: -pl *)
MODULE lines;
(* With -pl the LINE lines join the source comments; a store and a reload
   of the same variable across a line still become a duplicate, and a
   line that only jumps is dropped. *)
VAR g*: INTEGER;

PROCEDURE P*(n: INTEGER);
VAR x: INTEGER;
BEGIN
  x := n;
  g := x;
  WHILE x > 0 DO
    DEC(x)
  END;
  LOOP
    IF g > 10 THEN
      EXIT
    END;
    INC(g)
  END
END P;

END lines.
