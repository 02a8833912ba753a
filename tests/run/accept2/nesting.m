MODULE nesting;
(* Nested procedures that reach the variables and parameters of the
   procedures around them, several levels out: a permutation generator
   and an N-queens counter written as recursive procedures local to the
   procedure that owns the board, a nested procedure that changes its
   outer procedure's VAR parameter, and the same name declared at three
   levels, each level seeing its own. *)
(* expect: abcd abdc acbd acdb dcba 24 *)
(* expect: ABCD *)
(* expect: abcd 24 *)
(* expect:  1 3 5 0 2 4 *)
(* expect: 4 *)
(* expect:  0 4 7 5 2 6 1 3 *)
(* expect: 92 *)
(* expect: 220707107 7 *)
(* expect: 390 *)
IMPORT Out;
VAR x, total: INTEGER; word: ARRAY 8 OF CHAR;

PROCEDURE Permutations(s: ARRAY OF CHAR; VAR count: INTEGER);
  VAR used: ARRAY 8 OF BOOLEAN; out: ARRAY 8 OF CHAR; n, i: INTEGER;

  PROCEDURE Gen(k: INTEGER);
    VAR i: INTEGER;

    PROCEDURE Emit;
    BEGIN
      INC(count);
      IF (count <= 4) OR (count = 24) THEN out[n] := 0X; Out.String(out); Out.Char(" ") END
    END Emit;

  BEGIN
    IF k = n THEN Emit
    ELSE
      FOR i := 0 TO n - 1 DO
        IF ~used[i] THEN used[i] := TRUE; out[k] := s[i]; Gen(k + 1); used[i] := FALSE END
      END
    END
  END Gen;

BEGIN
  n := 0; WHILE s[n] # 0X DO used[n] := FALSE; INC(n) END;
  count := 0; Gen(0); Out.Int(count, 0); Out.Ln;
  FOR i := 0 TO n - 1 DO s[i] := CAP(s[i]) END;
  Out.String(s); Out.Ln
END Permutations;

PROCEDURE Queens(n: INTEGER): INTEGER;
  VAR col, diag1, diag2: ARRAY 32 OF BOOLEAN; solutions, i: INTEGER; first: ARRAY 16 OF INTEGER;

  PROCEDURE Place(row: INTEGER);
    VAR c: INTEGER;

    PROCEDURE Free(c: INTEGER): BOOLEAN;
    BEGIN RETURN ~col[c] & ~diag1[row + c] & ~diag2[row - c + n]
    END Free;

    PROCEDURE Mark(c: INTEGER; b: BOOLEAN);
    BEGIN col[c] := b; diag1[row + c] := b; diag2[row - c + n] := b
    END Mark;

  BEGIN
    IF row = n THEN
      INC(solutions);
      IF solutions = 1 THEN FOR c := 0 TO n - 1 DO Out.Int(first[c], 2) END; Out.Ln END
    ELSE
      FOR c := 0 TO n - 1 DO
        IF Free(c) THEN Mark(c, TRUE); first[row] := c; Place(row + 1); Mark(c, FALSE) END
      END
    END
  END Place;

BEGIN
  FOR i := 0 TO 31 DO col[i] := FALSE; diag1[i] := FALSE; diag2[i] := FALSE END;
  solutions := 0; Place(0); RETURN solutions
END Queens;

PROCEDURE Shadow(x: INTEGER): INTEGER;
  VAR y: INTEGER;

  PROCEDURE Mid(): INTEGER;
    VAR x: INTEGER;

    PROCEDURE Inner(): INTEGER;
      VAR x: INTEGER;
    BEGIN x := 1000; y := y + x; RETURN x + y
    END Inner;

  BEGIN x := 100; y := y + x; RETURN x + Inner()
  END Mid;

BEGIN y := x; RETURN Mid() * 100000 + x * 1000 + y MOD 1000
END Shadow;

PROCEDURE Accumulate(VAR sum: INTEGER; n: INTEGER);
  PROCEDURE AddSquares(k: INTEGER);
  BEGIN IF k > 0 THEN sum := sum + k * k; AddSquares(k - 1) END
  END AddSquares;
BEGIN AddSquares(n)
END Accumulate;

BEGIN
  word := "abcd"; Permutations(word, total); Out.String(word); Out.Int(total, 3); Out.Ln;
  Out.Int(Queens(6), 0); Out.Ln; Out.Int(Queens(8), 0); Out.Ln;
  x := 7; Out.Int(Shadow(x), 0); Out.Int(x, 2); Out.Ln;
  total := 5; Accumulate(total, 10); Out.Int(total, 0); Out.Ln
END nesting.
