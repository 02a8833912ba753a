/* Integer array loops: the primes below 1000000, sieved n times. */
#include <stdio.h>
#include <stdlib.h>
/* Runs the same sieve of Eratosthenes n times over one flag array and prints the prime count of
   the last pass. */
#define SIZE 1000000
static char flags[SIZE];
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 10, count = 0;
  for (int k = 1; k <= n; k++) {
    for (int i = 0; i < SIZE; i++) flags[i] = 1;
    count = 0;
    for (int i = 2; i < SIZE; i++)
      if (flags[i]) {
        count++;
        /* Starting at 2i leaves i itself flagged. */
        for (int j = i + i; j < SIZE; j += i) flags[j] = 0;
      }
  }
  printf("%d\n", count);
  return 0;
}
