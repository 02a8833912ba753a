MODULE stats;
(* Reading structured input with In: a quoted title, a name, a count
   and that many integers (one in hexadecimal, one negative), then reals
   up to the end of the input; the integers' minimum, maximum, median
   and mean, the reals' sum, and what In reports at the end. *)
(* expect: Weekly figures / week12  7 *)
(* expect: min  -5 max 255 median  12 mean 59.14 *)
(* expect: 4 reals, sum 1.23250000000000E+002 *)
(* expect: end of input *)
IMPORT In, Out;
(* stdin: "Weekly figures" week12 *)
(* stdin: 7 *)
(* stdin:   12 -5 0FFH *)
(* stdin: 7 100 *)
(* stdin: 3	42 *)
(* stdin: 1.5 2.25E1 -0.75 *)
(* stdin: 1.0D2 *)
VAR
  title: ARRAY 32 OF CHAR; name: ARRAY 8 OF CHAR;
  a: ARRAY 16 OF INTEGER; n, i, j, t, sum, min, max: INTEGER;
  x, rsum: LONGREAL; cnt: INTEGER;
BEGIN
  In.Open;
  In.String(title); In.Name(name); In.Int(n);
  IF ~In.Done THEN Out.String("bad header"); Out.Ln; HALT(1) END;
  Out.String(title); Out.String(" / "); Out.String(name); Out.Int(n, 3); Out.Ln;
  FOR i := 0 TO n - 1 DO In.Int(a[i]) END;
  IF ~In.Done THEN Out.String("short data"); Out.Ln; HALT(1) END;
  sum := 0; min := MAX(INTEGER); max := MIN(INTEGER);
  FOR i := 0 TO n - 1 DO
    INC(sum, a[i]);
    IF a[i] < min THEN min := a[i] END;
    IF a[i] > max THEN max := a[i] END
  END;
  FOR i := 1 TO n - 1 DO
    t := a[i]; j := i;
    WHILE (j > 0) & (a[j - 1] > t) DO a[j] := a[j - 1]; DEC(j) END;
    a[j] := t
  END;
  Out.String("min"); Out.Int(min, 4); Out.String(" max"); Out.Int(max, 4);
  Out.String(" median"); Out.Int(a[n DIV 2], 4); Out.String(" mean "); Out.Int(sum DIV n, 0);
  Out.Char("."); Out.Int(sum MOD n * 100 DIV n, 0); Out.Ln;
  rsum := 0; cnt := 0;
  LOOP
    In.LongReal(x);
    IF ~In.Done THEN EXIT END;
    rsum := rsum + x; INC(cnt)
  END;
  Out.Int(cnt, 0); Out.String(" reals, sum "); Out.LongReal(rsum, 0); Out.Ln;
  In.Int(i); IF ~In.Done & (i = 0) THEN Out.String("end of input") END; Out.Ln
END stats.
