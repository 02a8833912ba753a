# LONGREAL arithmetic: five bodies of the solar system, n steps.
import math, sys
PI = 3.141592653589793
SOLAR_MASS = 4.0 * PI * PI
DAYS = 365.24
class Body:
    __slots__ = ("x", "y", "z", "vx", "vy", "vz", "mass")
    def __init__(self, x, y, z, vx, vy, vz, mass):
        self.x, self.y, self.z = x, y, z
        self.vx, self.vy, self.vz = vx * DAYS, vy * DAYS, vz * DAYS
        self.mass = mass * SOLAR_MASS
b = [Body(0, 0, 0, 0, 0, 0, 1),
     Body(4.84143144246472090e0, -1.16032004402742839e0, -1.03622044471123109e-1,
          1.66007664274403694e-3, 7.69901118419740425e-3, -6.90460016972063023e-5,
          9.54791938424326609e-4),
     Body(8.34336671824457987e0, 4.12479856412430479e0, -4.03523417114321381e-1,
          -2.76742510726862411e-3, 4.99852801234917238e-3, 2.30417297573763929e-5,
          2.85885980666130812e-4),
     Body(1.28943695621391310e1, -1.51111514016986312e1, -2.23307578892655734e-1,
          2.96460137564761618e-3, 2.37847173959480950e-3, -2.96589568540237556e-5,
          4.36624404335156298e-5),
     Body(1.53796971148509165e1, -2.59193146099879641e1, 1.79258772950371181e-1,
          2.68067772490389322e-3, 1.62824170038242295e-3, -9.51592254519715870e-5,
          5.15138902046611451e-5)]
def offset():
    px = py = pz = 0.0
    for p in b:
        px = px + p.vx * p.mass
        py = py + p.vy * p.mass
        pz = pz + p.vz * p.mass
    b[0].vx = -px / SOLAR_MASS; b[0].vy = -py / SOLAR_MASS; b[0].vz = -pz / SOLAR_MASS
def energy():
    e = 0.0
    for i in range(5):
        bi = b[i]
        e = e + 0.5 * bi.mass * (bi.vx * bi.vx + bi.vy * bi.vy + bi.vz * bi.vz)
        for j in range(i + 1, 5):
            bj = b[j]
            dx, dy, dz = bi.x - bj.x, bi.y - bj.y, bi.z - bj.z
            e = e - bi.mass * bj.mass / math.sqrt(dx * dx + dy * dy + dz * dz)
    return e
def advance(dt):
    for i in range(5):
        bi = b[i]
        for j in range(i + 1, 5):
            bj = b[j]
            dx, dy, dz = bi.x - bj.x, bi.y - bj.y, bi.z - bj.z
            d2 = dx * dx + dy * dy + dz * dz
            mag = dt / (d2 * math.sqrt(d2))
            bi.vx = bi.vx - dx * bj.mass * mag
            bi.vy = bi.vy - dy * bj.mass * mag
            bi.vz = bi.vz - dz * bj.mass * mag
            bj.vx = bj.vx + dx * bi.mass * mag
            bj.vy = bj.vy + dy * bi.mass * mag
            bj.vz = bj.vz + dz * bi.mass * mag
    for p in b:
        p.x = p.x + dt * p.vx
        p.y = p.y + dt * p.vy
        p.z = p.z + dt * p.vz
n = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
offset()
print(math.floor(energy() * 1e9))
for i in range(n):
    advance(0.01)
print(math.floor(energy() * 1e9))
