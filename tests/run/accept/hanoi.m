MODULE hanoi;
(* Towers of Hanoi, recursive: the moves for three discs, then the number
   of moves for 1 to 16 discs counted by a procedure variable. *)
(* expect: disc 1 A->C *)
(* expect: disc 2 A->B *)
(* expect: disc 1 C->B *)
(* expect: disc 3 A->C *)
(* expect: disc 1 B->A *)
(* expect: disc 2 B->C *)
(* expect: disc 1 A->C *)
(* expect:  1      1 *)
(* expect:  6     63 *)
(* expect: 11   2047 *)
(* expect: 16  65535 *)
IMPORT Out;
TYPE Mover = PROCEDURE (disc: INTEGER; from, to: CHAR);
VAR moves, n: INTEGER;

PROCEDURE Show(disc: INTEGER; from, to: CHAR);
BEGIN Out.String("disc "); Out.Int(disc, 0); Out.Char(" "); Out.Char(from); Out.String("->"); Out.Char(to); Out.Ln
END Show;

PROCEDURE Count(disc: INTEGER; from, to: CHAR);
BEGIN INC(moves)
END Count;

PROCEDURE Move(n: INTEGER; from, via, to: CHAR; m: Mover);
BEGIN
  IF n > 0 THEN
    Move(n - 1, from, to, via, m);
    m(n, from, to);
    Move(n - 1, via, from, to, m)
  END
END Move;

BEGIN
  Move(3, "A", "B", "C", Show);
  FOR n := 1 TO 16 BY 5 DO
    moves := 0; Move(n, "A", "B", "C", Count);
    Out.Int(n, 2); Out.Int(moves, 7); Out.Ln
  END
END hanoi.
