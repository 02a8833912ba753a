MODULE dynprog;
(* Dynamic programming and graphs: longest common subsequence with its
   reconstruction, 0/1 knapsack, edit distance, Dijkstra's shortest paths
   over an adjacency matrix, and the Sudoku solver's backtracking. *)
(* expect: lcs 6 GTABQY *)
(* expect: lcs 1 o *)
(* expect: knapsack 15 12 *)
(* expect: edit 3 3 2 *)
(* expect:   0 via 0 *)
(* expect:   7 via 0-1 *)
(* expect:   9 via 0-2 *)
(* expect:  20 via 0-2-3 *)
(* expect:  20 via 0-2-5-4 *)
(* expect:  11 via 0-2-5 *)
(* expect: 534678912 *)
(* expect: 672195348 *)
(* expect: 198342567 *)
(* expect: 859761423 *)
(* expect: 426853791 *)
(* expect: 713924856 *)
(* expect: 961537284 *)
(* expect: 287419635 *)
(* expect: 345286179 *)
IMPORT Out;
CONST Inf = MAX(INTEGER); V = 6;
VAR
  dist: ARRAY V OF INTEGER; w: ARRAY V, V OF INTEGER; prev: ARRAY V OF INTEGER;
  i, j: INTEGER; grid: ARRAY 9, 9 OF INTEGER; rows: ARRAY 9 OF ARRAY 10 OF CHAR;

PROCEDURE Lcs(a, b: ARRAY OF CHAR);
  VAR t: ARRAY 32, 32 OF INTEGER; i, j, n, m, k: INTEGER; res: ARRAY 32 OF CHAR;
BEGIN
  n := 0; WHILE a[n] # 0X DO INC(n) END; m := 0; WHILE b[m] # 0X DO INC(m) END;
  FOR i := 0 TO n DO t[i, 0] := 0 END; FOR j := 0 TO m DO t[0, j] := 0 END;
  FOR i := 1 TO n DO
    FOR j := 1 TO m DO
      IF a[i - 1] = b[j - 1] THEN t[i, j] := t[i - 1, j - 1] + 1
      ELSIF t[i - 1, j] >= t[i, j - 1] THEN t[i, j] := t[i - 1, j]
      ELSE t[i, j] := t[i, j - 1]
      END
    END
  END;
  k := t[n, m]; res[k] := 0X; i := n; j := m;
  WHILE k > 0 DO
    IF a[i - 1] = b[j - 1] THEN DEC(k); res[k] := a[i - 1]; DEC(i); DEC(j)
    ELSIF t[i - 1, j] >= t[i, j - 1] THEN DEC(i)
    ELSE DEC(j)
    END
  END;
  Out.String("lcs "); Out.Int(t[n, m], 0); Out.Char(" "); Out.String(res); Out.Ln
END Lcs;

PROCEDURE Knapsack(VAR wt, val: ARRAY OF INTEGER; cap: INTEGER): INTEGER;
  VAR best: ARRAY 101 OF INTEGER; i, c: INTEGER;
BEGIN
  FOR c := 0 TO cap DO best[c] := 0 END;
  FOR i := 0 TO LEN(wt) - 1 DO
    FOR c := cap TO wt[i] BY -1 DO
      IF best[c - wt[i]] + val[i] > best[c] THEN best[c] := best[c - wt[i]] + val[i] END
    END
  END;
  RETURN best[cap]
END Knapsack;

PROCEDURE Edit(a, b: ARRAY OF CHAR): INTEGER;
  VAR d: ARRAY 20, 20 OF INTEGER; i, j, n, m, c: INTEGER;
  PROCEDURE Min3(x, y, z: INTEGER): INTEGER;
  BEGIN IF y < x THEN x := y END; IF z < x THEN x := z END; RETURN x
  END Min3;
BEGIN
  n := 0; WHILE a[n] # 0X DO INC(n) END; m := 0; WHILE b[m] # 0X DO INC(m) END;
  FOR i := 0 TO n DO d[i, 0] := i END; FOR j := 0 TO m DO d[0, j] := j END;
  FOR i := 1 TO n DO FOR j := 1 TO m DO
    IF a[i - 1] = b[j - 1] THEN c := 0 ELSE c := 1 END;
    d[i, j] := Min3(d[i - 1, j] + 1, d[i, j - 1] + 1, d[i - 1, j - 1] + c)
  END END;
  RETURN d[n, m]
END Edit;

PROCEDURE Dijkstra(src: INTEGER);
  VAR done: ARRAY V OF BOOLEAN; i, k, u: INTEGER;
BEGIN
  FOR i := 0 TO V - 1 DO dist[i] := Inf; done[i] := FALSE; prev[i] := -1 END;
  dist[src] := 0;
  FOR k := 1 TO V DO
    u := -1;
    FOR i := 0 TO V - 1 DO IF ~done[i] & ((u < 0) OR (dist[i] < dist[u])) THEN u := i END END;
    IF dist[u] = Inf THEN RETURN END;
    done[u] := TRUE;
    FOR i := 0 TO V - 1 DO
      IF (w[u, i] > 0) & (dist[u] + w[u, i] < dist[i]) THEN dist[i] := dist[u] + w[u, i]; prev[i] := u END
    END
  END
END Dijkstra;

PROCEDURE Path(v: INTEGER);
BEGIN IF prev[v] >= 0 THEN Path(prev[v]); Out.Char("-") END; Out.Int(v, 0)
END Path;

PROCEDURE Edge(a, b, d: INTEGER); BEGIN w[a, b] := d; w[b, a] := d END Edge;

PROCEDURE Ok(r, c, v: INTEGER): BOOLEAN;
  VAR i, br, bc: INTEGER;
BEGIN
  FOR i := 0 TO 8 DO IF (grid[r, i] = v) OR (grid[i, c] = v) THEN RETURN FALSE END END;
  br := r - r MOD 3; bc := c - c MOD 3;
  FOR i := 0 TO 8 DO IF grid[br + i DIV 3, bc + i MOD 3] = v THEN RETURN FALSE END END;
  RETURN TRUE
END Ok;

PROCEDURE Solve(pos: INTEGER): BOOLEAN;
  VAR r, c, v: INTEGER;
BEGIN
  IF pos = 81 THEN RETURN TRUE END;
  r := pos DIV 9; c := pos MOD 9;
  IF grid[r, c] # 0 THEN RETURN Solve(pos + 1) END;
  FOR v := 1 TO 9 DO
    IF Ok(r, c, v) THEN grid[r, c] := v; IF Solve(pos + 1) THEN RETURN TRUE END END
  END;
  grid[r, c] := 0;
  RETURN FALSE
END Solve;

PROCEDURE Items;
  VAR wt, val: ARRAY 5 OF INTEGER;
BEGIN
  wt[0] := 12; val[0] := 4; wt[1] := 2; val[1] := 2; wt[2] := 1; val[2] := 1; wt[3] := 1; val[3] := 2; wt[4] := 4; val[4] := 10;
  Out.String("knapsack "); Out.Int(Knapsack(wt, val, 15), 0); Out.Int(Knapsack(wt, val, 5), 3); Out.Ln
END Items;

BEGIN
  Lcs("AGGTABQXY", "GXTXAYBQY"); Lcs("oberon", "modula");
  Items;
  Out.String("edit "); Out.Int(Edit("kitten", "sitting"), 0); Out.Int(Edit("", "abc"), 2); Out.Int(Edit("flaw", "lawn"), 2); Out.Ln;
  Edge(0, 1, 7); Edge(0, 2, 9); Edge(0, 5, 14); Edge(1, 2, 10); Edge(1, 3, 15); Edge(2, 3, 11); Edge(2, 5, 2); Edge(3, 4, 6);
  Edge(4, 5, 9);
  Dijkstra(0);
  FOR i := 0 TO V - 1 DO Out.Int(dist[i], 3); Out.String(" via "); Path(i); Out.Ln END;
  rows[0] := "530070000"; rows[1] := "600195000"; rows[2] := "098000060";
  rows[3] := "800060003"; rows[4] := "400803001"; rows[5] := "700020006";
  rows[6] := "060000280"; rows[7] := "000419005"; rows[8] := "000080079";
  FOR i := 0 TO 8 DO FOR j := 0 TO 8 DO grid[i, j] := ORD(rows[i][j]) - ORD("0") END END;
  IF Solve(0) THEN
    FOR i := 0 TO 8 DO FOR j := 0 TO 8 DO Out.Int(grid[i, j], 0) END; Out.Ln END
  END
END dynprog.
