// libFuzzer target: the runtime's image loader, from the image's bytes up to
// the first instruction (the program is not run).  A panic about a damaged
// image ends the runtime with status 2 through exit; here exit is wrapped
// (-Wl,--wrap=exit) to come back to the target, which counts that as a
// clean end.  A signal or a sanitizer report is a finding.
#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>

#include <cstdint>

#include <gc/gc.h>

#include "runtime.h"

extern "C" void __real_exit(int status);

namespace {
jmp_buf back;           // where a panic during a load returns to
bool loading = false;   // a load is under way
}  // namespace

extern "C" void __wrap_exit(int status) {
  if (loading) longjmp(back, status == 0 ? 1 : status);
  __real_exit(status);
}

// The heap is capped: an image may ask for a gigabyte of data area or
// stack, which fails cleanly ("can't allocate"), instead of letting the
// blocks of many loads fill the 32-bit address space.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  GC_set_max_heap_size(256u << 20);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // fmemopen wants a writable buffer of at least one byte.
  static uint8_t copy[1 << 20];
  if (size == 0 || size > sizeof copy) return 0;
  for (size_t i = 0; i < size; i++) copy[i] = data[i];
  FILE *fp = fmemopen(copy, size, "rb");
  if (fp == nullptr) return 0;
  loading = true;
  int status = setjmp(back);
  if (status == 0) load_file(fp, "image");
  loading = false;
  fclose(fp);
  if (status != 0 && status != 2) {
    fprintf(stderr, "the loader ended with status %d\n", status);
    abort();
  }
  return 0;
}
