MODULE WordCount;
(* Reads standard input to its end, a character at a time, and counts its
   lines, words (runs of characters other than blanks and control
   characters) and characters, as wc does. *)

IMPORT In, Out;

VAR
  ch: CHAR;
  lines, words, chars: INTEGER;
  inWord: BOOLEAN;

BEGIN
  In.Open;
  In.Char(ch);
  WHILE In.Done DO
    INC(chars);
    IF ch = 0AX THEN INC(lines) END;
    IF ch <= " " THEN inWord := FALSE
    ELSIF ~inWord THEN inWord := TRUE; INC(words)
    END;
    In.Char(ch)
  END;
  Out.Int(lines, 7); Out.Int(words, 8); Out.Int(chars, 8); Out.Ln
END WordCount.
