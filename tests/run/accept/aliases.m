MODULE aliases;
(* Types named through another module are the same types: pointers,
   arrays and procedure types assign both ways between the two names;
   constants computed from imported ones; procedure variables of a
   renamed type called directly and through a copy. *)
(* modules: Kinds Aliases *)
(* expect: 42 42 base *)
(* expect: 6  5  9 *)
(* expect: long not longer than 5 *)
IMPORT Kinds, Aliases, Out;
VAR t: Kinds.T; m: Aliases.T; v: Kinds.Vec; w: Aliases.Vec; e: Aliases.Ext; c: Kinds.Cmp; s: ARRAY 8 OF CHAR;
BEGIN
  t := Aliases.shared; m := t; t := m; Out.Int(t.Get(), 0); Out.Int(Aliases.K2, 3); Out.Char(" "); Out.String(Aliases.Msg2); Out.Ln;
  v[0] := 1; v[1] := 2; v[2] := 3; w := v; Out.Int(Kinds.Sum(w), 0);
  NEW(e); e.v := 5; e.w := 6; t := e; Out.Int(t.Get(), 3); m := Aliases.Make(9); Out.Int(m.Get(), 3); Out.Ln;
  c := Aliases.check; s := "hello"; IF c(s, 3) THEN Out.String("long") END; IF ~Aliases.check(s, 5) THEN Out.String(" not longer than 5") END; Out.Ln
END aliases.
