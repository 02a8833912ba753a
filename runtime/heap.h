// heap.h: debug settings of the collected heap for stress tests: a full
// collection forced every n allocations of the program and a lowered
// ceiling on the heap's size, both read from the environment at start-up.

#ifndef HEAP_H
#define HEAP_H

// Allocations between forced collections; 0 (TNX_GC_EVERY unset) forces none.
extern unsigned gc_every;

// Reads TNX_GC_EVERY and TNX_HEAP_MAX; panics on a value that is not a
// decimal number.  Called once, after the image is loaded, so that the
// ceiling bounds the program's heap and never refuses the loader's blocks.
void heap_settings();

// Counts one allocation of the program and collects when the count is due.
void count_allocation_slow();

// The hook in front of every block the program asks for: one test of a
// zero word when the setting is off.
static inline void count_allocation() {
  if (__builtin_expect(gc_every != 0, 0)) count_allocation_slow();
}

#endif
