MODULE records;
(* A small binary database on a file: records of a name, an id, a balance
   and a set of flags written with the typed rider transfers, the file
   registered, opened again with Old and read back; a second rider patches
   one record in place while a first one reads; the bytes of the external
   format shown in hexadecimal; the end of the file; ReadBytes short of
   its count; Rename, Delete and Old of a missing file. *)
(* expect: 105 105 *)
(* expect: 105 *)
(* expect: Ada     1  1.23450000000000E+003  5.00000E-02 {  0 31 } open *)
(* expect:     -2 -1.25000000000000E-001 -1.50000E+00 { } *)
(* expect: Niklaus Wirth2147483647  1.00000000000000E+300  3.00000E+38 {  1  2  3 16 } open *)
(* expect: x-2147483648  0.00000000000000E+000  9.99995E-41 {  5 } *)
(* expect: 4 105 *)
(* expect: 41646100 01000000 00000000 004A9340 CDCC4C3D 01000080 01 *)
(* expect: Ada   258  1.23450000000000E+003  5.00000E-02 {  0 31 } open *)
(* expect: 5 eof 0 Aa *)
(* expect: 0 gone 105 0 deleted again fails *)
IMPORT Files, Out;
TYPE
  Account = RECORD name: ARRAY 16 OF CHAR; id: INTEGER; balance: LONGREAL; rate: REAL; flags: SET; open: BOOLEAN END;
VAR
  f, g: Files.File; r, w: Files.Rider; acc: ARRAY 4 OF Account; a: Account;
  i, n, res, size: INTEGER; ch: CHAR; buf: ARRAY 8 OF CHAR;

PROCEDURE Put(VAR r: Files.Rider; VAR a: Account);
BEGIN
  Files.WriteString(r, a.name); Files.WriteLInt(r, a.id); Files.WriteLReal(r, a.balance);
  Files.WriteReal(r, a.rate); Files.WriteSet(r, a.flags); Files.WriteBool(r, a.open)
END Put;

PROCEDURE Get(VAR r: Files.Rider; VAR a: Account);
BEGIN
  Files.ReadString(r, a.name); Files.ReadLInt(r, a.id); Files.ReadLReal(r, a.balance);
  Files.ReadReal(r, a.rate); Files.ReadSet(r, a.flags); Files.ReadBool(r, a.open)
END Get;

PROCEDURE Show(VAR a: Account);
  VAR k: INTEGER;
BEGIN
  Out.String(a.name); Out.Int(a.id, 6); Out.LongReal(a.balance, 23); Out.Real(a.rate, 13); Out.String(" {");
  FOR k := 0 TO MAX(SET) DO IF k IN a.flags THEN Out.Int(k, 3) END END;
  Out.String(" }"); IF a.open THEN Out.String(" open") END; Out.Ln
END Show;

PROCEDURE Set(i: INTEGER; name: ARRAY OF CHAR; id: INTEGER; bal: LONGREAL; rate: REAL; flags: SET; open: BOOLEAN);
BEGIN
  COPY(name, acc[i].name); acc[i].id := id; acc[i].balance := bal; acc[i].rate := rate;
  acc[i].flags := flags; acc[i].open := open
END Set;

PROCEDURE Hex(ch: CHAR);
  CONST digits = "0123456789ABCDEF";
BEGIN Out.Char(digits[ORD(ch) DIV 16]); Out.Char(digits[ORD(ch) MOD 16])
END Hex;

BEGIN
  Set(0, "Ada", 1, 1234.5D0, 0.05, {0, 31}, TRUE);
  Set(1, "", -2, -0.125D0, -1.5, {}, FALSE);
  Set(2, "Niklaus Wirth", MAX(INTEGER), 1.0D300, 3.0E38, {1..3, 16}, TRUE);
  Set(3, "x", MIN(INTEGER), 0.0D0, 1.0E-40, {5}, FALSE);
  f := Files.New("accounts.dat");
  Files.Set(w, f, 0);
  FOR i := 0 TO 3 DO Put(w, acc[i]) END;
  size := Files.Pos(w); Files.Register(f); Files.Close(f);
  Out.Int(size, 0); Out.Int(Files.Length(f), 4); Out.Ln;
  g := Files.Old("accounts.dat");
  IF g = NIL THEN Out.String("not found"); Out.Ln; HALT(1) END;
  Out.Int(Files.Length(g), 0); Out.Ln;
  Files.Set(r, g, 0); n := 0;
  Get(r, a);
  WHILE ~r.eof DO Show(a); INC(n); Get(r, a) END;
  Out.Int(n, 0); Out.Int(Files.Pos(r), 4); Out.Ln;
  Files.Set(r, g, 0);
  FOR i := 1 TO 4 + 4 + 8 + 4 + 4 + 1 DO Files.Read(r, ch); Hex(ch); IF i MOD 4 = 0 THEN Out.Char(" ") END END; Out.Ln;
  (* patch the id of the first record with a second rider, then read it *)
  Files.Set(w, g, 4); Files.WriteLInt(w, 258); Files.Close(g);
  Files.Set(r, g, 0); Get(r, a); Show(a);
  Files.Set(r, g, size - 3); Files.ReadBytes(r, buf, 8); Out.Int(r.res, 0); IF r.eof THEN Out.String(" eof") END;
  Files.Set(r, g, 0); Files.ReadBytes(r, buf, 3); Out.Int(r.res, 2); Out.Char(" "); Out.Char(buf[0]); Out.Char(buf[2]); Out.Ln;
  Files.Rename("accounts.dat", "renamed.dat", res); Out.Int(res, 0);
  IF Files.Old("accounts.dat") = NIL THEN Out.String(" gone") END;
  g := Files.Old("renamed.dat"); Out.Int(Files.Length(g), 4);
  Files.Delete("renamed.dat", res); Out.Int(res, 2);
  IF Files.Old("renamed.dat") = NIL THEN Out.String(" deleted") END;
  Files.Delete("renamed.dat", res); IF res # 0 THEN Out.String(" again fails") END; Out.Ln
END records.
