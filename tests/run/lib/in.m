MODULE in;
(* In: every kind of item read in turn from standard input, with the forms
   at the edges of each syntax: hexadecimal and negative numbers, a real
   with an empty fraction, the exponent letter D, an empty string, a name
   with a path, and Char taking the line end that follows the name. *)
IMPORT In, Out;

VAR i: INTEGER; x: REAL; y: LONGREAL; s: ARRAY 32 OF CHAR; ch: CHAR;

PROCEDURE Int;
BEGIN
  In.Int(i); Out.Int(i, 0); Out.Char(" ")
END Int;

PROCEDURE Str;
BEGIN
  In.String(s); Out.Char("["); Out.String(s); Out.Char("]")
END Str;

BEGIN
  In.Open;
  Int; Int; Int; Int; Int; Int; Out.Ln;
  In.Real(x); Out.Real(x, 0); In.Real(x); Out.Real(x, 13); Out.Ln;
  In.LongReal(y); Out.LongReal(y, 0); In.LongReal(y); Out.LongReal(y, 22); Out.Ln;
  Str; Str; In.Name(s); Out.String(s); Out.Ln;
  In.Char(ch); Out.Int(ORD(ch), 0); In.Char(ch); Out.Char(ch); Out.Ln;
  IF In.Done THEN Out.String("done") END; Out.Ln
END in.
(* stdin:   42  -17 *)
(* stdin:  0FFH 0FFFFFFFFH 2147483647 -2147483648 *)
(* stdin: 3.25 -1.5E+2 6.02D23 1.E-3 *)
(* stdin: "hello, world" "" dir/file.txt *)
(* stdin: x *)
(* expect: 42 -17 255 -1 2147483647 -2147483648  *)
(* expect: 3.25000E+00 -1.50000E+02 *)
(* expect: 6.02000000000000E+023 1.00000000000000E-003 *)
(* expect: [hello, world][]dir/file.txt *)
(* expect: 10x *)
(* expect: done *)
