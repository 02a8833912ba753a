MODULE riders;
(* Files with riders at the edges: the exact bits of special reals (-0,
   infinities, NaN, the smallest and largest values) and of extreme
   integers through the typed transfers; 16-bit ReadInt of a wider value;
   Set beyond the end; ReadBytes asking for more than the buffer or the
   file holds; a string too long for its destination; Purge; GetDate;
   Old of a directory and of a missing file; Delete of a missing file. *)
IMPORT Files, MathL, Out;

VAR
  f: Files.File; r: Files.Rider; i, t, d, res: INTEGER; x: REAL; y: LONGREAL;
  buf: ARRAY 4 OF CHAR; s: ARRAY 4 OF CHAR; reals: ARRAY 6 OF LONGREAL; k: INTEGER;

PROCEDURE Bits(x: LONGREAL);   (* the sign, and whether x is what it should be *)
BEGIN
  IF (x < 0) OR (x = 0) & (MathL.arctan2(x, -1) < 0) THEN Out.Char("-") ELSE Out.Char("+") END
END Bits;

BEGIN
  reals[0] := 0; reals[0] := -reals[0];                  (* -0 *)
  reals[1] := MathL.exp(1000); reals[2] := -reals[1];    (* the infinities *)
  reals[3] := MAX(LONGREAL); reals[4] := 4.9406564584124654D-324; reals[5] := -1.0D-310;
  f := Files.New("riders.tmp"); Files.Set(r, f, 0);
  FOR k := 0 TO 5 DO Files.WriteLReal(r, reals[k]); Files.WriteReal(r, SHORT(reals[k])) END;
  Files.WriteReal(r, MAX(REAL)); Files.WriteReal(r, 1.4E-45); Files.WriteLReal(r, MathL.sqrt(-1));
  Files.WriteLInt(r, MIN(INTEGER)); Files.WriteNum(r, MIN(INTEGER)); Files.WriteNum(r, MAX(INTEGER));
  Files.WriteInt(r, 40000); Files.WriteString(r, "toolong");
  Files.Register(f);
  Out.Int(Files.Length(f), 0); Out.Ln;
  Files.Set(r, f, 0);
  FOR k := 0 TO 5 DO
    Files.ReadLReal(r, y); Bits(y); IF y = reals[k] THEN Out.Char("=") ELSE Out.Char("#") END;
    Files.ReadReal(r, x); Bits(x); IF x = SHORT(reals[k]) THEN Out.Char("=") ELSE Out.Char("#") END;
    Out.Char(" ")
  END;
  Files.ReadReal(r, x); IF x = MAX(REAL) THEN Out.String("max ") END;
  Files.ReadReal(r, x); IF x = 1.4E-45 THEN Out.String("min ") END;
  Files.ReadLReal(r, y); IF y # y THEN Out.String("nan") END; Out.Ln;
  Files.ReadLInt(r, i); Out.Int(i, 0); Files.ReadNum(r, i); Out.Int(i, 12);
  Files.ReadNum(r, i); Out.Int(i, 11); Files.ReadInt(r, i); Out.Int(i, 7);
  Files.ReadString(r, s); Out.Char(" "); Out.String(s); Out.Ln;
  Files.Set(r, f, 1000); Out.Int(Files.Pos(r), 0);
  Files.Set(r, f, Files.Length(f) - 2); Files.ReadBytes(r, buf, 6);
  Out.Int(r.res, 2); IF r.eof THEN Out.String(" eof") END; Out.Char(" "); Out.Char(buf[0]); Out.Ln;
  Files.GetDate(f, t, d);
  IF (d DIV 512 >= 120) & (d DIV 32 MOD 16 >= 1) & (t DIV 4096 < 24) THEN Out.String("dated ") END;
  Files.Purge(f); Out.Int(Files.Length(f), 0); Files.Close(f);
  IF Files.Length(Files.Old("riders.tmp")) = 0 THEN Out.String(" purged") END; Out.Ln;
  IF Files.Old(".") = NIL THEN Out.String("no directory ") END;
  IF Files.Old("no-such-file") = NIL THEN Out.String("no file ") END;
  Files.Delete("riders.tmp", res); Out.Int(res, 0);
  Files.Delete("riders.tmp", res); IF res # 0 THEN Out.String(" gone") END; Out.Ln
END riders.
(* expect: 112 *)
(* expect: -=-= +=+= -=-= +=+= +=+= -=-= max min nan *)
(* expect: -2147483648 -2147483648 2147483647 -25536 too *)
(* expect: 112 4 eof g *)
(* expect: dated 0 purged *)
(* expect: no directory no file 0 gone *)
