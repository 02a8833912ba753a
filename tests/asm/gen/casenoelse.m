(* args: -b *)
MODULE casenoelse;
(* Without ELSE and with -b an unmatched selector goes on after the CASE. *)
VAR r*: INTEGER;
PROCEDURE P*(c: CHAR);
BEGIN
  CASE c OF "a": r := 1 | "x".."z": r := 2 END;
  r := 0
END P;
END casenoelse.
