MODULE deepdesc;
(* Records from extension level 5 on carry, in front of their descriptor,
   the number of their levels beyond 5 and the ancestors there; a test
   against level 6 reads them only after finding the ancestor at level 5. *)
TYPE
  R0 = RECORD END; R1 = RECORD (R0) END; R2 = RECORD (R1) END; R3 = RECORD (R2) END;
  R4 = RECORD (R3) END; R5 = RECORD (R4) END; R6 = RECORD (R5) END;
  P0 = POINTER TO R0; P6 = POINTER TO R6;
VAR p*: P0; b*: BOOLEAN;
PROCEDURE T*;
BEGIN b := p IS P6
END T;
END deepdesc.
