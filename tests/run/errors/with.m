MODULE with;
(* A WITH without ELSE whose arms all fail. *)
(* status: 2 *)
(* stderr: Runtime error: no matching type guard in with statement on line 11 in module with *)
(* stderr: In procedure with.%main *)
(* stderr:    called from Main *)
TYPE B = POINTER TO BD; BD = RECORD END; E = POINTER TO ED; ED = RECORD (BD) x: INTEGER END;
VAR b: B;
BEGIN
  NEW(b);
  WITH b: E DO b.x := 1 END
END with.
