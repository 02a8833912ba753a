MODULE copylong;
(* A string assigned to an array that cannot hold it: the error of COPY. *)
(* status: 2 *)
(* stderr: Runtime error: source string too long *)
(* stderr: In procedure COPY *)
(* stderr:    called from copylong.%main *)
(* stderr:    called from Main *)
VAR a: ARRAY 4 OF CHAR; b: ARRAY 8 OF CHAR;
BEGIN
  b := "abcdef"; COPY(b, a)
END copylong.
