MODULE haltrange;
(* The system keeps only the low 8 bits of an exit status: a HALT status
   outside 0 .. 255 ends with 255, so that HALT(256) does not end in 0. *)
IMPORT Out;
(* expect: halting *)
(* status: 255 *)
VAR n: INTEGER;
BEGIN
  Out.String("halting"); Out.Ln; n := 256;
  HALT(n)
END haltrange.
