// heap.cpp: the heap's debug settings.  TNX_GC_EVERY=n makes every n-th
// block that the program allocates (NEW, CoInit, the primitives' strings)
// start with a full collection, so that a pointer the collector cannot see
// shows up at once as a damaged object; TNX_HEAP_MAX=bytes caps the heap
// (beyond what the loaded image and its stack already take), so that
// exhaustion comes early and must end in "out of memory".

#include "heap.h"

#include "runtime.h"

#include <gc/gc.h>

#include <errno.h>
#include <stdlib.h>

unsigned gc_every;
static unsigned allocations;  // since the last forced collection

// The value of a setting: a decimal number no larger than max; 0, as when
// the variable is unset, turns the setting off.
static unsigned long setting(const char *name, unsigned long max) {
  const char *text = getenv(name);
  if (text == nullptr) return 0;
  char *end;
  errno = 0;
  unsigned long n = strtoul(text, &end, 10);
  if (*text < '0' || *text > '9' || *end != '\0' || errno != 0 || n > max)
    panic("%s must be a number from 0 to %lu, not \"%s\"", name, max, text);
  return n;
}

void heap_settings() {
  gc_every = (unsigned)setting("TNX_GC_EVERY", 0xffffffffUL);
  unsigned long max_heap = setting("TNX_HEAP_MAX", 0xffffffffUL);
  if (max_heap != 0) {
    // At the ceiling the collector is to collect again before it gives
    // up, so that "out of memory" means the live data does not fit.
    GC_set_max_heap_size(max_heap);
    GC_set_max_retries(3);
  }
}

void count_allocation_slow() {
  if (++allocations < gc_every) return;
  allocations = 0;
  GC_gcollect();
}
