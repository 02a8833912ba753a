MODULE coroutines;
(* Coroutines: two bodies take turns until one hands control back to the
   main program, which goes on after its Transfer.  Their stacks are small:
   the library's output procedures, Out.LongReal included, fit in them. *)
IMPORT Coroutines, Out;

VAR main, a, b: Coroutines.Coroutine; n: INTEGER;

PROCEDURE A;
BEGIN
  LOOP
    Out.Char("a"); INC(n);
    IF n = 6 THEN Out.LongReal(n, 22); Coroutines.Transfer(a, main) END;
    Coroutines.Transfer(a, b)
  END
END A;

PROCEDURE B;
  VAR k: INTEGER;   (* a local of its own stack, kept across transfers *)
BEGIN
  k := 0;
  LOOP Out.Int(k, 0); INC(k); Coroutines.Transfer(b, a) END
END B;

BEGIN
  Coroutines.Init(A, 1024, a); Coroutines.Init(B, 1024, b);
  Coroutines.Transfer(main, a);
  Out.String(" back"); Out.Int(n, 2); Out.Ln
END coroutines.
(* expect: a0a1a2a3a4a 6.00000000000000E+000 back 6 *)
