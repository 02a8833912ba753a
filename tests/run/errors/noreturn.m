MODULE noreturn;
(* A function that reaches its end without RETURN. *)
(* status: 2 *)
(* stderr: Runtime error: function failed to return a result on line 12 in module noreturn *)
(* stderr: In procedure noreturn.F *)
(* stderr:    called from noreturn.%main *)
(* stderr:    called from Main *)
VAR i: INTEGER;
PROCEDURE F(x: INTEGER): INTEGER;
BEGIN
  IF x > 0 THEN
    RETURN x
  END
END F;
BEGIN
  i := F(1); i := F(0)
END noreturn.
