MODULE Strings;
(* Operations on strings held in character arrays and ended by 0X.

   Every result is ended by 0X and cut short when the destination is too
   small; nothing is ever written outside an array.  Where a position or
   count lies outside its range the call does the nearest sensible thing:
   a position below 0 counts as 0 and one beyond the string's end as its
   end, a negative count as 0.  A source without 0X is taken to end with
   its array; a destination without 0X gives up its last character to the
   0X that ends the result. *)

(* Length(s): the number of characters before the first 0X. *)
PROCEDURE Length*(s: ARRAY OF CHAR): INTEGER;
  VAR i: INTEGER;
BEGIN
  i := 0;
  WHILE (i < LEN(s)) & (s[i] # 0X) DO INC(i) END;
  RETURN i
END Length;

(* The length of the string in a destination, at most what leaves room for
   its 0X. *)
PROCEDURE Used(VAR s: ARRAY OF CHAR): INTEGER;
  VAR i: INTEGER;
BEGIN
  i := 0;
  WHILE (i < LEN(s) - 1) & (s[i] # 0X) DO INC(i) END;
  RETURN i
END Used;

(* pos brought into 0 .. max. *)
PROCEDURE Clamp(pos, max: INTEGER): INTEGER;
BEGIN
  IF pos < 0 THEN RETURN 0 ELSIF pos > max THEN RETURN max ELSE RETURN pos END
END Clamp;

(* Insert(src, pos, dst): src goes into dst before position pos; pos =
   Length(dst) appends.  Characters pushed beyond the room of dst are lost. *)
PROCEDURE Insert*(src: ARRAY OF CHAR; pos: INTEGER; VAR dst: ARRAY OF CHAR);
  VAR ls, ld, room, i: INTEGER;
BEGIN
  IF LEN(dst) = 0 THEN RETURN END;
  ls := Length(src); ld := Used(dst); room := LEN(dst) - 1;
  pos := Clamp(pos, ld);
  i := ld - 1;
  WHILE i >= pos DO
    IF i + ls < room THEN dst[i + ls] := dst[i] END;
    DEC(i)
  END;
  i := 0;
  WHILE (i < ls) & (pos + i < room) DO dst[pos + i] := src[i]; INC(i) END;
  IF ld + ls < room THEN dst[ld + ls] := 0X ELSE dst[room] := 0X END
END Insert;

(* Append(s, dst): s added at the end of dst. *)
PROCEDURE Append*(s: ARRAY OF CHAR; VAR dst: ARRAY OF CHAR);
BEGIN
  Insert(s, Used(dst), dst)
END Append;

(* Delete(s, pos, n): n characters removed from position pos on; when fewer
   follow pos, s ends at pos. *)
PROCEDURE Delete*(VAR s: ARRAY OF CHAR; pos, n: INTEGER);
  VAR ls, i: INTEGER;
BEGIN
  IF LEN(s) = 0 THEN RETURN END;
  ls := Used(s);
  pos := Clamp(pos, ls); n := Clamp(n, ls - pos);
  FOR i := pos TO ls - n - 1 DO s[i] := s[i + n] END;
  s[ls - n] := 0X
END Delete;

(* Replace(src, pos, dst): the characters of dst from pos on are
   overwritten by src; dst grows when src reaches beyond its end. *)
PROCEDURE Replace*(src: ARRAY OF CHAR; pos: INTEGER; VAR dst: ARRAY OF CHAR);
BEGIN
  pos := Clamp(pos, Used(dst));
  Delete(dst, pos, Length(src));
  Insert(src, pos, dst)
END Replace;

(* Extract(src, pos, n, dst): the n characters of src from pos on, or as
   many as there are, into dst. *)
PROCEDURE Extract*(src: ARRAY OF CHAR; pos, n: INTEGER; VAR dst: ARRAY OF CHAR);
  VAR ls, i: INTEGER;
BEGIN
  IF LEN(dst) = 0 THEN RETURN END;
  ls := Length(src);
  pos := Clamp(pos, ls); n := Clamp(n, ls - pos);
  IF n > LEN(dst) - 1 THEN n := LEN(dst) - 1 END;
  FOR i := 0 TO n - 1 DO dst[i] := src[pos + i] END;
  dst[n] := 0X
END Extract;

(* Pos(pat, s, pos): the first position from pos on where pat occurs in s,
   or -1.  The empty pattern occurs at pos itself while pos is within s. *)
PROCEDURE Pos*(pat, s: ARRAY OF CHAR; pos: INTEGER): INTEGER;
  VAR lp, ls, i, j: INTEGER;
BEGIN
  lp := Length(pat); ls := Length(s);
  IF pos < 0 THEN pos := 0 END;
  i := pos;
  WHILE i <= ls - lp DO
    j := 0;
    WHILE (j < lp) & (s[i + j] = pat[j]) DO INC(j) END;
    IF j = lp THEN RETURN i END;
    INC(i)
  END;
  RETURN -1
END Pos;

(* Cap(s): the letters a to z in s become capitals; other characters stay. *)
PROCEDURE Cap*(VAR s: ARRAY OF CHAR);
  VAR i: INTEGER;
BEGIN
  i := 0;
  WHILE (i < LEN(s)) & (s[i] # 0X) DO
    IF (s[i] >= "a") & (s[i] <= "z") THEN s[i] := CAP(s[i]) END;
    INC(i)
  END
END Cap;

END Strings.
