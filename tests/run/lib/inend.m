MODULE inend;
(* In: on empty input every read fails; Open succeeds while nothing has
   been read, and Char then fails at the end too. *)
IMPORT In, Out;

VAR i: INTEGER; ch: CHAR; s: ARRAY 4 OF CHAR;

BEGIN
  In.Open; IF In.Done THEN Out.String("open ") END;
  In.Int(i); IF ~In.Done THEN Out.String("no int ") END;
  In.Open; IF In.Done THEN Out.String("open ") END;
  In.Char(ch); IF ~In.Done & (ch = 0X) THEN Out.String("no char ") END;
  In.Open; In.Name(s); IF ~In.Done & (s = "") THEN Out.String("no name") END;
  Out.Ln
END inend.
(* expect: open no int open no char no name *)
