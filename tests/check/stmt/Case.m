MODULE Case;
(* CASE statements: the selector's type, labels of the selector's type,
   empty ranges and duplicate labels. *)
CONST a = "a"; five = 5;
VAR i*, k*: INTEGER; c*: CHAR; s*: SHORTINT; r*: REAL;

BEGIN
  CASE c OF
    "a": | (* ERROR "this is a duplicate case label for value 'a'" *) a: | "b".."z":
  | (* ERROR "this is a duplicate case label for value 'q'" *) "q", "0".."9":
  END;
  CASE i OF
    1..10: | (* ERROR "this is a duplicate case label for value 5" *) five:
  | 11, 12, (* ERROR "this is a duplicate case label for value 12" *) 12: | -3..-1:
  ELSE
  END;
  CASE i OF
    1..10, (* ERROR "this is a duplicate case label for value 3" *) 3,
    (* ERROR "this is a duplicate case label for value 5" *) 5:
  | (* ERROR "this case label is an empty range" *)
    (* ERROR "this is a duplicate case label for value 5" *) 5..1:
  | (* ERROR "a case label must be a constant" *) k:
  | (* ERROR "type INTEGER is needed as a case label" *) "x":
  | (* ERROR "type INTEGER is needed as a case label" *) 1.5:
  END;
  CASE c OF (* ERROR "type CHAR is needed as a case label" *) 1: END;
  CASE (* ERROR "the expression after CASE must have type INTEGER or CHAR" *) s OF
    (* not checked *) 1.5: i := TRUE
  ELSE i := TRUE
  END;
  CASE (* ERROR "the expression after CASE must have type INTEGER or CHAR" *) 3 OF 1: END;
  CASE (* ERROR "the expression after CASE must have type INTEGER or CHAR" *) r OF 1: END;
  CASE i OF 1: i := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) c
  ELSE k := (* ERROR "type INTEGER is needed on the RHS of this assignment" *) c
  END
END Case.
