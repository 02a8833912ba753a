MODULE queens;
(* N queens by backtracking over BOOLEAN arrays for columns and the two
   diagonals: the number of solutions for 1 to 9 and the first of 8. *)
(* expect: 1 queens: 1 *)
(* expect: 2 queens: 0 *)
(* expect: 3 queens: 0 *)
(* expect: 4 queens: 2 *)
(* expect: 5 queens: 10 *)
(* expect: 6 queens: 4 *)
(* expect: 7 queens: 40 *)
(* expect: Q....... *)
(* expect: ....Q... *)
(* expect: .......Q *)
(* expect: .....Q.. *)
(* expect: ..Q..... *)
(* expect: ......Q. *)
(* expect: .Q...... *)
(* expect: ...Q.... *)
(* expect: 8 queens: 92 *)
(* expect: 9 queens: 352 *)
IMPORT Out;
VAR
  col: ARRAY 10 OF BOOLEAN;
  up, down: ARRAY 20 OF BOOLEAN;
  pos: ARRAY 10 OF INTEGER;
  n, count: INTEGER; first: BOOLEAN;

PROCEDURE Print;
  VAR i, j: INTEGER;
BEGIN
  FOR i := 0 TO n - 1 DO
    FOR j := 0 TO n - 1 DO
      IF pos[i] = j THEN Out.Char("Q") ELSE Out.Char(".") END
    END;
    Out.Ln
  END
END Print;

PROCEDURE Try(row: INTEGER);
  VAR c: INTEGER;
BEGIN
  IF row = n THEN
    INC(count);
    IF first THEN Print; first := FALSE END
  ELSE
    FOR c := 0 TO n - 1 DO
      IF ~col[c] & ~up[row + c] & ~down[row - c + n - 1] THEN
        pos[row] := c; col[c] := TRUE; up[row + c] := TRUE; down[row - c + n - 1] := TRUE;
        Try(row + 1);
        col[c] := FALSE; up[row + c] := FALSE; down[row - c + n - 1] := FALSE
      END
    END
  END
END Try;

BEGIN
  FOR n := 1 TO 9 DO
    count := 0; first := n = 8;
    Try(0);
    Out.Int(n, 0); Out.String(" queens: "); Out.Int(count, 0); Out.Ln
  END
END queens.
