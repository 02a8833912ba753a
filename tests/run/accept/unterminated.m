MODULE unterminated;
(* Comparing two character arrays that are full, with no 0X in either,
   stops in the built-in comparison, which names no module; arrays with
   room for the 0X compare as usual. *)
(* expect: equal less *)
(* expect: differ before the end *)
(* status: 2 *)
(* stderr: Runtime error: string not null-terminated *)
(* stderr: In procedure COMPARE *)
(* stderr:    called from unterminated.Same *)
(* stderr:    called from unterminated.%main *)
(* stderr:    called from Main *)
IMPORT Out;
VAR a, b: ARRAY 3 OF CHAR; c: ARRAY 4 OF CHAR;

PROCEDURE Same(VAR x, y: ARRAY OF CHAR): BOOLEAN;
BEGIN RETURN x = y
END Same;

BEGIN
  c := "abc"; a := "ab"; b := "ab";
  IF a = b THEN Out.String("equal") END; IF a < c THEN Out.String(" less") END; Out.Ln;
  a[2] := "c"; b[2] := "d";
  IF a < b THEN Out.String("differ before the end") END; Out.Ln;
  b[2] := "c";
  IF Same(a, b) THEN Out.String("never") END
END unterminated.
