(* args: -d 1 *)
MODULE lineDirective;
#line 100 "x.m"
BEGIN
  x := 1 y := 2;
#line 7
  x := 1 y := 2
END lineDirective.
