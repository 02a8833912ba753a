MODULE strs;
(* Strings: reversal in place, palindromes ignoring case and blanks, word
   counting, comparison of character arrays, COPY, CAP and the Strings
   module's editing procedures. *)
(* expect: dlroW ,olleH *)
(* expect: [] *)
(* expect: "A man, a plan, a canal: Panama" palindrome 7 *)
(* expect: "Oberon" not palindrome 1 *)
(* expect: "x" palindrome 1 *)
(* expect: "" palindrome 0 *)
(* expect: "Was it a car or a cat I saw" palindrome 9 *)
(* expect: apple < apples *)
(* expect: pear > peach *)
(* expect: same = same *)
(* expect:  < a *)
(* expect: Z < a *)
(* expect: equal to constant *)
(* expect: b >= abc *)
(* expect: copied text 11 *)
(* expect: abc *)
(* expect: The quick brown fox *)
(* expect: quick brown fox *)
(* expect: 12 -1 *)
(* expect: brown *)
(* expect: QUICK BROWN FOX! *)
(* expect: SLOWK BROWN FOX! *)
(* expect: aAfFkKpPuUzZ *)
IMPORT Out, Strings;
TYPE Line = ARRAY 64 OF CHAR;
VAR s, t: Line; short: ARRAY 4 OF CHAR; i: INTEGER;

PROCEDURE Reverse(VAR s: ARRAY OF CHAR);
  VAR i, j: INTEGER; c: CHAR;
BEGIN
  i := 0; j := 0;
  WHILE s[j] # 0X DO INC(j) END;
  DEC(j);
  WHILE i < j DO c := s[i]; s[i] := s[j]; s[j] := c; INC(i); DEC(j) END
END Reverse;

PROCEDURE IsPalindrome(s: ARRAY OF CHAR): BOOLEAN;
  VAR i, j: INTEGER;
BEGIN
  i := 0; j := Strings.Length(s) - 1;
  LOOP
    WHILE (i < j) & ~((CAP(s[i]) >= "A") & (CAP(s[i]) <= "Z")) DO INC(i) END;
    WHILE (i < j) & ~((CAP(s[j]) >= "A") & (CAP(s[j]) <= "Z")) DO DEC(j) END;
    IF i >= j THEN RETURN TRUE END;
    IF CAP(s[i]) # CAP(s[j]) THEN RETURN FALSE END;
    INC(i); DEC(j)
  END
END IsPalindrome;

PROCEDURE Words(s: ARRAY OF CHAR): INTEGER;
  VAR i, n: INTEGER; inword: BOOLEAN;
BEGIN
  n := 0; inword := FALSE; i := 0;
  WHILE (i < LEN(s)) & (s[i] # 0X) DO
    IF s[i] = " " THEN inword := FALSE
    ELSIF ~inword THEN inword := TRUE; INC(n)
    END;
    INC(i)
  END;
  RETURN n
END Words;

PROCEDURE Test(s: ARRAY OF CHAR);
BEGIN
  Out.Char('"'); Out.String(s); Out.String('" ');
  IF IsPalindrome(s) THEN Out.String("palindrome") ELSE Out.String("not palindrome") END;
  Out.Int(Words(s), 2); Out.Ln
END Test;

PROCEDURE Cmp(a, b: ARRAY OF CHAR);
BEGIN
  Out.String(a);
  IF a < b THEN Out.String(" < ") ELSIF a = b THEN Out.String(" = ") ELSE Out.String(" > ") END;
  Out.String(b); Out.Ln
END Cmp;

BEGIN
  s := "Hello, World"; Reverse(s); Out.String(s); Out.Ln;
  t := ""; Reverse(t); Out.String("["); Out.String(t); Out.String("]"); Out.Ln;
  Test("A man, a plan, a canal: Panama"); Test("Oberon"); Test("x"); Test("");
  Test("Was it a car or a cat I saw");
  Cmp("apple", "apples"); Cmp("pear", "peach"); Cmp("same", "same"); Cmp("", "a"); Cmp("Z", "a");
  s := "abc"; IF s = "abc" THEN Out.String("equal to constant") END; Out.Ln;
  IF "b" < s THEN Out.String("b < abc") ELSE Out.String("b >= abc") END; Out.Ln;
  COPY("copied text", s); Out.String(s); Out.Int(Strings.Length(s), 3); Out.Ln;
  COPY("abc", short); Out.String(short); Out.Ln;
  s := "The quick fox";
  Strings.Insert("brown ", 10, s); Out.String(s); Out.Ln;
  Strings.Delete(s, 0, 4); Out.String(s); Out.Ln;
  Out.Int(Strings.Pos("fox", s, 0), 0); Out.Char(" "); Out.Int(Strings.Pos("cat", s, 0), 0); Out.Ln;
  Strings.Extract(s, 6, 5, t); Out.String(t); Out.Ln;
  Strings.Append("!", s); Strings.Cap(s); Out.String(s); Out.Ln;
  Strings.Replace("SLOW", 0, s); Out.String(s); Out.Ln;
  FOR i := 0 TO 25 BY 5 DO Out.Char(CHR(ORD("a") + i)); Out.Char(CAP(CHR(ORD("a") + i))) END; Out.Ln
END strs.
