// runtime.h: the runtime's internal declarations, beyond what primitives see
// in tnx.h: the loaded program's tables, the loader, the interpreter and the
// error reporter.  C++ linkage throughout, so that `error` cannot clash with
// the C library's function of that name.

#ifndef RUNTIME_H
#define RUNTIME_H

#include "tnx.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

static_assert(sizeof(void *) == 4, "the Mora machine needs 32-bit addresses");
static_assert(sizeof(value) == 4, "a value cell is one 32-bit word");

// The records of the profiling build (tnprof, compiled with TNPROF) carry
// its counts behind the runtime's own fields.
#ifdef TNPROF
struct arc;
#endif

// One module of the program: its name and its code range (code offsets).
struct module {
  char *name;
  uint32_t addr;    // offset of the module's first byte in the code area
  uint32_t length;  // bytes of code
#ifdef TNPROF
  uint32_t nlines;  // source lines, from the image's module table
  uint32_t *lcount; // executions of line n at n - 1, under -l; else null
#endif
};

// One procedure: its name and the code offset of its first instruction.
struct proc {
  char *name;
  uint32_t addr;
#ifdef TNPROF
  int index;        // position in the call graph, from 1
  uint32_t calls;   // entries other than by a call from itself
  uint32_t rcalls;  // entries by a call from itself
  int64_t self;     // ticks of its own instructions
  int64_t child;    // ticks of what ran inside the calls it made
  arc *callers;     // arcs into it, newest first (through in_next)
  arc *callees;     // arcs out of it, newest first (through out_next)
#endif
};

// The largest block asked of the collector.  On 32 bits libgc aborts the
// process, instead of failing, on requests of 2 GiB and more (its block
// sizes are signed words); such requests are refused as if it had none.
const size_t max_block = 0x70000000;

// Bytes of every stack block kept below its lowest cell, `stack`, out of
// the program's reach.  FRAME and FLEXCOPY check room for a frame's own
// cells and a 256-byte margin only, while a caller pushes the arguments of
// a call (up to 127 cells, and those of calls nested in them) and deep
// expressions their operands without a check: such pushes run past the
// margin, and the guard takes them instead of the block below the stack.
const size_t stack_guard = 8192;

extern uint32_t entry;    // code offset of the entry procedure Main
extern int nmods;         // entries of modtab
extern module **modtab;   // modules, in increasing code order
extern int nprocs;        // entries of proctab
extern proc **proctab;    // procedures, in increasing code order

// The process entry of tnx and of every custom runtime.
int tnx_main(int argc, char **argv);

// Consumes the flags before the program name, leaving it in saved_argv[0]:
// "--", -d and -v (which names the program as `what`) here, any other flag
// through `other`, which may consume arguments of its own and ends the
// process on a flag it does not know.
void read_flags(const char *what, void (*other)(const char *flag));

// True when the file is a runtime executable with an image appended: its
// trailer's signature is in place and it does not begin with "#!".
bool custom_file(const char *path);

// Loads the program image from an open file whose name is given for
// messages; panics on anything that is not a well-formed image.
void load_file(FILE *fp, const char *path);

// Runs the interpreter from a code address until the procedure that
// starts there returns through a 0 return address.
void run(uint8_t *start);

// Reports a runtime error at the position (pc, bp) with its traceback and
// exits with status 2.  pc 0 means no program position.
[[noreturn]] __attribute__((cold)) void error(const char *msg, int line,
                                              uint8_t *pc, value *bp);

// Prints the traceback of the active procedures from the position (pc, bp).
void R_I_P(uint8_t *pc, value *bp);

// The record of a table (modules or procedures, sorted by code offset)
// whose code range holds a code address: the last one that starts at or
// before it.  None for address 0, an empty table, or an address in front of
// the first record.  Records beyond the last one are not bounded.
template <typename R>
R *find_proc(const uint8_t *addr, R **table, int count) {
  if (addr == nullptr || count == 0) return nullptr;
  int64_t o = (int64_t)(uintptr_t)addr - (int64_t)(uintptr_t)imem;
  if (o < (int64_t)table[0]->addr) return nullptr;
  int lo = 0, hi = count;
  while (hi != lo + 1) {
    int mid = (lo + hi) / 2;
    if (o < (int64_t)table[mid]->addr)
      hi = mid;
    else
      lo = mid;
  }
  return table[lo];
}

// The double held in two cells, low half in the lower one, and storing one
// there; the same on hosts of either byte order.
static inline double load_double(const value *v) {
  uint64_t bits = (uint64_t)v[1].u << 32 | v[0].u;
  double x;
  memcpy(&x, &bits, sizeof x);
  return x;
}

static inline void store_double(value *v, double x) {
  uint64_t bits;
  memcpy(&bits, &x, sizeof bits);
  v[0].u = (uint32_t)bits;
  v[1].u = (uint32_t)(bits >> 32);
}

// The end (one past the last cell) of the stack block in use, found from
// `stack`: the main stack's size is known, a coroutine stack's comes from
// the collector's record of its block.
value *stack_end();

// The lowest cell of the stack block in use that may hold a frame: the
// start of the guard below `stack`, where the block has one.
value *stack_floor();

#endif
