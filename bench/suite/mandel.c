/* REAL and LONGREAL loops: the points of an n x n grid inside the set. */
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 400, inside = 0;
  for (int y = 0; y < n; y++) {
    double ci = 2.0 * y / n - 1.0;
    for (int x = 0; x < n; x++) {
      double cr = 2.0 * x / n - 1.5, zr = 0, zi = 0, t;
      int k = 0;
      while (k < 50 && zr * zr + zi * zi <= 4.0) {
        t = zr * zr - zi * zi + cr;
        zi = 2.0 * zr * zi + ci;
        zr = t;
        k++;
      }
      if (k == 50) inside++;
    }
  }
  printf("%d\n", inside);
  return 0;
}
