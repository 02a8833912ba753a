MODULE AshCount;
(* ASH(x, n) is x * 2^n rounded down: a count of 32 or more either way
   shifts every bit out, the same folded and at run time (the hardware's
   count mod 32 gave ASH(1, 32) = 1 and ASH(-8, -33) = -4). *)
IMPORT Out;
(* expect:  0 0 -1 0 0 -1 16 -1 *)
(* expect:  0 0 -1 0 0 -1 16 -1 *)
VAR x, n: INTEGER;
PROCEDURE Sp(i: INTEGER); BEGIN Out.Char(" "); Out.Int(i, 0) END Sp;
BEGIN
  Sp(ASH(1, 32)); Sp(ASH(1, 33)); Sp(ASH(-8, -33)); Sp(ASH(5, -32)); Sp(ASH(1, 100));
  Sp(ASH(-1, -100)); Sp(ASH(1, 4)); Sp(ASH(-1, -31)); Out.Ln;
  x := 1; n := 32; Sp(ASH(x, n)); n := 33; Sp(ASH(x, n)); x := -8; n := -33; Sp(ASH(x, n));
  x := 5; n := -32; Sp(ASH(x, n)); x := 1; n := 100; Sp(ASH(x, n)); x := -1; n := -100;
  Sp(ASH(x, n)); x := 1; n := 4; Sp(ASH(x, n)); x := -1; n := -31; Sp(ASH(x, n)); Out.Ln
END AshCount.
