MODULE nested;
(* Nested procedures reaching the variables and parameters of enclosing
   procedures two and three levels out, recursion of a nested procedure
   over its outer's array, and a nested procedure changing an outer VAR
   parameter and an outer record. *)
(* expect: 27 3 14 3,3 *)
(* expect: 127 3  3 *)
(* expect: 27 *)
(* expect: 3  73 *)
(* expect: 9081726  7 *)
(* expect: 0  1 *)
IMPORT Out;
TYPE Point = RECORD x, y: INTEGER END;
VAR total: INTEGER; p: Point; res: ARRAY 8 OF INTEGER;

PROCEDURE Outer(n: INTEGER; VAR out: INTEGER);
  VAR a: ARRAY 10 OF INTEGER; depth: INTEGER; pt: Point;

  PROCEDURE Middle(k: INTEGER): INTEGER;
    VAR m: INTEGER;

    PROCEDURE Inner(j: INTEGER);
    BEGIN
      (* three levels: Inner's j, Middle's k and m, Outer's n, a, depth, out, pt *)
      INC(m, a[j] * k); INC(depth);
      IF j = n - 1 THEN out := out + m; pt.x := j; pt.y := k END
    END Inner;

  BEGIN
    m := 0;
    FOR k := k TO k DO END;   (* the FOR variable is Middle's parameter *)
    FOR m := 0 TO n - 1 DO END;
    m := 0;
    FOR k := 1 TO 2 DO END;
    k := 3;
    FOR depth := 0 TO 0 DO END;
    Inner(0); Inner(n - 1);
    RETURN m
  END Middle;

  PROCEDURE Sum(i: INTEGER): INTEGER;
  BEGIN
    IF i < 0 THEN RETURN 0 ELSE RETURN a[i] + Sum(i - 1) END
  END Sum;

BEGIN
  FOR depth := 0 TO n - 1 DO a[depth] := depth * depth END;
  depth := 0;
  Out.Int(Middle(5), 0); Out.Char(" ");
  Out.Int(depth, 0); Out.Char(" "); Out.Int(Sum(n - 1), 0); Out.Char(" ");
  Out.Int(pt.x, 0); Out.Char(","); Out.Int(pt.y, 0); Out.Ln;
  p := pt
END Outer;

PROCEDURE Counter(start: INTEGER);
  VAR count: INTEGER;
  PROCEDURE Step(by: INTEGER);
    PROCEDURE Bump; BEGIN INC(count, by) END Bump;
  BEGIN Bump; Bump
  END Step;
BEGIN
  count := start; Step(1); Step(10); Out.Int(count, 0); Out.Ln
END Counter;

PROCEDURE Fill(VAR r: ARRAY OF INTEGER; seed: INTEGER);
  VAR i: INTEGER;
  PROCEDURE Put(v: INTEGER);
  BEGIN r[i] := v + seed
  END Put;
BEGIN
  FOR i := 0 TO LEN(r) - 1 DO Put(i * 10) END
END Fill;

PROCEDURE Digits(n: INTEGER);
  VAR buf: ARRAY 12 OF CHAR; len: INTEGER;
  PROCEDURE Rec(n: INTEGER);
  BEGIN
    IF n >= 10 THEN Rec(n DIV 10) END;
    buf[len] := CHR(ORD("0") + n MOD 10); INC(len)
  END Rec;
BEGIN
  len := 0; Rec(n); buf[len] := 0X; Out.String(buf); Out.Int(len, 3); Out.Ln
END Digits;

BEGIN
  total := 100; Outer(4, total); Out.Int(total, 0); Out.Char(" "); Out.Int(p.x, 0); Out.Int(p.y, 3); Out.Ln;
  Counter(5);
  Fill(res, 3); Out.Int(res[0], 0); Out.Int(res[7], 4); Out.Ln;
  Digits(9081726); Digits(0)
END nested.
