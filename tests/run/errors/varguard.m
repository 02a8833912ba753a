MODULE varguard;
(* A guard on a VAR record parameter checks its dynamic type. *)
(* status: 2 *)
(* stderr: Runtime error: dynamic type error in cast on line 10 in module varguard *)
(* stderr: In procedure varguard.Get *)
(* stderr:    called from varguard.%main *)
(* stderr:    called from Main *)
TYPE B = RECORD END; E = RECORD (B) x: INTEGER END;
VAR b: B; e: E; i: INTEGER;
PROCEDURE Get(VAR r: B): INTEGER; BEGIN RETURN r(E).x END Get;
BEGIN
  e.x := 1; i := Get(e);
  i := Get(b)
END varguard.
