MODULE recassign;
(* Assigning to a VAR record parameter whose dynamic type is an extension. *)
(* status: 2 *)
(* stderr: Runtime error: dynamic type error in record assignment on line 10 in module recassign *)
(* stderr: In procedure recassign.Set *)
(* stderr:    called from recassign.%main *)
(* stderr:    called from Main *)
TYPE B = RECORD n: INTEGER END; E = RECORD (B) x: INTEGER END;
VAR b: B; e: E;
PROCEDURE Set(VAR r: B; v: B); BEGIN r := v END Set;
BEGIN
  Set(b, b);
  Set(e, b)
END recassign.
