MODULE readnums;
(* Formatted input with In: a count followed by that many integers
   (decimal, negative and hexadecimal ones, spread over lines), reals and
   long reals in the forms the module reads, a quoted string with blanks
   in it, a name, and a read that fails: Done turns FALSE and stays FALSE,
   so that the valid number after it is not read either. *)
(* stdin: 5 *)
(* stdin:   42 -17 *)
(* stdin: 0FFH	7FFFFFFFH *)
(* stdin:    80000000H *)
(* stdin: 3.25 1.0E3 -2.5E-2 100 *)
(* stdin: 6.02D23 0.1 *)
(* stdin: "hello,  world" dir/File.Ext *)
(* stdin: x 99 *)
(* expect:           42         -17         255  2147483647 -2147483648 *)
(* expect: 279 -2147483648  2147483647 *)
(* expect:   3.25000E+00  1.00000E+03 -2.50000E-02  1.00000E+02 *)
(* expect: 1.10322E+03 *)
(* expect: 6.02000000000000E+023  1.00000000000000E-001 *)
(* expect: <hello,  world><dir/File.Ext> done *)
(* expect: no number at x *)
(* expect: still failing *)
IMPORT In, Out;
VAR
  n, i, v, sum, min, max: INTEGER; x, rs: REAL; y: LONGREAL;
  s: ARRAY 32 OF CHAR; name: ARRAY 16 OF CHAR; ch: CHAR;
BEGIN
  In.Open;
  In.Int(n); sum := 0; min := MAX(INTEGER); max := MIN(INTEGER);
  FOR i := 1 TO n DO
    In.Int(v); Out.Int(v, 12);
    sum := sum + v; IF v < min THEN min := v END; IF v > max THEN max := v END
  END;
  Out.Ln; Out.Int(sum, 0); Out.Int(min, 12); Out.Int(max, 12); Out.Ln;
  rs := 0; FOR i := 1 TO 4 DO In.Real(x); Out.Real(x, 13); rs := rs + x END; Out.Ln;
  Out.Real(rs, 0); Out.Ln;
  In.LongReal(y); Out.LongReal(y, 0); In.LongReal(y); Out.LongReal(y, 23); Out.Ln;
  In.String(s); Out.Char("<"); Out.String(s); Out.Char(">");
  In.Name(name); Out.Char("<"); Out.String(name); Out.Char(">");
  IF In.Done THEN Out.String(" done") END; Out.Ln;
  In.Int(v); IF ~In.Done THEN Out.String("no number at x") END; Out.Ln;
  In.Int(v); In.Char(ch); IF ~In.Done & (v = 0) THEN Out.String("still failing") END; Out.Ln
END readnums.
