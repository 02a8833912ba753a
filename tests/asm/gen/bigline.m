(* args: -pl *)
MODULE bigline;
(* Lines beyond the 16 bits of the machine's line operands: the checks
   report no line and -pl writes no LINE there, so the module still links. *)
VAR a: ARRAY 4 OF INTEGER; i*: INTEGER;
PROCEDURE P*;
BEGIN
  a[i] := 1;
#line 40000 "bigline.m"
  a[i] := 2
END P;
END bigline.
