MODULE padded;
(* A string constant passed to a value parameter of a longer fixed array:
   the copy holds zeros after the string, not the bytes that follow it in
   the data area. *)
IMPORT Out;
(* expect: ab 97 98 0 0 0 0 0 0 *)
(* expect: cdefghi 99 100 101 102 103 104 105 0 *)
TYPE Name = ARRAY 8 OF CHAR;
PROCEDURE P(s: Name);
  VAR i: INTEGER;
BEGIN
  Out.String(s); FOR i := 0 TO 7 DO Out.Char(" "); Out.Int(ORD(s[i]), 0) END; Out.Ln
END P;
BEGIN P("ab"); P("cdefghi")
END padded.
