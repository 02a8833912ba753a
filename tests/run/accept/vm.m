MODULE vm;
(* A small stack machine written in the language: an assembler from
   mnemonic text to code, and an interpreter loop (CASE on the opcode)
   with calls, returns, locals and conditional jumps, running an
   iterative factorial, a recursive Fibonacci and a Collatz count. *)
(* expect: 3628800 (117 steps) *)
(* expect: 6765 (218910 steps) *)
(* expect: 111 (2019 steps) *)
IMPORT Out;
CONST
  Push = 0; Add = 1; Sub = 2; Mul = 3; Jz = 4; Jmp = 5; Call = 6; Ret = 7; Load = 8; Store = 9;
  Dup = 10; Print = 11; Halt = 12; Lt = 13; Pop = 14; Mod = 15; Div = 16;
  MaxCode = 200;
TYPE
  Word = ARRAY 8 OF CHAR;
VAR
  code: ARRAY MaxCode OF INTEGER; ncode: INTEGER;
  stack: ARRAY 256 OF INTEGER; sp: INTEGER;
  frames: ARRAY 64 OF RECORD ret, base: INTEGER END; fp: INTEGER;
  names: ARRAY 17 OF Word; steps: INTEGER;

PROCEDURE Emit(op: INTEGER); BEGIN code[ncode] := op; INC(ncode) END Emit;

(* Assemble a text of mnemonics and numbers separated by blanks. *)
PROCEDURE Asm(text: ARRAY OF CHAR);
  VAR i, j, k, v: INTEGER; w: Word; neg: BOOLEAN;
BEGIN
  i := 0;
  LOOP
    WHILE text[i] = " " DO INC(i) END;
    IF text[i] = 0X THEN EXIT END;
    IF (text[i] = "-") OR (text[i] >= "0") & (text[i] <= "9") THEN
      neg := text[i] = "-"; IF neg THEN INC(i) END;
      v := 0; WHILE (text[i] >= "0") & (text[i] <= "9") DO v := v * 10 + ORD(text[i]) - ORD("0"); INC(i) END;
      IF neg THEN v := -v END; Emit(v)
    ELSE
      j := 0; WHILE (text[i] # " ") & (text[i] # 0X) DO w[j] := text[i]; INC(j); INC(i) END; w[j] := 0X;
      k := 0; WHILE (k < LEN(names)) & (names[k] # w) DO INC(k) END;
      IF k = LEN(names) THEN Out.String("unknown "); Out.String(w); Out.Ln; HALT(1) END;
      Emit(k)
    END
  END
END Asm;

PROCEDURE Run(pc: INTEGER);
  VAR op, a, b: INTEGER;
BEGIN
  sp := 0; fp := 0; frames[0].base := 0; steps := 0;
  LOOP
    op := code[pc]; INC(pc); INC(steps);
    CASE op OF
      Push: stack[sp] := code[pc]; INC(sp); INC(pc)
    | Add, Sub, Mul, Lt, Mod, Div:
        DEC(sp); b := stack[sp]; a := stack[sp - 1];
        CASE op OF
          Add: a := a + b | Sub: a := a - b | Mul: a := a * b | Mod: a := a MOD b | Div: a := a DIV b
        | Lt: IF a < b THEN a := 1 ELSE a := 0 END
        END;
        stack[sp - 1] := a
    | Jz: DEC(sp); IF stack[sp] = 0 THEN pc := code[pc] ELSE INC(pc) END
    | Jmp: pc := code[pc]
    | Call:
        INC(fp); frames[fp].ret := pc + 2; frames[fp].base := sp - code[pc + 1]; pc := code[pc]
    | Ret:
        a := stack[sp - 1]; sp := frames[fp].base; stack[sp] := a; INC(sp); pc := frames[fp].ret; DEC(fp)
    | Load: stack[sp] := stack[frames[fp].base + code[pc]]; INC(sp); INC(pc)
    | Store: DEC(sp); stack[frames[fp].base + code[pc]] := stack[sp]; INC(pc)
    | Dup: stack[sp] := stack[sp - 1]; INC(sp)
    | Pop: DEC(sp)
    | Print: DEC(sp); Out.Int(stack[sp], 0); Out.Char(" ")
    | Halt: EXIT
    END
  END;
  Out.String("("); Out.Int(steps, 0); Out.String(" steps)"); Out.Ln
END Run;

BEGIN
  names[Push] := "push"; names[Add] := "add"; names[Sub] := "sub"; names[Mul] := "mul"; names[Jz] := "jz";
  names[Jmp] := "jmp"; names[Call] := "call"; names[Ret] := "ret"; names[Load] := "load"; names[Store] := "store";
  names[Dup] := "dup"; names[Print] := "print"; names[Halt] := "halt"; names[Lt] := "lt"; names[Pop] := "pop";
  names[Mod] := "mod"; names[Div] := "div";
  (* 0: n! for n = 10, iteratively: locals 0 = n, 1 = acc *)
  ncode := 0;
  Asm("push 10 push 1 load 0 jz 24 load 1 load 0 mul store 1 load 0 push 1 sub store 0 jmp 4 load 1 print halt");
  Run(0);
  (* fib(n) = n < 2 ? n : fib(n-1) + fib(n-2), called for n = 20 *)
  ncode := 0;
  Asm("push 20 call 7 1 print halt load 0 push 2 lt jz 17 load 0 ret load 0 push 1 sub call 7 1 load 0 push 2 sub call 7 1 add ret");
  Run(0);
  (* Collatz steps from 27: local 0 = n, 1 = count *)
  ncode := 0;
  Asm("push 27 push 0 load 0 push 1 sub jz 46 load 0 push 2 mod jz 30 load 0 push 3 mul push 1 add store 0 jmp 37 load 0 push 2 div store 0 load 1 push 1 add store 1 jmp 4 load 1 print halt");
  Run(0)
END vm.
