(* stderr: "exact.m", line 10: syntax error detected at token 'y' *)
(* stderr: >   x := 1 y *)
(* stderr: >          ^ *)
(* stderr: *)
(* stderr: "exact.m", line 12: unexpected end of file *)
(* stderr: >  *)
(* stderr: > ^ *)
MODULE exact;
BEGIN
  x := 1 y
END exact.
