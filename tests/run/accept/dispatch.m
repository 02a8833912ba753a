MODULE dispatch;
(* Dynamic dispatch in its less common forms: super calls that skip a
   level which does not override, methods on VAR record receivers called
   through p^ and through VAR parameters (the dynamic type goes along),
   methods of array elements (records bound statically, pointers
   dynamically), guards on the left of assignments, WITH on a global
   pointer, and record assignment through a guarded dereference. *)
(* expect: A2 A3 [C13 1] *)
(* expect: [C25 1][C25 1][C35 2] *)
(* expect: A7 [C13 8][C35 9] *)
(* expect: [C0 1][C11 1][C22 1] *)
(* expect: A101 A201 [C45 10] *)
(* expect: [C43 42]B 101 *)
(* expect: A3  3 *)
(* expect: [C-1 -2] *)
IMPORT Out;
TYPE
  A = RECORD n: INTEGER END;
  B = RECORD (A) END;
  C = RECORD (B) m: INTEGER END;
  PA = POINTER TO A; PB = POINTER TO B; PC = POINTER TO C;
VAR
  a: A; b: B; c: C; pa: PA; pc: PC; pb: PB;
  recs: ARRAY 3 OF C; ptrs: ARRAY 3 OF PA; i: INTEGER;

PROCEDURE (VAR r: A) Name(): CHAR; BEGIN RETURN "A" END Name;
PROCEDURE (VAR r: A) Show; BEGIN Out.Char(r.Name()); Out.Int(r.n, 0); Out.Char(" ") END Show;
PROCEDURE (VAR r: A) Bump(k: INTEGER); BEGIN INC(r.n, k) END Bump;
PROCEDURE (VAR r: C) Name(): CHAR; BEGIN RETURN "C" END Name;
PROCEDURE (VAR r: C) Bump(k: INTEGER); BEGIN r.Bump^(10 * k); INC(r.m) END Bump;  (* B has no Bump: A's *)
PROCEDURE (VAR r: C) Show; BEGIN Out.Char("["); r.Show^; Out.Int(r.m, 0); Out.Char("]") END Show;

PROCEDURE Use(VAR r: A);
BEGIN r.Bump(1); r.Show
END Use;

PROCEDURE Set(VAR r: A; v: INTEGER);
BEGIN
  IF r IS C THEN r(C).m := v ELSE r.n := v END
END Set;

BEGIN
  a.n := 1; b.n := 2; c.n := 3; c.m := 0;
  Use(a); Use(b); Use(c); Out.Ln;
  NEW(pc); pc.n := 5; pc.m := 0; pa := pc;
  pa^.Bump(2); pa.Show; pa^.Show; Use(pa^); Out.Ln;
  Set(a, 7); Set(c, 8); Set(pa^, 9); a.Show; c.Show; pa.Show; Out.Ln;
  FOR i := 0 TO 2 DO recs[i].n := i; recs[i].m := 0; recs[i].Bump(i) END;
  FOR i := 0 TO 2 DO recs[i].Show END; Out.Ln;
  NEW(pb); pb.n := 100; ptrs[0] := pb; NEW(ptrs[1]); ptrs[1].n := 200; ptrs[2] := pc;
  FOR i := 0 TO 2 DO ptrs[i].Bump(1); ptrs[i].Show END; Out.Ln;
  pa(PC).m := 42; pa(PC)^.n := 43; pa.Show;
  pa := ptrs[0];
  WITH pa: PC DO Out.String("C?") | pa: PB DO Out.String("B "); Out.Int(pa.n, 0) ELSE Out.String("A") END; Out.Ln;
  NEW(pb); pb.n := 1; pa := pb; pa(PB)^ := b; pa.Show; Out.Int(b.n, 2); Out.Ln;
  pa := pc; c.n := -1; c.m := -2; pa(PC)^ := c; pa.Show; Out.Ln
END dispatch.
