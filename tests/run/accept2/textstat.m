MODULE textstat;
(* Reading standard input character by character with In.Char until Done
   turns FALSE: counts of lines, words and character classes found by a
   CASE over character ranges, letter frequencies, the longest word, each
   line written reversed and in ROT13, and a tab and an empty line in the
   input. *)
(* stdin: The quick brown fox jumps over the lazy dog. *)
(* stdin: Pack my box with 5 dozen liquor jugs! *)
(* stdin:  *)
(* stdin: 	Tabs, digits 0123456789 and (brackets) [too]; *)
(* stdin: Antidisestablishmentarianism? Perhaps. *)
(* expect: 1: .god yzal eht revo spmuj xof nworb kciuq ehT | Gur dhvpx oebja sbk whzcf bire gur ynml qbt. *)
(* expect: 2: !sguj rouqil nezod 5 htiw xob ym kcaP | Cnpx zl obk jvgu 5 qbmra yvdhbe whtf! *)
(* expect: 3:  |  *)
(* expect: 4: ;]oot[ )stekcarb( dna 9876543210 stigid ,sbaT	 | 	Gnof, qvtvgf 0123456789 naq (oenpxrgf) [gbb]; *)
(* expect: 5: .spahreP ?msinairatnemhsilbatsesiditnA | Nagvqvfrfgnoyvfuzragnevnavfz? Creuncf. *)
(* expect: 5  25   5 117  11  22  10   0 *)
(* expect: a 10 Antidisestablishmentarianism *)
IMPORT In, Out;
VAR
  ch: CHAR; line: ARRAY 256 OF CHAR; word, longest: ARRAY 64 OF CHAR;
  freq: ARRAY 26 OF INTEGER;
  maxLen, lines, words, upper, lower, digits, blanks, punct, other, n, wl, i, best: INTEGER;

PROCEDURE Rot13(ch: CHAR): CHAR;
BEGIN
  CASE ch OF
    "a".."m", "A".."M": RETURN CHR(ORD(ch) + 13)
  | "n".."z", "N".."Z": RETURN CHR(ORD(ch) - 13)
  ELSE RETURN ch
  END
END Rot13;

PROCEDURE EndWord;
BEGIN
  IF wl > 0 THEN
    word[wl] := 0X; INC(words);
    IF wl > maxLen THEN COPY(word, longest); maxLen := wl END;
    wl := 0
  END
END EndWord;

PROCEDURE EndLine;
  VAR i: INTEGER;
BEGIN
  line[n] := 0X; INC(lines);
  Out.Int(lines, 0); Out.String(": ");
  FOR i := n - 1 TO 0 BY -1 DO Out.Char(line[i]) END;
  Out.String(" | ");
  i := 0; WHILE line[i] # 0X DO Out.Char(Rot13(line[i])); INC(i) END;
  Out.Ln; n := 0
END EndLine;

BEGIN
  In.Open; n := 0; wl := 0; longest := "";
  In.Char(ch);
  WHILE In.Done DO
    CASE ch OF
      "A".."Z": INC(upper); INC(freq[ORD(ch) - ORD("A")])
    | "a".."z": INC(lower); INC(freq[ORD(ch) - ORD("a")])
    | "0".."9": INC(digits)
    | " ", 9X: INC(blanks)
    | "!".."/", ":".."@", "[".."`", "{".."~": INC(punct)
    | 0AX:
    ELSE INC(other)
    END;
    CASE ch OF
      "A".."Z", "a".."z", "0".."9": IF wl < LEN(word) - 1 THEN word[wl] := ch; INC(wl) END
    ELSE EndWord
    END;
    IF ch = 0AX THEN EndLine ELSE line[n] := ch; INC(n) END;
    In.Char(ch)
  END;
  EndWord;
  IF n > 0 THEN EndLine END;
  Out.Int(lines, 0); Out.Int(words, 4); Out.Int(upper, 4); Out.Int(lower, 4); Out.Int(digits, 4);
  Out.Int(blanks, 4); Out.Int(punct, 4); Out.Int(other, 4); Out.Ln;
  best := 0;
  FOR i := 1 TO 25 DO IF freq[i] > freq[best] THEN best := i END END;
  Out.Char(CHR(ORD("a") + best)); Out.Int(freq[best], 3);
  Out.Char(" "); Out.String(longest); Out.Ln
END textstat.
