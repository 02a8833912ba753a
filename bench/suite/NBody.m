MODULE NBody;
(* LONGREAL arithmetic: five bodies of the solar system, n steps. *)
IMPORT Out, Args, Conv, MathL;
CONST pi = 3.141592653589793D0; solarMass = 4.0D0 * pi * pi; days = 365.24D0;
TYPE Body = RECORD x, y, z, vx, vy, vz, mass: LONGREAL END;
VAR bodies: ARRAY 5 OF Body; n, i: INTEGER; s: ARRAY 32 OF CHAR;

PROCEDURE Set(VAR b: Body; x, y, z, vx, vy, vz, mass: LONGREAL);
BEGIN
  b.x := x; b.y := y; b.z := z;
  b.vx := vx * days; b.vy := vy * days; b.vz := vz * days;
  b.mass := mass * solarMass
END Set;

PROCEDURE Offset;
  VAR px, py, pz: LONGREAL; i: INTEGER;
BEGIN
  px := 0; py := 0; pz := 0;
  FOR i := 0 TO 4 DO
    px := px + bodies[i].vx * bodies[i].mass;
    py := py + bodies[i].vy * bodies[i].mass;
    pz := pz + bodies[i].vz * bodies[i].mass
  END;
  bodies[0].vx := -px / solarMass; bodies[0].vy := -py / solarMass;
  bodies[0].vz := -pz / solarMass
END Offset;

PROCEDURE Energy(): LONGREAL;
  VAR e, dx, dy, dz: LONGREAL; i, j: INTEGER;
BEGIN
  e := 0;
  FOR i := 0 TO 4 DO
    e := e + 0.5D0 * bodies[i].mass * (bodies[i].vx * bodies[i].vx
      + bodies[i].vy * bodies[i].vy + bodies[i].vz * bodies[i].vz);
    FOR j := i + 1 TO 4 DO
      dx := bodies[i].x - bodies[j].x; dy := bodies[i].y - bodies[j].y;
      dz := bodies[i].z - bodies[j].z;
      e := e - bodies[i].mass * bodies[j].mass / MathL.sqrt(dx * dx + dy * dy + dz * dz)
    END
  END;
  RETURN e
END Energy;

PROCEDURE Advance(dt: LONGREAL);
  VAR i, j: INTEGER; dx, dy, dz, d2, mag: LONGREAL;
BEGIN
  FOR i := 0 TO 4 DO
    FOR j := i + 1 TO 4 DO
      dx := bodies[i].x - bodies[j].x; dy := bodies[i].y - bodies[j].y;
      dz := bodies[i].z - bodies[j].z;
      d2 := dx * dx + dy * dy + dz * dz;
      mag := dt / (d2 * MathL.sqrt(d2));
      bodies[i].vx := bodies[i].vx - dx * bodies[j].mass * mag;
      bodies[i].vy := bodies[i].vy - dy * bodies[j].mass * mag;
      bodies[i].vz := bodies[i].vz - dz * bodies[j].mass * mag;
      bodies[j].vx := bodies[j].vx + dx * bodies[i].mass * mag;
      bodies[j].vy := bodies[j].vy + dy * bodies[i].mass * mag;
      bodies[j].vz := bodies[j].vz + dz * bodies[i].mass * mag
    END
  END;
  FOR i := 0 TO 4 DO
    bodies[i].x := bodies[i].x + dt * bodies[i].vx;
    bodies[i].y := bodies[i].y + dt * bodies[i].vy;
    bodies[i].z := bodies[i].z + dt * bodies[i].vz
  END
END Advance;

BEGIN
  n := 100000;
  IF Args.count > 1 THEN Args.Get(1, s); n := Conv.IntVal(s) END;
  Set(bodies[0], 0, 0, 0, 0, 0, 0, 1);
  Set(bodies[1], 4.84143144246472090D0, -1.16032004402742839D0, -1.03622044471123109D-1,
    1.66007664274403694D-3, 7.69901118419740425D-3, -6.90460016972063023D-5,
    9.54791938424326609D-4);
  Set(bodies[2], 8.34336671824457987D0, 4.12479856412430479D0, -4.03523417114321381D-1,
    -2.76742510726862411D-3, 4.99852801234917238D-3, 2.30417297573763929D-5,
    2.85885980666130812D-4);
  Set(bodies[3], 1.28943695621391310D1, -1.51111514016986312D1, -2.23307578892655734D-1,
    2.96460137564761618D-3, 2.37847173959480950D-3, -2.96589568540237556D-5,
    4.36624404335156298D-5);
  Set(bodies[4], 1.53796971148509165D1, -2.59193146099879641D1, 1.79258772950371181D-1,
    2.68067772490389322D-3, 1.62824170038242295D-3, -9.51592254519715870D-5,
    5.15138902046611451D-5);
  Offset;
  Out.Int(ENTIER(Energy() * 1.0D9), 0); Out.Ln;
  FOR i := 1 TO n DO Advance(0.01D0) END;
  Out.Int(ENTIER(Energy() * 1.0D9), 0); Out.Ln
END NBody.
