MODULE rle;
(* Block transfers through files: a text is run-length encoded into a
   file with WriteBytes of whole buffers (a count byte and a character per
   run, runs split at 255), the encoded file read back with ReadBytes in
   chunks that do not divide its length, decoded, and compared with the
   original; r.res reports the short last chunk, and a byte above 7FX
   survives the round trip. *)
(* expect: 1176  315  630 *)
(* expect: 79  2  1176 same 233 *)
IMPORT Files, Out;
CONST Chunk = 8;
VAR
  text, back: ARRAY 1200 OF CHAR; out: ARRAY 64 OF CHAR; buf: ARRAY Chunk OF CHAR;
  f: Files.File; r, w: Files.Rider; i, j, n, len, runs, chunks, short, k: INTEGER; c: CHAR;

PROCEDURE Flush;
BEGIN Files.WriteBytes(w, out, n); n := 0
END Flush;

PROCEDURE Run(count: INTEGER; ch: CHAR);
BEGIN
  IF n + 2 > LEN(out) THEN Flush END;
  out[n] := CHR(count); out[n + 1] := ch; INC(n, 2); INC(runs)
END Run;

BEGIN
  len := 0;
  FOR i := 1 TO 600 DO text[len] := "a"; INC(len) END;
  FOR i := 1 TO 10 DO text[len] := CHR(ORD("A") + i); INC(len); text[len] := CHR(ORD("A") + i); INC(len) END;
  text[len] := 0E9X; INC(len);
  FOR i := 1 TO 300 DO text[len] := CHR(ORD("0") + i MOD 3); INC(len) END;
  FOR i := 1 TO 255 DO text[len] := " "; INC(len) END;
  f := Files.New(""); Files.Set(w, f, 0); n := 0; runs := 0; i := 0;
  WHILE i < len DO
    j := i; WHILE (j < len) & (text[j] = text[i]) & (j - i < 255) DO INC(j) END;
    Run(j - i, text[i]); i := j
  END;
  Flush;
  Out.Int(len, 0); Out.Int(runs, 5); Out.Int(Files.Length(f), 5); Out.Ln;
  Files.Set(r, f, 0); k := 0; chunks := 0; short := 0; j := 0;
  REPEAT
    Files.ReadBytes(r, buf, Chunk); INC(chunks);
    IF r.res > 0 THEN short := r.res END;
    FOR i := 0 TO Chunk - r.res - 1 DO
      IF ODD(j) THEN c := buf[i]; WHILE n > 0 DO back[k] := c; INC(k); DEC(n) END ELSE n := ORD(buf[i]) END;
      INC(j)
    END
  UNTIL r.eof;
  Out.Int(chunks, 0); Out.Int(short, 3); Out.Int(k, 6);
  i := 0; WHILE (i < len) & (text[i] = back[i]) DO INC(i) END;
  IF (i = len) & (k = len) THEN Out.String(" same") END;
  Out.Int(ORD(back[620]), 4); Out.Ln
END rle.
