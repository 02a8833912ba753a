MODULE filecopy;
(* Files: a table of numbers written to a file, closed, read back
   character by character and parsed; the file copied with its lines
   numbered; appending; a missing file gives no stream. *)
(* expect: closed *)
(* expect: sum 135 lines 6 *)
(* expect:  1: 1  -49 cubes *)
(* expect:  2: 2  -42 cubes *)
(* expect:  3: 3  -23 cubes *)
(* expect:  4: 4   14 cubes *)
(* expect:  5: 5   75 cubes *)
(* expect:  6:    3.142 *)
(* expect: (end) *)
(* expect: appended *)
(* expect: missing file: no stream *)
IMPORT Files, Out;
VAR f, g: Files.Stream; i, n, sum, lines: INTEGER; ch: CHAR; neg: BOOLEAN;

PROCEDURE Dump(name: ARRAY OF CHAR);
  VAR s: Files.Stream; ch: CHAR;
BEGIN
  s := Files.OpenStream(name, "r");
  Files.GetChar(s, ch);
  WHILE ~Files.AtEnd(s) OR (ch # 0FFX) DO Out.Char(ch); Files.GetChar(s, ch) END;
  Files.CloseStream(s)
END Dump;

BEGIN
  f := Files.OpenStream("table.txt", "w");
  FOR i := 1 TO 5 DO
    Files.PutInt(f, i, 0); Files.PutChar(f, " "); Files.PutInt(f, i * i * i - 50, 4);
    Files.PutString(f, " cubes"); Files.PutLn(f)
  END;
  Files.PutFixed(f, 3.14159, 8, 3); Files.PutLn(f);
  Files.CloseStream(f);
  IF f = 0 THEN Out.String("closed") END; Out.Ln;
  (* sum every number in the file: digits with an optional minus sign *)
  f := Files.OpenStream("table.txt", "r");
  sum := 0; n := 0; neg := FALSE; lines := 0;
  WHILE ~Files.AtEnd(f) DO
    Files.GetChar(f, ch);
    IF (ch >= "0") & (ch <= "9") THEN n := n * 10 + ORD(ch) - ORD("0")
    ELSE
      IF neg THEN sum := sum - n ELSE sum := sum + n END;
      n := 0; neg := ch = "-";
      IF ch = 0AX THEN INC(lines) END
    END
  END;
  Files.CloseStream(f);
  Out.String("sum "); Out.Int(sum, 0); Out.String(" lines "); Out.Int(lines, 0); Out.Ln;
  f := Files.OpenStream("table.txt", "r"); g := Files.OpenStream("numbered.txt", "w");
  i := 1; Files.PutInt(g, i, 2); Files.PutString(g, ": ");
  Files.GetChar(f, ch);
  WHILE ~Files.AtEnd(f) DO
    Files.PutChar(g, ch);
    IF ch = 0AX THEN INC(i); Files.PutInt(g, i, 2); Files.PutString(g, ": ") END;
    Files.GetChar(f, ch)
  END;
  Files.PutChar(g, ch); Files.PutString(g, "(end)"); Files.PutLn(g);
  Files.CloseStream(f); Files.CloseStream(g);
  g := Files.OpenStream("numbered.txt", "a"); Files.PutString(g, "appended"); Files.PutLn(g); Files.CloseStream(g);
  Dump("numbered.txt");
  f := Files.OpenStream("no/such/dir/file.txt", "r");
  IF f = 0 THEN Out.String("missing file: no stream") END; Out.Ln
END filecopy.
