MODULE recassign2;
(* Assigning to p^ whose dynamic type is an extension of p's base. *)
(* status: 2 *)
(* stderr: Runtime error: dynamic type error in record assignment on line 13 in module recassign2 *)
(* stderr: In procedure recassign2.%main *)
(* stderr:    called from Main *)
TYPE B = POINTER TO BD; BD = RECORD n: INTEGER END; E = POINTER TO ED; ED = RECORD (BD) END;
VAR b: B; e: E; v: BD;
BEGIN
  NEW(b); b^ := v;
  NEW(e); b := e;
  e^ := e^;
  b^ := v
END recassign2.
