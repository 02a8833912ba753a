MODULE coroutines;
(* Coroutines: two bodies take turns until one hands control back to the
   main program, which goes on after its Transfer. *)
IMPORT Coroutines, Out;

VAR main, a, b: Coroutines.Coroutine; n: INTEGER;

PROCEDURE A;
BEGIN
  LOOP
    Out.Char("a"); INC(n);
    IF n = 6 THEN Coroutines.Transfer(a, main) END;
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
  Coroutines.Init(A, 4096, a); Coroutines.Init(B, 4096, b);
  Coroutines.Transfer(main, a);
  Out.String(" back"); Out.Int(n, 2); Out.Ln
END coroutines.
(* expect: a0a1a2a3a4a back 6 *)
