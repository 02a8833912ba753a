MODULE inventory;
(* A command interpreter over standard input: words and numbers read
   with In.Name and In.Int drive a small stock register (add, take, price,
   list, total), with errors reported per command and the report sorted
   by name; the loop ends at the end of the input. *)
(* expect: error: not enough nut *)
(* expect: error: no such item screw *)
(* expect: bolt      75   12    900 *)
(* expect: nut      250    3    750 *)
(* expect: washer    75    1     75 *)
(* expect: total               1725 *)
(* expect: error: unknown command frobnicate *)
(* expect: bolt      75   12    900 *)
(* expect: nut      250    3    750 *)
(* expect: washer     0    1      0 *)
(* expect: 3 items *)
IMPORT In, Out, Strings;
(* stdin: add bolt 100 add nut 250 add washer 75 *)
(* stdin: price bolt 12 price nut 3 price washer 1 *)
(* stdin: take bolt 30 take nut 300 take screw 1 *)
(* stdin: add bolt 5 list total *)
(* stdin: frobnicate 3 *)
(* stdin: take washer 75 list *)
CONST Max = 16;
TYPE
  Name = ARRAY 12 OF CHAR;
  Item = RECORD name: Name; qty, price: INTEGER END;
VAR
  items: ARRAY Max OF Item; n: INTEGER; cmd, name: Name; k: INTEGER;

PROCEDURE Find(VAR name: Name): INTEGER;
  VAR i: INTEGER;
BEGIN
  i := 0; WHILE (i < n) & (items[i].name # name) DO INC(i) END;
  IF i = n THEN RETURN -1 ELSE RETURN i END
END Find;

PROCEDURE Error(msg, what: ARRAY OF CHAR);
BEGIN Out.String("error: "); Out.String(msg); Out.Char(" "); Out.String(what); Out.Ln
END Error;

PROCEDURE Add(VAR name: Name; q: INTEGER);
  VAR i: INTEGER;
BEGIN
  i := Find(name);
  IF i < 0 THEN
    IF n = Max THEN Error("full, cannot add", name); RETURN END;
    i := n; INC(n); items[i].name := name; items[i].qty := 0; items[i].price := 0
  END;
  INC(items[i].qty, q)
END Add;

PROCEDURE List;
  VAR i, j: INTEGER; t: Item;
BEGIN
  FOR i := 1 TO n - 1 DO
    t := items[i]; j := i;
    WHILE (j > 0) & (items[j - 1].name > t.name) DO items[j] := items[j - 1]; DEC(j) END;
    items[j] := t
  END;
  FOR i := 0 TO n - 1 DO
    Out.String(items[i].name); Out.Int(items[i].qty, 12 - Strings.Length(items[i].name));
    Out.Int(items[i].price, 5); Out.Int(items[i].qty * items[i].price, 7); Out.Ln
  END
END List;

PROCEDURE Total;
  VAR i, t: INTEGER;
BEGIN
  t := 0; FOR i := 0 TO n - 1 DO INC(t, items[i].qty * items[i].price) END;
  Out.String("total"); Out.Int(t, 19); Out.Ln
END Total;

BEGIN
  n := 0; In.Open;
  LOOP
    In.Name(cmd);
    IF ~In.Done THEN EXIT END;
    IF (cmd = "add") OR (cmd = "take") OR (cmd = "price") THEN
      In.Name(name); In.Int(k);
      IF ~In.Done THEN Error("bad arguments for", cmd); EXIT END;
      IF cmd = "add" THEN Add(name, k)
      ELSIF Find(name) < 0 THEN Error("no such item", name)
      ELSIF cmd = "price" THEN items[Find(name)].price := k
      ELSIF items[Find(name)].qty < k THEN Error("not enough", name)
      ELSE DEC(items[Find(name)].qty, k)
      END
    ELSIF cmd = "list" THEN List
    ELSIF cmd = "total" THEN Total
    ELSE Error("unknown command", cmd); In.Int(k)
    END
  END;
  Out.Int(n, 0); Out.String(" items"); Out.Ln
END inventory.
