MODULE builtins;
(* The predeclared procedures at their corners, each once folded by the
   compiler from constants and once computed at run time from variables,
   so that the two must agree: ASH with large and negative counts, ENTIER
   of negative fractions, ODD of negatives, CHR and ORD at 0 and 255, CAP
   of letters and non-letters, ABS of the smallest integer, MIN, MAX and
   SIZE of every basic type, LEN of fixed arrays and open-array
   parameters, and COPY of texts that just fit. *)
(* expect: ash 1073741824 -2147483648 -2147483648 -4 -1 0 -1 3 *)
(* expect: ash 1073741824 -2147483648 -2147483648 -4 -1 0 -1 3 *)
(* expect: entier -1 -1 2 -3 1000000000 *)
(* expect: entier -1 -1 2 -3 1000000000 *)
(* expect: odd T F T F T F T ok *)
(* expect: chr 255 0 44 44 255 255 255 255 *)
(* expect: cap AZAZ09 {}@[`~Q *)
(* expect: abs 5 5 -2147483648 -2147483648 32767 2 *)
(* expect: min/max -2147483648 2147483647 -32768 32767 0 31 0 1 0 *)
(* expect: size 1 1 2 4 4 8 4 8 56 *)
(* expect: len 4 7 3 5 6 32 5 7 1 5 7 *)
(* expect: abc xy pqr 00 *)
(* expect:  -2147483648 2147483646 2147483641 -32768 *)
IMPORT Out;
TYPE
  Pair = RECORD c: CHAR; i: INTEGER END;
  Row = ARRAY 7 OF Pair;
VAR
  i, n, k: INTEGER; x: REAL; y: LONGREAL; ch: CHAR; s: SHORTINT;
  short: ARRAY 4 OF CHAR; long: ARRAY 32 OF CHAR; row: Row;
  grid: ARRAY 3, 5 OF INTEGER;

PROCEDURE Sp(i: INTEGER);
BEGIN Out.Char(" "); Out.Int(i, 0)
END Sp;

PROCEDURE Lengths(a: ARRAY OF CHAR; VAR b: ARRAY OF INTEGER; c: ARRAY OF Pair);
BEGIN Sp(LEN(a)); Sp(LEN(b)); Sp(LEN(c))
END Lengths;

BEGIN
  Out.String("ash"); Sp(ASH(1, 30)); Sp(ASH(1, 31)); Sp(ASH(-1, 31)); Sp(ASH(-8, -1));
  Sp(ASH(-1, -5)); Sp(ASH(7, -3)); Sp(ASH(MIN(INTEGER), -31)); Sp(ASH(3, 0)); Out.Ln;
  Out.String("ash"); i := 1; n := 30; Sp(ASH(i, n)); n := 31; Sp(ASH(i, n)); i := -1; Sp(ASH(i, n));
  i := -8; n := -1; Sp(ASH(i, n)); i := -1; n := -5; Sp(ASH(i, n)); i := 7; n := -3; Sp(ASH(i, n));
  i := MIN(INTEGER); n := -31; Sp(ASH(i, n)); i := 3; n := 0; Sp(ASH(i, n)); Out.Ln;
  Out.String("entier"); Sp(ENTIER(-0.5)); Sp(ENTIER(-1.0)); Sp(ENTIER(2.999)); Sp(ENTIER(-2.5D0));
  Sp(ENTIER(1.0D9)); Out.Ln;
  Out.String("entier"); x := -0.5; Sp(ENTIER(x)); x := -1.0; Sp(ENTIER(x)); x := 2.999; Sp(ENTIER(x));
  y := -2.5D0; Sp(ENTIER(y)); y := 1.0D9; Sp(ENTIER(y)); Out.Ln;
  Out.String("odd"); FOR i := -3 TO 3 DO IF ODD(i) THEN Out.String(" T") ELSE Out.String(" F") END END;
  IF ODD(-3) & ~ODD(-4) & ODD(MAX(INTEGER)) & ~ODD(MIN(INTEGER)) THEN Out.String(" ok") END; Out.Ln;
  Out.String("chr"); Sp(ORD(CHR(255))); Sp(ORD(CHR(0))); Sp(ORD(CHR(300))); i := 300; Sp(ORD(CHR(i)));
  i := -1; Sp(ORD(CHR(i))); Sp(ORD(MAX(CHAR))); ch := MAX(CHAR); Sp(ORD(ch)); Sp(ORD(0FFX)); Out.Ln;
  Out.String("cap "); long := "azAZ09 {}@[`~"; i := 0;
  WHILE long[i] # 0X DO Out.Char(CAP(long[i])); INC(i) END;
  Out.Char(CAP("q")); Out.Ln;
  Out.String("abs"); Sp(ABS(-5)); i := -5; Sp(ABS(i)); i := MIN(INTEGER); Sp(ABS(i)); Sp(ABS(MIN(INTEGER)));
  s := -32767; Sp(ABS(s)); x := -2.0; Sp(ENTIER(ABS(x))); Out.Ln;
  Out.String("min/max"); Sp(MIN(INTEGER)); Sp(MAX(INTEGER)); Sp(MIN(SHORTINT)); Sp(MAX(SHORTINT));
  Sp(MIN(SET)); Sp(MAX(SET)); Sp(MIN(BOOLEAN)); Sp(MAX(BOOLEAN)); Sp(ORD(MIN(CHAR))); Out.Ln;
  Out.String("size"); Sp(SIZE(CHAR)); Sp(SIZE(BOOLEAN)); Sp(SIZE(SHORTINT)); Sp(SIZE(INTEGER));
  Sp(SIZE(REAL)); Sp(SIZE(LONGREAL)); Sp(SIZE(SET)); Sp(SIZE(Pair)); Sp(SIZE(Row)); Out.Ln;
  Out.String("len"); Sp(LEN(short)); Sp(LEN(row)); Sp(LEN(grid)); Sp(LEN(grid[0])); Sp(LEN("hello"));
  Lengths(long, grid[2], row); Lengths("", grid[0], row); Out.Ln;
  COPY("abc", short); Out.String(short); Out.Char(" ");
  long := "xy"; COPY(long, short); Out.String(short); Out.Char(" ");
  short := "pqr"; COPY(short, long); Out.String(long); Out.Char(" "); Out.Int(ORD(long[3]), 0);
  long := ""; COPY(long, short); Out.Int(ORD(short[0]), 0); Out.Ln;
  k := MAX(INTEGER); INC(k); Sp(k); k := MIN(INTEGER); DEC(k, 2); Sp(k); INC(k, -5); Sp(k);
  s := MAX(SHORTINT); INC(s); Sp(s); Out.Ln
END builtins.
