MODULE gcstress;
(* The heap under pressure: many short-lived trees built and checked
   while one long-lived tree and a ring of records reached only through
   heap arrays must survive every collection intact. *)
(* expect:  4   126976  4000 *)
(* expect:  6   130048  6000 *)
(* expect:  8   130816  8000 *)
(* expect: 10   131008 10000 *)
(* expect: 12   131056 12000 *)
(* expect: 14   131068 14000 *)
(* expect: 32767   98301 *)
(* expect: 100  4950 *)
IMPORT Out;
TYPE
  Tree = POINTER TO TreeDesc;
  TreeDesc = RECORD l, r: Tree; v: INTEGER END;
  Ring = POINTER TO RingDesc;
  RingDesc = RECORD next: Ring; id: INTEGER; pad: ARRAY 20 OF INTEGER END;
  Refs = POINTER TO ARRAY OF Ring;
VAR long: Tree; d, i, n, sum: INTEGER; refs: Refs; p: Ring; text: POINTER TO ARRAY OF CHAR;

PROCEDURE Make(d, v: INTEGER): Tree;
  VAR t: Tree;
BEGIN
  NEW(t); t.v := v;
  IF d > 0 THEN t.l := Make(d - 1, 2 * v); t.r := Make(d - 1, 2 * v + 1) END;
  RETURN t
END Make;

PROCEDURE Check(t: Tree): INTEGER;
BEGIN
  IF t.l = NIL THEN RETURN 1 ELSE RETURN 1 + Check(t.l) + Check(t.r) END
END Check;

PROCEDURE Sum(t: Tree): INTEGER;
BEGIN
  IF t = NIL THEN RETURN 0 ELSE RETURN t.v MOD 7 + Sum(t.l) + Sum(t.r) END
END Sum;

BEGIN
  long := Make(14, 1);
  NEW(refs, 100);
  FOR i := 0 TO 99 DO NEW(refs[i]); refs[i].id := i END;
  FOR i := 0 TO 99 DO refs[i].next := refs[(i + 37) MOD 100]; refs[i].pad[19] := i * i END;
  p := refs[0]; FOR i := 0 TO 99 DO refs[i] := NIL END; refs[50] := p;
  FOR d := 4 TO 14 BY 2 DO
    n := 0; sum := 0;
    FOR i := 1 TO ASH(1, 16 - d) DO INC(n, Check(Make(d, i))) END;
    NEW(text, 1000 * d);
    Out.Int(d, 2); Out.Int(n, 9); Out.Int(LEN(text^), 6); Out.Ln
  END;
  Out.Int(Check(long), 0); Out.Int(Sum(long), 8); Out.Ln;
  p := refs[50]; sum := 0; n := 0;
  REPEAT INC(sum, p.id); IF p.pad[19] # p.id * p.id THEN Out.String("corrupt") END; p := p.next; INC(n) UNTIL p = refs[50];
  Out.Int(n, 0); Out.Int(sum, 6); Out.Ln
END gcstress.
