MODULE convshort;
(* Conv.ConvInt into a destination too short for the number stops the
   program instead of writing past the array. *)
IMPORT Conv;

VAR s: ARRAY 4 OF CHAR;

BEGIN
  Conv.ConvInt(1234, s)
END convshort.
(* status: 2 *)
(* stderr: Runtime error: destination string too short in module Conv *)
(* stderr: In procedure Conv.ConvInt *)
(* stderr:    called from convshort.%main *)
(* stderr:    called from Main *)
