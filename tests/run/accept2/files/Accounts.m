MODULE Accounts;
(* Accounts with a hidden balance, changed only through their methods, a
   hook that importers set to watch every change, and a read-only count. *)
IMPORT Money, Out;
TYPE
  Name* = ARRAY 16 OF CHAR;
  Account* = POINTER TO AccountDesc;
  AccountDesc* = RECORD owner*: Name; balance: INTEGER END;
  Watcher* = PROCEDURE (a: Account; delta: INTEGER);
VAR
  opened-: INTEGER;
  watch*: Watcher;

PROCEDURE (a: Account) Balance*(): INTEGER;
BEGIN RETURN a.balance
END Balance;

PROCEDURE (a: Account) Change*(delta: INTEGER);
BEGIN
  a.balance := a.balance + delta;
  IF watch # NIL THEN watch(a, delta) END
END Change;

(* the month's interest; plain accounts get none *)
PROCEDURE (a: Account) Interest*(): INTEGER;
BEGIN RETURN 0
END Interest;

PROCEDURE Open*(a: Account; owner: ARRAY OF CHAR; initial: INTEGER);
BEGIN COPY(owner, a.owner); a.balance := 0; INC(opened); a.Change(initial)
END Open;

PROCEDURE Show*(a: Account);
BEGIN Out.String(a.owner); Out.Char(" "); Money.Print(a.balance)
END Show;

BEGIN
  Out.String("init Accounts"); Out.Ln; watch := NIL
END Accounts.
