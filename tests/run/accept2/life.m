MODULE life;
(* Conway's Game of Life on a 20 x 12 torus: neighbours found with
   (r + dr) MOD H and (c + dc) MOD W, which must wrap -1 to the far edge;
   two generations of boolean grids swapped through pointers, whole grids
   copied with p^ := q^, and a glider that crosses every edge and is back
   at its start after 240 generations (it moves one cell down and right
   every 4, and 60 is the least multiple of 20 and 12). *)
(* expect: .................... *)
(* expect: .................... *)
(* expect: .................... *)
(* expect: ....#............... *)
(* expect: ..#.#............... *)
(* expect: ...##............... *)
(* expect: .................... *)
(* expect: .................... *)
(* expect: .................... *)
(* expect: .................... *)
(* expect: .................... *)
(* expect: .................... *)
(* expect: 240  5 *)
IMPORT Out;
CONST W = 20; H = 12;
TYPE Grid = POINTER TO ARRAY H, W OF BOOLEAN;
VAR a, b, t, start: Grid; r, c, gen, pop: INTEGER;

PROCEDURE Step(src, dst: Grid);
  VAR r, c, dr, dc, n: INTEGER;
BEGIN
  FOR r := 0 TO H - 1 DO
    FOR c := 0 TO W - 1 DO
      n := 0;
      FOR dr := -1 TO 1 DO
        FOR dc := -1 TO 1 DO
          IF ((dr # 0) OR (dc # 0)) & src[(r + dr) MOD H, (c + dc) MOD W] THEN INC(n) END
        END
      END;
      dst[r, c] := (n = 3) OR src[r, c] & (n = 2)
    END
  END
END Step;

PROCEDURE Show(g: Grid);
  VAR r, c: INTEGER;
BEGIN
  FOR r := 0 TO H - 1 DO
    FOR c := 0 TO W - 1 DO IF g[r, c] THEN Out.Char("#") ELSE Out.Char(".") END END; Out.Ln
  END
END Show;

PROCEDURE Same(x, y: Grid): BOOLEAN;
  VAR r, c: INTEGER;
BEGIN
  FOR r := 0 TO H - 1 DO FOR c := 0 TO W - 1 DO IF x[r, c] # y[r, c] THEN RETURN FALSE END END END;
  RETURN TRUE
END Same;

BEGIN
  NEW(a); NEW(b); NEW(start);
  FOR r := 0 TO H - 1 DO FOR c := 0 TO W - 1 DO a[r, c] := FALSE END END;
  (* a glider at the top left corner, heading down and right *)
  a[0, 1] := TRUE; a[1, 2] := TRUE; a[2, 0] := TRUE; a[2, 1] := TRUE; a[2, 2] := TRUE;
  start^ := a^;
  FOR gen := 1 TO 10 DO Step(a, b); t := a; a := b; b := t END;
  Show(a);
  gen := 10;
  REPEAT Step(a, b); t := a; a := b; b := t; INC(gen) UNTIL Same(a, start) OR (gen = 1000);
  pop := 0; FOR r := 0 TO H - 1 DO FOR c := 0 TO W - 1 DO IF a[r, c] THEN INC(pop) END END END;
  Out.Int(gen, 0); Out.Int(pop, 3); Out.Ln
END life.
