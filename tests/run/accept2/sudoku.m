MODULE sudoku;
(* A sudoku solver: the candidates of every row, column and box kept as
   SETs, the empty cell with the fewest candidates chosen first, and
   recursive backtracking that undoes its INCL and EXCL on the way back;
   the puzzle comes from standard input as 81 digits (0 for empty), with
   the count of search steps and a check of the solution. *)
(* stdin: 530070000 600195000 098000060 800060003 400803001 *)
(* stdin: 700020006 060000280 000419005 000080079 *)
(* expect: 534 678 912  *)
(* expect: 672 195 348  *)
(* expect: 198 342 567  *)
(* expect: 859 761 423  *)
(* expect: 426 853 791  *)
(* expect: 713 924 856  *)
(* expect: 961 537 284  *)
(* expect: 287 419 635  *)
(* expect: 345 286 179  *)
(* expect: valid  52 *)
IMPORT In, Out;
VAR
  grid: ARRAY 9, 9 OF INTEGER; rows, cols, boxes: ARRAY 9 OF SET;
  steps, r, c, v: INTEGER; ch: CHAR; ok: BOOLEAN;

PROCEDURE Box(r, c: INTEGER): INTEGER;
BEGIN RETURN r DIV 3 * 3 + c DIV 3
END Box;

PROCEDURE Place(r, c, v: INTEGER; on: BOOLEAN);
BEGIN
  IF on THEN grid[r, c] := v; INCL(rows[r], v); INCL(cols[c], v); INCL(boxes[Box(r, c)], v)
  ELSE grid[r, c] := 0; EXCL(rows[r], v); EXCL(cols[c], v); EXCL(boxes[Box(r, c)], v)
  END
END Place;

PROCEDURE Solve(): BOOLEAN;
  VAR r, c, br, bc, v, n, best: INTEGER; free, bestFree: SET;
BEGIN
  INC(steps); best := 10; br := -1; bc := -1; bestFree := {};
  FOR r := 0 TO 8 DO
    FOR c := 0 TO 8 DO
      IF grid[r, c] = 0 THEN
        free := {1..9} - rows[r] - cols[c] - boxes[Box(r, c)];
        n := 0; FOR v := 1 TO 9 DO IF v IN free THEN INC(n) END END;
        IF n < best THEN best := n; br := r; bc := c; bestFree := free END
      END
    END
  END;
  IF br < 0 THEN RETURN TRUE END;
  FOR v := 1 TO 9 DO
    IF v IN bestFree THEN
      Place(br, bc, v, TRUE);
      IF Solve() THEN RETURN TRUE END;
      Place(br, bc, v, FALSE)
    END
  END;
  RETURN FALSE
END Solve;

BEGIN
  FOR r := 0 TO 8 DO rows[r] := {}; cols[r] := {}; boxes[r] := {} END;
  In.Open; r := 0; c := 0;
  WHILE r < 9 DO
    In.Char(ch);
    IF ~In.Done THEN Out.String("short input"); Out.Ln; HALT(1) END;
    IF (ch >= "0") & (ch <= "9") THEN
      v := ORD(ch) - ORD("0"); grid[r, c] := 0; IF v > 0 THEN Place(r, c, v, TRUE) END;
      INC(c); IF c = 9 THEN c := 0; INC(r) END
    END
  END;
  steps := 0;
  IF Solve() THEN
    FOR r := 0 TO 8 DO
      FOR c := 0 TO 8 DO Out.Int(grid[r, c], 0); IF c MOD 3 = 2 THEN Out.Char(" ") END END; Out.Ln
    END;
    ok := TRUE;
    FOR r := 0 TO 8 DO IF (rows[r] # {1..9}) OR (cols[r] # {1..9}) OR (boxes[r] # {1..9}) THEN ok := FALSE END END;
    IF ok THEN Out.String("valid") END; Out.Int(steps, 4); Out.Ln
  ELSE Out.String("no solution"); Out.Ln
  END
END sudoku.
