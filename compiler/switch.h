// Case statement dispatch: the selector on the stack is consumed by a binary
// search over groups of case labels, each group tested by comparisons or,
// where the labels lie dense enough, dispatched through a JCASE table.
#pragma once

#include <cstdint>
#include <vector>

namespace tn {

// The values lo..hi (lo <= hi) lead to the arm at `label`; a single case
// value v is the range (v, v, label).
struct case_range {
    int32_t lo, hi;
    int label;
};

// Emits the dispatch for the selector on top of the stack: every path pops
// it and jumps to the arm whose ranges hold its value, or to `deflt`.  The
// ranges come from all arms, in any order, and must not overlap.
void gen_case(std::vector<case_range> ranges, int deflt);

}  // namespace tn
