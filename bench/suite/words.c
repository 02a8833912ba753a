/* CHAR arrays and hashing: n pseudo-random words made of syllables,
   counted in an open-addressed hash table of character arrays. */
#include <stdio.h>
#include <stdlib.h>
/* Builds words from a seeded generator, counts them in a table with linear probing, and prints the
   number of distinct words and a checksum over the slots. A count of 0 marks a free slot. */
#define SLOTS 16384
#define LEN 16
static char keys[SLOTS][LEN], word[LEN];
static int counts[SLOTS], seed, distinct;
static const char *syll[8] = {"ka", "lo", "mi", "nu", "re", "sa", "to", "vi"};
static int next(void) { seed = (seed * 8121 + 28411) % 134456; return seed; }
static int equal(int slot) {
  int i = 0;
  while (word[i] != 0 && keys[slot][i] == word[i]) i++;
  return keys[slot][i] == word[i];
}
static void count(void) {
  int i = 0, h = 0;
  while (word[i] != 0) { h = (h * 31 + (unsigned char)word[i]) % 1000003; i++; }
  h = h % SLOTS;
  while (counts[h] != 0 && !equal(h)) h = (h + 1) % SLOTS;
  if (counts[h] == 0) {
    i = 0;
    /* Testing the character just copied makes the loop store the terminating zero too, which
       equal() needs. */
    do { keys[h][i] = word[i]; i++; } while (word[i - 1] != 0);
    distinct++;
  }
  counts[h]++;
}
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 300000, check = 0;
  seed = 42;
  for (int i = 1; i <= n; i++) {
    /* One to four syllables make at most 8 letters, well within LEN, and at most 4680 different
       words, so probing always finds a free slot. */
    int w = 0, m = next() % 4;
    for (int k = 0; k <= m; k++) {
      int h = next() / 7 % 8;
      word[w] = syll[h][0]; word[w + 1] = syll[h][1]; w += 2;
    }
    word[w] = 0;
    count();
  }
  for (int i = 0; i < SLOTS; i++) check = (check * 7 + counts[i]) % 1000003;
  printf("%d %d\n", distinct, check);
  return 0;
}
