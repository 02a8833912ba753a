MODULE records;
(* Records and type extension: fields, methods bound to pointers and to VAR
   records, overrides and inherited methods, super calls, type tests,
   guards, WITH, record assignment and record parameters. *)
IMPORT Out;
(* expect: shape 0 circle 3 square 4 square 4 *)
(* expect: area 0 27 16 16 *)
(* expect: describe shape / circle+shape / square / square *)
(* expect: is TRUE FALSE TRUE TRUE FALSE *)
(* expect: with circle 3 square 4 other *)
(* expect: guard 4 *)
(* expect: var receiver 1 2 2 22 *)
(* expect: var with counter double 22 *)
(* expect: assign 5 6 copy 7 param 1 *)
(* expect: deep 5 3 *)

TYPE
  Shape = POINTER TO ShapeDesc;
  ShapeDesc = RECORD id: INTEGER END;
  Circle = POINTER TO CircleDesc;
  CircleDesc = RECORD (ShapeDesc) r: INTEGER END;
  Square = POINTER TO SquareDesc;
  SquareDesc = RECORD (ShapeDesc) side: INTEGER END;
  Big = POINTER TO BigDesc;
  BigDesc = RECORD (SquareDesc) END;  (* inherits everything of SquareDesc *)

  Counter = RECORD n: INTEGER END;
  Double = RECORD (Counter) m: INTEGER END;

  Pt = RECORD x, y: INTEGER END;
  L1 = RECORD (Pt) END; L2 = RECORD (L1) END; L3 = RECORD (L2) END;
  L4 = RECORD (L3) z: INTEGER END;

VAR
  s: Shape; c: Circle; q: Square; b: Big; all: ARRAY 4 OF Shape; i: INTEGER;
  cn: Counter; db: Double; p1, p2: Pt; l4: L4;

PROCEDURE (sh: Shape) Name(): INTEGER; BEGIN RETURN 0 END Name;
PROCEDURE (sh: Shape) Area(): INTEGER; BEGIN RETURN 0 END Area;
PROCEDURE (sh: Shape) Describe; BEGIN Out.String("shape") END Describe;
PROCEDURE (sh: Circle) Area(): INTEGER; BEGIN RETURN 3 * sh.r * sh.r END Area;
PROCEDURE (sh: Circle) Describe;
BEGIN Out.String("circle+"); sh.Describe^
END Describe;
PROCEDURE (sh: Square) Area(): INTEGER; BEGIN RETURN sh.side * sh.side END Area;
PROCEDURE (sh: Square) Describe; BEGIN Out.String("square") END Describe;

PROCEDURE (VAR k: Counter) Bump; BEGIN INC(k.n) END Bump;
PROCEDURE (VAR k: Double) Bump; BEGIN k.Bump^; INC(k.m, 11) END Bump;

PROCEDURE Size(sh: Shape): INTEGER;
BEGIN
  IF sh IS Circle THEN RETURN sh(Circle).r ELSIF sh IS Square THEN RETURN sh(Square).side END;
  RETURN 0
END Size;

PROCEDURE Bool(v: BOOLEAN);
BEGIN IF v THEN Out.String(" TRUE") ELSE Out.String(" FALSE") END
END Bool;

PROCEDURE Which(sh: Shape);
BEGIN
  WITH sh: Circle DO Out.String(" circle "); Out.Int(sh.r, 0)
  | sh: Square DO Out.String(" square "); Out.Int(sh.side, 0)
  ELSE Out.String(" other")
  END
END Which;

(* A VAR record parameter carries its dynamic type. *)
PROCEDURE BumpAll(VAR k: Counter);
BEGIN k.Bump
END BumpAll;

PROCEDURE Kind(VAR k: Counter);
BEGIN
  WITH k: Double DO Out.String(" double "); Out.Int(k.m, 0) ELSE Out.String(" counter") END
END Kind;

PROCEDURE Shift(p: Pt): INTEGER;
BEGIN p.x := p.x + 100; RETURN p.y
END Shift;

BEGIN
  NEW(s); NEW(c); c.r := 3; NEW(q); q.side := 4; NEW(b); b.side := 4;
  all[0] := s; all[1] := c; all[2] := q; all[3] := b;
  Out.String("shape");
  FOR i := 0 TO 3 DO
    IF i = 1 THEN Out.String(" circle") ELSIF i >= 2 THEN Out.String(" square") END;
    Out.Char(" "); Out.Int(Size(all[i]), 0)
  END;
  Out.Ln;
  Out.String("area"); FOR i := 0 TO 3 DO Out.Char(" "); Out.Int(all[i].Area(), 0) END; Out.Ln;
  Out.String("describe ");
  FOR i := 0 TO 3 DO all[i].Describe; IF i < 3 THEN Out.String(" / ") END END; Out.Ln;
  Out.String("is"); Bool(c IS Circle); Bool(s IS Circle); s := b; Bool(s IS Square); Bool(s IS Big);
  s := q; Bool(s IS Big); Out.Ln;
  Out.String("with"); Which(c); Which(q); NEW(s); Which(s); Out.Ln;
  s := b; Out.String("guard "); Out.Int(s(Square).side, 0); Out.Ln;
  Out.String("var receiver");
  BumpAll(cn); Out.Char(" "); Out.Int(cn.n, 0); db.m := 0; BumpAll(db); BumpAll(db);
  cn.Bump; Out.Char(" "); Out.Int(cn.n, 0);
  Out.Char(" "); Out.Int(db.n, 0); Out.Char(" "); Out.Int(db.m, 0); Out.Ln;
  Out.String("var with"); Kind(cn); Kind(db); Out.Ln;
  p1.x := 5; p1.y := 6; p2 := p1; p1.x := 0;
  Out.String("assign "); Out.Int(p2.x, 0); Out.Char(" "); Out.Int(p2.y, 0);
  db.n := 7; cn := db; Out.String(" copy "); Out.Int(cn.n, 0);
  p2.x := 1; i := Shift(p2); Out.String(" param "); Out.Int(p2.x, 0); Out.Ln;
  l4.x := 5; l4.z := 3; Out.String("deep "); Out.Int(l4.x, 0); Out.Char(" "); Out.Int(l4.z, 0);
  Out.Ln
END records.
