// interp_bench: runs a benchmark image through the runtime's loader and
// interpreter and reports executed instructions per second.  The image's
// first data words give its iteration count, the instructions of one
// iteration and those outside the loop; the fourth is a counter that the
// loop increments once per iteration, checked after the run.
//   interp_bench IMAGE

#include <stdio.h>
#include <time.h>

#include "runtime.h"

struct primitive primtab[] = {{NULL, NULL}};

static double now() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "Usage: interp_bench image\n");
    return 1;
  }
  FILE *fp = fopen(argv[1], "rb");
  if (fp == NULL) panic("can't open %s", argv[1]);
  load_file(fp, argv[1]);
  fclose(fp);
  const value *words = (const value *)dmem;
  long long iterations = words[0].i, per = words[1].i, outside = words[2].i;

  double start = now();
  run(imem + entry);
  double seconds = now() - start;

  if (words[3].i != iterations) {
    fprintf(stderr, "interp_bench: the loop ran %d times, not %lld\n",
            words[3].i, iterations);
    return 1;
  }
  long long count = iterations * per + outside;
  printf("%lld instructions in %.3f s: %.0f million instructions per second\n",
         count, seconds, count / seconds / 1e6);
  return 0;
}
