MODULE arith;
(* Integer arithmetic as the language defines it: DIV and MOD round toward
   minus infinity for every sign combination (with constants folded by the
   compiler and with variables at run time), unary minus binds weaker than
   DIV (-7 DIV 2 is -(7 DIV 2)), the identity x = (x DIV y) * y + x MOD y,
   and 32-bit wrap-around in sums, products and a multiplicative hash. *)
(* expect:  -3 -1 -4 1 -4 -1 3 -1 *)
(* expect:  -3 -1 -4 1 -4 -1 3 -1 *)
(* expect: identity holds *)
(* expect:  -306783379 5 -306783379 -6 -306783379 5 -306783379 -6 *)
(* expect:  -2147483648 -2 1 2147483647 -2147483648 -2147483648 *)
(* expect:  -2102132736 -1343933481 *)
(* expect:  -2113143034 -2128831035 1250658498 *)
(* expect:  -132531251 *)
IMPORT Out;
CONST c1 = -7 DIV 2; c2 = -7 MOD 2; c3 = (-7) DIV 2; c4 = (-7) MOD 2;
  c5 = 7 DIV (-2); c6 = 7 MOD (-2); c7 = (-7) DIV (-2); c8 = (-7) MOD (-2);
VAR
  a, b, q, r, i, j, h: INTEGER; ok: BOOLEAN;
  xs: ARRAY 9 OF INTEGER; word: ARRAY 32 OF CHAR;

PROCEDURE Sp(i: INTEGER);
BEGIN Out.Char(" "); Out.Int(i, 0)
END Sp;

(* A multiplicative string hash, wrapping at 32 bits *)
PROCEDURE Hash(s: ARRAY OF CHAR): INTEGER;
  VAR h, i: INTEGER;
BEGIN
  h := -2128831035; i := 0;
  WHILE s[i] # 0X DO h := (h + ORD(s[i])) * 16777619; INC(i) END;
  RETURN h
END Hash;

BEGIN
  Sp(c1); Sp(c2); Sp(c3); Sp(c4); Sp(c5); Sp(c6); Sp(c7); Sp(c8); Out.Ln;
  a := 7; b := 2;
  Sp(-a DIV b); Sp(-a MOD b); Sp((-a) DIV b); Sp((-a) MOD b);
  Sp(a DIV (-b)); Sp(a MOD (-b)); Sp((-a) DIV (-b)); Sp((-a) MOD (-b)); Out.Ln;
  xs[0] := 0; xs[1] := 1; xs[2] := -1; xs[3] := 13; xs[4] := -13; xs[5] := MAX(INTEGER);
  xs[6] := MIN(INTEGER); xs[7] := 100; xs[8] := -100;
  ok := TRUE;
  FOR i := 0 TO 8 DO
    FOR j := 0 TO 8 DO
      a := xs[i]; b := xs[j];
      IF b # 0 THEN
        q := a DIV b; r := a MOD b;
        IF (q * b + r # a) OR (b > 0) & ((r < 0) OR (r >= b)) OR (b < 0) & ((r > 0) OR (r <= b)) THEN
          ok := FALSE; Out.String("bad "); Sp(a); Sp(b); Sp(q); Sp(r); Out.Ln
        END
      END
    END
  END;
  IF ok THEN Out.String("identity holds") END; Out.Ln;
  Sp(MIN(INTEGER) DIV 7); Sp(MIN(INTEGER) MOD 7); Sp(MAX(INTEGER) DIV (-7)); Sp(MAX(INTEGER) MOD (-7));
  a := MIN(INTEGER); b := 7; Sp(a DIV b); Sp(a MOD b); a := MAX(INTEGER); b := -7; Sp(a DIV b); Sp(a MOD b); Out.Ln;
  a := MAX(INTEGER); Sp(a + 1); Sp(a * 2); Sp(a * a); a := MIN(INTEGER); Sp(a - 1); Sp(-a); Sp(a * (-1)); Out.Ln;
  a := 1; FOR i := 1 TO 20 DO a := a * i END; Sp(a);
  a := 12345; FOR i := 1 TO 10 DO a := a * 1103515245 + 12345 END; Sp(a); Out.Ln;
  word := "oberon"; Sp(Hash(word)); Sp(Hash("")); Sp(Hash("a somewhat longer sentence.")); Out.Ln;
  h := 0; FOR i := 1 TO 100000 DO h := h * 31 + i MOD 97 END; Sp(h); Out.Ln
END arith.
