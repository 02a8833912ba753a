// Case statement dispatch: the case ranges are sorted and merged, grouped
// into segments that are dense enough for a jump table, and the segments
// searched by halving, each leaf a range test or a JCASE table.
#include "switch.h"

#include <algorithm>

#include "icode.h"
#include "symtab.h"

namespace tn {

namespace {

// A table is used only where the ranges cover at least this share of its
// span, counting a range as at most range_weight_cap values, and the span
// is at most max_table_span values (the most a table is allowed to hold).
constexpr double min_density = 0.667;
constexpr int64_t max_table_span = 255;
constexpr int64_t range_weight_cap = 6;

// Consecutive case ranges that are tested together.
struct segment {
    int32_t lo, hi;
    int64_t weight;
    std::vector<case_range> ranges;
};

// Adjacent ranges of the same arm become one, scanning from the highest
// down so that a merged range is tried against its next left neighbour.
std::vector<case_range> merge_neighbours(std::vector<case_range> r) {
    std::vector<case_range> out;  // built from the highest down
    for (size_t k = r.size(); k-- > 0;) {
        case_range x = r[k];
        if (!out.empty() && int64_t(x.hi) + 1 == out.back().lo && x.label == out.back().label) {
            out.back().lo = x.lo;
            continue;
        }
        out.push_back(x);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// One segment per range; then, from the highest down, a segment absorbs
// its right neighbour while the pair stays dense and short enough.
std::vector<segment> make_segments(const std::vector<case_range> &ranges) {
    std::vector<segment> out;  // built from the highest down
    for (size_t k = ranges.size(); k-- > 0;) {
        const case_range &x = ranges[k];
        segment s{x.lo, x.hi, std::min(range_weight_cap, int64_t(x.hi) - x.lo + 1), {x}};
        while (!out.empty()) {
            segment &right = out.back();
            int64_t w = s.weight + right.weight;
            int64_t span = int64_t(right.hi) - s.lo + 1;
            if (!(double(w) / double(span) >= min_density && span <= max_table_span)) break;
            s.hi = right.hi;
            s.weight = w;
            s.ranges.insert(s.ranges.end(), right.ranges.begin(), right.ranges.end());
            out.pop_back();
        }
        out.push_back(std::move(s));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// The test of one range when the selector lies in [lo, hi].
void range_test(const case_range &r, int64_t lo, int64_t hi, int deflt) {
    const type_kind i = type_kind::INTEGER;
    if (r.lo == lo && r.hi == hi) {
        emit({POP(), JUMP(r.label)});
    } else if (r.lo == r.hi) {
        emit({CONST(r.lo), JUMPC(i, oper::EQ, r.label), JUMP(deflt)});
    } else if (r.hi == hi) {
        emit({CONST(r.lo), JUMPC(i, oper::GEQ, r.label), JUMP(deflt)});
    } else if (r.lo == lo) {
        emit({CONST(r.hi), JUMPC(i, oper::LEQ, r.label), JUMP(deflt)});
    } else {
        emit({CONST(r.lo), CONST(r.hi), JRANGE(r.label), JUMP(deflt)});
    }
}

// A jump table for the values s.lo .. s.hi, the gaps leading to the default.
void table_dispatch(const segment &s, int deflt) {
    std::vector<int> table(size_t(int64_t(s.hi) - s.lo + 1), deflt);
    for (const case_range &r : s.ranges)
        for (int64_t v = r.lo; v <= r.hi; v++) table[size_t(v - s.lo)] = r.label;
    emit({CONST(s.lo), CONST(s.hi), JCASE(std::move(table), deflt)});
}

// The search over segs[first, last) when the selector lies in [lo, hi].
void search(const std::vector<segment> &segs, size_t first, size_t last, int64_t lo, int64_t hi,
            int deflt) {
    size_t n = last - first;
    if (n == 1) {
        const segment &s = segs[first];
        if (s.ranges.size() == 1)
            range_test(s.ranges[0], lo, hi, deflt);
        else
            table_dispatch(s, deflt);
        return;
    }
    size_t m = (n + 1) / 2;
    int32_t pivot = segs[first + m - 1].hi;
    int right = new_number();
    emit({DUP(0), CONST(pivot), JUMPC(type_kind::INTEGER, oper::GT, right)});
    search(segs, first, first + m, lo, pivot, deflt);
    emit(LABEL(right));
    search(segs, first + m, last, int64_t(pivot) + 1, hi, deflt);
}

}  // namespace

void gen_case(std::vector<case_range> ranges, int deflt) {
    if (ranges.empty()) {
        // No labels at all: every value goes to the default.
        emit({POP(), JUMP(deflt)});
        return;
    }
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const case_range &a, const case_range &b) { return a.lo < b.lo; });
    std::vector<segment> segs = make_segments(merge_neighbours(std::move(ranges)));
    search(segs, 0, segs.size(), INT32_MIN, INT32_MAX, deflt);
}

}  // namespace tn
