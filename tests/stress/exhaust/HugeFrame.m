MODULE HugeFrame;
(* One procedure whose locals (120 MB) are larger than the whole stack. *)
IMPORT Out;

PROCEDURE Big;
  VAR a: ARRAY 30000000 OF INTEGER;
BEGIN a[0] := 1; a[29999999] := 2; Out.Int(a[0] + a[29999999], 0); Out.Ln
END Big;

BEGIN
  Out.String("start"); Out.Ln;
  Big
END HugeFrame.
