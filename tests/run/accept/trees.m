MODULE trees;
(* A client of a binary-tree module: keys with names inserted, looked up,
   renamed through a VAR parameter of a callback, and deleted (leaf, one
   child, two children, the root, an absent key). *)
(* modules: Trees *)
(* expect: 10 h4: 20:twenty 30:thirty 35:thirty5 40:forty 45:forty5 50:fifty 60:sixty 65:sixty5 70:seventy 80:eighty *)
(* expect: pre: 50:fifty 30:thirty 20:twenty 40:forty 35:thirty5 45:forty5 70:seventy 60:sixty 65:sixty5 80:eighty *)
(* expect: FORTY! 40 41 missing *)
(* expect: 10 h4: 20:twenty 30:thirty 35:THIRTY5 40:FORTY! 45:FORTY5 50:fifty 60:sixty 65:SIXTY5 70:seventy 80:eighty *)
(* expect: del 20 ok 9 h4: 30:thirty 35:THIRTY5 40:FORTY! 45:FORTY5 50:fifty 60:sixty 65:SIXTY5 70:seventy 80:eighty *)
(* expect: del 30 ok 8 h4: 35:THIRTY5 40:FORTY! 45:FORTY5 50:fifty 60:sixty 65:SIXTY5 70:seventy 80:eighty *)
(* expect: del 50 ok 7 h3: 35:THIRTY5 40:FORTY! 45:FORTY5 60:sixty 65:SIXTY5 70:seventy 80:eighty *)
(* expect: del 99 absent 7 h3: 35:THIRTY5 40:FORTY! 45:FORTY5 60:sixty 65:SIXTY5 70:seventy 80:eighty *)
(* expect: del 70 ok 6 h3: 35:THIRTY5 40:FORTY! 45:FORTY5 60:sixty 65:SIXTY5 80:eighty *)
(* expect: pre: 60:sixty 40:FORTY! 35:THIRTY5 45:FORTY5 80:eighty 65:SIXTY5 *)
(* expect: created 10 *)
IMPORT Trees, Out;
CONST Keys = "50 30 70 20 40 60 80 35 45 65";
VAR t: Trees.Tree; n: Trees.Node; i, k: INTEGER; names: ARRAY 10 OF Trees.Name;

PROCEDURE Show(key: INTEGER; VAR val: Trees.Name);
BEGIN Out.Char(" "); Out.Int(key, 0); Out.Char(":"); Out.String(val)
END Show;

PROCEDURE Upper(key: INTEGER; VAR val: Trees.Name);
  VAR i: INTEGER;
BEGIN
  IF ODD(key DIV 5) THEN i := 0; WHILE val[i] # 0X DO val[i] := CAP(val[i]); INC(i) END END
END Upper;

PROCEDURE Dump;
BEGIN
  Out.Int(t.size, 0); Out.String(" h"); Out.Int(Trees.Height(t), 0); Out.Char(":");
  Trees.InOrder(t, Show); Out.Ln
END Dump;

PROCEDURE Del(k: INTEGER);
BEGIN
  Out.String("del "); Out.Int(k, 0);
  IF Trees.Delete(t, k) THEN Out.String(" ok ") ELSE Out.String(" absent ") END;
  Dump
END Del;

BEGIN
  names[0] := "fifty"; names[1] := "thirty"; names[2] := "seventy"; names[3] := "twenty"; names[4] := "forty";
  names[5] := "sixty"; names[6] := "eighty"; names[7] := "thirty5"; names[8] := "forty5"; names[9] := "sixty5";
  Trees.Init(t); i := 0; k := 0;
  WHILE Keys[i] # 0X DO
    IF Keys[i] = " " THEN INC(i)
    ELSE
      n := NIL;
      Trees.Put(t, (ORD(Keys[i]) - ORD("0")) * 10 + ORD(Keys[i + 1]) - ORD("0"), names[k]); INC(k); INC(i, 2)
    END
  END;
  Dump;
  Out.String("pre:"); Trees.PreOrder(t, Show); Out.Ln;
  Trees.Put(t, 40, "FORTY!"); n := Trees.Find(t, 40); Out.String(n.val); Out.Int(n.key, 3);
  IF Trees.Find(t, 41) = NIL THEN Out.String(" 41 missing") END; Out.Ln;
  Trees.InOrder(t, Upper); Dump;
  Del(20); Del(30); Del(50); Del(99); Del(70);
  Out.String("pre:"); Trees.PreOrder(t, Show); Out.Ln;
  Out.String("created "); Out.Int(Trees.created, 0); Out.Ln
END trees.
