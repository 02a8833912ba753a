MODULE sorting;
(* Sorting 20000 pseudo-random integers four ways that must agree: a
   recursive merge sort that splits into open-array value parameters
   (copies on the stack at every level) and merges into a VAR open array,
   an in-place quicksort with an explicit stack of bounds, a heap sort,
   and a counting sort over a heap array; then binary search for present
   and absent keys and a checksum of the sorted order. *)
(* expect: all four agree *)
(* expect: 0  49887  99995      520948 *)
(* expect: 777  -1  -1  2 *)
IMPORT Out;
CONST N = 20000;
TYPE Ints = POINTER TO ARRAY OF INTEGER;
VAR a, b, c, d, src: Ints; i, seed, sum, lo, hi: INTEGER; same: BOOLEAN;

PROCEDURE Merge(x: ARRAY OF INTEGER; VAR out: ARRAY OF INTEGER; n: INTEGER);
  VAR left, right: POINTER TO ARRAY OF INTEGER; h, i, j, k: INTEGER;
BEGIN
  IF n <= 16 THEN
    FOR i := 0 TO n - 1 DO
      k := x[i]; j := i;
      WHILE (j > 0) & (out[j - 1] > k) DO out[j] := out[j - 1]; DEC(j) END;
      out[j] := k
    END
  ELSE
    h := n DIV 2; NEW(left, h); NEW(right, n - h);
    FOR i := 0 TO h - 1 DO left[i] := x[i] END;
    FOR i := h TO n - 1 DO right[i - h] := x[i] END;
    Merge(left^, left^, h); Merge(right^, right^, n - h);
    i := 0; j := 0;
    FOR k := 0 TO n - 1 DO
      IF (j >= n - h) OR (i < h) & (left[i] <= right[j]) THEN out[k] := left[i]; INC(i)
      ELSE out[k] := right[j]; INC(j)
      END
    END
  END
END Merge;

PROCEDURE Quick(VAR a: ARRAY OF INTEGER);
  VAR stack: ARRAY 64 OF INTEGER; sp, l, r, i, j, p, t: INTEGER;
BEGIN
  sp := 0; stack[0] := 0; stack[1] := LEN(a) - 1; sp := 2;
  WHILE sp > 0 DO
    DEC(sp, 2); l := stack[sp]; r := stack[sp + 1];
    WHILE l < r DO
      p := a[(l + r) DIV 2]; i := l; j := r;
      REPEAT
        WHILE a[i] < p DO INC(i) END;
        WHILE p < a[j] DO DEC(j) END;
        IF i <= j THEN t := a[i]; a[i] := a[j]; a[j] := t; INC(i); DEC(j) END
      UNTIL i > j;
      (* the smaller part next, the larger one on the stack *)
      IF j - l < r - i THEN
        IF i < r THEN stack[sp] := i; stack[sp + 1] := r; INC(sp, 2) END; r := j
      ELSE
        IF l < j THEN stack[sp] := l; stack[sp + 1] := j; INC(sp, 2) END; l := i
      END
    END
  END
END Quick;

PROCEDURE Heap(VAR a: ARRAY OF INTEGER);
  VAR n, i, t: INTEGER;

  PROCEDURE Sift(i, n: INTEGER);
    VAR c, t: INTEGER;
  BEGIN
    LOOP
      c := 2 * i + 1;
      IF c >= n THEN EXIT END;
      IF (c + 1 < n) & (a[c + 1] > a[c]) THEN INC(c) END;
      IF a[i] >= a[c] THEN EXIT END;
      t := a[i]; a[i] := a[c]; a[c] := t; i := c
    END
  END Sift;

BEGIN
  n := LEN(a);
  FOR i := n DIV 2 - 1 TO 0 BY -1 DO Sift(i, n) END;
  FOR i := n - 1 TO 1 BY -1 DO t := a[0]; a[0] := a[i]; a[i] := t; Sift(0, i) END
END Heap;

PROCEDURE Counting(VAR a: ARRAY OF INTEGER; max: INTEGER);
  VAR count: Ints; i, j, k: INTEGER;
BEGIN
  NEW(count, max + 1); FOR i := 0 TO max DO count[i] := 0 END;
  FOR i := 0 TO LEN(a) - 1 DO INC(count[a[i]]) END;
  k := 0; FOR i := 0 TO max DO FOR j := 1 TO count[i] DO a[k] := i; INC(k) END END
END Counting;

PROCEDURE Find(VAR a: ARRAY OF INTEGER; key: INTEGER): INTEGER;
  VAR lo, hi, mid: INTEGER;
BEGIN
  lo := 0; hi := LEN(a);
  WHILE lo < hi DO mid := (lo + hi) DIV 2; IF a[mid] < key THEN lo := mid + 1 ELSE hi := mid END END;
  IF (lo < LEN(a)) & (a[lo] = key) THEN RETURN lo ELSE RETURN -1 END
END Find;

BEGIN
  NEW(src, N); NEW(a, N); NEW(b, N); NEW(c, N); NEW(d, N); seed := 2024;
  FOR i := 0 TO N - 1 DO
    seed := (seed * 1664525 + 1013904223) MOD 65536 * 65536 + seed DIV 65536 MOD 65536;
    src[i] := seed DIV 4 MOD 100000;
    a[i] := src[i]; b[i] := src[i]; c[i] := src[i]; d[i] := src[i]
  END;
  Merge(src^, a^, N); Quick(b^); Heap(c^); Counting(d^, 99999);
  same := TRUE;
  FOR i := 0 TO N - 1 DO IF (a[i] # b[i]) OR (a[i] # c[i]) OR (a[i] # d[i]) THEN same := FALSE END END;
  FOR i := 1 TO N - 1 DO IF a[i - 1] > a[i] THEN same := FALSE END END;
  IF same THEN Out.String("all four agree") END; Out.Ln;
  sum := 0; FOR i := 0 TO N - 1 DO sum := (sum * 31 + a[i]) MOD 1000003 END;
  Out.Int(a[0], 0); Out.Int(a[N DIV 2], 7); Out.Int(a[N - 1], 7); Out.Int(sum, 12); Out.Ln;
  Out.Int(Find(a^, a[777]), 0); Out.Int(Find(a^, -5), 4); Out.Int(Find(a^, 100000), 4);
  lo := Find(a^, a[N DIV 2]); hi := lo; WHILE (hi < N) & (a[hi] = a[lo]) DO INC(hi) END; Out.Int(hi - lo, 3); Out.Ln
END sorting.
