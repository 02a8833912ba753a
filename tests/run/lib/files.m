MODULE files;
(* Files: a file written through every Put procedure, closed, read back a
   character at a time up to AtEnd; an empty file is at its end at once; a
   file that cannot be opened gives 0; a closed stream becomes 0 and closing
   it again does nothing. *)
IMPORT Files, Out;

CONST name = "tn-lib-files.txt";

VAR f: Files.Stream; ch: CHAR; n: INTEGER;

BEGIN
  f := Files.OpenStream(name, "w");
  Files.PutString(f, "text"); Files.PutChar(f, " "); Files.PutInt(f, -12, 5);
  Files.PutReal(f, 1.0); Files.PutChar(f, " "); Files.PutLongReal(f, 1.0);
  Files.PutFixed(f, 3.14159, 8, 2); Files.PutLn(f);
  Files.CloseStream(f);
  f := Files.OpenStream(name, "r"); n := 0;
  WHILE ~Files.AtEnd(f) DO Files.GetChar(f, ch); Out.Char(ch); INC(n) END;
  Files.GetChar(f, ch); Files.CloseStream(f);
  Out.Int(n, 0); Out.Int(ORD(ch), 4); Out.Ln;
  f := Files.OpenStream(name, "w"); Files.CloseStream(f);
  f := Files.OpenStream(name, "r");
  IF Files.AtEnd(f) THEN Out.String("empty") END; Files.CloseStream(f);
  IF Files.OpenStream("no-such-dir/x", "r") = 0 THEN Out.String(" missing") END;
  IF Files.OpenStream(name, "rw") = 0 THEN Out.String(" bad mode") END;
  Files.CloseStream(f); IF f = 0 THEN Out.String(" closed") END;
  Files.PutString(Files.stderr, "to stderr"); Files.PutLn(Files.stderr);
  Out.Ln
END files.
(* expect: text   -121.00000 1.00000000000    3.14 *)
(* expect: 40 255 *)
(* expect: empty missing bad mode closed *)
(* stderr: to stderr *)
