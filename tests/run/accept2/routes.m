MODULE routes;
(* Shortest paths in a weighted directed graph read from standard input
   (node count, edge count, then "from to weight" triples): adjacency
   lists of heap records, Dijkstra's algorithm with a binary heap kept in
   an array, the path rebuilt backwards through predecessors and printed
   forwards by recursion, unreachable nodes, and a breadth-first count of
   the hops. *)
(* stdin: 8 13 *)
(* stdin: 0 1 4  0 2 1  2 1 2  1 3 1  2 3 5 *)
(* stdin: 3 4 3  4 5 1  5 3 1  3 5 7  4 0 9 *)
(* stdin: 6 7 1  7 6 1  5 4 2 *)
(* expect: 0:  0 0  0 *)
(* expect: 1:  3 1  0->2->1 *)
(* expect: 2:  1 1  0->2 *)
(* expect: 3:  4 2  0->2->1->3 *)
(* expect: 4:  7 3  0->2->1->3->4 *)
(* expect: 5:  8 3  0->2->1->3->4->5 *)
(* expect: 6: unreachable *)
(* expect: 7: unreachable *)
(* expect: 9  2 4->0->2 *)
IMPORT In, Out;
CONST Max = 64; Inf = MAX(INTEGER);
TYPE
  Edge = POINTER TO EdgeDesc;
  EdgeDesc = RECORD to, w: INTEGER; next: Edge END;
VAR
  adj: ARRAY Max OF Edge; dist, pred, hops, heap, where: ARRAY Max OF INTEGER;
  n, m, i, a, b, w, size: INTEGER; e: Edge;

PROCEDURE Swap(i, j: INTEGER);
  VAR t: INTEGER;
BEGIN
  t := heap[i]; heap[i] := heap[j]; heap[j] := t; where[heap[i]] := i; where[heap[j]] := j
END Swap;

PROCEDURE Up(i: INTEGER);
BEGIN
  WHILE (i > 0) & (dist[heap[(i - 1) DIV 2]] > dist[heap[i]]) DO Swap(i, (i - 1) DIV 2); i := (i - 1) DIV 2 END
END Up;

PROCEDURE Down(i: INTEGER);
  VAR c: INTEGER;
BEGIN
  LOOP
    c := 2 * i + 1; IF c >= size THEN EXIT END;
    IF (c + 1 < size) & (dist[heap[c + 1]] < dist[heap[c]]) THEN INC(c) END;
    IF dist[heap[i]] <= dist[heap[c]] THEN EXIT END;
    Swap(i, c); i := c
  END
END Down;

PROCEDURE Dijkstra(s: INTEGER);
  VAR u, v: INTEGER; e: Edge;
BEGIN
  FOR v := 0 TO n - 1 DO dist[v] := Inf; pred[v] := -1; where[v] := -1 END;
  dist[s] := 0; heap[0] := s; where[s] := 0; size := 1;
  WHILE size > 0 DO
    u := heap[0]; DEC(size); Swap(0, size); where[u] := -2; Down(0);
    e := adj[u];
    WHILE e # NIL DO
      v := e.to;
      IF (where[v] # -2) & (dist[u] + e.w < dist[v]) THEN
        dist[v] := dist[u] + e.w; pred[v] := u;
        IF where[v] = -1 THEN heap[size] := v; where[v] := size; INC(size) END;
        Up(where[v])
      END;
      e := e.next
    END
  END
END Dijkstra;

PROCEDURE Path(v: INTEGER);
BEGIN
  IF pred[v] >= 0 THEN Path(pred[v]); Out.String("->") END;
  Out.Int(v, 0)
END Path;

PROCEDURE Hops(s: INTEGER);
  VAR queue: ARRAY Max OF INTEGER; head, tail, u: INTEGER; e: Edge;
BEGIN
  FOR u := 0 TO n - 1 DO hops[u] := -1 END;
  hops[s] := 0; queue[0] := s; head := 0; tail := 1;
  WHILE head < tail DO
    u := queue[head]; INC(head); e := adj[u];
    WHILE e # NIL DO
      IF hops[e.to] < 0 THEN hops[e.to] := hops[u] + 1; queue[tail] := e.to; INC(tail) END;
      e := e.next
    END
  END
END Hops;

BEGIN
  In.Open; In.Int(n); In.Int(m);
  FOR i := 0 TO n - 1 DO adj[i] := NIL END;
  FOR i := 1 TO m DO
    In.Int(a); In.Int(b); In.Int(w);
    NEW(e); e.to := b; e.w := w; e.next := adj[a]; adj[a] := e
  END;
  IF ~In.Done THEN Out.String("bad input"); Out.Ln END;
  Dijkstra(0); Hops(0);
  FOR i := 0 TO n - 1 DO
    Out.Int(i, 0); Out.Char(":");
    IF dist[i] = Inf THEN Out.String(" unreachable")
    ELSE Out.Int(dist[i], 3); Out.Int(hops[i], 2); Out.String("  "); Path(i)
    END;
    Out.Ln
  END;
  Dijkstra(4); Out.Int(dist[0], 0); Out.Int(dist[3], 3); Out.Char(" "); Path(2); Out.Ln
END routes.
