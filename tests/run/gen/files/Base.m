MODULE Base;
(* A module that others extend: an exported record with an exported and a
   hidden method, a procedure that calls both, variables, a constant string
   and a procedure variable. *)
IMPORT Out;
CONST greeting* = "hello"; limit* = 3;
TYPE
  Node* = POINTER TO NodeDesc;
  NodeDesc* = RECORD val*: INTEGER; next*: Node END;
  Visit* = PROCEDURE (n: Node);
VAR count*, hidden: INTEGER; last-: Node;
PROCEDURE (n: Node) Show*; BEGIN Out.String(" node "); Out.Int(n.val, 0) END Show;
PROCEDURE (n: Node) Tag; BEGIN INC(hidden) END Tag;
PROCEDURE Walk*(n: Node; v: Visit);
BEGIN
  WHILE n # NIL DO n.Tag; v(n); n.Show; last := n; n := n.next; INC(count) END
END Walk;
PROCEDURE Tags*(): INTEGER; BEGIN RETURN hidden END Tags;
END Base.
