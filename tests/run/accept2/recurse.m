MODULE recurse;
(* Deep and branching recursion: a linear recursion 25000 calls deep with
   a local array in every frame, mutual recursion through a forward
   declaration, Ackermann's function, the Tower of Hanoi move count checked
   against 2^n - 1, and a recursive flood fill over a grid. *)
(* expect: 74997 *)
(* expect: parity ok *)
(* expect: 9  61 509 *)
(* expect: A>B A>C B>C 1048575 = 2^20 - 1 *)
(* expect: 358   0 358 *)
(* expect: #+++++++++++++++++++#++++++++++++++++++# *)
(* expect: #+++++++++++++++++++#+++++############## *)
(* expect: #+++++++++++++++++++#++++++++++++++++++# *)
(* expect: #++++++++++++++++++++++++++++++++++++++# *)
(* expect: #+++++++++++++++++++#++++++++++++++++++# *)
IMPORT Out;
CONST W = 40; H = 12;
VAR
  grid: ARRAY H, W OF CHAR; moves, r, c: INTEGER;
  row: ARRAY W + 1 OF CHAR;

PROCEDURE Deep(n: INTEGER): INTEGER;
  VAR pad: ARRAY 4 OF INTEGER;
BEGIN
  pad[n MOD 4] := n;
  IF n = 0 THEN RETURN 0 ELSE RETURN Deep(n - 1) + pad[n MOD 4] MOD 7 END
END Deep;

PROCEDURE^ IsOdd(n: INTEGER): BOOLEAN;

PROCEDURE IsEven(n: INTEGER): BOOLEAN;
BEGIN
  IF n = 0 THEN RETURN TRUE ELSE RETURN IsOdd(n - 1) END
END IsEven;

PROCEDURE IsOdd(n: INTEGER): BOOLEAN;
BEGIN
  IF n = 0 THEN RETURN FALSE ELSE RETURN IsEven(n - 1) END
END IsOdd;

PROCEDURE Ack(m, n: INTEGER): INTEGER;
BEGIN
  IF m = 0 THEN RETURN n + 1
  ELSIF n = 0 THEN RETURN Ack(m - 1, 1)
  ELSE RETURN Ack(m - 1, Ack(m, n - 1))
  END
END Ack;

PROCEDURE Hanoi(n: INTEGER; from, to, via: CHAR);
BEGIN
  IF n > 0 THEN
    Hanoi(n - 1, from, via, to);
    INC(moves);
    IF moves <= 3 THEN Out.Char(from); Out.Char(">"); Out.Char(to); Out.Char(" ") END;
    Hanoi(n - 1, via, to, from)
  END
END Hanoi;

PROCEDURE Fill(r, c: INTEGER; old, new: CHAR): INTEGER;
BEGIN
  IF (r < 0) OR (r >= H) OR (c < 0) OR (c >= W) OR (grid[r, c] # old) THEN RETURN 0 END;
  grid[r, c] := new;
  RETURN 1 + Fill(r + 1, c, old, new) + Fill(r - 1, c, old, new)
    + Fill(r, c + 1, old, new) + Fill(r, c - 1, old, new)
END Fill;

BEGIN
  Out.Int(Deep(25000), 0); Out.Ln;
  IF IsEven(50000) & IsOdd(33333) & ~IsOdd(10) THEN Out.String("parity ok") END; Out.Ln;
  Out.Int(Ack(2, 3), 0); Out.Int(Ack(3, 3), 4); Out.Int(Ack(3, 6), 4); Out.Ln;
  moves := 0; Hanoi(20, "A", "C", "B"); Out.Int(moves, 0);
  IF moves = ASH(1, 20) - 1 THEN Out.String(" = 2^20 - 1") END; Out.Ln;
  FOR r := 0 TO H - 1 DO
    FOR c := 0 TO W - 1 DO
      IF (r = 0) OR (r = H - 1) OR (c = 0) OR (c = W - 1) OR (c = 20) & (r # 6) OR (r = 4) & (c > 25) THEN
        grid[r, c] := "#"
      ELSE grid[r, c] := "."
      END
    END
  END;
  Out.Int(Fill(1, 1, ".", "o"), 0); Out.Int(Fill(2, 30, ".", "x"), 4); Out.Int(Fill(6, 20, "o", "+"), 4); Out.Ln;
  FOR r := 3 TO 7 DO
    FOR c := 0 TO W - 1 DO row[c] := grid[r, c] END; row[W] := 0X;
    Out.String(row); Out.Ln
  END
END recurse.
