MODULE geometry;
(* Value records with methods on VAR receivers: points with methods
   called on variables, on array elements and on record fields, a method
   that changes its receiver, and an extension whose override is found
   through a VAR parameter of the base type; then a convex hull by the
   monotone chain over 40 pseudo-random integer points, its area by the
   shoelace formula, and its perimeter with Math.sqrt. *)
(* expect: (1,2)(4,6)  5.00000E+00 *)
(* expect: L(7,8) L(7,8) (7,8)  *)
(* expect: (0,38)(1,9)(21,4)(47,0)(49,42)(48,46) *)
(* expect: 6  1.81250E+03  1.70771E+02 *)
IMPORT Out, Math;
CONST N = 40;
TYPE
  Point = RECORD x, y: INTEGER END;
  Labelled = RECORD (Point) tag: CHAR END;
  Segment = RECORD a, b: Point END;
VAR
  pts, hull: ARRAY 2 * N OF Point; seg: Segment; lp: Labelled;
  i, k, seed, area2, t: INTEGER; per: REAL; p: Point;

PROCEDURE (VAR p: Point) Set(x, y: INTEGER);
BEGIN p.x := x; p.y := y
END Set;

PROCEDURE (VAR p: Point) Move(dx, dy: INTEGER);
BEGIN INC(p.x, dx); INC(p.y, dy)
END Move;

PROCEDURE (VAR p: Point) Dist(VAR q: Point): REAL;
BEGIN RETURN Math.sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y))
END Dist;

PROCEDURE (VAR p: Point) Show;
BEGIN Out.Char("("); Out.Int(p.x, 0); Out.Char(","); Out.Int(p.y, 0); Out.Char(")")
END Show;

PROCEDURE (VAR p: Labelled) Show;
BEGIN Out.Char(p.tag); p.Show^
END Show;

PROCEDURE ShowAny(VAR p: Point);
BEGIN p.Show; Out.Char(" ")
END ShowAny;

PROCEDURE Cross(VAR o, a, b: Point): INTEGER;
BEGIN RETURN (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x)
END Cross;

PROCEDURE Less(VAR a, b: Point): BOOLEAN;
BEGIN RETURN (a.x < b.x) OR (a.x = b.x) & (a.y < b.y)
END Less;

PROCEDURE Sort(VAR a: ARRAY OF Point; n: INTEGER);
  VAR i, j: INTEGER; t: Point;
BEGIN
  FOR i := 1 TO n - 1 DO
    t := a[i]; j := i;
    WHILE (j > 0) & Less(t, a[j - 1]) DO a[j] := a[j - 1]; DEC(j) END;
    a[j] := t
  END
END Sort;

PROCEDURE Hull(VAR p: ARRAY OF Point; n: INTEGER; VAR h: ARRAY OF Point): INTEGER;
  VAR i, k, lower: INTEGER;
BEGIN
  Sort(p, n); k := 0;
  FOR i := 0 TO n - 1 DO
    WHILE (k >= 2) & (Cross(h[k - 2], h[k - 1], p[i]) <= 0) DO DEC(k) END;
    h[k] := p[i]; INC(k)
  END;
  lower := k + 1;
  FOR i := n - 2 TO 0 BY -1 DO
    WHILE (k >= lower) & (Cross(h[k - 2], h[k - 1], p[i]) <= 0) DO DEC(k) END;
    h[k] := p[i]; INC(k)
  END;
  RETURN k - 1
END Hull;

BEGIN
  seg.a.Set(1, 2); seg.b := seg.a; seg.b.Move(3, 4); seg.a.Show; seg.b.Show;
  Out.Real(seg.a.Dist(seg.b), 13); Out.Ln;
  lp.Set(7, 8); lp.tag := "L"; lp.Show; Out.Char(" "); ShowAny(lp); p := lp; ShowAny(p); Out.Ln;
  seed := 7;
  FOR i := 0 TO N - 1 DO
    seed := (seed * 421 + 1663) MOD 7875; t := seed MOD 50;
    seed := (seed * 421 + 1663) MOD 7875;
    pts[i].Set(t, seed MOD 50)
  END;
  k := Hull(pts, N, hull);
  FOR i := 0 TO k - 1 DO hull[i].Show END; Out.Ln;
  area2 := 0; per := 0;
  FOR i := 0 TO k - 1 DO
    area2 := area2 + hull[i].x * hull[(i + 1) MOD k].y - hull[(i + 1) MOD k].x * hull[i].y;
    per := per + hull[i].Dist(hull[(i + 1) MOD k])
  END;
  Out.Int(k, 0); Out.Real(area2 / 2, 13); Out.Real(per, 13); Out.Ln
END geometry.
