MODULE Arrays;
(* Open arrays from NEW, of records holding pointers and of integers,
   resized by copying again and again; the old ones become garbage. *)
IMPORT Out;

TYPE
  Item = POINTER TO ItemDesc;
  ItemDesc = RECORD value: INTEGER END;
  Items = POINTER TO ARRAY OF Item;
  Ints = POINTER TO ARRAY OF INTEGER;
  Grid = POINTER TO ARRAY OF ARRAY 50 OF INTEGER;

VAR items: Items; ints: Ints; grid: Grid; n, i, j, sum: INTEGER;

PROCEDURE Grow(VAR a: Items; n: INTEGER);
  VAR b: Items; i: INTEGER;
BEGIN
  NEW(b, LEN(a^) * 2);
  FOR i := 0 TO LEN(a^) - 1 DO b[i] := a[i] END;
  FOR i := LEN(a^) TO LEN(b^) - 1 DO NEW(b[i]); b[i].value := i * n END;
  a := b
END Grow;

BEGIN
  NEW(items, 1); NEW(items[0]); items[0].value := 0;
  sum := 0;
  FOR n := 1 TO 11 DO
    Grow(items, n);
    NEW(ints, LEN(items^));
    FOR i := 0 TO LEN(ints^) - 1 DO ints[i] := items[i].value MOD 97 END;
    FOR i := 0 TO LEN(ints^) - 1 DO sum := (sum + ints[i]) MOD 1000003 END;
    NEW(grid, n);
    FOR i := 0 TO n - 1 DO FOR j := 0 TO 49 DO grid[i, j] := i * j END END;
    sum := (sum + grid[n - 1, 49]) MOD 1000003
  END;
  FOR i := 0 TO LEN(items^) - 1 DO sum := (sum + items[i].value) MOD 1000003 END;
  Out.String("arrays "); Out.Int(LEN(items^), 0); Out.Char(" "); Out.Int(sum, 0); Out.Ln
END Arrays.
