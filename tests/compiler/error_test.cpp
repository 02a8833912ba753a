// Diagnostics: the three-line report, carets under tabs and across lines,
// warnings, continuation lines, line directives, wrapping and the report of
// internal failures.
#include "error.h"
#include "settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// A source file with its line table noted as the lexer would note it.
class Diagnostics : public testing::Test {
protected:
    void SetUp() override { tn::settings = tn::compiler_settings(); }
    void TearDown() override {
        if (in) std::fclose(in);
        tn::reset_errors();
    }
    void source(const std::string &text) {
        in = std::tmpfile();
        std::fputs(text.c_str(), in);
        std::rewind(in);
        tn::init_errors("t.m", in);
        for (size_t i = 0; i < text.size(); i++)
            if (text[i] == '\n') tn::note_line(static_cast<int>(i + 1));
        text_ = text;
    }
    // The location of the first occurrence of `what` in the source.
    tn::location at(const std::string &what, size_t from = 0) {
        int p = static_cast<int>(text_.find(what, from));
        return {p, p + static_cast<int>(what.size())};
    }
    std::FILE *in = nullptr;
    std::string text_;
};

TEST_F(Diagnostics, ThreeLinesWithTabsAndCarets) {
    source("MODULE M;\n\tx :=\t1 yy;\nEND M.\n");
    CaptureStderr();
    tn::sem_error("bad $", {"thing"}, at("yy"));
    tn::sem_error("first of two lines", {}, {at("1").start, at("END").end});
    tn::sem_error("one char", {}, at("M", 10));
    EXPECT_EQ(GetCapturedStderr(),
              "\"t.m\", line 2: bad thing\n> \tx :=\t1 yy;\n> \t    \t  ^^\n"
              "\n\"t.m\", line 2: first of two lines\n> \tx :=\t1 yy;\n> \t    \t^...\n"
              "\n\"t.m\", line 3: one char\n> END M.\n>     ^\n");
    EXPECT_EQ(tn::err_count, 3);
    // The echo did not move the channel: the lexer reads on where it was.
    EXPECT_EQ(std::ftell(in), 0);
}

TEST_F(Diagnostics, WarningsExtrasAndNoLocation) {
    source("MODULE M;\r\nEND M.\n");
    CaptureStderr();
    tn::sem_warn("'$' is never used", {"x"}, at("M"));
    tn::sem_extra("found $, expected $", {1, 2});
    tn::sem_error("nowhere", {}, tn::no_loc);
    tn::settings.warnings = false;
    tn::sem_warn("silent", {}, at("M"));
    EXPECT_EQ(GetCapturedStderr(),
              "\"t.m\", line 1: warning -- 'x' is never used\n> MODULE M;\n> ^\n"
              "> Found 1, expected 2\n"
              "\n\"t.m\", line 1: nowhere\n");
    EXPECT_EQ(tn::err_count, 1);
}

TEST_F(Diagnostics, LineDirectivesRenumber) {
    source("a\nb\nc\nd\n");
    tn::reset_errors();
    tn::init_errors("t.m", in);
    tn::note_line(2);
    tn::set_line(100, "x.m");
    tn::note_line(4);  // line "c" is line 100 of x.m
    tn::note_line(6);
    EXPECT_EQ(tn::line_num(at("b")), 2);
    EXPECT_EQ(tn::line_num(at("c")), 100);
    EXPECT_EQ(tn::line_num(at("d")), 101);
    CaptureStderr();
    tn::sem_error("here", {}, at("d"));
    tn::sem_error("before", {}, at("a"));
    EXPECT_EQ(GetCapturedStderr(),
              "\"x.m\", line 101: here\n> d\n> ^\n\n\"t.m\", line 1: before\n> a\n> ^\n");
    // Numbers from a directive near the largest integer stop there.
    tn::set_line(INT_MAX - 1, "y.m");
    tn::note_line(7);
    tn::note_line(8);
    tn::note_line(9);
    EXPECT_EQ(tn::line_num({7, 7}), INT_MAX - 1);
    EXPECT_EQ(tn::line_num({8, 8}), INT_MAX);
    EXPECT_EQ(tn::line_num({9, 9}), INT_MAX);
}

