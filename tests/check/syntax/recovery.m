MODULE recovery;
(* Messages at the token after the comment: a column after blanks and tabs,
   a token on the next line, and the end of the file. *)
VAR x: INTEGER;
BEGIN
  x := 1 (* ERROR "missing ';' detected at token 'IF'" *) IF x = 1 THEN x := 2 END;
	x :=	1	(* ERROR "syntax error detected at token 'z'" *)
	z
END recovery.
(* The error skips to the end of the file. *)
(* ERROR "unexpected end of file" *)
