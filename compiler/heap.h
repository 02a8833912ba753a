// The compiler's heap: set up once, before the compilation starts, so that
// its many small allocations are cheap to make and to reach.
#pragma once

namespace tn {

// Makes every thread allocate from the main heap, which grows in large
// steps whose memory beyond the first few megabytes is backed by huge pages
// where the system allows it.  Call before any other thread is started.
void prepare_heap();

}  // namespace tn
