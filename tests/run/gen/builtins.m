MODULE builtins;
(* The predeclared procedures at run time (their arguments are variables,
   so that nothing is folded). *)
IMPORT Out;
(* expect: chr A ord 97 odd FALSE TRUE TRUE FALSE *)
(* expect: abs 7 7 2147483647 2.50000E+00 2.50000000000000E+000 *)
(* expect: ash 40 -2 -8 1 *)
(* expect: inc 11 15 dec 9 5 short -32768 *)
(* expect: incl 0 3 5 excl 0 5 *)
(* expect: cap AZ1 min/max -2147483648 32767 255 size 12 *)
(* expect: entier -2 -2 -1 1 2 0 -3 3 *)
(* expect: entier range 2147483647 -2147483648 -2147483648 -2147483648 -2147483648 *)
(* expect: short/long 7 -25536 1.00000E+00 3 *)
(* expect: new 0 0 5 12 3 4 *)
(* expect: len 5 4 copy abc ab *)
(* expect: assert ok *)

TYPE
  R = RECORD a, b, c: INTEGER END;
  PR = POINTER TO R;
  PA = POINTER TO ARRAY 3 OF INTEGER;
  PF = POINTER TO ARRAY OF INTEGER;

VAR
  i, j, k, m: INTEGER; sh: SHORTINT; c: CHAR; x: REAL; d: LONGREAL;
  st: SET; pr: PR; pa: PA; pf: PF; buf: ARRAY 4 OF CHAR;

PROCEDURE Bool(b: BOOLEAN);
BEGIN IF b THEN Out.String(" TRUE") ELSE Out.String(" FALSE") END
END Bool;

PROCEDURE Len(a: ARRAY OF INTEGER): INTEGER;
BEGIN RETURN LEN(a)
END Len;

PROCEDURE Floor(y: LONGREAL);
BEGIN Out.Char(" "); Out.Int(ENTIER(y), 0)
END Floor;

PROCEDURE Elems(s: SET);
  VAR e: INTEGER;
BEGIN
  FOR e := 0 TO 31 DO IF e IN s THEN Out.Char(" "); Out.Int(e, 0) END END
END Elems;

BEGIN
  i := 65; c := "a";
  Out.String("chr "); Out.Char(CHR(i)); Out.String(" ord "); Out.Int(ORD(c), 0);
  Out.String(" odd"); i := 2; Bool(ODD(i)); i := -3; Bool(ODD(i)); i := 7; Bool(ODD(i));
  i := 0; Bool(ODD(i)); Out.Ln;
  i := -7; j := 7; k := -2147483647; x := -2.5; d := -2.5;
  Out.String("abs "); Out.Int(ABS(i), 0); Out.Char(" "); Out.Int(ABS(j), 0);
  Out.Char(" "); Out.Int(ABS(k), 0); Out.Char(" "); Out.Real(ABS(x), 0);
  Out.Char(" "); Out.LongReal(ABS(d), 0); Out.Ln;
  i := 5; j := 3; k := -3; m := -1;
  Out.String("ash "); Out.Int(ASH(i, j), 0); Out.Char(" "); Out.Int(ASH(k, m), 0);
  Out.Char(" "); Out.Int(ASH(m, j), 0); Out.Char(" "); Out.Int(ASH(j, m), 0); Out.Ln;
  i := 10; INC(i); Out.String("inc "); Out.Int(i, 0); j := 4; INC(i, j);
  Out.Char(" "); Out.Int(i, 0);
  i := 10; DEC(i); Out.String(" dec "); Out.Int(i, 0); DEC(i, j); Out.Char(" "); Out.Int(i, 0);
  sh := 32767; INC(sh); Out.String(" short "); Out.Int(sh, 0); Out.Ln;
  st := {}; i := 0; INCL(st, i); INCL(st, 3); i := 5; INCL(st, i);
  Out.String("incl"); Elems(st); EXCL(st, 3); Out.String(" excl"); Elems(st); Out.Ln;
  c := "a"; Out.String("cap "); Out.Char(CAP(c)); c := "z"; Out.Char(CAP(c));
  c := "1"; Out.Char(CAP(c));
  Out.String(" min/max "); Out.Int(MIN(INTEGER), 0); Out.Char(" "); Out.Int(MAX(SHORTINT), 0);
  Out.Char(" "); Out.Int(ORD(MAX(CHAR)), 0); Out.String(" size "); Out.Int(SIZE(R), 0); Out.Ln;
  Out.String("entier");
  Floor(-1.5); Floor(-2.0); Floor(-0.25); Floor(1.5); Floor(2.0); Floor(0.0);
  x := -2.5; Out.Char(" "); Out.Int(ENTIER(x), 0); x := 3.75; Out.Char(" "); Out.Int(ENTIER(x), 0);
  Out.Ln;
  (* Beyond the integers, and NaN, give the most negative integer. *)
  Out.String("entier range"); Floor(2147483647.5); Floor(-2147483648.5); Floor(3.0D10);
  Floor(-3.0D10); d := MAX(LONGREAL); d := d * d; Floor(d - d); Out.Ln;
  i := 7; sh := SHORT(i); Out.String("short/long "); Out.Int(LONG(sh), 0);
  i := 40000; sh := SHORT(i); Out.Char(" "); Out.Int(sh, 0);
  d := 1.0; x := SHORT(d); Out.Char(" "); Out.Real(x, 0);
  x := 3.0; d := LONG(x); Out.Char(" "); Out.Int(ENTIER(d), 0); Out.Ln;
  NEW(pr); NEW(pa); i := 5; NEW(pf, i);
  Out.String("new "); Out.Int(pr.c, 0); Out.Char(" "); Out.Int(pa[2], 0);
  Out.Char(" "); Out.Int(LEN(pf^), 0);
  pr.c := 12; pa[2] := 3; pf[4] := 4;
  Out.Char(" "); Out.Int(pr.c, 0); Out.Char(" "); Out.Int(pa[2], 0);
  Out.Char(" "); Out.Int(pf[4], 0); Out.Ln;
  Out.String("len "); Out.Int(Len(pf^), 0); Out.Char(" "); Out.Int(Len(pa^) + 1, 0);
  COPY("abc", buf); Out.String(" copy "); Out.String(buf);
  buf := "ab"; Out.Char(" "); Out.String(buf); Out.Ln;
  i := 3; ASSERT(i = 3); Out.String("assert ok"); Out.Ln
END builtins.
