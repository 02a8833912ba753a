MODULE conv;
(* Conv, Bit, Args and Random: numbers from text and back, the bitwise
   operations, the program's arguments (cut to fit, empty when absent), and
   Random.Below staying in its range. *)
IMPORT Conv, Bit, Args, Random, Out;

VAR s: ARRAY 12 OF CHAR; arg: ARRAY 4 OF CHAR; i, r: INTEGER; inRange: BOOLEAN;

BEGIN
  Out.Int(Conv.IntVal("  -42x"), 0); Out.Int(Conv.IntVal("abc"), 4);
  Out.Int(Conv.IntVal("99999999999"), 11); Out.Int(Conv.IntVal("-99999999999"), 12); Out.Ln;
  Out.LongReal(Conv.LongRealVal(" 2.5E3 m"), 0); Out.LongReal(Conv.LongRealVal("x"), 22); Out.Ln;
  Conv.ConvInt(MIN(INTEGER), s); Out.String(s); Conv.ConvInt(0, s); Out.Char(" "); Out.String(s); Out.Ln;
  Out.Int(Bit.And(12, 10), 0); Out.Int(Bit.Or(12, 10), 3); Out.Int(Bit.Xor(12, 10), 3);
  Out.Int(Bit.Not(0), 3); Out.Int(Bit.And(-1, MIN(INTEGER)), 12); Out.Ln;
  Out.Int(Args.count, 0);
  FOR i := 1 TO 3 DO Args.Get(i, arg); Out.String(" ["); Out.String(arg); Out.Char("]") END;
  Out.Ln;
  inRange := TRUE;
  FOR i := 1 TO 1000 DO
    r := Random.Below(7); IF (r < 0) OR (r > 6) THEN inRange := FALSE END;
    IF Random.Next() < 0 THEN inRange := FALSE END
  END;
  IF inRange & (Random.Below(1) = 0) & (Random.Below(-3) = 0) THEN Out.String("in range") END;
  Out.Ln
END conv.
(* run-args: ab abcdef *)
(* expect: -42   0 2147483647 -2147483648 *)
(* expect: 2.50000000000000E+003 0.00000000000000E+000 *)
(* expect: -2147483648 0 *)
(* expect: 8 14  6 -1 -2147483648 *)
(* expect: 3 [ab] [abc] [] *)
(* expect: in range *)
