MODULE sorts;
(* Quicksort, heapsort and insertion sort of the same pseudo-random data;
   each result is checked in order and summed. *)
(* expect: quick: sorted -500   25  496  3300318 *)
(* expect: heap: sorted -500   25  496  3300318 *)
(* expect: insertion: sorted -500   25  496  3300318 *)
IMPORT Out;
CONST N = 200;
TYPE Vec = ARRAY N OF INTEGER;
VAR a, b, c: Vec; seed, i: INTEGER;

PROCEDURE Rand(): INTEGER;
BEGIN seed := (seed * 1103515245 + 12345) MOD 2147483647; RETURN seed DIV 65536 MOD 1000 - 500
END Rand;

PROCEDURE Swap(VAR x, y: INTEGER);
  VAR t: INTEGER;
BEGIN t := x; x := y; y := t
END Swap;

PROCEDURE QuickSort(VAR a: ARRAY OF INTEGER; lo, hi: INTEGER);
  VAR i, j, pivot: INTEGER;
BEGIN
  i := lo; j := hi; pivot := a[(lo + hi) DIV 2];
  REPEAT
    WHILE a[i] < pivot DO INC(i) END;
    WHILE pivot < a[j] DO DEC(j) END;
    IF i <= j THEN Swap(a[i], a[j]); INC(i); DEC(j) END
  UNTIL i > j;
  IF lo < j THEN QuickSort(a, lo, j) END;
  IF i < hi THEN QuickSort(a, i, hi) END
END QuickSort;

PROCEDURE HeapSort(VAR a: ARRAY OF INTEGER);
  VAR n, k: INTEGER;
  PROCEDURE Sift(lo, hi: INTEGER);
    VAR i, j, x: INTEGER;
  BEGIN
    i := lo; j := 2 * i + 1; x := a[i];
    IF (j < hi) & (a[j] < a[j + 1]) THEN INC(j) END;
    WHILE (j <= hi) & (x < a[j]) DO
      a[i] := a[j]; i := j; j := 2 * j + 1;
      IF (j < hi) & (a[j] < a[j + 1]) THEN INC(j) END
    END;
    a[i] := x
  END Sift;
BEGIN
  n := LEN(a);
  FOR k := n DIV 2 - 1 TO 0 BY -1 DO Sift(k, n - 1) END;
  FOR k := n - 1 TO 1 BY -1 DO Swap(a[0], a[k]); Sift(0, k - 1) END
END HeapSort;

PROCEDURE InsertionSort(VAR a: ARRAY OF INTEGER);
  VAR i, j, x: INTEGER;
BEGIN
  FOR i := 1 TO LEN(a) - 1 DO
    x := a[i]; j := i;
    WHILE (j > 0) & (a[j - 1] > x) DO a[j] := a[j - 1]; DEC(j) END;
    a[j] := x
  END
END InsertionSort;

PROCEDURE Report(name: ARRAY OF CHAR; VAR v: Vec);
  VAR i, sum: INTEGER; ok: BOOLEAN;
BEGIN
  ok := TRUE; sum := 0;
  FOR i := 0 TO N - 1 DO
    sum := sum + v[i] * (i + 1);
    IF (i > 0) & (v[i - 1] > v[i]) THEN ok := FALSE END
  END;
  Out.String(name); Out.String(": ");
  IF ok THEN Out.String("sorted") ELSE Out.String("NOT sorted") END;
  Out.Int(v[0], 5); Out.Int(v[N DIV 2], 5); Out.Int(v[N - 1], 5); Out.Int(sum, 9); Out.Ln
END Report;

BEGIN
  seed := 42;
  FOR i := 0 TO N - 1 DO a[i] := Rand() END;
  b := a; c := a;
  QuickSort(a, 0, N - 1); HeapSort(b); InsertionSort(c);
  Report("quick", a); Report("heap", b); Report("insertion", c)
END sorts.
