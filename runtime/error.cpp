// error.cpp: runtime errors of Mora programs: the error line with the
// source line and module, and the traceback of the active procedures found
// by walking the chain of saved frame pointers.

#include "runtime.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Shown for a code address in front of the first procedure, which only a
// damaged stack can produce.
static const char *const unknown_proc = "(unknown procedure)";

static const int shown_inner = 5;   // innermost callers always shown
static const int shown_outer = 5;   // outermost callers shown after a gap
static const int max_unbroken = 12; // callers shown without a gap
static const int ring_size = 7;     // the last callers, kept for the end

static const char *proc_name(const uint8_t *addr) {
  proc *p = find_proc(addr, proctab, nprocs);
  return p != nullptr ? p->name : unknown_proc;
}

static void print_caller(const uint8_t *addr) {
  fprintf(stderr, "   called from %s\n", proc_name(addr));
}

// True when a frame pointer lies in the stack block in use with room for
// its saved bp and return address.  A damaged chain stops the walk there.
// The guard below the stack counts: a frame that a call's unchecked pushes
// moved there is the one whose check failed.
static bool frame_in_stack(const value *fp) {
  uintptr_t lo = (uintptr_t)stack_floor(), hi = (uintptr_t)stack_end();
  uintptr_t p = (uintptr_t)fp;
  return p >= lo && p % sizeof(value) == 0 && p + 2 * sizeof(value) <= hi;
}

void R_I_P(uint8_t *pc, value *bp) {
  if (nprocs == 0) {
    fprintf(stderr, "(No debugging information available)\n");
    return;
  }
  if (pc == nullptr) return;
  fprintf(stderr, "In procedure %s\n", proc_name(pc));

  const uint8_t *ring[ring_size];
  int n = 0;
  bool coroutine = false;
  for (value *fp = bp; frame_in_stack(fp);) {
    const uint8_t *r = (const uint8_t *)fp[1].p;
    if (r == nullptr) break;
    if (fp[1].i == -1) {
      coroutine = true;
      break;
    }
    if (n < shown_inner) print_caller(r);
    ring[n % ring_size] = r;
    n++;
    value *next = (value *)fp[0].p;
    if ((uintptr_t)next <= (uintptr_t)fp) break;  // frames only go upwards
    fp = next;
  }
  int from = shown_inner;
  if (n > max_unbroken) {
    fprintf(stderr, "   ... %d intervening frames omitted ...\n",
            n - shown_inner - shown_outer);
    from = n - shown_outer;
  }
  for (int k = from; k < n; k++) print_caller(ring[k % ring_size]);
  if (coroutine) fprintf(stderr, "   called as a coroutine\n");
}

void error(const char *msg, int line, uint8_t *pc, value *bp) {
  module *m = find_proc(pc, modtab, nmods);
  fprintf(stderr, "Runtime error: %s", msg);
  if (line > 0) fprintf(stderr, " on line %d", line);
  if (m != nullptr && strcmp(m->name, "%Builtin") != 0)
    fprintf(stderr, " in module %s", m->name);
  fputc('\n', stderr);
  R_I_P(pc, bp);
  exit(2);
}

void liberror(const char *msg) { error(msg, 0, rpc, rbp); }
