MODULE combin;
(* Combinatorics and searching: permutations of a string by recursive
   swapping and in lexicographic order by next-permutation, combinations
   as subsets of a SET, and binary search for the first and last position
   of a key in a sorted array with duplicates. *)
(* expect:  abcd abdc acbd acdb adcb adbc ... 24 abcd *)
(* expect: aabc abac acba bcaa cbaa = 12 *)
(* expect:  54321 54312 54231 54213 54123 54132 = 120 *)
(* expect:  {01} {02} {12} {03} total 10 *)
(* expect:  {012} {013} {023} {123} total 20 *)
(* expect:  {} total 1 *)
(* expect: -1:0-0 0:0-3 1:3-3 2:3-6 3:6-6 4:6-9 5:9-9 6:9-12 7:12-12 *)
IMPORT Out;
VAR
  s: ARRAY 8 OF CHAR; count, i, k: INTEGER; sorted: ARRAY 12 OF INTEGER;

PROCEDURE Permute(VAR s: ARRAY OF CHAR; k, n: INTEGER);
  VAR i: INTEGER; c: CHAR;
BEGIN
  IF k = n THEN INC(count); IF count <= 6 THEN Out.Char(" "); Out.String(s) END
  ELSE
    FOR i := k TO n - 1 DO
      c := s[k]; s[k] := s[i]; s[i] := c;
      Permute(s, k + 1, n);
      c := s[k]; s[k] := s[i]; s[i] := c
    END
  END
END Permute;

(* The next permutation in lexicographic order; FALSE after the last. *)
PROCEDURE NextPerm(VAR s: ARRAY OF CHAR; n: INTEGER): BOOLEAN;
  VAR i, j: INTEGER; c: CHAR;
BEGIN
  i := n - 2;
  WHILE (i >= 0) & (s[i] >= s[i + 1]) DO DEC(i) END;
  IF i < 0 THEN RETURN FALSE END;
  j := n - 1; WHILE s[j] <= s[i] DO DEC(j) END;
  c := s[i]; s[i] := s[j]; s[j] := c;
  INC(i); j := n - 1;
  WHILE i < j DO c := s[i]; s[i] := s[j]; s[j] := c; INC(i); DEC(j) END;
  RETURN TRUE
END NextPerm;

PROCEDURE Combinations(n, k: INTEGER);
  VAR m, i, bits: INTEGER; set: SET; total: INTEGER;
BEGIN
  total := 0;
  FOR m := 0 TO ASH(1, n) - 1 DO
    set := {}; bits := 0;
    FOR i := 0 TO n - 1 DO IF ODD(ASH(m, -i)) THEN INCL(set, i); INC(bits) END END;
    IF bits = k THEN
      INC(total);
      IF total <= 4 THEN Out.String(" {"); FOR i := 0 TO n - 1 DO IF i IN set THEN Out.Int(i, 0) END END; Out.Char("}") END
    END
  END;
  Out.String(" total "); Out.Int(total, 0); Out.Ln
END Combinations;

(* The first index whose element is not below key (upper = FALSE) or is
   above key (upper = TRUE); LEN(a) when there is none. *)
PROCEDURE Bound(VAR a: ARRAY OF INTEGER; key: INTEGER; upper: BOOLEAN): INTEGER;
  VAR lo, hi, mid: INTEGER;
BEGIN
  lo := 0; hi := LEN(a);
  WHILE lo < hi DO
    mid := (lo + hi) DIV 2;
    IF (a[mid] < key) OR upper & (a[mid] = key) THEN lo := mid + 1 ELSE hi := mid END
  END;
  RETURN lo
END Bound;

BEGIN
  s := "abcd"; count := 0; Permute(s, 0, 4); Out.String(" ... "); Out.Int(count, 0); Out.String(" "); Out.String(s); Out.Ln;
  s := "aabc"; count := 1; Out.String(s);
  WHILE NextPerm(s, 4) DO INC(count); IF count MOD 3 = 0 THEN Out.Char(" "); Out.String(s) END END;
  Out.String(" = "); Out.Int(count, 0); Out.Ln;
  s := "54321"; count := 0; Permute(s, 0, 5); Out.String(" = "); Out.Int(count, 0); Out.Ln;
  Combinations(5, 2); Combinations(6, 3); Combinations(4, 0);
  FOR i := 0 TO LEN(sorted) - 1 DO sorted[i] := i DIV 3 * 2 END;   (* 0 0 0 2 2 2 4 4 4 6 6 6 *)
  FOR k := -1 TO 7 DO
    Out.Int(k, 2); Out.Char(":"); Out.Int(Bound(sorted, k, FALSE), 0); Out.Char("-"); Out.Int(Bound(sorted, k, TRUE), 0)
  END;
  Out.Ln
END combin.
