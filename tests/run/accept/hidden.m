MODULE hidden;
(* Hidden fields and methods across three modules: a client's methods of
   the same names as hidden ones are new methods, not overrides, so the
   imported modules still reach their own; exported methods are
   overridden and reached through super calls across the chain. *)
(* modules: Sealed Layer *)
(* expect: 10 23 103   2  25 999 888 77 6 *)
(* expect: 10 *)
IMPORT Sealed, Layer, Out;
TYPE T = POINTER TO TD; TD = RECORD (Layer.TD) z: INTEGER END;
VAR t: T; a: Sealed.T;
PROCEDURE (t: T) Mine(): INTEGER; BEGIN RETURN 100 + t.z END Mine;
PROCEDURE (t: T) Hid(): INTEGER; BEGIN RETURN 999 END Hid;
PROCEDURE (t: T) Hid2(): INTEGER; BEGIN RETURN 888 END Hid2;
PROCEDURE (t: T) Pub2*(): INTEGER; BEGIN RETURN 12 + t.Pub2^() END Pub2;
BEGIN
  NEW(t); t.z := 3; t.x := 1; t.y := 2; Layer.Init(t);
  Out.Int(t.Pub(), 0); Out.Int(t.Pub2(), 3); Out.Int(t.Mine(), 4); Out.Int(Sealed.CallHid(t), 4); Out.Int(Layer.CallHid2(t), 4);
  Out.Int(t.Hid(), 4); Out.Int(t.Hid2(), 4); Out.Int(Sealed.Secret(t), 3); Out.Int(t.x + t.y + t.z, 2); Out.Ln;
  a := t; Out.Int(a.Pub(), 0); Out.Ln
END hidden.
