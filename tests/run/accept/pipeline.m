MODULE pipeline;
(* Coroutines as a pipeline: a producer generates numbers, a filter
   passes on those not divisible by any prime seen so far (a prime sieve
   with the primes kept in a linked list on the heap), and the main
   program consumes them; each stage keeps its locals and its recursion
   across transfers. An error inside a coroutine then shows its callers
   and that it was called as a coroutine. *)
(* expect:    2   3   5   7  11  13  17  19  23  29  31  37  41  43  47 *)
(* expect: suspended three deep *)
(* status: 2 *)
(* stderr: Runtime error: array bound error on line 52 in module pipeline *)
(* stderr: In procedure pipeline.Down *)
(* stderr:    called from pipeline.Down *)
(* stderr:    called from pipeline.Down *)
(* stderr:    called from pipeline.Deep *)
(* stderr:    called as a coroutine *)
IMPORT Coroutines, Out;
TYPE
  Prime = POINTER TO PrimeDesc;
  PrimeDesc = RECORD p: INTEGER; next: Prime END;
VAR
  main, prod, filt, deep: Coroutines.Coroutine;
  value, got, i: INTEGER; primes: Prime;
  a: ARRAY 3 OF INTEGER;

PROCEDURE Producer;
  VAR n: INTEGER;
BEGIN
  n := 2;
  LOOP value := n; INC(n); Coroutines.Transfer(prod, filt) END
END Producer;

PROCEDURE Filter;
  VAR p: Prime; ok: BOOLEAN; last: Prime;
BEGIN
  primes := NIL; last := NIL;
  LOOP
    Coroutines.Transfer(filt, prod);
    p := primes; ok := TRUE;
    WHILE ok & (p # NIL) DO ok := value MOD p.p # 0; p := p.next END;
    IF ok THEN
      NEW(p); p.p := value; p.next := NIL;
      IF last = NIL THEN primes := p ELSE last.next := p END;
      last := p;
      got := value; Coroutines.Transfer(filt, main)
    END
  END
END Filter;

PROCEDURE Down(n: INTEGER);
BEGIN
  IF n = 0 THEN Coroutines.Transfer(deep, main); a[n + 3] := 1 ELSE Down(n - 1) END
END Down;

PROCEDURE Deep;
BEGIN Down(2)
END Deep;

BEGIN
  Coroutines.Init(Producer, 8192, prod); Coroutines.Init(Filter, 8192, filt);
  FOR i := 1 TO 15 DO Coroutines.Transfer(main, filt); Out.Int(got, 4) END; Out.Ln;
  Coroutines.Init(Deep, 8192, deep);
  Coroutines.Transfer(main, deep); Out.String("suspended three deep"); Out.Ln;
  Coroutines.Transfer(main, deep)
END pipeline.
