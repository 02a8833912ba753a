(* modules: Things *)
MODULE WithImport;
(* WITH on a variable of another module: inside the branch M.v has the
   guarded type, M's other names stay visible, and a read-only variable
   stays read-only. *)
IMPORT T := Things;
VAR nm*: T.Named;

BEGIN
  WITH T.cur: T.Named DO
    T.cur.name[0] := "a"; nm := T.cur; T.n := T.cur.id
  END;
  WITH T.fixed: T.Named DO
    nm := T.fixed;
    (* ERROR "the LHS of an assignment must be a variable" *) T.fixed := NIL
  END;
  T.cur.(* ERROR "this record does not have a field called 'name'" *)name[0] := "b"
END WithImport.
