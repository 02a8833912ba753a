// profile.cpp: the profiler of tnprof: options, the accounting of ticks at
// calls and returns (with the call arcs and the profile stack under -g),
// line counts under -l, and the reports: execution profile, call graph,
// procedure index and the line-count file.

#include "profile.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int64_t tot_ticks;
proc *currproc;
int gflag;
int lflag;
int qflag;
const char *proname;
const char *const dumpname = "tnprof.out";

namespace {

// The arc hash table: buckets of arcs chained through hash_next.
const int nbuckets = 1024;
arc *atable[nbuckets];

// One activation on the profile stack (under -g).
struct pentry {
  proc *p;       // the procedure entered
  arc *a;        // the arc it was entered by; none for the bottom entry
  int64_t base;  // tot_ticks less the caller's self + child at the call
};

const int pstack_size = 1000;
pentry *pstack;  // allocated at the first use
int psp;         // entries in use

// Charged when control is at an address that no procedure holds (only in
// a damaged image: the procedure table normally covers all code).  It is
// in no table and so in no report.
char outside_name[] = "(outside any procedure)";
proc outside;

[[noreturn]] void cannot_write(const char *name) {
  fprintf(stderr, "%s: cannot write\n", name);
  exit(1);
}

}  // namespace

cached_proc pcache[pcache_size];

PROF_EVENT proc *proc_miss(cached_proc &c, const uint8_t *pc) {
  proc *p = find_proc(pc, proctab, nprocs);
  c = cached_proc{pc, p != nullptr ? p : &outside};
  return c.p;
}

// ---- Options ----

void usage() {
  fputs("Usage: tnprof [-g] [-l] [-q] program [arg ...]\n", stderr);
  exit(1);
}

// The profiler's flags beyond the runtime's.
static void read_own_flag(const char *flag) {
  if (strcmp(flag, "-o") == 0 && saved_argc >= 3) {
    // -o takes its file only when a program name still follows
    saved_argc--, saved_argv++;
    proname = saved_argv[0];
  } else if (strcmp(flag, "-g") == 0) {
    gflag = 1;
  } else if (strcmp(flag, "-l") == 0) {
    lflag = 1;
  } else if (strcmp(flag, "-q") == 0) {
    qflag++;
  } else {
    usage();
  }
}

void read_flags() { read_flags("profiler", read_own_flag); }

void read_custom_flags() {
  if (saved_argc == 0) return;  // started without even its own name
  char *self = saved_argv[0];
  read_flags();
  // read_flags dropped at least the name, so there is room in front
  saved_argc++, saved_argv--;
  saved_argv[0] = self;
}

void prof_start() {
  if (qflag != 0) return;
  if (lflag != 0) {
    for (int i = 0; i < nmods; i++) {
      module *m = modtab[i];
      if (m->nlines == 0) continue;
      uint64_t bytes = (uint64_t)m->nlines * sizeof(uint32_t);
      m->lcount = (uint32_t *)alloc(bytes <= max_block ? (size_t)bytes
                                                       : SIZE_MAX,
                                    1, "lcount");
      memset(m->lcount, 0, (size_t)bytes);
    }
  }
  if (nprocs == 0) panic("no symbol table in object file");
}

// ---- Profile events ----

PROF_EVENT void prof_init(uint8_t *pc) {
  outside.name = outside_name;
  currproc = proc_at(pc);
  currproc->calls++;
  if (gflag == 0) return;
  if (pstack == nullptr)
    pstack = (pentry *)alloc(pstack_size * sizeof(pentry), 0, "profile stack");
  psp = 0;
  pstack[0] = pentry{currproc, nullptr, 0};
  psp = 1;
}

// A new arc goes to the head of three lists: its bucket's chain, the
// callee's callers and the caller's callees.
static __attribute__((noinline)) arc *new_arc(arc **bucket, proc *caller,
                                              proc *callee) {
  arc *a = (arc *)alloc(sizeof(arc), 0, "call arc");
  *a = arc{caller, callee, 0, 0, 0, callee->callers, caller->callees, *bucket};
  *bucket = a;
  callee->callers = a;
  caller->callees = a;
  return a;
}

// Inline in graph_enter, which looks up an arc at every call.
static inline arc *lookup_arc(proc *caller, proc *callee) {
  arc **bucket = &atable[((callee->addr * 16) ^ caller->addr) % nbuckets];
  for (arc *a = *bucket; a != nullptr; a = a->hash_next)
    if (a->caller == caller && a->callee == callee) return a;
  return new_arc(bucket, caller, callee);
}

// The events' first steps, for every call and return, are inline in
// profile.h; the arcs and the profile stack follow here.

