MODULE shortint;
(* SHORTINT, the 16-bit integer: stores wrap to 16 bits, arithmetic on
   SHORTINT operands is done in the larger type before the store, SHORT
   at run time keeps the low 16 bits, LONG widens, mixed expressions are
   promoted to INTEGER, SHORTINT as a FOR variable, a value and a VAR
   parameter, an array element and a record field, and MIN and MAX. *)
(* expect:  40000 -25536 24464 90000 *)
(* expect:  1 32767 -32768 -25536 -25536 2 8 *)
(* expect:  65534 -65536 32767 -32536 *)
(* expect:  0 7 *)
(* expect:  1 200 -25536 4608 -1 -32768 32766x *)
(* expect:  -4 1 7 7 odd cmp *)
IMPORT Out;
TYPE R = RECORD a, b: SHORTINT; c: CHAR; d: SHORTINT END;
VAR
  s, t: SHORTINT; i: INTEGER; arr: ARRAY 4 OF SHORTINT; r: R; sum: INTEGER;

PROCEDURE Twice(x: SHORTINT): INTEGER;
BEGIN RETURN x * 2
END Twice;

PROCEDURE Bump(VAR x: SHORTINT);
BEGIN INC(x, 1000)
END Bump;

PROCEDURE Sp(i: INTEGER);
BEGIN Out.Char(" "); Out.Int(i, 0)
END Sp;

BEGIN
  s := 30000; t := 10000; i := s + t; Sp(i); s := s + t; Sp(s);
  s := 300; t := s * s; Sp(t); Sp(LONG(s) * s); Out.Ln;
  i := 65537; s := SHORT(i); Sp(s); i := -32769; s := SHORT(i); Sp(s); i := 98304; s := SHORT(i); Sp(s);
  i := 40000; s := SHORT(i); Sp(s); Sp(LONG(s)); Sp(SIZE(SHORTINT)); Sp(SIZE(R)); Out.Ln;
  s := MAX(SHORTINT); Sp(Twice(s)); s := MIN(SHORTINT); Sp(Twice(s)); DEC(s); Sp(s);
  s := 32000; Bump(s); Sp(s); Out.Ln;
  sum := 0; FOR s := -5 TO 5 BY 2 DO sum := sum + s * 100 END; Sp(sum);
  sum := 0; FOR s := 32760 TO 32766 DO INC(sum) END; Sp(sum); Out.Ln;
  arr[0] := 1; FOR i := 1 TO 3 DO arr[i] := arr[i - 1] * 200 END;
  FOR i := 0 TO 3 DO Sp(arr[i]) END;
  r.a := -1; r.b := 32767; r.c := "x"; r.d := r.a + r.b; INC(r.b); Sp(r.a); Sp(r.b); Sp(r.d); Out.Char(r.c); Out.Ln;
  s := -7; t := 2; Sp(s DIV t); Sp(s MOD t); Sp(ABS(s)); Sp(-s); IF ODD(s) THEN Out.String(" odd") END;
  IF (s < t) & (s < 0) & (t > -1) THEN Out.String(" cmp") END; Out.Ln
END shortint.
