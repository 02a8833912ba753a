// prof_hooks.h: the interpreter's side of the profiler, included by
// interp.cpp when it is compiled with TNPROF: a tick for every dispatched
// instruction in a counter local to `run`, handed over at calls and returns.

#ifndef PROF_HOOKS_H
#define PROF_HOOKS_H

#include "profile.h"

// The ticks since the last profile event, one stretch, in 32 bits.  A loop
// that calls nothing passes 2^32 ticks within seconds: when the count
// wraps, prof_carry charges the 2^32 at once, as the next event would.
#define PROF_LOCALS uint32_t ticks = 0

#define PROF_INIT(pc)                   \
  do {                                  \
    if (__builtin_expect(qflag == 0, 1)) prof_init(pc);      \
  } while (0)

#define PROF_TICK()                                                \
  do {                                                             \
    if (__builtin_expect(__builtin_add_overflow(ticks, 1u, &ticks), 0)) \
      prof_carry(1);                                               \
  } while (0)

// Copies and cleared frames cost one tick per word on top of their own.
#define PROF_EXTRA(n)                                              \
  do {                                                             \
    if (__builtin_expect(                                          \
            __builtin_add_overflow(ticks, (uint32_t)(n), &ticks), 0)) \
      prof_carry(1);                                               \
  } while (0)

#define PROF_ENTER(pc)                       \
  do {                                       \
    if (__builtin_expect(qflag == 0, 1)) prof_enter(pc, ticks);   \
    ticks = 0;                               \
  } while (0)

#define PROF_EXIT(pc)                        \
  do {                                       \
    if (__builtin_expect(qflag == 0, 1)) prof_exit(pc, ticks);    \
    ticks = 0;                               \
  } while (0)

// Under -l the LINE instruction takes its tick back: counting lines must
// not change the profile.
#define PROF_LINE(pc, n)                     \
  do {                                       \
    if (lflag != 0 && qflag == 0) {          \
      if (ticks-- == 0) prof_carry(-1);      \
      prof_line(pc, n);                      \
    }                                        \
  } while (0)

#endif
