/* Type-bound procedure dispatch over a heterogeneous list of three kinds
   of items, walked n times: a table of function pointers per kind. */
#include <stdio.h>
#include <stdlib.h>
struct item;
struct kind { int (*apply)(struct item *, int); };
struct item { const struct kind *k; struct item *next; int v, x; };
static int apply_add(struct item *t, int acc) { return (acc + t->v) % 1000003; }
static int apply_mul(struct item *t, int acc) { return acc * t->v % 1000003; }
static int apply_xor(struct item *t, int acc) { return (acc + t->x * t->v) % 1000003; }
static const struct kind add_kind = {apply_add}, mul_kind = {apply_mul},
                         xor_kind = {apply_xor};
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 3000, acc = 1;
  struct item *list = NULL;
  for (int i = 1; i <= 1000; i++) {
    struct item *p = calloc(1, sizeof *p);
    switch (i % 3) {
    case 0: p->k = &add_kind; break;
    case 1: p->k = &mul_kind; break;
    case 2: p->k = &xor_kind; p->x = i % 10; break;
    }
    p->v = i % 17 + 1; p->next = list; list = p;
  }
  for (int i = 1; i <= n; i++)
    for (struct item *p = list; p != NULL; p = p->next) acc = p->k->apply(p, acc);
  printf("%d\n", acc);
  return 0;
}
