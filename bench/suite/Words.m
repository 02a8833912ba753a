MODULE Words;
(* CHAR arrays and hashing: n pseudo-random words made of syllables,
   counted in an open-addressed hash table of character arrays. *)
IMPORT Out, Args, Conv;
CONST slots = 16384; len = 16;
VAR
  keys: ARRAY slots, len OF CHAR;
  counts: ARRAY slots OF INTEGER;
  word: ARRAY len OF CHAR;
  syll: ARRAY 8, 3 OF CHAR;
  n, i, k, w, seed, h, distinct, check: INTEGER; s: ARRAY 32 OF CHAR;

PROCEDURE Next(): INTEGER;
BEGIN
  seed := (seed * 8121 + 28411) MOD 134456; RETURN seed
END Next;

PROCEDURE Equal(slot: INTEGER): BOOLEAN;
  VAR i: INTEGER;
BEGIN
  i := 0;
  WHILE (word[i] # 0X) & (keys[slot, i] = word[i]) DO INC(i) END;
  RETURN keys[slot, i] = word[i]
END Equal;

PROCEDURE Count;
  VAR i, h: INTEGER;
BEGIN
  h := 0; i := 0;
  WHILE word[i] # 0X DO h := (h * 31 + ORD(word[i])) MOD 1000003; INC(i) END;
  h := h MOD slots;
  WHILE (counts[h] # 0) & ~Equal(h) DO h := (h + 1) MOD slots END;
  IF counts[h] = 0 THEN
    i := 0;
    REPEAT keys[h, i] := word[i]; INC(i) UNTIL word[i - 1] = 0X;
    INC(distinct)
  END;
  INC(counts[h])
END Count;

BEGIN
  n := 300000;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  syll[0] := "ka"; syll[1] := "lo"; syll[2] := "mi"; syll[3] := "nu";
  syll[4] := "re"; syll[5] := "sa"; syll[6] := "to"; syll[7] := "vi";
  seed := 42; distinct := 0;
  FOR i := 1 TO n DO
    w := 0;
    FOR k := 0 TO Next() MOD 4 DO
      h := Next() DIV 7 MOD 8;
      word[w] := syll[h, 0]; word[w + 1] := syll[h, 1]; w := w + 2
    END;
    word[w] := 0X;
    Count
  END;
  check := 0;
  FOR i := 0 TO slots - 1 DO check := (check * 7 + counts[i]) MOD 1000003 END;
  Out.Int(distinct, 0); Out.Char(" "); Out.Int(check, 0); Out.Ln
END Words.
