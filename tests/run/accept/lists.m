MODULE lists;
(* A client of a list module: integer and named elements extend its
   element type, override its comparison, and are kept ordered, filtered,
   reversed and visited. *)
(* modules: Lists *)
(* expect: 13: zero=0 1 2 3 4 5 five=5 6 7 8 9 10 big=99 *)
(* expect: sum 159 *)
(* expect: removed 6 *)
(* expect: 7: 1 3 5 five=5 7 9 big=99 *)
(* expect: 7: big=99 9 7 five=5 5 3 1 *)
(* expect:  1 *)
(* expect:  -1 big=99 *)
(* expect: 8 *)
IMPORT Lists, Out;
TYPE
  Int = POINTER TO IntDesc;
  IntDesc = RECORD (Lists.ElemDesc) val: INTEGER END;
  Named = POINTER TO NamedDesc;
  NamedDesc = RECORD (IntDesc) name: ARRAY 16 OF CHAR END;
VAR l: Lists.List; i, sum: INTEGER; e: Lists.Elem;

PROCEDURE (a: Int) Less*(b: Lists.Elem): BOOLEAN;
BEGIN RETURN a.val < b(Int).val
END Less;

PROCEDURE MakeInt(v: INTEGER): Int;
  VAR p: Int;
BEGIN NEW(p); p.val := v; RETURN p
END MakeInt;

PROCEDURE MakeNamed(v: INTEGER; s: ARRAY OF CHAR): Named;
  VAR p: Named;
BEGIN NEW(p); p.val := v; COPY(s, p.name); RETURN p
END MakeNamed;

PROCEDURE Show(e: Lists.Elem);
BEGIN
  Out.Char(" ");
  WITH e: Named DO Out.String(e.name); Out.Char("="); Out.Int(e.val, 0)
  | e: Int DO Out.Int(e.val, 0)
  END
END Show;

PROCEDURE Sum(e: Lists.Elem);
BEGIN INC(sum, e(Int).val)
END Sum;

PROCEDURE Odd(e: Lists.Elem): BOOLEAN;
BEGIN RETURN ODD(e(Int).val)
END Odd;

PROCEDURE Print(l: Lists.List);
BEGIN Out.Int(l.len, 0); Out.Char(":"); l.ForEach(Show); Out.Ln
END Print;

BEGIN
  l := Lists.New();
  FOR i := 1 TO 10 DO l.Insert(MakeInt((i * 7) MOD 11)) END;
  l.Insert(MakeNamed(5, "five")); l.Insert(MakeNamed(0, "zero")); l.Insert(MakeNamed(99, "big"));
  Print(l);
  sum := 0; l.ForEach(Sum); Out.String("sum "); Out.Int(sum, 0); Out.Ln;
  Out.String("removed "); Out.Int(l.Remove(Odd), 0); Out.Ln; Print(l);
  l.Reverse; Print(l);
  e := l.Last(); Show(e); Out.Ln;
  l.Append(MakeInt(-1)); Show(l.Last()); Show(l.first); Out.Ln;
  e := l.first; i := 0; WHILE e # NIL DO INC(i); e := e.next END; Out.Int(i, 0); Out.Ln
END lists.
