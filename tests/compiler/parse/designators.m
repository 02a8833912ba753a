(* args: -d 1 *)
MODULE designators;
IMPORT M;
TYPE T = ARRAY 2, 3 OF M.T;
  P = POINTER TO RECORD END;
  Q = PROCEDURE (VAR a: ARRAY OF CHAR; b, c-: REAL): BOOLEAN;
BEGIN
  a[i, j] := a[i][j];
  p^.f[1].g := M.v;
  P; P(); M.P(x)(y);
  s := "twice"; t := "other"; u := "twice"; v := 'c';
  w := "" + ''
END designators.
