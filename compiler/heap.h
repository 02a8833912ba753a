// The compiler's heap: set up once, before the compilation starts, so that
// its many small allocations are cheap to make and to reach.
#pragma once

namespace tn {

// Makes every thread allocate from the main heap, which grows in steps of
// 1 GB of address space; its memory beyond the first 16 MB is backed by huge
// pages where the system allows it.  Call before any other thread starts.
void prepare_heap();

}  // namespace tn
