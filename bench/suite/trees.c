/* Allocation and collection: complete binary trees built and walked. */
#include <stdio.h>
#include <stdlib.h>
/* Keeps one deep tree alive while building, counting and freeing many shallower ones, then counts
   the deep one. make() gives a node both children or neither, so check() and drop() test only the
   left pointer. */
struct node { struct node *left, *right; };
static struct node *make(int d) {
  struct node *t = malloc(sizeof *t);
  t->left = t->right = NULL;
  if (d > 0) { t->left = make(d - 1); t->right = make(d - 1); }
  return t;
}
static int check(struct node *t) {
  return t->left == NULL ? 1 : 1 + check(t->left) + check(t->right);
}
static void drop(struct node *t) {
  if (t->left) { drop(t->left); drop(t->right); }
  free(t);
}
int main(int argc, char **argv) {
  int n = argc > 1 ? atoi(argv[1]) : 14;
  struct node *lng = make(n);
  for (int d = 4; d <= n; d += 2) {
    int iters = 1, sum = 0;
    /* iters becomes 2 to the power n - d: for n = 14 and d = 4, 1024 trees of 31 nodes, a sum of
       31744. */
    for (int i = d; i < n; i++) iters *= 2;
    for (int i = 1; i <= iters; i++) {
      struct node *t = make(d);
      sum += check(t);
      drop(t);
    }
    printf("%d %d %d\n", iters, d, sum);
  }
  printf("%d\n", check(lng));
  return 0;
}
