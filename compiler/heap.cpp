// The compiler's heap.  A large module's tree, scopes and lists are millions
// of small blocks that live until the end; in 4 KB pages they cost a page
// fault per page and many TLB misses in each phase's walk.  With one heap
// reserved in large steps and advised to use huge pages, both nearly vanish.
// A small module stays within the first megabytes, which keep small pages.
#include "heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace tn {

namespace {

constexpr size_t huge_page = size_t(2) << 20;
constexpr size_t heap_step = size_t(1) << 30;  // address space reserved per growth
constexpr size_t small_part = size_t(16) << 20;  // kept in small pages

}  // namespace

void prepare_heap() {
    // One arena: the compilation thread then uses the main heap, which the
    // settings below shape; the heap is never trimmed, and blocks up to
    // 64 MB come from it rather than from mappings of their own.
    if (mallopt(M_ARENA_MAX, 1) == 0) return;
    mallopt(M_TOP_PAD, static_cast<int>(heap_step));
    mallopt(M_TRIM_THRESHOLD, INT32_MAX);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    // A block of the small part's size makes the heap grow now, by a whole
    // step; freed, it is where the first small blocks come from.
    void *probe = std::malloc(small_part);
    if (!probe) return;
    uintptr_t start = reinterpret_cast<uintptr_t>(probe) + small_part;
    start = (start + huge_page - 1) & ~(huge_page - 1);
    uintptr_t end = reinterpret_cast<uintptr_t>(sbrk(0));
    std::free(probe);
    // Advice that the system does not take changes nothing.
    if (end > start) madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
}

}  // namespace tn
