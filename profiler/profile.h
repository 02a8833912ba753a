// profile.h: the profiler of tnprof: its command line, the counts it keeps
// per procedure, call arc and source line while the program runs, and the
// reports it writes when the program ends normally.

#ifndef PROFILE_H
#define PROFILE_H

#include "runtime.h"

#include <stdint.h>

// One call arc: every call from `caller` to `callee`, created at the first
// such call and never freed.  Kept only under -g.
struct arc {
  proc *caller;    // the procedure current when the call was made
  proc *callee;    // the procedure called
  uint32_t count;  // calls along this arc
  int64_t self;    // ticks of the callee's own instructions in these calls
  int64_t child;   // ticks of the callee's callees in these calls
  arc *in_next;    // next arc in the callee's callers list
  arc *out_next;   // next arc in the caller's callees list
  arc *hash_next;  // next arc in the same atable bucket
};

extern int64_t tot_ticks;        // ticks charged so far
extern proc *currproc;           // the procedure being charged
extern int gflag;                // -g: call arcs, call graph, index
extern int lflag;                // -l: source line counts
extern int qflag;                // -q (counted): no profiling, no report
extern const char *proname;      // -o file, or null for standard error
extern const char *const dumpname;  // the line-count file

// The profiler's options, read from saved_argc/saved_argv as the runtime
// reads its own; saved_argv[0] is left at the program name.
void read_flags();
[[noreturn]] void usage();

// The options of a profiler with its program appended: read as usual, and
// the profiler's own name then put back as the program's argument 0.
void read_custom_flags();

// After loading: the line counters under -l, and the refusal of an image
// without procedure table (which nothing could be charged to).
void prof_start();

// The interpreter's profile events; never called under -q.  Those of
// every call and return are inline, so that the handlers call out only to
// look up a new code address or, under -g, to keep arcs and the profile
// stack; arguments in registers spare the pushes of those calls on i386.
#if defined(__i386__)
#define PROF_EVENT __attribute__((regparm(2)))
#else
#define PROF_EVENT
#endif

PROF_EVENT void prof_init(uint8_t *pc);
PROF_EVENT void prof_line(const uint8_t *pc, int line);
PROF_EVENT void graph_enter(proc *old, uint32_t ticks);
PROF_EVENT void graph_exit(uint32_t ticks);

// Charges 2^32 ticks times `wraps` (1, or -1 when a LINE takes back its
// tick from a count that has just wrapped) to the current procedure and,
// under -g, to the arc it was entered by: the stretch counted so far.
__attribute__((cold, noinline)) void prof_carry(int wraps);

// A program calls and returns to few places again and again: procedures
// are found through a direct-mapped cache of code addresses, which spares
// most binary searches of the procedure table.
struct cached_proc {
  const uint8_t *pc;
  proc *p;
};
const int pcache_size = 4096;
extern cached_proc pcache[pcache_size];
PROF_EVENT proc *proc_miss(cached_proc &c, const uint8_t *pc);

// An entry is filled only by a lookup, so a matching address has its
// procedure; only address 0, the end of the program, matches an empty
// entry, and its procedure is none.
inline proc *proc_at(const uint8_t *pc) {
  uintptr_t a = (uintptr_t)pc;
  cached_proc &c = pcache[(a ^ a >> 12) % pcache_size];
  if (__builtin_expect(c.pc == pc, 1)) return c.p;
  return proc_miss(c, pc);
}

// After a CALL, pc at the callee: the ticks so far are the caller's, and
// the callee is entered, by itself or from another procedure.
inline void prof_enter(uint8_t *pc, uint32_t ticks) {
  proc *old = currproc;
  tot_ticks += ticks;
  old->self += ticks;
  proc *p = proc_at(pc);
  currproc = p;
  if (p == old)
    p->rcalls++;
  else
    p->calls++;
  if (gflag != 0) graph_enter(old, ticks);
}

// At a RETURN, pc the return address: the ticks so far are the returning
// procedure's; the charge goes back to the caller, which under -g is the
// one on the profile stack.
inline void prof_exit(uint8_t *pc, uint32_t ticks) {
  tot_ticks += ticks;
  currproc->self += ticks;
  if (gflag != 0)
    graph_exit(ticks);
  else
    currproc = proc_at(pc);
}

// Writes the reports (to the file named, or standard error when null).
void profile(const char *name);

#endif
