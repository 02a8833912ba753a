MODULE diamond;
(* Modules imported along several paths: each body runs once, after the
   bodies of the modules it imports, and all importers share one copy of
   each module's variables. *)
(* modules: Log Left Right *)
(* expect: Log Left Right main 1 *)
(* expect: 11 11 20 *)
IMPORT Log, Right, Left, Out;
BEGIN
  Log.Add(" main");
  Out.String(Log.text); Out.Int(Log.inits, 2); Out.Ln;
  Out.Int(Left.value, 0); Out.Int(Left.Get(), 3); Out.Int(Right.value, 3); Out.Ln
END diamond.
