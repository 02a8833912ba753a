/* 2-D arrays: the product of two n x n integer matrices. */
#include <stdio.h>
#include <stdlib.h>
/* Fills two matrices from index formulas, multiplies them with the plain triple loop and prints a
   checksum of the product; n may be at most MAX. */
#define MAX 600
static int a[MAX][MAX], b[MAX][MAX], c[MAX][MAX];
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 200, check = 0;
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) {
      a[i][j] = (i * 7 + j * 3) % 100;
      b[i][j] = (i * 5 + j * 11) % 100;
    }
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) {
      int sum = 0;
      /* Entries are at most 99, so a sum reaches at most 600 * 99 * 99 = 5880600. */
      for (int k = 0; k < n; k++) sum += a[i][k] * b[k][j];
      c[i][j] = sum;
    }
  for (int i = 0; i < n; i++)
    for (int j = 0; j < n; j++) check = (check + c[i][j]) % 1000003;
  printf("%d\n", check);
  return 0;
}
