MODULE Exprs;
(* Expression trees: an abstract node type with methods that extensions
   override, a few node kinds of its own, and a read-only counter of the
   nodes made. *)
IMPORT Out;
TYPE
  Expr* = POINTER TO Node;
  Node* = RECORD id-: INTEGER END;
  Num* = POINTER TO NumNode;
  NumNode* = RECORD (Node) val*: INTEGER END;
  Binary* = POINTER TO BinaryNode;
  BinaryNode* = RECORD (Node) op*: CHAR; left*, right*: Expr END;
VAR made-: INTEGER;

PROCEDURE (e: Expr) Eval*(): INTEGER;
BEGIN HALT(20)
END Eval;

PROCEDURE (e: Expr) Print*;
BEGIN Out.String("?")
END Print;

(* Depth of the tree: leaves 1; Binary adds one to its deeper side. *)
PROCEDURE (e: Expr) Depth*(): INTEGER;
BEGIN RETURN 1
END Depth;

PROCEDURE (e: Num) Eval*(): INTEGER;
BEGIN RETURN e.val
END Eval;

PROCEDURE (e: Num) Print*;
BEGIN Out.Int(e.val, 0)
END Print;

PROCEDURE (e: Binary) Eval*(): INTEGER;
  VAR a, b: INTEGER;
BEGIN
  a := e.left.Eval(); b := e.right.Eval();
  CASE e.op OF
    "+": RETURN a + b
  | "-": RETURN a - b
  | "*": RETURN a * b
  | "/": RETURN a DIV b
  | "%": RETURN a MOD b
  END
END Eval;

PROCEDURE (e: Binary) Print*;
BEGIN
  Out.Char("("); e.left.Print; Out.Char(" "); Out.Char(e.op); Out.Char(" "); e.right.Print; Out.Char(")")
END Print;

PROCEDURE (e: Binary) Depth*(): INTEGER;
  VAR l, r: INTEGER;
BEGIN
  l := e.left.Depth(); r := e.right.Depth();
  IF l > r THEN RETURN l + 1 ELSE RETURN r + 1 END
END Depth;

(* Every node gets the next number; extensions made elsewhere call it too. *)
PROCEDURE Init*(e: Expr);
BEGIN INC(made); e.id := made
END Init;

PROCEDURE NewNum*(v: INTEGER): Expr;
  VAR n: Num;
BEGIN NEW(n); Init(n); n.val := v; RETURN n
END NewNum;

PROCEDURE NewBinary*(op: CHAR; l, r: Expr): Expr;
  VAR b: Binary;
BEGIN NEW(b); Init(b); b.op := op; b.left := l; b.right := r; RETURN b
END NewBinary;

END Exprs.