// Lines are read back through a block of the file and positions are found
// from the line last found: lines across a block's end or longer than a
// block, asked for in any order, and positions asked for out of order.
TEST_F(Diagnostics, LinesOfALargeSourceInAnyOrder) {
    const std::vector<std::string> want = {
        "MODULE M;", std::string(65530, 'x') + "END", "", std::string(140000, 'y') + "!",
        "short", "tail without newline"};
    std::string text;
    for (size_t i = 0; i < want.size(); i++) text += want[i] + (i + 1 < want.size() ? "\n" : "");
    source(text);
    for (int n : {4, 1, 2, 6, 2, 5, 3, 4, 1})
        EXPECT_EQ(tn::line_text(n), want[n - 1]) << "line " << n;
    EXPECT_EQ(tn::line_text(7), "");
    EXPECT_EQ(std::ftell(in), 0);
    // The line of each position, asked for backwards, forwards and by jumps,
    // against a count of the newlines before it.
    std::vector<int> positions;
    for (int p = static_cast<int>(text.size()) - 1; p >= 0; p -= 997) positions.push_back(p);
    for (int p = 0; p < static_cast<int>(text.size()); p += 1013) positions.push_back(p);
    for (size_t i = 0; i < want.size(); i++) {
        int start = static_cast<int>(text.find(want[i]));
        positions.insert(positions.end(), {start, start + static_cast<int>(want[i].size())});
    }
    for (int p : positions) {
        int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + p, '\n'));
        EXPECT_EQ(tn::line_num({p, p}), line) << "position " << p;
    }
}

TEST(Wrapping, BreaksAtTheLastBlankOrAt50) {
    std::string w79 = std::string(70, 'a') + " bbbbbbbb";   // 79 characters
    std::string w80 = std::string(60, 'a') + " " + std::string(10, 'b') + " cccccccc";
    std::string solid(100, 'x');
    std::string late = std::string(45, 'a') + " " + std::string(60, 'b');  // blank below 50
    struct {
        std::string text, printed;
    } cases[] = {
        {w79, w79 + "\n"},
        {w80, std::string(60, 'a') + " " + std::string(10, 'b') + "\ncccccccc\n"},
        {solid, std::string(50, 'x') + "\n" + std::string(50, 'x') + "\n"},
        {late, late.substr(0, 50) + "\n" + late.substr(50) + "\n"},
        {std::string(200, 'y'), std::string(50, 'y') + "\n" + std::string(50, 'y') + "\n" +
                                    std::string(50, 'y') + "\n" + std::string(50, 'y') + "\n"},
    };
    for (auto &c : cases) {
        CaptureStderr();
        tn::print_wrapped(c.text);
        EXPECT_EQ(GetCapturedStderr(), c.printed) << c.text.size();
    }
}

TEST(InternalFailure, FiveLinesAndStatus3) {
    const std::string tail =
        "*** (This message should never be displayed: it may\n"
        "***   indicate a bug in the Oberon compiler.\n"
        "***   Please save your program as evidence and report\n"
        "***   the error to '" TN_BUG_ADDRESS "'.)\n";
    struct {
        std::function<int()> body;
        std::string first;
    } cases[] = {
        {[]() -> int { tn::internal_error("bad tree"); }, "bad tree"},
        {[]() -> int {
             throw tn::internal_failure("with tree", [] { std::fputs("(TREE)\n", stderr); });
         },
         "(TREE)\n*** Internal compiler error: with tree"},
        {[]() -> int { throw std::invalid_argument("ASH"); }, "invalid argument to ASH"},
        {[]() -> int { throw std::runtime_error("odd"); }, "Unknown exception\n***\todd"},
    };
    for (auto &c : cases) {
        CaptureStderr();
        EXPECT_EQ(tn::run_guarded(c.body), 3);
        std::string err = GetCapturedStderr();
        std::string first = c.first.find("(TREE)") == 0 ? c.first : "*** Internal compiler error: " + c.first;
        EXPECT_EQ(err, first + "\n" + tail);
    }
    EXPECT_EQ(tn::run_guarded([]() -> int { tn::stop(1); }), 1);
    EXPECT_EQ(tn::run_guarded([] { return 0; }), 0);
}

}  // namespace
