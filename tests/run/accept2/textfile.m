MODULE textfile;
(* Text and compact numbers through files: lines written character by
   character and read back until eof, a second file made from the first
   with its lines in reverse order, ReadNum and WriteNum over numbers from
   the smallest to the largest integer (the byte count of each encoding
   shown), ReadString into an array too small for the stored text, a rider
   set past the end, overwriting in the middle, Purge, and the length of
   a file that was never registered. *)
(* expect: 5 120 *)
(* expect: [Could frame thy fearful symmetry?] *)
(* expect: [What immortal hand or eye,] *)
(* expect: [] *)
(* expect: [In the forests of the night;] *)
(* expect: [Tyger Tyger, burning bright,] *)
(* expect: 120 *)
(* expect:  1 1 2 1 2 2 3 3 4 5 5 1  30 *)
(* expect: numbers back, then eof *)
(* expect: a lo ok 30 eof *)
(* expect: tyger tyger, burning bright, *)
(* expect: 0 empty 0 *)
IMPORT Files, Out;
CONST NL = 0AX;
VAR
  f, g, t: Files.File; r, w: Files.Rider; ch: CHAR;
  line: ARRAY 80 OF CHAR; lines: ARRAY 10, 80 OF CHAR;
  nums: ARRAY 12 OF INTEGER; i, n, v, before, res: INTEGER; small: ARRAY 5 OF CHAR;

PROCEDURE WriteLine(VAR w: Files.Rider; s: ARRAY OF CHAR);
  VAR i: INTEGER;
BEGIN
  i := 0; WHILE s[i] # 0X DO Files.Write(w, s[i]); INC(i) END; Files.Write(w, NL)
END WriteLine;

(* the next line without its end, FALSE at the end of the file *)
PROCEDURE ReadLine(VAR r: Files.Rider; VAR s: ARRAY OF CHAR): BOOLEAN;
  VAR i: INTEGER; ch: CHAR;
BEGIN
  i := 0; Files.Read(r, ch);
  IF r.eof THEN RETURN FALSE END;
  WHILE ~r.eof & (ch # NL) DO IF i < LEN(s) - 1 THEN s[i] := ch; INC(i) END; Files.Read(r, ch) END;
  s[i] := 0X; RETURN TRUE
END ReadLine;

BEGIN
  f := Files.New("poem.txt"); Files.Set(w, f, 0);
  WriteLine(w, "Tyger Tyger, burning bright,"); WriteLine(w, "In the forests of the night;");
  WriteLine(w, ""); WriteLine(w, "What immortal hand or eye,"); WriteLine(w, "Could frame thy fearful symmetry?");
  Files.Register(f);
  f := Files.Old("poem.txt"); Files.Set(r, f, 0); n := 0;
  WHILE ReadLine(r, line) DO COPY(line, lines[n]); INC(n) END;
  Out.Int(n, 0); Out.Int(Files.Length(f), 4); Out.Ln;
  g := Files.New("reversed.txt"); Files.Set(w, g, 0);
  FOR i := n - 1 TO 0 BY -1 DO WriteLine(w, lines[i]) END;
  Files.Register(g);
  g := Files.Old("reversed.txt"); Files.Set(r, g, 0);
  WHILE ReadLine(r, line) DO Out.Char("["); Out.String(line); Out.Char("]"); Out.Ln END;
  Out.Int(Files.Length(g), 0); Out.Ln;
  nums[0] := 0; nums[1] := 63; nums[2] := 64; nums[3] := -64; nums[4] := -65; nums[5] := 8191;
  nums[6] := 8192; nums[7] := -1000000; nums[8] := 123456789; nums[9] := MAX(INTEGER); nums[10] := MIN(INTEGER); nums[11] := -1;
  t := Files.New(""); Files.Set(w, t, 0);
  FOR i := 0 TO 11 DO before := Files.Pos(w); Files.WriteNum(w, nums[i]); Out.Int(Files.Pos(w) - before, 2) END;
  Out.Int(Files.Length(t), 4); Out.Ln;
  Files.Set(r, t, 0);
  FOR i := 0 TO 11 DO Files.ReadNum(r, v); IF v # nums[i] THEN Out.String(" bad "); Out.Int(v, 0) END END;
  Files.ReadNum(r, v); IF r.eof THEN Out.String("numbers back, then eof") END; Out.Ln;
  Files.Set(w, t, 0); Files.WriteString(w, "a long text"); Files.WriteString(w, "ok");
  Files.Set(r, t, 0); Files.ReadString(r, small); Out.String(small); Out.Char(" ");
  Files.ReadString(r, small); Out.String(small); Out.Char(" ");
  Files.Set(r, t, 100000); Out.Int(Files.Pos(r), 0); Files.Read(r, ch); IF r.eof & (ch = 0X) THEN Out.String(" eof") END; Out.Ln;
  Files.Set(w, f, 6); Files.Write(w, "t"); Files.Set(w, f, 0); Files.Write(w, "t"); Files.Close(f);
  Files.Set(r, f, 0); IF ReadLine(r, line) THEN Out.String(line) END; Out.Ln;
  Files.Purge(f); Out.Int(Files.Length(f), 0); Files.Set(r, f, 0); Files.Read(r, ch); IF r.eof THEN Out.String(" empty") END;
  f := Files.Old("poem.txt"); Out.Int(Files.Length(f), 2); Out.Ln;
  Files.Delete("poem.txt", res); Files.Delete("reversed.txt", res)
END textfile.
