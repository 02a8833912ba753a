MODULE nan;
(* Every relation with a NaN operand is false, so a condition on reals is
   not the opposite relation negated, with or without the optimiser. *)
IMPORT Out;
VAR x, y, z: REAL; dx, dz: LONGREAL; b: BOOLEAN; n: INTEGER;

PROCEDURE Say(b: BOOLEAN);
BEGIN
  IF b THEN Out.String("TRUE") ELSE Out.String("FALSE") END; Out.Ln
END Say;

BEGIN
  x := 1.0E38; y := x * x; z := y - y;      (* infinity, then NaN *)
  dx := 1.0D300; dz := dx * dx; dz := dz - dz;
  IF z < 1.0 THEN Out.String("z < 1") ELSE Out.String("not z < 1") END; Out.Ln;
  IF z >= 1.0 THEN Out.String("z >= 1") ELSE Out.String("not z >= 1") END; Out.Ln;
  IF dz = dz THEN Out.String("dz = dz") ELSE Out.String("not dz = dz") END; Out.Ln;
  b := ~(z > 0.0); Say(b);
  Say(z # z);
  n := 0;
  WHILE (n < 3) & (z <= 0.0) DO INC(n) END;
  Out.Int(n, 0); Out.Ln
END nan.
(* expect: not z < 1 *)
(* expect: not z >= 1 *)
(* expect: not dz = dz *)
(* expect: TRUE *)
(* expect: TRUE *)
(* expect: 0 *)
