/* Sorting: quicksort of n pseudo-random integers, then a checksum. */
#include <stdio.h>
#include <stdlib.h>
/* Sorts generated integers in place and prints a checksum that depends on their final order. */
#define MAX 2000000
static int a[MAX];
static void quick(int lo, int hi) {
  while (lo < hi) {
    int p = a[(lo + hi) / 2], i = lo, j = hi, t;
    do {
      while (a[i] < p) i++;
      while (a[j] > p) j--;
      if (i <= j) { t = a[i]; a[i] = a[j]; a[j] = t; i++; j--; }
    } while (i <= j);
    /* Recurses into the smaller part and loops on the larger, which keeps the depth logarithmic
       even for bad pivots. */
    if (j - lo < hi - i) { quick(lo, j); lo = i; } else { quick(i, hi); hi = j; }
  }
}
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 300000, seed = 7, check = 0;
  for (int i = 0; i < n; i++) {
    /* seed stays below 134456, so the product is at most about 1.09e9 and fits an int. */
    seed = (seed * 8121 + 28411) % 134456;
    a[i] = seed * 1000 + i % 1000;
  }
  quick(0, n - 1);
  for (int i = 1; i < n; i++) {
    if (a[i - 1] > a[i]) check = 999999;
    check = (check + a[i] % 1000 * (i % 7 + 1)) % 1000003;
  }
  printf("%d\n", check);
  return 0;
}
