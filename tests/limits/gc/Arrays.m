MODULE Arrays;
(* Open arrays from NEW of many lengths, filled and summed; strings copied
   into them. *)
IMPORT Out, Strings;
TYPE A = POINTER TO ARRAY OF INTEGER; S = POINTER TO ARRAY OF CHAR;
VAR a, keep: A; s: S; i, k, sum: INTEGER;
BEGIN
  NEW(keep, 100); FOR i := 0 TO 99 DO keep[i] := i END;
  sum := 0;
  FOR k := 1 TO 400 DO
    NEW(a, k * 7 MOD 300 + 1);
    FOR i := 0 TO LEN(a^) - 1 DO a[i] := i + k END;
    FOR i := 0 TO LEN(a^) - 1 DO sum := sum + a[i] END;
    NEW(s, k MOD 40 + 6); COPY("hello", s^); sum := sum + Strings.Length(s^)
  END;
  k := 0; FOR i := 0 TO 99 DO k := k + keep[i] END;
  Out.Int(sum, 0); Out.Char(" "); Out.Int(k, 0); Out.Ln
END Arrays.
