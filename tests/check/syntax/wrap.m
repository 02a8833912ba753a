MODULE wrap;
(* The header of the first message is 81 characters long without a blank
   between columns 50 and 79: it is broken after column 50. *)
BEGIN
  x := 1 (* ERROR "syntax error detected at token 'ThisIsAVeryLongIdentifierName'" *) ThisIsAVeryLongIdentifierName := 2
END wrap.
(* ERROR "unexpected end of file" *)
