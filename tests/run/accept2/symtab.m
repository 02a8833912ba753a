MODULE symtab;
(* A hash table of strings that grows: commands read from standard input
   with In.Name and In.Int ("set key value", "get key", "del key",
   "count"), chained buckets in a heap array made with NEW(p, n) that is
   doubled and rehashed as the table fills, deletion from the middle and
   the head of a chain, and keys at the length limit of their array. *)
(* stdin: set alpha 1 set beta 2 set gamma 3 get beta *)
(* stdin: set alpha 10 get alpha get delta *)
(* stdin: fill 100 count get k57 get k100 *)
(* stdin: del k57 del beta del beta get k57 count *)
(* stdin: set abcdefghijklmno 15 get abcdefghijklmno *)
(* stdin: set abcdefghijklmnopqrstuvwxyz 26 get abcdefghijklmno *)
(* stdin: bogus count *)
(* expect: beta = 2 *)
(* expect: alpha = 10 *)
(* expect: delta missing *)
(* expect: grown to 8 *)
(* expect: grown to 16 *)
(* expect: grown to 32 *)
(* expect: grown to 64 *)
(* expect: count 103 *)
(* expect: k57 = 3249 *)
(* expect: k100 = 10000 *)
(* expect: no beta *)
(* expect: k57 missing *)
(* expect: count 101 *)
(* expect: abcdefghijklmno = 15 *)
(* expect: key too long *)
(* expect: abcdefghijklmno = 15 *)
(* expect: unknown command bogus *)
(* expect: count 102 *)
IMPORT In, Out;
CONST KeyLen = 16;
TYPE
  Key = ARRAY KeyLen OF CHAR;
  Entry = POINTER TO EntryDesc;
  EntryDesc = RECORD key: Key; value: INTEGER; next: Entry END;
  Table = POINTER TO ARRAY OF Entry;
VAR
  table: Table; count: INTEGER;
  cmd, key: ARRAY 32 OF CHAR; v, i: INTEGER;

PROCEDURE Hash(VAR s: ARRAY OF CHAR; size: INTEGER): INTEGER;
  VAR h, i: INTEGER;
BEGIN
  h := 0; i := 0;
  WHILE (i < LEN(s)) & (s[i] # 0X) DO h := (h * 31 + ORD(s[i])) MOD 1000003; INC(i) END;
  RETURN h MOD size
END Hash;

PROCEDURE Find(VAR k: ARRAY OF CHAR): Entry;
  VAR e: Entry;
BEGIN
  e := table[Hash(k, LEN(table^))];
  WHILE (e # NIL) & (e.key # k) DO e := e.next END;
  RETURN e
END Find;

PROCEDURE Grow;
  VAR old: Table; e, next: Entry; i, h: INTEGER;
BEGIN
  old := table; NEW(table, 2 * LEN(old^));
  FOR i := 0 TO LEN(table^) - 1 DO table[i] := NIL END;
  FOR i := 0 TO LEN(old^) - 1 DO
    e := old[i];
    WHILE e # NIL DO
      next := e.next; h := Hash(e.key, LEN(table^)); e.next := table[h]; table[h] := e; e := next
    END
  END;
  Out.String("grown to "); Out.Int(LEN(table^), 0); Out.Ln
END Grow;

PROCEDURE Put(k: ARRAY OF CHAR; value: INTEGER);
  VAR e: Entry; h: INTEGER; kk: Key;
BEGIN
  IF LEN(k) > KeyLen THEN
    (* longer arrays: only keys that fit are kept *)
    i := 0; WHILE (i < KeyLen - 1) & (k[i] # 0X) DO kk[i] := k[i]; INC(i) END; kk[i] := 0X;
    IF k[i] # 0X THEN Out.String("key too long"); Out.Ln; RETURN END
  ELSE COPY(k, kk)
  END;
  e := Find(kk);
  IF e = NIL THEN
    IF count >= 2 * LEN(table^) THEN Grow END;
    NEW(e); e.key := kk; h := Hash(kk, LEN(table^)); e.next := table[h]; table[h] := e; INC(count)
  END;
  e.value := value
END Put;

PROCEDURE Remove(VAR k: ARRAY OF CHAR);
  VAR e, prev: Entry; h: INTEGER;
BEGIN
  h := Hash(k, LEN(table^)); e := table[h]; prev := NIL;
  WHILE (e # NIL) & (e.key # k) DO prev := e; e := e.next END;
  IF e = NIL THEN Out.String("no "); Out.String(k); Out.Ln
  ELSE
    IF prev = NIL THEN table[h] := e.next ELSE prev.next := e.next END;
    DEC(count)
  END
END Remove;

PROCEDURE Fill(n: INTEGER);
  VAR i, j, d: INTEGER; k: Key;
BEGIN
  FOR i := 1 TO n DO
    k[0] := "k"; j := 1; d := 1; WHILE d * 10 <= i DO d := d * 10 END;
    WHILE d > 0 DO k[j] := CHR(ORD("0") + i DIV d MOD 10); INC(j); d := d DIV 10 END;
    k[j] := 0X; Put(k, i * i)
  END
END Fill;

PROCEDURE Get(VAR k: ARRAY OF CHAR);
  VAR e: Entry;
BEGIN
  e := Find(k); Out.String(k);
  IF e = NIL THEN Out.String(" missing") ELSE Out.String(" = "); Out.Int(e.value, 0) END; Out.Ln
END Get;

BEGIN
  NEW(table, 4); FOR i := 0 TO 3 DO table[i] := NIL END; count := 0;
  In.Open; In.Name(cmd);
  WHILE In.Done DO
    IF cmd = "set" THEN In.Name(key); In.Int(v); Put(key, v)
    ELSIF cmd = "get" THEN In.Name(key); Get(key)
    ELSIF cmd = "del" THEN In.Name(key); Remove(key)
    ELSIF cmd = "fill" THEN In.Int(v); Fill(v)
    ELSIF cmd = "count" THEN Out.String("count "); Out.Int(count, 0); Out.Ln
    ELSE Out.String("unknown command "); Out.String(cmd); Out.Ln
    END;
    In.Name(cmd)
  END
END symtab.
