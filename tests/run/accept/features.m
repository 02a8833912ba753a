MODULE features;
(* Language features a real program leans on: an import alias, read-only
   exports, methods on VAR record receivers dispatched on the dynamic type
   of a VAR parameter, record projection on assignment, SHORTINT with
   wrap-around, CHAR arithmetic through ORD and CHR, LOOP with EXIT from
   nested statements, CASE over sparse and dense integer labels, WITH on a
   VAR record parameter, MIN, MAX and SIZE. *)
(* modules: Counters *)
(* expect: init Counters *)
(* expect: counters Counters 1000 *)
(* expect: 12  8  8  6 *)
(* expect: 8 4 *)
(* expect: base 1 *)
(* expect: ext 7 *)
(* expect: -7base 2 *)
(* expect:  *)
(* expect: -32768  32767 -25536  4464  200000 *)
(* expect: acegiA 255 0 *)
(* expect: 6  2 17 *)
(* expect:  6 6 0 1 1 1 6 3 4 4 5 5 6 *)
(* expect: ?abcdefghii? *)
(* expect: 4 2 8 4 1 1  8 32767 -32768 31 *)
IMPORT C := Counters, Out;
TYPE
  Base = RECORD id: INTEGER END;
  Ext = RECORD (Base) extra: INTEGER END;
VAR
  c: C.Counter; b: C.Bounded; s, t: SHORTINT; ch: CHAR; i, j, k: INTEGER;
  base: Base; ext: Ext;

PROCEDURE Kind(VAR r: Base);
BEGIN
  WITH r: Ext DO Out.String("ext "); Out.Int(r.extra, 0); r.extra := -r.extra
  ELSE Out.String("base "); Out.Int(r.id, 0)
  END;
  Out.Ln
END Kind;

PROCEDURE Classify(n: INTEGER): INTEGER;
BEGIN
  CASE n OF
    0: RETURN 0
  | 1..9: RETURN 1
  | 10, 20, 30: RETURN 2
  | 1000..1010, -5: RETURN 3
  | 100000, MAX(INTEGER): RETURN 4
  | MIN(INTEGER)..-100: RETURN 5
  ELSE RETURN 6
  END
END Classify;

PROCEDURE Dense(n: INTEGER): CHAR;
BEGIN
  CASE n OF
    0: RETURN "a" | 1: RETURN "b" | 2: RETURN "c" | 3: RETURN "d" | 4: RETURN "e"
  | 5: RETURN "f" | 6: RETURN "g" | 7: RETURN "h" | 8, 9: RETURN "i"
  ELSE RETURN "?"
  END
END Dense;

BEGIN
  Out.String(C.Title); Out.Char(" "); Out.String(C.trace); Out.Int(C.Limit, 5); Out.Ln;
  c.Reset; c.step := 3; C.Run(c, 4); Out.Int(c.n, 0);
  b.Reset; b.max := 10; b.step := 4; C.Run(b, 5); Out.Int(b.n, 3);
  C.Run(b, 1); Out.Int(b.n, 3); Out.Int(C.total, 3); Out.Ln;
  c := b; Out.Int(c.n, 0); Out.Int(c.step, 2); Out.Ln;   (* projection onto the base *)
  base.id := 1; ext.id := 2; ext.extra := 7;
  Kind(base); Kind(ext); Out.Int(ext.extra, 0); base := ext; Kind(base); Out.Ln;
  s := 32767; INC(s); Out.Int(s, 0); s := -32768; DEC(s); Out.Int(s, 7);
  t := 200; s := t * t; Out.Int(s, 7); i := 70000; s := SHORT(i); Out.Int(s, 6); Out.Int(LONG(t) * 1000, 8); Out.Ln;
  ch := "a"; FOR i := 1 TO 5 DO Out.Char(ch); ch := CHR(ORD(ch) + 2) END;
  Out.Char(CHR(ORD("Z") - 25)); Out.Int(ORD(MAX(CHAR)), 4); Out.Int(ORD(0X), 2); Out.Ln;
  i := 0; k := 0;
  LOOP
    INC(i); j := 0;
    WHILE j < i DO
      INC(j); INC(k);
      IF k = 17 THEN EXIT END
    END;
    IF i > 100 THEN Out.String("never") END
  END;
  Out.Int(i, 0); Out.Int(j, 3); Out.Int(k, 3); Out.Ln;
  FOR i := -6 TO 12 BY 3 DO Out.Int(Classify(i), 2) END;
  Out.Int(Classify(1005), 2); Out.Int(Classify(100000), 2); Out.Int(Classify(MAX(INTEGER)), 2);
  Out.Int(Classify(MIN(INTEGER)), 2); Out.Int(Classify(-100), 2); Out.Int(Classify(-99), 2); Out.Ln;
  FOR i := -1 TO 10 DO Out.Char(Dense(i)) END; Out.Ln;
  Out.Int(SIZE(INTEGER), 0); Out.Int(SIZE(SHORTINT), 2); Out.Int(SIZE(LONGREAL), 2); Out.Int(SIZE(SET), 2);
  Out.Int(SIZE(CHAR), 2); Out.Int(SIZE(BOOLEAN), 2); Out.Int(SIZE(Ext), 3); Out.Int(MAX(SHORTINT), 6); Out.Int(MIN(SHORTINT), 7);
  Out.Int(MAX(SET), 3); Out.Ln
END features.
