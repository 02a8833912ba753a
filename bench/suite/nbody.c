/* LONGREAL arithmetic: five bodies of the solar system, n steps. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
/* Loads five bodies, cancels the system's total momentum, then advances it n steps of 0.01 year
   and prints the energy before and after. The bodies live in the shared array b, and b[0] must be
   the sun, because offset() adjusts that entry alone. */
#define PI 3.141592653589793
/* With distances in astronomical units and time in years, this mass makes the gravitational
   constant 1, so it appears in no formula below. */
#define SOLAR_MASS (4.0 * PI * PI)
#define DAYS 365.24
struct body { double x, y, z, vx, vy, vz, mass; };
static struct body b[5];
static void set(struct body *p, double x, double y, double z, double vx,
                double vy, double vz, double mass) {
  p->x = x; p->y = y; p->z = z;
  /* Velocities are given per day and kept per year. */
  p->vx = vx * DAYS; p->vy = vy * DAYS; p->vz = vz * DAYS;
  p->mass = mass * SOLAR_MASS;
}
/* Gives the sun the momentum opposite to the sum of the others. This relies on b[0] starting at
   rest with a mass of exactly SOLAR_MASS, the divisor used here. */
static void offset(void) {
  double px = 0, py = 0, pz = 0;
  for (int i = 0; i < 5; i++) {
    px = px + b[i].vx * b[i].mass;
    py = py + b[i].vy * b[i].mass;
    pz = pz + b[i].vz * b[i].mass;
  }
  b[0].vx = -px / SOLAR_MASS; b[0].vy = -py / SOLAR_MASS; b[0].vz = -pz / SOLAR_MASS;
}
static double energy(void) {
  double e = 0;
  for (int i = 0; i < 5; i++) {
    e = e + 0.5 * b[i].mass * (b[i].vx * b[i].vx + b[i].vy * b[i].vy + b[i].vz * b[i].vz);
    /* Starting at i + 1 counts each pair's potential energy once. */
    for (int j = i + 1; j < 5; j++) {
      double dx = b[i].x - b[j].x, dy = b[i].y - b[j].y, dz = b[i].z - b[j].z;
      e = e - b[i].mass * b[j].mass / sqrt(dx * dx + dy * dy + dz * dz);
    }
  }
  return e;
}
static void advance(double dt) {
  for (int i = 0; i < 5; i++)
    for (int j = i + 1; j < 5; j++) {
      double dx = b[i].x - b[j].x, dy = b[i].y - b[j].y, dz = b[i].z - b[j].z;
      double d2 = dx * dx + dy * dy + dz * dz;
      /* dx * mag is dt times the inverse-square pull along x: one factor of the distance in the
         cube only normalises dx. */
      double mag = dt / (d2 * sqrt(d2));
      b[i].vx = b[i].vx - dx * b[j].mass * mag;
      b[i].vy = b[i].vy - dy * b[j].mass * mag;
      b[i].vz = b[i].vz - dz * b[j].mass * mag;
      b[j].vx = b[j].vx + dx * b[i].mass * mag;
      b[j].vy = b[j].vy + dy * b[i].mass * mag;
      b[j].vz = b[j].vz + dz * b[i].mass * mag;
    }
  /* Positions move only after all pairs have updated the velocities, so every force in a step sees
     the same positions. */
  for (int i = 0; i < 5; i++) {
    b[i].x = b[i].x + dt * b[i].vx;
    b[i].y = b[i].y + dt * b[i].vy;
    b[i].z = b[i].z + dt * b[i].vz;
  }
}
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 100000;
  set(&b[0], 0, 0, 0, 0, 0, 0, 1);
  set(&b[1], 4.84143144246472090e0, -1.16032004402742839e0, -1.03622044471123109e-1,
      1.66007664274403694e-3, 7.69901118419740425e-3, -6.90460016972063023e-5,
      9.54791938424326609e-4);
  set(&b[2], 8.34336671824457987e0, 4.12479856412430479e0, -4.03523417114321381e-1,
      -2.76742510726862411e-3, 4.99852801234917238e-3, 2.30417297573763929e-5,
      2.85885980666130812e-4);
  set(&b[3], 1.28943695621391310e1, -1.51111514016986312e1, -2.23307578892655734e-1,
      2.96460137564761618e-3, 2.37847173959480950e-3, -2.96589568540237556e-5,
      4.36624404335156298e-5);
  set(&b[4], 1.53796971148509165e1, -2.59193146099879641e1, 1.79258772950371181e-1,
      2.68067772490389322e-3, 1.62824170038242295e-3, -9.51592254519715870e-5,
      5.15138902046611451e-5);
  offset();
  /* Prints billionths as an int, which limits the energy to about 2.1 in magnitude; floor takes
     -1.5 to -2 where the cast alone gives -1. */
  printf("%d\n", (int)floor(energy() * 1e9));
  for (int i = 1; i <= n; i++) advance(0.01);
  printf("%d\n", (int)floor(energy() * 1e9));
  return 0;
}
