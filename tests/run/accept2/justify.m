MODULE justify;
(* Text formatting with In.Char and Strings: words read from standard
   input are filled into lines of at most 28 characters, each full line
   justified by spreading blanks from the left, the last line of a
   paragraph left ragged; a word longer than a line stands alone; an
   empty line separates paragraphs; and a centred title made with
   Strings.Insert and Strings.Append. *)
(* stdin: The Oberon language is a general-purpose programming *)
(* stdin: language that evolved from Modula-2. Its principal new *)
(* stdin: feature is the concept of type extension. *)
(* stdin:  *)
(* stdin: Supercalifragilisticexpialidocious words stay whole. *)
(* stdin: Short. *)
(* expect: +---------Justified---------+ *)
(* expect: |The  Oberon  language  is  a| *)
(* expect: |general-purpose  programming| *)
(* expect: |language  that  evolved from| *)
(* expect: |Modula-2.  Its principal new| *)
(* expect: |feature  is  the  concept of| *)
(* expect: |type extension.             | *)
(* expect: |                            | *)
(* expect: |Supercalifragilisticexpialidocious| *)
(* expect: |words stay whole. Short.    | *)
IMPORT In, Out, Strings;
CONST Width = 28;
VAR
  words: ARRAY 64, 40 OF CHAR; nw, len, i: INTEGER;
  word: ARRAY 40 OF CHAR; title: ARRAY Width + 1 OF CHAR; ch: CHAR;

PROCEDURE Emit(from, to: INTEGER; last: BOOLEAN);
  VAR line: ARRAY 128 OF CHAR; total, gaps, extra, i, j, k: INTEGER;
BEGIN
  total := 0; FOR i := from TO to DO total := total + Strings.Length(words[i]) END;
  gaps := to - from; extra := Width - total - gaps;
  line := "";
  FOR i := from TO to DO
    Strings.Append(words[i], line);
    IF i < to THEN
      k := 1;
      IF ~last & (gaps > 0) THEN k := k + extra DIV gaps; IF i - from < extra MOD gaps THEN INC(k) END END;
      FOR j := 1 TO k DO Strings.Append(" ", line) END
    END
  END;
  Out.Char("|"); Out.String(line);
  FOR i := Strings.Length(line) + 1 TO Width DO Out.Char(" ") END;
  Out.Char("|"); Out.Ln
END Emit;

PROCEDURE Paragraph;
  VAR first, i, len: INTEGER;
BEGIN
  first := 0; len := -1;
  FOR i := 0 TO nw - 1 DO
    IF (len + 1 + Strings.Length(words[i]) > Width) & (i > first) THEN
      Emit(first, i - 1, FALSE); first := i; len := -1
    END;
    len := len + 1 + Strings.Length(words[i])
  END;
  IF nw > 0 THEN Emit(first, nw - 1, TRUE) END;
  nw := 0
END Paragraph;

BEGIN
  title := "Justified"; len := Strings.Length(title);
  FOR i := 1 TO (Width - len) DIV 2 DO Strings.Insert("-", 0, title); Strings.Append("-", title) END;
  Out.Char("+"); Out.String(title); Out.Char("+"); Out.Ln;
  In.Open; nw := 0; In.Char(ch);
  WHILE In.Done DO
    (* blanks and line ends before the next word; two line ends in a row end a paragraph *)
    i := 0;
    WHILE In.Done & (ch <= " ") DO IF ch = 0AX THEN INC(i) END; In.Char(ch) END;
    IF In.Done THEN
      IF i >= 2 THEN Paragraph; Out.Char("|"); FOR i := 1 TO Width DO Out.Char(" ") END; Out.Char("|"); Out.Ln END;
      len := 0;
      WHILE In.Done & (ch > " ") DO word[len] := ch; INC(len); In.Char(ch) END;
      word[len] := 0X; COPY(word, words[nw]); INC(nw)
    END
  END;
  Paragraph
END justify.
