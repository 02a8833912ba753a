// Case dispatch: the search, the range tests and the tables, on the label
// sets that decide between them.
#include <gtest/gtest.h>

#include <string>

#include "emit_fixture.h"
#include "switch.h"
#include "symtab.h"

namespace tn {
namespace {

// Arms are labels 1001, 1002, ...; the default is 1000.  The labels of the
// search come from the shared counter, from base + 1 on.
constexpr int D = 1000, A = 1001, B = 1002, C = 1003, E = 1004;

struct dispatch {
    int base;
    std::string text;
};

// The dispatch of a selector loaded first (the load is not shown).
dispatch dispatch_text(const std::vector<case_range> &ranges) {
    dispatch d{new_number(), ""};
    d.text = body_text_by([&ranges] {
        emit(LDL(4, -4));
        gen_case(ranges, D);
    }, false);
    const std::string load = "LDLW -4; ";
    if (d.text.compare(0, load.size(), load) == 0) d.text.erase(0, load.size());
    return d;
}

std::string lab(int n) { return std::to_string(n); }

TEST(CaseDispatch, TwoDistantLabelsAreSearched) {
    dispatch d = dispatch_text({{1000, 1000, B}, {1, 1, A}});
    std::string r = lab(d.base + 1);
    EXPECT_EQ(d.text, "DUP 0; CONST 1; JGT " + r + "; CONST 1; JEQ 1001; JUMP 1000; LABEL " + r +
                          "; CONST 1000; JEQ 1002; JUMP 1000");
}

TEST(CaseDispatch, SearchBecomesTestGreaterWhenOptimised) {
    dispatch d{new_number(), ""};
    d.text = body_text_by([] {
        emit(LDL(4, -4));
        gen_case({{1, 1, A}, {1000, 1000, B}}, D);
        emit({LABEL(A), CONST(1), RETURN(1), LABEL(B), CONST(2), RETURN(1), LABEL(D), CONST(0),
              RETURN(1)});
    });
    std::string r = lab(d.base + 1);
    EXPECT_EQ(d.text, "LDLW -4; CONST 1; TESTGT " + r + "; CONST 1; JEQ 1001; JUMP 1000; LABEL " +
                          r + "; CONST 1000; JEQ 1002; JUMP 1000; LABEL 1001; CONST 1; RETURN 1; "
                          "LABEL 1002; CONST 2; RETURN 1; LABEL 1000; CONST 0; RETURN 1");
}

TEST(CaseDispatch, DenseLabelsMakeOneTableWithDefaultEntries) {
    // 3 and 5 alone are too sparse, but 2..3 takes 5 and then 1 does too.
    dispatch d = dispatch_text({{5, 5, E}, {3, 3, C}, {1, 1, A}, {2, 2, B}});
    EXPECT_EQ(d.text, "CONST 1; CONST 5; JCASE 5 1000; CASEL 1001; CASEL 1002; CASEL 1003; "
                      "CASEL 1000; CASEL 1004");
    // A density of two thirds is just below the threshold.
    d = dispatch_text({{1, 1, A}, {3, 3, B}});
    EXPECT_NE(d.text.find("JGT"), std::string::npos) << d.text;
    EXPECT_EQ(d.text.find("JCASE"), std::string::npos) << d.text;
}

TEST(CaseDispatch, RangeTests) {
    struct range_case {
        std::vector<case_range> ranges;
        std::string text;  // "R1", "R2" stand for the search's labels
    };
    const range_case cases[] = {
        // Alone, a range is tested against both ends.
        {{{0, 9, A}}, "CONST 0; CONST 9; JRANGE 1001; JUMP 1000"},
        // Neighbours of the same arm merge first.
        {{{4, 6, A}, {1, 3, A}}, "CONST 1; CONST 6; JRANGE 1001; JUMP 1000"},
        // Everything leads to one arm: no test at all.
        {{{INT32_MIN, INT32_MAX, A}}, "POP; JUMP 1001"},
        // The search's bounds make one end of a range implicit.
        {{{INT32_MIN, 5, A}, {6, 10, B}},
         "DUP 0; CONST 5; JGT R1; POP; JUMP 1001; LABEL R1; CONST 10; JLEQ 1002; JUMP 1000"},
        {{{20, INT32_MAX, C}, {10, 10, B}, {INT32_MIN, 0, A}},
         "DUP 0; CONST 10; JGT R1; DUP 0; CONST 0; JGT R2; POP; JUMP 1001; LABEL R2; CONST 10; "
         "JEQ 1002; JUMP 1000; LABEL R1; CONST 20; JGEQ 1003; JUMP 1000"},
        // A long range counts as six values, so 1..100 and 102 stay apart.
        {{{1, 100, A}, {102, 102, B}},
         "DUP 0; CONST 100; JGT R1; CONST 1; JGEQ 1001; JUMP 1000; LABEL R1; "
         "CONST 102; JEQ 1002; JUMP 1000"},
        // No labels: every value takes the default.
        {{}, "POP; JUMP 1000"},
    };
    for (const range_case &c : cases) {
        dispatch d = dispatch_text(c.ranges);
        std::string want = c.text;
        for (int k : {1, 2}) {
            std::string key = "R" + std::to_string(k);
            for (size_t p; (p = want.find(key)) != std::string::npos;)
                want.replace(p, key.size(), lab(d.base + k));
        }
        EXPECT_EQ(d.text, want);
    }
}

TEST(CaseDispatch, NoTableSpansMoreThan255Values) {
    // 300 consecutive labels of alternating arms: one table of 255 entries
    // for the top values and one for the 45 below them.
    std::vector<case_range> ranges;
    for (int v = 0; v < 300; v++) ranges.push_back({v, v, v % 2 ? A : B});
    dispatch d = dispatch_text(ranges);
    std::string r = lab(d.base + 1);
    EXPECT_EQ(d.text.rfind("DUP 0; CONST 44; JGT " + r + "; CONST 0; CONST 44; JCASE 45 1000; ", 0),
              0u)
        << d.text.substr(0, 200);
    EXPECT_NE(d.text.find("LABEL " + r + "; CONST 45; CONST 299; JCASE 255 1000; CASEL 1001; "),
              std::string::npos);
    size_t casel = 0;
    for (size_t p = 0; (p = d.text.find("CASEL", p)) != std::string::npos; p++) casel++;
    EXPECT_EQ(casel, 300u);
}

TEST(CaseDispatch, TablesNearTheIntegerLimits) {
    dispatch d = dispatch_text({{INT32_MAX, INT32_MAX, B}, {INT32_MAX - 1, INT32_MAX - 1, A}});
    EXPECT_EQ(d.text, "CONST 2147483646; CONST 2147483647; JCASE 2 1000; CASEL 1001; CASEL 1002");
    d = dispatch_text({{INT32_MIN, INT32_MIN, A}, {INT32_MAX, INT32_MAX, B}});
    std::string r = lab(d.base + 1);
    EXPECT_EQ(d.text, "DUP 0; CONST -2147483648; JGT " + r + "; POP; JUMP 1001; LABEL " + r +
                          "; CONST 2147483647; JEQ 1002; JUMP 1000");
}

}  // namespace
}  // namespace tn
