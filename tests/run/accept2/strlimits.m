MODULE strlimits;
(* Strings at their limits: Strings operations whose results just fit or
   are cut short in small arrays, Replace growing its destination, Extract
   past the end, Pos finding every occurrence, a replace-all built from
   them; string constants that exactly fill their arrays; comparisons of
   strings and characters, also with characters above 7FX, which order
   after the ASCII letters. *)
(* expect: [1234567]7 [abc]3 []0  *)
(* expect: [1234567]7 [XY12345]7 [XY12345]7 [XY1234Z]7  *)
(* expect: [abc]3 [wxy]3 []0  *)
(* expect: [abef]4 [abe]3 [abe]3 []0  *)
(* expect: [aXYZW]5 [aXY1234]7 [Jello]5  *)
(* expect: [defg]4 [ij]2 [abcdefg]7 []0 []0  *)
(* expect:   0 15 28 33 -1 32 -1 *)
(* expect: 4 [the cog sog on the mog with the hog]35  *)
(* expect: 4 [the c s on the m with the h]27  *)
(* expect: 8 [the  c  s  on  the  m  with  the  h]35  *)
(* expect: [THE  C  S  ON  THE  M  WITH  THE  H]35  *)
(* expect: <<<>=<><==< *)
(* expect: yyyyy *)
IMPORT Strings, Out;
VAR
  s8: ARRAY 8 OF CHAR; s4: ARRAY 4 OF CHAR; s1: ARRAY 1 OF CHAR;
  t: ARRAY 64 OF CHAR; hi: ARRAY 3 OF CHAR; i, p: INTEGER;

PROCEDURE Show(s: ARRAY OF CHAR);
BEGIN Out.Char("["); Out.String(s); Out.Char("]"); Out.Int(Strings.Length(s), 0); Out.Char(" ")
END Show;

PROCEDURE ReplaceAll(pat, by: ARRAY OF CHAR; VAR s: ARRAY OF CHAR): INTEGER;
  VAR p, n: INTEGER;
BEGIN
  n := 0; p := Strings.Pos(pat, s, 0);
  WHILE p >= 0 DO
    Strings.Delete(s, p, Strings.Length(pat)); Strings.Insert(by, p, s); INC(n);
    p := Strings.Pos(pat, s, p + Strings.Length(by))
  END;
  RETURN n
END ReplaceAll;

PROCEDURE Cmp(a, b: ARRAY OF CHAR);
BEGIN
  IF a < b THEN Out.Char("<") ELSIF a = b THEN Out.Char("=") ELSE Out.Char(">") END;
  IF (a <= b) # ~(a > b) THEN Out.Char("!") END;
  IF (a >= b) # ~(a < b) THEN Out.Char("!") END
END Cmp;

BEGIN
  s8 := "1234567"; Show(s8); s4 := "abc"; Show(s4); s1 := ""; Show(s1); Out.Ln;
  Strings.Append("89", s8); Show(s8); Strings.Insert("XY", 0, s8); Show(s8);
  Strings.Insert("Q", 7, s8); Show(s8); Strings.Insert("Z", 6, s8); Show(s8); Out.Ln;
  s4 := "ab"; Strings.Append("cdef", s4); Show(s4); s4 := ""; Strings.Insert("wxyz", 0, s4); Show(s4);
  Strings.Append("!", s1); Show(s1); Out.Ln;
  s8 := "abcdef"; Strings.Delete(s8, 2, 2); Show(s8); Strings.Delete(s8, 3, 100); Show(s8);
  Strings.Delete(s8, 0, 0); Show(s8); Strings.Delete(s8, 0, 3); Show(s8); Out.Ln;
  s8 := "abc"; Strings.Replace("XYZW", 1, s8); Show(s8); Strings.Replace("1234567", 3, s8); Show(s8);
  s8 := "hello"; Strings.Replace("J", 0, s8); Show(s8); Out.Ln;
  Strings.Extract("abcdefghij", 3, 4, s8); Show(s8); Strings.Extract("abcdefghij", 8, 5, s8); Show(s8);
  Strings.Extract("abcdefghij", 0, 10, s8); Show(s8); Strings.Extract("abc", 3, 2, s4); Show(s4);
  Strings.Extract("abcdefghij", 2, 3, s1); Show(s1); Out.Ln;
  t := "the cat sat on the mat with the hat";
  p := Strings.Pos("the", t, 0);
  WHILE p >= 0 DO Out.Int(p, 3); p := Strings.Pos("the", t, p + 1) END;
  Out.Int(Strings.Pos("at", t, 30), 3); Out.Int(Strings.Pos("dog", t, 0), 3); Out.Int(Strings.Pos("hat", t, 32), 3);
  Out.Int(Strings.Pos("t", "", 0), 3); Out.Ln;
  i := ReplaceAll("at", "og", t); Out.Int(i, 0); Out.Char(" "); Show(t); Out.Ln;
  i := ReplaceAll("og", "", t); Out.Int(i, 0); Out.Char(" "); Show(t); Out.Ln;
  i := ReplaceAll(" ", "  ", t); Out.Int(i, 0); Out.Char(" "); Show(t); Out.Ln;
  Strings.Cap(t); Show(t); Out.Ln;
  Cmp("abc", "abd"); Cmp("ab", "abc"); Cmp("", "a"); Cmp("b", "abc"); Cmp("same", "same");
  Cmp("Zebra", "apple"); hi[0] := CHR(200); hi[1] := 0X; Cmp(hi, "z"); Cmp("z", hi);
  hi[1] := CHR(255); hi[2] := 0X; Cmp(hi, hi); s4 := "abc"; Cmp(s4, "abc"); Cmp(s4, "abcd"); Out.Ln;
  IF CHR(200) > "z" THEN Out.Char("y") END; IF 0FFX > 7FX THEN Out.Char("y") END;
  IF hi[0] > "z" THEN Out.Char("y") END; IF hi[1] > hi[0] THEN Out.Char("y") END;
  IF ("a" < s4) & (s4 > "ab") & ("abc" = s4) & (s4 < "b") THEN Out.Char("y") END; Out.Ln
END strlimits.
