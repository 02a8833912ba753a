MODULE Ledger;
(* The month-end run over a list of accounts of any extension. *)
IMPORT A := Accounts, Money, Out;
CONST Max* = 8;
VAR
  book*: ARRAY Max OF A.Account;
  n-: INTEGER;

PROCEDURE Add*(a: A.Account);
BEGIN book[n] := a; INC(n)
END Add;

PROCEDURE MonthEnd*;
  VAR i, t: INTEGER;
BEGIN
  t := 0;
  FOR i := 0 TO n - 1 DO book[i].Change(book[i].Interest()); t := t + book[i].Balance() END;
  Out.String("total "); Money.Print(t); Out.Ln
END MonthEnd;

BEGIN
  Out.String("init Ledger "); Out.Int(A.opened, 0); Out.Ln; n := 0
END Ledger.