PROF_EVENT void graph_enter(proc *old, uint32_t ticks) {
  // The stretch just ended belongs to the arc the caller was entered by.
  if (psp > 1) pstack[psp - 1].a->self += ticks;
  arc *a = lookup_arc(old, currproc);
  a->count++;
  if (psp >= pstack_size) panic("profile stack overflow");
  pstack[psp++] = pentry{currproc, a, tot_ticks - (old->self + old->child)};
}

PROF_EVENT void graph_exit(uint32_t ticks) {
  // More returns than calls can only come from coroutines whose calls and
  // returns interleave; the stack stays at its bottom rather than below.
  if (--psp <= 0) {
    psp = 0;
    return;
  }
  pentry &e = pstack[psp];
  proc *c = pstack[psp - 1].p;
  // The duration of the call less what the caller itself was charged in
  // the meantime: ticks that recursive activations of the caller received
  // are then not counted twice.
  int64_t d = tot_ticks - (c->self + c->child) - e.base;
  c->child += d;
  e.a->self += ticks;
  if (psp > 1) pstack[psp - 1].a->child += d;
  currproc = c;
}

void prof_carry(int wraps) {
  if (qflag != 0) return;
  int64_t n = wraps * ((int64_t)1 << 32);
  tot_ticks += n;
  currproc->self += n;
  if (gflag != 0 && psp > 1) pstack[psp - 1].a->self += n;
}

PROF_EVENT void prof_line(const uint8_t *pc, int line) {
  static module *last;  // the module of the previous LINE
  uint32_t o = (uint32_t)(pc - imem);
  if (last == nullptr || o - last->addr >= last->length) {
    module *m = find_proc(pc, modtab, nmods);
    if (m == nullptr) return;
    last = m;
  }
  // A line outside the module's count has no counter to go to.
  if (last->lcount != nullptr && line >= 1 && (uint32_t)line <= last->nlines)
    last->lcount[line - 1]++;
}

// ---- Reports ----

