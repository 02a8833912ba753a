MODULE guard;
(* A pointer guard that fails. *)
IMPORT Out;
(* status: 2 *)
(* expect: before *)
(* stderr: Runtime error: dynamic type error in cast on line 14 in module guard *)
(* stderr: In procedure guard.%main *)
(* stderr:    called from Main *)
TYPE B = POINTER TO BD; BD = RECORD END; E = POINTER TO ED; ED = RECORD (BD) x: INTEGER END;
VAR b: B; e: E;
BEGIN
  NEW(e); b := e; e := b(E);
  NEW(b); Out.String("before"); Out.Ln;
  e := b(E)
END guard.
