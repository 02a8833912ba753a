MODULE kernels;
(* Loop kernels over arrays of every element size in every kind of
   storage (global, local, VAR parameter, heap, record field): fills,
   prefix sums, reversals, dot products and histograms, each folded into
   a checksum; LONGREAL values stay whole so that every sum is exact. *)
(* expect: prefix  142314603 *)
(* expect: shorts  814199185 *)
(* expect: dot      76048 *)
(* expect: chars   72892980 *)
(* expect: sets   47342715 *)
(* expect: records  639234291 *)
(* expect: dot2      107303728 *)
(* expect: locals  350686436 *)
IMPORT Out;
CONST N = 97;
TYPE
  Rec = RECORD c: ARRAY N OF CHAR; s: ARRAY N OF SHORTINT; d: ARRAY N OF LONGREAL END;
  PRec = POINTER TO Rec;
VAR
  gi: ARRAY N OF INTEGER; gd: ARRAY N OF LONGREAL; gs: ARRAY N OF SHORTINT; gc: ARRAY N OF CHAR;
  gb: ARRAY N OF BOOLEAN; gset: ARRAY N OF SET;
  hp: PRec; r: Rec; i, sum: INTEGER; total: LONGREAL;

PROCEDURE Mix(VAR h: INTEGER; v: INTEGER);
BEGIN h := (h * 31 + v) MOD 1000000007
END Mix;

PROCEDURE Prefix(VAR a: ARRAY OF INTEGER);
  VAR i: INTEGER;
BEGIN FOR i := 1 TO LEN(a) - 1 DO a[i] := a[i] + a[i - 1] END
END Prefix;

PROCEDURE ReverseS(VAR a: ARRAY OF SHORTINT);
  VAR i, j: INTEGER; t: SHORTINT;
BEGIN
  i := 0; j := LEN(a) - 1;
  WHILE i < j DO t := a[i]; a[i] := a[j]; a[j] := t; INC(i); DEC(j) END
END ReverseS;

PROCEDURE Dot(VAR a, b: ARRAY OF LONGREAL): LONGREAL;
  VAR i: INTEGER; s: LONGREAL;
BEGIN s := 0; FOR i := 0 TO LEN(a) - 1 DO s := s + a[i] * b[i] END; RETURN s
END Dot;

PROCEDURE Local(): INTEGER;
  VAR li: ARRAY N OF INTEGER; ld: ARRAY N OF LONGREAL; lc: ARRAY N OF CHAR; hist: ARRAY 26 OF INTEGER;
    i, h: INTEGER; x: LONGREAL;
BEGIN
  h := 0;
  FOR i := 0 TO 25 DO hist[i] := 0 END;
  FOR i := 0 TO N - 1 DO lc[i] := CHR(ORD("a") + (i * i) MOD 26); INC(hist[ORD(lc[i]) - ORD("a")]) END;
  FOR i := 0 TO 25 DO Mix(h, hist[i]) END;
  FOR i := 0 TO N - 1 DO li[i] := N - i; ld[i] := li[i] * 0.5 END;
  Prefix(li); FOR i := 0 TO N - 1 DO Mix(h, li[i]) END;
  x := 0; FOR i := N - 1 TO 0 BY -1 DO x := x + ld[i] * 2 END;
  Mix(h, ENTIER(x));
  RETURN h
END Local;

PROCEDURE Check(h: INTEGER; name: ARRAY OF CHAR);
BEGIN Out.String(name); Out.Int(h, 11); Out.Ln
END Check;

BEGIN
  FOR i := 0 TO N - 1 DO
    gi[i] := i * 7 - 300; gd[i] := i - 48; gs[i] := SHORT(i * 400 - 20000); gc[i] := CHR(32 + i);
    gb[i] := ODD(i DIV 3); gset[i] := {i MOD 32, (i * 5) MOD 32}
  END;
  Prefix(gi); sum := 0; FOR i := 0 TO N - 1 DO Mix(sum, gi[i]) END; Check(sum, "prefix");
  ReverseS(gs); sum := 0; FOR i := 0 TO N - 1 DO Mix(sum, gs[i]) END; Check(sum, "shorts");
  total := Dot(gd, gd); Out.String("dot"); Out.Int(ENTIER(total), 11); Out.Ln;
  sum := 0; FOR i := 0 TO N - 1 DO IF gb[i] THEN Mix(sum, ORD(gc[i])) END END; Check(sum, "chars");
  sum := 0; FOR i := 0 TO N - 1 DO IF (i * 5) MOD 32 IN gset[i] THEN Mix(sum, i) END; IF 3 IN gset[i] THEN Mix(sum, -i) END END; Check(sum, "sets");
  NEW(hp);
  FOR i := 0 TO N - 1 DO hp.c[i] := gc[N - 1 - i]; hp.s[i] := gs[i]; hp.d[i] := gd[i] * gd[i] END;
  r := hp^; ReverseS(r.s);
  sum := 0; FOR i := 0 TO N - 1 DO Mix(sum, ORD(r.c[i]) + r.s[i] + ENTIER(r.d[i])) END; Check(sum, "records");
  Out.String("dot2"); Out.Int(ENTIER(Dot(hp.d, r.d)), 15); Out.Ln;
  Check(Local(), "locals")
END kernels.
