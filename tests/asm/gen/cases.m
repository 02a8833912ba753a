MODULE cases;
(* Case dispatch: a binary search over segments, range tests and jump
   tables with the default in their gaps. *)
VAR r*: INTEGER;
PROCEDURE Far*(x: INTEGER);  (* two segments: 1 and 1000 *)
BEGIN
  CASE x OF 1: r := 1 | 1000: r := 2 END
END Far;
PROCEDURE Table*(x: INTEGER);  (* 2 and 3 merge, then 5, then 1: one table 1..5 *)
BEGIN
  CASE x OF 1: r := 1 | 2: r := 2 | 3: r := 3 | 5: r := 5 ELSE r := 0 END
END Table;
PROCEDURE Range*(x: INTEGER);  (* one range over the whole search *)
BEGIN
  CASE x OF 0..9: r := 1 END
END Range;
PROCEDURE Merged*(x: INTEGER);  (* neighbours of one arm become 1..6 *)
BEGIN
  CASE x OF 1..3, 4..6: r := 1 | 100: r := 2 END
END Merged;
PROCEDURE Wide*(x: INTEGER);  (* dense, but a span above 255 is no table *)
BEGIN
  CASE x OF 0..149: r := 1 | 150..299: r := 2 END
END Wide;
END cases.
