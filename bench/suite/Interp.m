MODULE Interp;
(* CASE-heavy dispatch: a small stack machine running a loop that sums
   i * 7 MOD 11 for i below n. *)
IMPORT Out, Args, Conv;
CONST push = 0; load = 1; store = 2; add = 3; sub = 4; mul = 5; mod = 6;
  jlt = 7; jmp = 8; halt = 9;
VAR code: ARRAY 64 OF INTEGER; vars: ARRAY 4 OF INTEGER;
  stack: ARRAY 16 OF INTEGER; pc, sp, n, len: INTEGER; s: ARRAY 32 OF CHAR;

PROCEDURE Emit(op, arg: INTEGER);
BEGIN code[len] := op; code[len + 1] := arg; len := len + 2
END Emit;

PROCEDURE Run;
  VAR op, arg: INTEGER;
BEGIN
  pc := 0; sp := 0;
  LOOP
    op := code[pc]; arg := code[pc + 1]; pc := pc + 2;
    CASE op OF
      push: stack[sp] := arg; INC(sp)
    | load: stack[sp] := vars[arg]; INC(sp)
    | store: DEC(sp); vars[arg] := stack[sp]
    | add: DEC(sp); stack[sp - 1] := stack[sp - 1] + stack[sp]
    | sub: DEC(sp); stack[sp - 1] := stack[sp - 1] - stack[sp]
    | mul: DEC(sp); stack[sp - 1] := stack[sp - 1] * stack[sp]
    | mod: DEC(sp); stack[sp - 1] := stack[sp - 1] MOD stack[sp]
    | jlt: sp := sp - 2; IF stack[sp] < stack[sp + 1] THEN pc := arg END
    | jmp: pc := arg
    | halt: EXIT
    END
  END
END Run;

BEGIN
  n := 1000000;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  (* v0 = i, v1 = sum, v2 = n; two words an instruction *)
  len := 0;
  Emit(push, n); Emit(store, 2);
  Emit(push, 0); Emit(store, 0);
  Emit(push, 0); Emit(store, 1);
  Emit(jmp, 38);
  Emit(load, 1); Emit(load, 0); Emit(push, 7); Emit(mul, 0);   (* 14 *)
  Emit(push, 11); Emit(mod, 0); Emit(add, 0); Emit(store, 1);
  Emit(load, 0); Emit(push, 1); Emit(add, 0); Emit(store, 0);
  Emit(load, 0); Emit(load, 2); Emit(jlt, 14);                  (* 38 *)
  Emit(halt, 0);
  Run;
  Out.Int(vars[1], 0); Out.Ln
END Interp.
