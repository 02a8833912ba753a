MODULE bank;
(* A program of four modules: the module bodies run once each, in import
   order, before the program's own; exported constants (a string among
   them), read-only variables read from outside, a hidden record field
   reached only through exported methods, an exported hook variable of a
   procedure type that this module sets to a procedure of its own,
   extensions of an imported record type with overriding methods, and
   an import under an alias. *)
(* modules: Money Accounts Ledger *)
(* expect: init Money *)
(* expect: init Accounts *)
(* expect: init Ledger 0 *)
(* expect: main EUR 100 8 *)
(* expect: large change for Bob *)
(* expect: large change for Carol *)
(* expect: large change for Carol *)
(* expect: large change for Carol *)
(* expect: Alice 123.45 EUR *)
(* expect: Bob 2500.00 EUR *)
(* expect: Carol -4000.00 EUR *)
(* expect: total -1381.55 EUR *)
(* expect: total -1385.90 EUR *)
(* expect: Alice 123.45 EUR *)
(* expect: Bob 2652.25 EUR *)
(* expect: Carol -4161.60 EUR *)
(* expect: 3 12  4 *)
IMPORT Out, Money, Ledger, Acc := Accounts;
TYPE
  Savings = POINTER TO SavingsDesc;
  SavingsDesc = RECORD (Acc.AccountDesc) rate: INTEGER END;
  Loan = POINTER TO LoanDesc;
  LoanDesc = RECORD (Acc.AccountDesc) END;
VAR
  a: Acc.Account; s: Savings; l: Loan; changes, i: INTEGER;

PROCEDURE (s: Savings) Interest*(): INTEGER;
BEGIN RETURN Money.Percent(s.Balance(), s.rate)
END Interest;

PROCEDURE (l: Loan) Interest*(): INTEGER;
BEGIN RETURN Money.Percent(l.Balance(), 2)
END Interest;

PROCEDURE (l: Loan) Change*(delta: INTEGER);
BEGIN
  IF l.Balance() + delta > 0 THEN delta := -l.Balance() END;   (* a loan never goes positive *)
  l.Change^(delta)
END Change;

PROCEDURE Watch(a: Acc.Account; delta: INTEGER);
BEGIN
  INC(changes);
  IF ABS(delta) >= 1000 * Money.Euro THEN Out.String("large change for "); Out.String(a.owner); Out.Ln END
END Watch;

BEGIN
  Out.String("main "); Out.String(Money.Currency); Out.Int(Money.Euro, 4); Out.Int(Ledger.Max, 2); Out.Ln;
  Acc.watch := Watch; changes := 0;
  NEW(a); Acc.Open(a, "Alice", 12345); Ledger.Add(a);
  NEW(s); s.rate := 3; Acc.Open(s, "Bob", 250000); Ledger.Add(s);
  NEW(l); Acc.Open(l, "Carol", -500000); Ledger.Add(l);
  l.Change(100); l.Change(900000); l.Change(-400000);
  FOR i := 0 TO Ledger.n - 1 DO Acc.Show(Ledger.book[i]); Out.Ln END;
  Ledger.MonthEnd; Ledger.MonthEnd;
  FOR i := 0 TO Ledger.n - 1 DO Acc.Show(Ledger.book[i]); Out.Ln END;
  Out.Int(Acc.opened, 0); Out.Int(changes, 3); Out.Int(Money.rounding, 3); Out.Ln
END bank.
