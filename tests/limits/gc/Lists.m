MODULE Lists;
(* Many short-lived lists, one long-lived one; sums checked as they go. *)
IMPORT Out;
TYPE L = POINTER TO N; N = RECORD v: INTEGER; next: L END;
VAR keep, t: L; i, j, s: INTEGER;
PROCEDURE Make(n: INTEGER): L;
  VAR h, e: L; k: INTEGER;
BEGIN h := NIL; FOR k := 1 TO n DO NEW(e); e.v := k; e.next := h; h := e END; RETURN h
END Make;
PROCEDURE Sum(l: L): INTEGER;
  VAR s: INTEGER;
BEGIN s := 0; WHILE l # NIL DO s := s + l.v; l := l.next END; RETURN s
END Sum;
BEGIN
  keep := Make(1000); s := 0;
  FOR i := 1 TO 300 DO t := Make(i MOD 50 + 1); s := s + Sum(t) END;
  FOR j := 1 TO 3 DO Out.Int(Sum(keep), 0); Out.Char(" ") END; Out.Int(s, 0); Out.Ln
END Lists.
