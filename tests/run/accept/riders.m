MODULE riders;
(* Files through files and riders: a file made with New, written through
   a rider with every typed transfer, registered, opened again with Old,
   its length, read back from the start and from a position, read past
   its end, overwritten in the middle, renamed and deleted. *)
(* expect: 37 *)
(* expect: 37 *)
(* expect: A -2 100000 hello 15 -25 300 -65 set true xyz 0 not at end *)
(* expect: eof after the last byte *)
(* expect: ello 13 *)
(* expect: eElo *)
(* expect: 0 old name gone 0 deleted *)
IMPORT Files, Out;
VAR
  f, g: Files.File; r, w: Files.Rider; i, res: INTEGER; ch: CHAR; s: SET; b: BOOLEAN;
  x: REAL; y: LONGREAL; str: ARRAY 16 OF CHAR; buf: ARRAY 8 OF CHAR;
BEGIN
  f := Files.New("riders.dat");
  Files.Set(w, f, 0);
  Files.Write(w, "A"); Files.WriteInt(w, -2); Files.WriteLInt(w, 100000); Files.WriteString(w, "hello");
  Files.WriteReal(w, 1.5); Files.WriteLReal(w, -0.25); Files.WriteNum(w, 300); Files.WriteNum(w, -65);
  Files.WriteSet(w, {0, 5, 31}); Files.WriteBool(w, TRUE); buf := "xyz1234"; Files.WriteBytes(w, buf, 3);
  Out.Int(Files.Pos(w), 0); Out.Ln;
  Files.Register(f);
  g := Files.Old("riders.dat");
  IF g = NIL THEN Out.String("not registered"); Out.Ln; HALT(1) END;
  Out.Int(Files.Length(g), 0); Out.Ln;
  Files.Set(r, g, 0);
  Files.Read(r, ch); Out.Char(ch);
  Files.ReadInt(r, i); Out.Int(i, 3);
  Files.ReadLInt(r, i); Out.Int(i, 7);
  Files.ReadString(r, str); Out.Char(" "); Out.String(str);
  Files.ReadReal(r, x); Out.Int(ENTIER(x * 10), 3);
  Files.ReadLReal(r, y); Out.Int(ENTIER(y * 100), 4);
  Files.ReadNum(r, i); Out.Int(i, 4); Files.ReadNum(r, i); Out.Int(i, 4);
  Files.ReadSet(r, s); IF s = {0, 5, 31} THEN Out.String(" set") END;
  Files.ReadBool(r, b); IF b THEN Out.String(" true") END;
  buf := ""; Files.ReadBytes(r, buf, 3); buf[3] := 0X; Out.Char(" "); Out.String(buf); Out.Int(r.res, 2);
  IF ~r.eof THEN Out.String(" not at end") END; Out.Ln;
  Files.Read(r, ch); IF r.eof THEN Out.String("eof after the last byte") END; Out.Ln;
  Files.Set(r, g, 8); Files.ReadString(r, str); Out.String(str); Out.Int(Files.Pos(r), 3); Out.Ln;
  Files.Set(w, g, 9); Files.Write(w, "E"); Files.Close(g);
  Files.Set(r, Files.Old("riders.dat"), 8); Files.ReadString(r, str); Out.String(str); Out.Ln;
  Files.Rename("riders.dat", "riders2.dat", res); Out.Int(res, 0);
  IF Files.Old("riders.dat") = NIL THEN Out.String(" old name gone") END;
  Files.Delete("riders2.dat", res); Out.Int(res, 2);
  IF Files.Old("riders2.dat") = NIL THEN Out.String(" deleted") END; Out.Ln
END riders.
