-- LONGREAL arithmetic: five bodies of the solar system, n steps.
local sqrt, floor = math.sqrt, math.floor
local pi = 3.141592653589793
local solar_mass, days = 4.0 * pi * pi, 365.24
local function body(x, y, z, vx, vy, vz, mass)
  return {x = x, y = y, z = z, vx = vx * days, vy = vy * days, vz = vz * days,
          mass = mass * solar_mass}
end
local b = {
  body(0, 0, 0, 0, 0, 0, 1),
  body(4.84143144246472090e0, -1.16032004402742839e0, -1.03622044471123109e-1,
       1.66007664274403694e-3, 7.69901118419740425e-3, -6.90460016972063023e-5,
       9.54791938424326609e-4),
  body(8.34336671824457987e0, 4.12479856412430479e0, -4.03523417114321381e-1,
       -2.76742510726862411e-3, 4.99852801234917238e-3, 2.30417297573763929e-5,
       2.85885980666130812e-4),
  body(1.28943695621391310e1, -1.51111514016986312e1, -2.23307578892655734e-1,
       2.96460137564761618e-3, 2.37847173959480950e-3, -2.96589568540237556e-5,
       4.36624404335156298e-5),
  body(1.53796971148509165e1, -2.59193146099879641e1, 1.79258772950371181e-1,
       2.68067772490389322e-3, 1.62824170038242295e-3, -9.51592254519715870e-5,
       5.15138902046611451e-5),
}
local function offset()
  local px, py, pz = 0, 0, 0
  for i = 1, 5 do
    px = px + b[i].vx * b[i].mass
    py = py + b[i].vy * b[i].mass
    pz = pz + b[i].vz * b[i].mass
  end
  b[1].vx = -px / solar_mass; b[1].vy = -py / solar_mass; b[1].vz = -pz / solar_mass
end
local function energy()
  local e = 0
  for i = 1, 5 do
    local bi = b[i]
    e = e + 0.5 * bi.mass * (bi.vx * bi.vx + bi.vy * bi.vy + bi.vz * bi.vz)
    for j = i + 1, 5 do
      local bj = b[j]
      local dx, dy, dz = bi.x - bj.x, bi.y - bj.y, bi.z - bj.z
      e = e - bi.mass * bj.mass / sqrt(dx * dx + dy * dy + dz * dz)
    end
  end
  return e
end
local function advance(dt)
  for i = 1, 5 do
    local bi = b[i]
    for j = i + 1, 5 do
      local bj = b[j]
      local dx, dy, dz = bi.x - bj.x, bi.y - bj.y, bi.z - bj.z
      local d2 = dx * dx + dy * dy + dz * dz
      local mag = dt / (d2 * sqrt(d2))
      bi.vx = bi.vx - dx * bj.mass * mag
      bi.vy = bi.vy - dy * bj.mass * mag
      bi.vz = bi.vz - dz * bj.mass * mag
      bj.vx = bj.vx + dx * bi.mass * mag
      bj.vy = bj.vy + dy * bi.mass * mag
      bj.vz = bj.vz + dz * bi.mass * mag
    end
  end
  for i = 1, 5 do
    local bi = b[i]
    bi.x = bi.x + dt * bi.vx
    bi.y = bi.y + dt * bi.vy
    bi.z = bi.z + dt * bi.vz
  end
end
local n = tonumber(arg[1]) or 100000
offset()
print(string.format("%d", floor(energy() * 1e9)))
for i = 1, n do advance(0.01) end
print(string.format("%d", floor(energy() * 1e9)))
