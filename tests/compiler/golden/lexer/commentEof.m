MODULE commentEof;
(* outer (* inner *) still open
BEGIN
END commentEof.
