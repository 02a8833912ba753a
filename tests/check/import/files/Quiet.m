MODULE Quiet;
(* Exports nothing, so it leaves no symbol file. *)
VAR x: INTEGER;
BEGIN x := 1
END Quiet.
