MODULE Texts;
(* Strings on the heap: words built with COPY and Strings, linked in a
   list, compared and joined; the joined texts are dropped each round. *)
IMPORT Out, Strings;

TYPE
  Text = POINTER TO ARRAY OF CHAR;
  Word = POINTER TO WordDesc;
  WordDesc = RECORD next: Word; text: Text END;

VAR words: Word; line: Text; round, k, sum: INTEGER; buf: ARRAY 64 OF CHAR;

PROCEDURE NewText(s: ARRAY OF CHAR): Text;
  VAR t: Text;
BEGIN NEW(t, Strings.Length(s) + 1); COPY(s, t^); RETURN t
END NewText;

PROCEDURE Digits(n: INTEGER; VAR s: ARRAY OF CHAR);
  VAR i: INTEGER;
BEGIN
  s[0] := "w"; i := 1;
  REPEAT s[i] := CHR(ORD("0") + n MOD 10); n := n DIV 10; INC(i) UNTIL n = 0;
  s[i] := 0X
END Digits;

PROCEDURE Join(w: Word): Text;
  VAR t, u: Text;
BEGIN
  t := NewText("");
  WHILE w # NIL DO
    NEW(u, LEN(t^) + LEN(w.text^));
    COPY(t^, u^); Strings.Append(w.text^, u^);
    t := u; w := w.next
  END;
  RETURN t
END Join;

BEGIN
  words := NIL; sum := 0;
  FOR round := 1 TO 30 DO
    FOR k := 1 TO 10 DO
      Digits(round * 10 + k, buf);
      NEW(words); words.text := NewText(buf);
      IF round MOD 7 = 3 THEN words := NIL END
    END;
    line := Join(words);
    FOR k := 0 TO Strings.Length(line^) - 1 DO sum := (sum * 3 + ORD(line[k])) MOD 1000003 END;
    IF (words # NIL) & (words.text^ > "w") THEN INC(sum) END
  END;
  Out.String("texts "); Out.String(line^); Out.Char(" "); Out.Int(sum, 0); Out.Ln
END Texts.
