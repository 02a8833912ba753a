MODULE With;
(* WITH statements: inside a branch the variable has the guarded type;
   guards that cannot hold, names that are not found, and the ELSE part. *)
TYPE
  Node* = POINTER TO NodeDesc;
  NodeDesc* = RECORD next*: Node END;
  Leaf* = POINTER TO LeafDesc;
  LeafDesc* = RECORD (NodeDesc) val*: INTEGER END;
  Other = POINTER TO RECORD END;
VAR n*: Node; l*: Leaf; i*: INTEGER; o*: Other;

PROCEDURE Walk*(VAR r: NodeDesc; p: Node);
BEGIN
  WITH r: LeafDesc DO r.val := 1
  | p: Leaf DO p.val := r.(* ERROR "this record does not have a field called 'val'" *)val
  END
END Walk;

BEGIN
  WITH n: Leaf DO n.val := 1; l := n
  | n: Node DO l := (* ERROR "type Leaf = POINTER TO LeafDesc is needed on the RHS of this assignment" *) n
  ELSE n.(* ERROR "this record does not have a field called 'val'" *)val := 2
  END;
  n.(* ERROR "this record does not have a field called 'val'" *)val := 3;
  WITH (* ERROR "a supertype of type Other = POINTER TO RECORD ... is needed here" *) n: Other DO END;
  WITH (* ERROR "a record pointer or VAR parameter is needed here" *) i: Leaf DO END;
  WITH (* ERROR "'m' has not been declared" *) m: Leaf DO i := TRUE (* not checked *) END;
  WITH n: (* ERROR "'Missing' has not been declared" *) Missing DO i := TRUE END;
  WITH n: Leaf DO
    n.val := (* ERROR "'u' has not been declared" *) u + (* ERROR "'u' has not been declared" *) u
  END;
  i := u + u
END With.
