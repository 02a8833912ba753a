(* args: -b *)
MODULE caserange;
(* A single range is tested at both ends; adjacent ranges of one arm are
   one range; without checks a missing label just goes on. *)
VAR r: INTEGER;

PROCEDURE P*(x: INTEGER);
BEGIN
  CASE x OF 0..9: r := 1 END
END P;

PROCEDURE Q*(x: INTEGER);
BEGIN
  CASE x OF 1..3, 4..6: r := 2 END
END Q;

END caserange.
