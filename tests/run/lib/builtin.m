MODULE builtin;
(* The built-in module as compiled code reaches it: CAP, COPY, string
   comparison through COMPARE, NEW, and HALT ending the program with its
   status after the output still buffered is written. *)
IMPORT Out;

TYPE Node = POINTER TO NodeDesc; NodeDesc = RECORD v: INTEGER; next: Node END;

VAR s: ARRAY 8 OF CHAR; t: ARRAY 4 OF CHAR; list, n: Node; i, sum: INTEGER;

PROCEDURE Order(a, b: ARRAY OF CHAR);
BEGIN
  IF a < b THEN Out.Char("<") ELSIF a = b THEN Out.Char("=") ELSE Out.Char(">") END
END Order;

BEGIN
  Out.Char(CAP("q")); Out.Char(CAP("?")); Out.Char(CAP("Z")); Out.Ln;
  COPY("abc", t); s := "xy"; COPY(t, s); Out.String(s); Out.Ln;
  Order("ab", "abc"); Order("abc", "abc"); Order("b", "abc"); Order("", "a");
  Order(0E9X, "a"); Out.Ln;
  list := NIL;
  FOR i := 1 TO 3 DO NEW(n); n.v := n.v + i; n.next := list; list := n END;
  sum := 0; n := list;
  WHILE n # NIL DO sum := sum * 10 + n.v; n := n.next END;
  Out.Int(sum, 0); Out.String(" halt"); Out.Char(0AX);   (* a line end that does not flush *)
  HALT(3);
  Out.String(" not reached")
END builtin.
(* expect: Q?Z *)
(* expect: abc *)
(* expect: <=><> *)
(* expect: 321 halt *)
(* status: 3 *)
