MODULE exprs;
(* A recursive-descent parser that builds trees of an imported module's
   node types, plus node types of its own that extend them: methods
   overridden across modules, a super call to the imported method, WITH
   and IS on imported types, read-only exported variables and fields, and
   a CASE over character ranges in the scanner. *)
(* modules: Exprs *)
(* expect: (1 + (2 * 3)) = 7 depth 3 id 5 *)
(* expect: (((1 + 2) * 3) - (4 / 2)) = 7 depth 4 id 14 *)
(* expect: ((-7 / 2) + (-7 % 2)) = -3 depth 4 id 23 *)
(* expect: ((x=24 * y=25) - (z=26 % 5)) = 599 depth 3 id 30 *)
(* expect: (-(a=1 + b=2) * --c=3) = -9 depth 4 id 38 *)
(* expect: ((100 / (7 - (3 * 2))) % 9) = 1 depth 5 id 47 *)
(* expect: 2 5 1 4  59 *)
IMPORT Exprs, Out;
TYPE
  Var = POINTER TO VarNode;
  VarNode = RECORD (Exprs.NumNode) name: CHAR END;
  Neg = POINTER TO NegNode;
  NegNode = RECORD (Exprs.Node) arg: Exprs.Expr END;
VAR
  src: ARRAY 128 OF CHAR; pos: INTEGER; ch: CHAR;
  vars: ARRAY 26 OF INTEGER;
  e: Exprs.Expr; k, nums, bins, negs, others: INTEGER;

PROCEDURE (v: Var) Eval*(): INTEGER;
BEGIN RETURN vars[ORD(v.name) - ORD("a")]
END Eval;

PROCEDURE (v: Var) Print*;
BEGIN Out.Char(v.name); Out.Char("="); v.Print^
END Print;

PROCEDURE (n: Neg) Eval*(): INTEGER;
BEGIN RETURN -n.arg.Eval()
END Eval;

PROCEDURE (n: Neg) Print*;
BEGIN Out.Char("-"); n.arg.Print
END Print;

PROCEDURE (n: Neg) Depth*(): INTEGER;
BEGIN RETURN n.arg.Depth() + 1
END Depth;

PROCEDURE Next;
BEGIN
  REPEAT ch := src[pos]; IF ch # 0X THEN INC(pos) END UNTIL ch # " "
END Next;

PROCEDURE^ Sum(): Exprs.Expr;

PROCEDURE Factor(): Exprs.Expr;
  VAR x: Exprs.Expr; v: Var; n: Neg; val: INTEGER;
BEGIN
  CASE ch OF
    "0".."9":
      val := 0;
      WHILE (ch >= "0") & (ch <= "9") DO val := val * 10 + ORD(ch) - ORD("0"); ch := src[pos]; INC(pos) END;
      IF ch = " " THEN Next END;
      x := Exprs.NewNum(val)
  | "a".."z":
      NEW(v); Exprs.Init(v); v.name := ch; v.val := vars[ORD(ch) - ORD("a")]; x := v; Next
  | "-": Next; NEW(n); Exprs.Init(n); n.arg := Factor(); x := n
  | "(": Next; x := Sum(); IF ch = ")" THEN Next END
  ELSE x := Exprs.NewNum(0); Next
  END;
  RETURN x
END Factor;

PROCEDURE Product(): Exprs.Expr;
  VAR x: Exprs.Expr; op: CHAR;
BEGIN
  x := Factor();
  WHILE (ch = "*") OR (ch = "/") OR (ch = "%") DO op := ch; Next; x := Exprs.NewBinary(op, x, Factor()) END;
  RETURN x
END Product;

PROCEDURE Sum(): Exprs.Expr;
  VAR x: Exprs.Expr; op: CHAR;
BEGIN
  x := Product();
  WHILE (ch = "+") OR (ch = "-") DO op := ch; Next; x := Exprs.NewBinary(op, x, Product()) END;
  RETURN x
END Sum;

PROCEDURE Parse(s: ARRAY OF CHAR): Exprs.Expr;
BEGIN
  COPY(s, src); pos := 0; Next; RETURN Sum()
END Parse;

PROCEDURE Count(e: Exprs.Expr);
BEGIN
  IF e IS Var THEN INC(others)
  ELSIF e IS Exprs.Num THEN INC(nums)
  ELSIF e IS Neg THEN INC(negs); Count(e(Neg).arg)
  END;
  WITH e: Exprs.Binary DO INC(bins); Count(e.left); Count(e.right)
  ELSE
  END
END Count;

PROCEDURE Show(s: ARRAY OF CHAR);
BEGIN
  e := Parse(s); e.Print; Out.String(" = "); Out.Int(e.Eval(), 0);
  Out.String(" depth "); Out.Int(e.Depth(), 0); Out.String(" id "); Out.Int(e.id, 0); Out.Ln
END Show;

BEGIN
  FOR k := 0 TO 25 DO vars[k] := k + 1 END;
  Show("1 + 2 * 3");
  Show("(1 + 2) * 3 - 4 / 2");
  Show("-7 / 2 + -7 % 2");
  Show("x * y - z % 5");
  Show("-(a + b) * --c");
  Show("100 / (7 - 3 * 2) % 9");
  e := Parse("a * (2 + -b) - 3 % c + d");
  Count(e); Out.Int(nums, 0); Out.Int(bins, 2); Out.Int(negs, 2); Out.Int(others, 2);
  Out.Int(Exprs.made, 4); Out.Ln
END exprs.
