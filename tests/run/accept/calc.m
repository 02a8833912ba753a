MODULE calc;
(* A calculator over standard input: each line is an integer expression
   with + - * / % ^, unary minus and parentheses, turned into postfix by
   the shunting-yard method and evaluated on a stack; errors are reported
   per line and the next line is read. *)
(* expect: 1 + 2 * 3 = 7 *)
(* expect: (1 + 2) * 3 = 9 *)
(* expect: 2 ^ 3 ^ 2 = 512 *)
(* expect:   100 / 7 % 4 - -3 = 5 *)
(* expect: -(4 - 10) * -2 = -12 *)
(* expect: 8 / (3 - 3) = error: division by zero *)
(* expect: (1 + 2 = error: unbalanced ( *)
(* expect: 1 + + = error: operand expected *)
(* expect: 2147483647 + 1 = -2147483648 *)
(* expect: 7 $ 2 = error: bad character *)
(* expect: ((((((((((1)))))))))) = 1 *)
IMPORT In, Out;
(* stdin: 1 + 2 * 3 *)
(* stdin: (1 + 2) * 3 *)
(* stdin: 2 ^ 3 ^ 2 *)
(* stdin:   100 / 7 % 4 - -3 *)
(* stdin: -(4 - 10) * -2 *)
(* stdin: 8 / (3 - 3) *)
(* stdin: (1 + 2 *)
(* stdin: 1 + + *)
(* stdin: 2147483647 + 1 *)
(* stdin: 7 $ 2 *)
(* stdin: ((((((((((1)))))))))) *)
CONST Max = 64; Neg = "~";
VAR
  ops: ARRAY Max OF CHAR; nops: INTEGER;
  vals: ARRAY Max OF INTEGER; nvals: INTEGER;
  line: ARRAY 128 OF CHAR; ok: BOOLEAN; msg: ARRAY 32 OF CHAR;
  ch: CHAR; len: INTEGER;

PROCEDURE Fail(m: ARRAY OF CHAR);
BEGIN IF ok THEN ok := FALSE; COPY(m, msg) END
END Fail;

PROCEDURE Prec(op: CHAR): INTEGER;
BEGIN
  CASE op OF
    "+", "-": RETURN 1
  | "*", "/", "%": RETURN 2
  | Neg: RETURN 3
  | "^": RETURN 4
  | "(": RETURN 0
  END
END Prec;

PROCEDURE Power(b, e: INTEGER): INTEGER;
  VAR r: INTEGER;
BEGIN
  r := 1;
  WHILE e > 0 DO
    IF ODD(e) THEN r := r * b END;
    b := b * b; e := e DIV 2
  END;
  RETURN r
END Power;

PROCEDURE Apply(op: CHAR);
  VAR a, b: INTEGER;
BEGIN
  IF op = Neg THEN
    IF nvals < 1 THEN Fail("missing operand") ELSE vals[nvals - 1] := -vals[nvals - 1] END
  ELSIF nvals < 2 THEN Fail("missing operand")
  ELSE
    b := vals[nvals - 1]; a := vals[nvals - 2]; DEC(nvals);
    CASE op OF
      "+": a := a + b
    | "-": a := a - b
    | "*": a := a * b
    | "/", "%":
        IF b = 0 THEN Fail("division by zero")
        ELSIF op = "/" THEN a := a DIV b
        ELSE a := a MOD b
        END
    | "^": IF b < 0 THEN Fail("negative exponent") ELSE a := Power(a, b) END
    END;
    vals[nvals - 1] := a
  END
END Apply;

PROCEDURE PushOp(op: CHAR);
BEGIN
  (* ^ and unary minus associate to the right *)
  WHILE ok & (nops > 0) & (ops[nops - 1] # "(") &
      ((Prec(ops[nops - 1]) > Prec(op)) OR (Prec(ops[nops - 1]) = Prec(op)) & (op # "^") & (op # Neg)) DO
    DEC(nops); Apply(ops[nops])
  END;
  ops[nops] := op; INC(nops)
END PushOp;

PROCEDURE Eval(VAR s: ARRAY OF CHAR): INTEGER;
  VAR i, v: INTEGER; operand: BOOLEAN; c: CHAR;
BEGIN
  nops := 0; nvals := 0; ok := TRUE; i := 0; operand := TRUE;
  WHILE ok & (s[i] # 0X) DO
    c := s[i];
    IF c = " " THEN INC(i)
    ELSIF (c >= "0") & (c <= "9") THEN
      v := 0;
      WHILE (s[i] >= "0") & (s[i] <= "9") DO v := v * 10 + ORD(s[i]) - ORD("0"); INC(i) END;
      vals[nvals] := v; INC(nvals); operand := FALSE
    ELSE
      INC(i);
      CASE c OF
        "(": ops[nops] := c; INC(nops)
      | ")":
          WHILE ok & (nops > 0) & (ops[nops - 1] # "(") DO DEC(nops); Apply(ops[nops]) END;
          IF nops = 0 THEN Fail("unbalanced )") ELSE DEC(nops) END;
          operand := FALSE
      | "+", "-", "*", "/", "%", "^":
          IF operand THEN
            IF c = "-" THEN PushOp(Neg) ELSE Fail("operand expected") END
          ELSE PushOp(c); operand := TRUE
          END
      ELSE Fail("bad character")
      END
    END
  END;
  WHILE ok & (nops > 0) DO
    DEC(nops); IF ops[nops] = "(" THEN Fail("unbalanced (") ELSE Apply(ops[nops]) END
  END;
  IF ok & (nvals # 1) THEN Fail("missing operand") END;
  IF ok THEN RETURN vals[0] ELSE RETURN 0 END
END Eval;

PROCEDURE Run;
  VAR r: INTEGER;
BEGIN
  r := Eval(line);
  Out.String(line); Out.String(" = ");
  IF ok THEN Out.Int(r, 0) ELSE Out.String("error: "); Out.String(msg) END;
  Out.Ln
END Run;

BEGIN
  In.Open; len := 0; In.Char(ch);
  WHILE In.Done DO
    IF ch = 0AX THEN line[len] := 0X; Run; len := 0
    ELSE line[len] := ch; INC(len)
    END;
    In.Char(ch)
  END;
  IF len > 0 THEN line[len] := 0X; Run END
END calc.
