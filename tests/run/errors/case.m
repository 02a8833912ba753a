MODULE case;
(* A CASE without ELSE and without a matching label. *)
(* status: 2 *)
(* stderr: Runtime error: no matching label in case statement on line 10 in module case *)
(* stderr: In procedure case.%main *)
(* stderr:    called from Main *)
VAR i, n: INTEGER;
BEGIN
  FOR i := 1 TO 3 DO
    CASE i OF
      1: INC(n)
    | 2: INC(n, 2)
    END
  END
END case.
