MODULE traceback;
(* A failed assertion 100 calls deep, in a method of an imported module's
   type overridden here: the report names the module where it failed, and
   the traceback the five innermost and five outermost callers with the
   number left out. *)
(* modules: Lists *)
(* expect: start *)
(* status: 2 *)
(* stderr: Runtime error: assertion failed on line 30 in module traceback *)
(* stderr: In procedure traceback.ItemDesc.Less *)
(* stderr:    called from traceback.ItemDesc.Less *)
(* stderr:    called from traceback.ItemDesc.Less *)
(* stderr:    called from traceback.ItemDesc.Less *)
(* stderr:    called from traceback.ItemDesc.Less *)
(* stderr:    called from traceback.ItemDesc.Less *)
(* stderr:    ... 92 intervening frames omitted ... *)
(* stderr:    called from traceback.ItemDesc.Less *)
(* stderr:    called from traceback.ItemDesc.Less *)
(* stderr:    called from traceback.Go *)
(* stderr:    called from traceback.%main *)
(* stderr:    called from Main *)
IMPORT Lists, Out;
TYPE
  Item = POINTER TO ItemDesc;
  ItemDesc = RECORD (Lists.ElemDesc) n: INTEGER END;
VAR a, b: Item;

PROCEDURE (x: Item) Less*(y: Lists.Elem): BOOLEAN;
BEGIN
  ASSERT(x.n > 0);
  DEC(x.n);
  RETURN y.Less(x)
END Less;

PROCEDURE Go;
BEGIN
  IF a.Less(b) THEN Out.String("less") END
END Go;

BEGIN
  NEW(a); NEW(b); a.n := 50; b.n := 49;
  Out.String("start"); Out.Ln;
  Go
END traceback.
