/* testprims.c: the primitive table of the runtime's tests, in plain C as a
 * table printed by the linker would be: compiled with libtnx.a it makes a
 * runtime with exactly these primitives. */

#include "testprims.h"

#include <stdio.h>
#include <stdlib.h>

value snapshot[max_snapshot];
int snapshot_count = -1;

static void HALT(value *sp) { exit(sp[0].i); }

static void PutInt(value *sp) { printf("%d\n", sp[0].i); }

static void Snapshot(value *sp) {
  (void)sp;
  int n = rbp - rsp;
  for (int i = 0; i < n && i < max_snapshot; i++) snapshot[i] = rbp[-1 - i];
  snapshot_count = n;
}

static void Twice(value *sp) {
  rsp--;
  rsp[0].u = 2 * sp[0].u;
}

static void Fail(value *sp) {
  (void)sp;
  liberror("test failure");
}

static void Spawn(value *sp) {
  enum { cells = 4096 };
  value *block = alloc(cells * sizeof(value), 0, "coroutine stack");
  block[cells - 2].i = -1; /* the body's return address */
  block[cells - 1].i = 0;
  rpc = sp[0].p;
  rsp = &block[cells - 2];
  rbp = NULL;
  stack = block;
}

static void PutDouble(value *sp) { printf("%.17g\n", get_double(sp)); }

static void PutArgs(value *sp) {
  (void)sp;
  printf("%d\n", saved_argc);
  for (int i = 0; i < saved_argc; i++) printf("%s\n", saved_argv[i]);
}

struct primitive primtab[] = {
    {"HALT", HALT},   {"PutInt", PutInt}, {"Snapshot", Snapshot},
    {"Twice", Twice}, {"Fail", Fail},     {"Spawn", Spawn},
    {"PutDouble", PutDouble}, {"PutArgs", PutArgs}, {NULL, NULL}};
