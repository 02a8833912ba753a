MODULE twopass;
(* Reading standard input twice: a first pass counts the numbers and sums
   them, In.Open goes back to the start of the input (standard input is a
   file here), and a second pass sums the squared deviations from the
   mean; the mean, the standard deviation with MathL.sqrt, and the values
   more than one deviation away, printed with Out.LongReal. *)
(* stdin: 2.5 3.75 -1.0 4.0 *)
(* stdin: 10.0 0.125 6.5D0 *)
(* stdin: 7 *)
(* expect: 8  4.10937500000000E+000  3.65439895145954E+000 *)
(* expect: -1.00000000000000E+000 *)
(* expect: 1.00000000000000E+001 *)
(* expect: 1.25000000000000E-001 *)
(* expect: 3 *)
IMPORT In, Out, MathL;
VAR x, sum, mean, dev, sq: LONGREAL; n, far: INTEGER;
BEGIN
  In.Open; n := 0; sum := 0;
  In.LongReal(x);
  WHILE In.Done DO INC(n); sum := sum + x; In.LongReal(x) END;
  mean := sum / n;
  In.Open; IF ~In.Done THEN Out.String("cannot go back"); Out.Ln; HALT(1) END;
  sq := 0; In.LongReal(x);
  WHILE In.Done DO sq := sq + (x - mean) * (x - mean); In.LongReal(x) END;
  dev := MathL.sqrt(sq / (n - 1));
  Out.Int(n, 0); Out.LongReal(mean, 23); Out.LongReal(dev, 23); Out.Ln;
  In.Open; far := 0; In.LongReal(x);
  WHILE In.Done DO
    IF ABS(x - mean) > dev THEN Out.LongReal(x, 0); Out.Ln; INC(far) END;
    In.LongReal(x)
  END;
  Out.Int(far, 0); Out.Ln
END twopass.
