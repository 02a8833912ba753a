MODULE wordfreq;
(* Word frequencies from standard input in a hash table with chaining:
   words are read character by character, folded to lower case, counted,
   and the table is grown (rehashed) when it gets full; the result is
   printed in order of falling count by a selection over an array. *)
(* expect:   5 the *)
(* expect:   3 end *)
(* expect:   2 a *)
(* expect:   2 cat *)
(* expect:   2 dog *)
(* expect:   2 on *)
(* expect:   2 sat *)
(* expect:   1 and *)
(* expect:   1 log *)
(* expect:   1 mat *)
(* expect: 21 words, 10 different, table 15 after 2 growths *)
IMPORT In, Out;
(* stdin: the cat sat on the mat. The dog sat on the log; *)
(* stdin: a cat, a dog and THE END *)
(* stdin:  *)
(* stdin: end end *)
TYPE
  Word = ARRAY 24 OF CHAR;
  Entry = POINTER TO EntryDesc;
  EntryDesc = RECORD word: Word; count: INTEGER; next: Entry END;
  Table = POINTER TO ARRAY OF Entry;
VAR
  tab: Table; entries, grown, total: INTEGER;
  w: Word; ch: CHAR; n, i, j: INTEGER;
  all: ARRAY 64 OF Entry; e: Entry;

PROCEDURE Hash(VAR s: ARRAY OF CHAR; size: INTEGER): INTEGER;
  VAR h, i: INTEGER;
BEGIN
  h := 0; i := 0;
  WHILE s[i] # 0X DO h := (h * 31 + ORD(s[i])) MOD 65521; INC(i) END;
  RETURN h MOD size
END Hash;

PROCEDURE Grow;
  VAR old: Table; i, h: INTEGER; e, next: Entry;
BEGIN
  old := tab; NEW(tab, 2 * LEN(old^) + 1); INC(grown);
  FOR i := 0 TO LEN(old^) - 1 DO
    e := old[i];
    WHILE e # NIL DO
      next := e.next; h := Hash(e.word, LEN(tab^)); e.next := tab[h]; tab[h] := e; e := next
    END
  END
END Grow;

PROCEDURE Count(VAR s: Word);
  VAR h: INTEGER; e: Entry;
BEGIN
  INC(total);
  h := Hash(s, LEN(tab^)); e := tab[h];
  WHILE (e # NIL) & (e.word # s) DO e := e.next END;
  IF e = NIL THEN
    IF entries >= LEN(tab^) THEN Grow; h := Hash(s, LEN(tab^)) END;
    NEW(e); e.word := s; e.count := 0; e.next := tab[h]; tab[h] := e; INC(entries)
  END;
  INC(e.count)
END Count;

BEGIN
  NEW(tab, 3); entries := 0; grown := 0; total := 0;
  In.Open; n := 0;
  In.Char(ch);
  WHILE In.Done DO
    IF (CAP(ch) >= "A") & (CAP(ch) <= "Z") THEN
      IF ch < "a" THEN ch := CHR(ORD(ch) + 32) END;
      IF n < LEN(w) - 1 THEN w[n] := ch; INC(n) END
    ELSIF n > 0 THEN w[n] := 0X; Count(w); n := 0
    END;
    In.Char(ch)
  END;
  IF n > 0 THEN w[n] := 0X; Count(w) END;
  n := 0;
  FOR i := 0 TO LEN(tab^) - 1 DO e := tab[i]; WHILE e # NIL DO all[n] := e; INC(n); e := e.next END END;
  FOR i := 0 TO n - 2 DO
    FOR j := i + 1 TO n - 1 DO
      IF (all[j].count > all[i].count) OR (all[j].count = all[i].count) & (all[j].word < all[i].word) THEN
        e := all[i]; all[i] := all[j]; all[j] := e
      END
    END
  END;
  FOR i := 0 TO n - 1 DO Out.Int(all[i].count, 3); Out.Char(" "); Out.String(all[i].word); Out.Ln END;
  Out.Int(total, 0); Out.String(" words, "); Out.Int(entries, 0); Out.String(" different, table ");
  Out.Int(LEN(tab^), 0); Out.String(" after "); Out.Int(grown, 0); Out.String(" growths"); Out.Ln
END wordfreq.
