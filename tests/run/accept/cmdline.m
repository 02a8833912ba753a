MODULE cmdline;
(* Command-line arguments: the count, each argument after the program's
   name, numbers among them converted and summed, and an argument too
   long for its buffer cut short with its 0X. *)
(* expect: 6 arguments *)
(* expect: 1: 12 -> 12 *)
(* expect: 2: -5 -> -5 *)
(* expect: 3: hello -> 0 *)
(* expect: 4: 0 -> 0 *)
(* expect: 5: averyveryverylongargument -> 0 *)
(* expect: 6: 7x -> 7 *)
(* expect: sum 14 *)
(* expect: avery|| *)
IMPORT Args, Conv, Out;
(* run-args: 12 -5 hello 0 averyveryverylongargument 7x *)
VAR i, sum, v: INTEGER; a: ARRAY 32 OF CHAR; short: ARRAY 6 OF CHAR;
BEGIN
  Out.Int(Args.count - 1, 0); Out.String(" arguments"); Out.Ln;
  sum := 0;
  FOR i := 1 TO Args.count - 1 DO
    Args.Get(i, a); v := Conv.IntVal(a);
    Out.Int(i, 0); Out.String(": "); Out.String(a); Out.String(" -> "); Out.Int(v, 0); Out.Ln;
    INC(sum, v)
  END;
  Out.String("sum "); Out.Int(sum, 0); Out.Ln;
  Args.Get(5, short); Out.String(short); Out.Char("|"); Args.Get(99, short); Out.String(short); Out.Char("|"); Out.Ln
END cmdline.
