MODULE uplevel;
(* Procedures nested two levels deep that use every kind of parameter of
   their outer procedure: an open-array value parameter (a copy the outer
   procedure has changed), a VAR open array that aliases the same caller
   array, a record value parameter (a copy) and a VAR record, and a
   string, with LEN of the outer open arrays; and a WITH in a nested
   procedure on its outer procedure's VAR record parameter. *)
(* expect: 111221 99 1000 *)
(* expect:   0 10 20 30 40  6 99 changed *)
(* expect: 42 *)
(* expect: -1 *)
IMPORT Out;
TYPE R = RECORD a: ARRAY 3 OF INTEGER; name: ARRAY 8 OF CHAR END;
  PD = RECORD (R) extra: INTEGER END; P = POINTER TO PD;
VAR r: R; q: ARRAY 5 OF INTEGER; i: INTEGER; s: ARRAY 10 OF CHAR;

PROCEDURE Outer(v: ARRAY OF INTEGER; VAR w: ARRAY OF INTEGER; rec: R; VAR vr: R; str: ARRAY OF CHAR);
  VAR local: INTEGER;
  PROCEDURE Mid;
    PROCEDURE Inner(): INTEGER;
      VAR i, s: INTEGER;
    BEGIN
      s := 0;
      FOR i := 0 TO LEN(v) - 1 DO s := s + v[i] END;
      FOR i := 0 TO LEN(w) - 1 DO w[i] := w[i] * 10; s := s + w[i] END;
      rec.a[1] := 99; s := s + rec.a[0] + rec.a[1] + LEN(str) * 1000;
      vr.name := "changed"; vr.a[2] := rec.a[1];
      IF str = "hello" THEN INC(s, 100000) END;
      RETURN s + local
    END Inner;
  BEGIN
    local := Inner()
  END Mid;
BEGIN
  local := 7; v[0] := 1000; Mid; Out.Int(local, 0); Out.Int(rec.a[1], 3); Out.Int(v[0], 5); Out.Ln
END Outer;

PROCEDURE Guard(VAR x: R);
  PROCEDURE Look(): INTEGER;
  BEGIN
    WITH x: PD DO RETURN x.extra ELSE RETURN -1 END
  END Look;
BEGIN Out.Int(Look(), 0); Out.Ln
END Guard;

VAR p: P;
BEGIN
  FOR i := 0 TO 4 DO q[i] := i END;
  r.a[0] := 5; r.a[1] := 6; r.a[2] := 7; r.name := "orig";
  s := "hello";
  Outer(q, q, r, r, s);
  FOR i := 0 TO 4 DO Out.Int(q[i], 3) END; Out.Int(r.a[1], 3); Out.Int(r.a[2], 3); Out.Char(" "); Out.String(r.name); Out.Ln;
  NEW(p); p.extra := 42; Guard(p^); Guard(r)
END uplevel.