namespace {

double percent(int64_t v) { return (double)v / (double)tot_ticks * 100.0; }

int by_name(const proc *a, const proc *b) {
  int c = strcmp(a->name, b->name);  // compares bytes as unsigned
  if (c != 0) return c;
  return a->addr < b->addr ? -1 : a->addr > b->addr;
}

int by_larger(int64_t a, int64_t b) { return a > b ? -1 : a < b; }

// Procedures by self ticks, the larger first, then by name.
int cfsyms(const void *x, const void *y) {
  const proc *a = *(proc *const *)x, *b = *(proc *const *)y;
  int c = by_larger(a->self, b->self);
  return c != 0 ? c : by_name(a, b);
}

// Procedures by self + child ticks, the larger first, then by name.
int cfsyms2(const void *x, const void *y) {
  const proc *a = *(proc *const *)x, *b = *(proc *const *)y;
  int c = by_larger(a->self + a->child, b->self + b->child);
  return c != 0 ? c : by_name(a, b);
}

// Procedures by name.
int cfsyms3(const void *x, const void *y) {
  return by_name(*(proc *const *)x, *(proc *const *)y);
}

// Arcs by self + child ticks, the larger first, then by the callee's
// name; arcs into one procedure then go by the caller's name, so that the
// order of equal caller lines is settled too.
int cfarcs(const void *x, const void *y) {
  const arc *a = *(arc *const *)x, *b = *(arc *const *)y;
  int c = by_larger(a->self + a->child, b->self + b->child);
  if (c == 0) c = by_name(a->callee, b->callee);
  if (c == 0) c = by_name(a->caller, b->caller);
  return c;
}

void flat_profile(FILE *out) {
  qsort(proctab, nprocs, sizeof(proc *), cfsyms);
  fputs("Execution profile:\n\n", out);
  fputs("     Ticks    Frac     Cumul   Calls   Procedure\n", out);
  fputs(" ---------------------------------------------------\n", out);
  int64_t sum = 0;
  for (int i = 0; i < nprocs; i++) {
    proc *p = proctab[i];
    sum += p->self;  // uncalled procedures too
    if (p->calls == 0) continue;
    fprintf(out, "%10lld   %5.1f%%   %5.1f%% %7lld   %s\n",
            (long long)p->self, percent(p->self), percent(sum),
            (long long)p->calls + p->rcalls, p->name);
  }
  fprintf(out, "\nTotal of %lld clock ticks\n", (long long)tot_ticks);
}

// The arc buffer: one procedure's caller or callee arcs, for sorting.  It
// starts at 256 entries and grows when a procedure has more.
arc **abuf;
int abuf_size;

// Puts the arcs of a list (linked through in_next or out_next) into the
// buffer, leaving out those from a procedure to itself; returns the count.
int collect_arcs(arc *list, bool callers) {
  int n = 0;
  for (arc *a = list; a != nullptr; a = callers ? a->in_next : a->out_next)
    if (a->caller != a->callee) n++;
  if (n > abuf_size) {
    int size = abuf_size;
    while (size < n) size += size / 2;
    abuf = (arc **)alloc(size * sizeof(arc *), 0, "arc buffer");
    abuf_size = size;
  }
  n = 0;
  for (arc *a = list; a != nullptr; a = callers ? a->in_next : a->out_next)
    if (a->caller != a->callee) abuf[n++] = a;
  qsort(abuf, n, sizeof(arc *), cfarcs);
  return n;
}

void arc_line(FILE *out, const arc *a, uint32_t calls, const proc *other) {
  fprintf(out, "              %5.1f%% %5.1f%% %7u/%-7u     %s [%d]\n",
          percent(a->self), percent(a->child), a->count, calls, other->name,
          other->index);
}

void graph_block(FILE *out, proc *p) {
  int n = collect_arcs(p->callers, true);
  for (int i = 0; i < n; i++) arc_line(out, abuf[i], p->calls, abuf[i]->caller);

  char index[16], calls[32];
  snprintf(index, sizeof index, "[%d]", p->index);
  if (p->rcalls == 0)
    snprintf(calls, sizeof calls, "%7u", p->calls);
  else
    snprintf(calls, sizeof calls, "%7u+%-u", p->calls, p->rcalls);
  fprintf(out, "%-6s %5.1f%% %5.1f%% %5.1f%% %-15s %s [%d]\n", index,
          percent(p->self + p->child), percent(p->self), percent(p->child),
          calls, p->name, p->index);

  n = collect_arcs(p->callees, false);
  for (int i = 0; i < n; i++) {
    const proc *callee = abuf[i]->callee;
    arc_line(out, abuf[i], callee->calls, callee);
  }
  fputs("----------------------------------------------------------------\n",
        out);
}

void graph_profile(FILE *out) {
  abuf_size = 256;
  abuf = (arc **)alloc(abuf_size * sizeof(arc *), 0, "arc buffer");
  qsort(proctab, nprocs, sizeof(proc *), cfsyms2);
  for (int i = 0; i < nprocs; i++) proctab[i]->index = i + 1;
  fputs("\nCall graph profile:\n\n", out);
  fputs("index  total   self children   calls        name\n\n", out);
  for (int i = 0; i < nprocs && proctab[i]->calls > 0; i++)
    graph_block(out, proctab[i]);
}

// The called procedures by name, in columns of heights that never grow
// from left to right, read down each column.
void graph_index(FILE *out) {
  int n = 0, w = 1;
  while (n < nprocs && proctab[n]->calls > 0) {
    int len = (int)strlen(proctab[n]->name);
    if (len > w) w = len;
    n++;
  }
  qsort(proctab, n, sizeof(proc *), cfsyms3);
  fputs("\nProcedure index:\n\n", out);

  int k = 70 / (w + 8);
  if (k < 1) k = 1;
  int *height = (int *)alloc(2 * k * sizeof(int), 1, "index columns");
  int *first = height + k;
  for (int c = 0, m = n, at = 0; c < k; c++) {
    height[c] = (m + (k - c) - 1) / (k - c);
    first[c] = at;
    at += height[c];
    m -= height[c];
  }
  char entry[300];  // a name of at most 255 bytes and its index
  for (int r = 0; r * k < n; r++) {
    for (int c = 0; c < k && height[c] > r; c++) {
      const proc *p = proctab[first[c] + r];
      snprintf(entry, sizeof entry, "%s [%d]", p->name, p->index);
      fprintf(out, "  %-*s", w + 6, entry);
    }
    fputc('\n', out);
  }
  fputc('\n', out);
}

// A report file is complete only when every write reached it.
void close_report(FILE *out, const char *name) {
  bool failed = ferror(out) != 0;
  if (fclose(out) != 0 || failed) cannot_write(name);
}

void dump_lcounts() {
  FILE *out = fopen(dumpname, "w");
  if (out == nullptr) cannot_write(dumpname);
  for (int i = 0; i < nmods; i++) {
    const module *m = modtab[i];
    if (m->lcount == nullptr) continue;
    for (uint32_t n = 1; n <= m->nlines; n++)
      if (m->lcount[n - 1] > 0)
        fprintf(out, "%s %u %u\n", m->name, n, m->lcount[n - 1]);
  }
  close_report(out, dumpname);
}

}  // namespace

void profile(const char *name) {
  FILE *out = stderr;
  if (name != nullptr) {
    out = fopen(name, "w");
    if (out == nullptr) cannot_write(name);
    fputs("Command line:\n\n", out);
    for (int i = 0; i < saved_argc; i++)
      fprintf(out, i == 0 ? "  %s" : " %s", saved_argv[i]);
    fputs("\n\n", out);
  }
  flat_profile(out);
  if (gflag != 0) {
    graph_profile(out);
    graph_index(out);
  }
  if (out != stderr) close_report(out, name);
  if (lflag != 0) dump_lcounts();
}
