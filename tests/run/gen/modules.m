MODULE modules;
(* A program of two modules: an imported record type extended here, with
   an imported method overridden, a hidden one inherited, imported
   variables, constants and strings, and a procedure passed to the other
   module as a value. *)
(* modules: Base *)
IMPORT Base, Out;
(* expect: hello 3 *)
(* expect:  visit 1 node 1 visit 2 named two super node 2 visit 3 node 3 *)
(* expect: count 3 tags 3 last 3 *)
TYPE
  Named = POINTER TO NamedDesc;
  NamedDesc = RECORD (Base.NodeDesc) name: ARRAY 8 OF CHAR END;
VAR list, n: Base.Node; nm: Named; i: INTEGER;
PROCEDURE (n: Named) Show*;
BEGIN Out.String(" named "); Out.String(n.name); Out.String(" super"); n.Show^
END Show;
PROCEDURE Visit(n: Base.Node); BEGIN Out.String(" visit "); Out.Int(n.val, 0) END Visit;
BEGIN
  Out.String(Base.greeting); Out.Char(" "); Out.Int(Base.limit, 0); Out.Ln;
  FOR i := Base.limit TO 1 BY -1 DO
    IF i = 2 THEN NEW(nm); nm.name := "two"; n := nm ELSE NEW(n) END;
    n.val := i; n.next := list; list := n
  END;
  Base.Walk(list, Visit); Out.Ln;
  Out.String("count "); Out.Int(Base.count, 0); Out.String(" tags "); Out.Int(Base.Tags(), 0);
  Out.String(" last "); Out.Int(Base.last.val, 0); Out.Ln
END modules.
