MODULE interfaces;
(* Interfaces through symbol files over three modules: imported constants
   of every kind (in constant expressions and CASE labels), types used
   through a middle module without importing their own, hidden fields
   kept by copies, procedure variables of an imported type, anonymous
   record types of imported variables, and read-only exports. *)
(* modules: Geo Plane *)
(* expect: -34 255  9 geometry	Q yes314 50 1.00000E+30 *)
(* expect: letter mask *)
(* expect: Geometry *)
(* expect: 700  3 4 4 *)
(* expect: 4 *)
(* expect: 600 600 600 500  *)
(* expect: Q 2460 a 294 *)
(* expect: 100 300  *)
(* expect: cycle *)
IMPORT Geo, Plane, Out;
CONST Twice = 2 * Geo.Neg; Both = Geo.Mask + 0FH; Len = LEN(Geo.Name);
VAR
  s: Plane.Segment; p: Plane.Poly; q: Geo.Point; sh, sh2: Geo.Shape; i: INTEGER; m: Geo.Metric;
  str: ARRAY Len + 1 OF CHAR; ch: CHAR;

PROCEDURE Euclid(VAR a, b: Geo.Point): LONGREAL;
  VAR dx, dy, r, last: LONGREAL;
BEGIN
  dx := a.x - b.x; dy := a.y - b.y; r := dx * dx + dy * dy; last := 0;
  IF r = 0 THEN RETURN 0 END;
  WHILE ABS(r * r - (dx * dx + dy * dy)) > 1.0D-9 DO r := (r + (dx * dx + dy * dy) / r) / 2 END;
  RETURN r
END Euclid;

PROCEDURE Fix(x: LONGREAL);
BEGIN Out.Int(ENTIER(x * 100 + 0.5), 0); Out.Char(" ")
END Fix;

BEGIN
  Out.Int(Twice, 0); Out.Int(Both, 4); Out.Int(Len, 3); Out.Char(" "); Out.String(Geo.Name); Out.Char(Geo.Tab);
  Out.Char(Geo.Letter); IF Geo.Yes THEN Out.String(" yes") END; Fix(Geo.Pi); Fix(Geo.Half); Out.Real(Geo.Big, 0); Out.Ln;
  ch := "Q";
  CASE ch OF Geo.Letter: Out.String("letter") ELSE Out.String("other") END;
  i := 0F0H; CASE i OF Geo.Mask: Out.String(" mask") | Geo.Neg: END; Out.Ln;
  str := Geo.Name; str[0] := CAP(str[0]); Out.String(str); Out.Ln;
  Plane.Seg(0, 0, 3, 4, s); Fix(s.len); Out.Int(Geo.Tag(s.a), 2); Out.Int(Geo.Tag(s.b), 2); Out.Int(Geo.made, 2); Out.Ln;
  q := s.b; Out.Int(Geo.Tag(q), 0); Out.Ln;       (* the hidden tag goes with the copy *)
  NEW(p); p.n := 4;
  Geo.Make(0, 0, p.v[0]); Geo.Make(2, 0, p.v[1]); Geo.Make(2, 1, p.v[2]); Geo.Make(0, 1, p.v[3]);
  Fix(Plane.Perimeter(p, Geo.dist)); Fix(Plane.Perimeter(p, Euclid)); m := Euclid; Geo.dist := m; Fix(Plane.Perimeter(p, Geo.dist));
  Plane.Seg(1, 1, 4, 5, s); Fix(s.len); Out.Ln;
  Out.Char(Plane.unit.kind); Out.Int(Geo.Hidden(Plane.unit), 4); Fix(Plane.origin.x);
  sh := Geo.NewShape("a"); sh2 := Geo.NewShape("b"); sh2^ := sh^; Out.Char(sh2.kind); Out.Int(Geo.Hidden(sh2), 4); Out.Ln;
  FOR i := 0 TO LEN(Geo.grid) - 1 DO Geo.grid[i].used := ODD(i); Geo.grid[i].p.x := i END;
  FOR i := 0 TO LEN(Geo.grid) - 1 DO IF Geo.grid[i].used THEN Fix(Geo.grid[i].p.x) END END; Out.Ln;
  p.next := p; IF p.next.next.next = p THEN Out.String("cycle") END; Out.Ln
END interfaces.
