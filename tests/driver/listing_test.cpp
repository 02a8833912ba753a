// The annotated listing: reading the profiler's report and line counts back,
// what a module's assembly tells about its lines, the text listing and the
// HTML page of a small hand-made run.
#include "listing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A run of module M: Main calls M's body, which calls Loop ten times and
// Fact once (Fact calls itself five times); Never is not called.
const char *const report_text =
    "Command line:\n"
    "\n"
    "  /tmp/M.img 'x\n"
    "Execution profile:\n"
    "\n"
    "'\n"
    "\n"
    "Execution profile:\n"
    "\n"
    "     Ticks    Frac     Cumul   Calls   Procedure\n"
    " ---------------------------------------------------\n"
    "       120    69.4%    69.4%      10   M.Loop\n"
    "        40    23.1%    92.5%       1   M.%main\n"
    "         8     4.6%    97.1%       1   Main\n"
    "         5     2.9%   100.0%       6   M.Fact\n"
    "\n"
    "Total of 173 clock ticks\n"
    "\n"
    "Call graph profile:\n"
    "\n"
    "index  total   self children   calls        name\n"
    "\n"
    "[1]    100.0%   4.6%  95.4%       1         Main [1]\n"
    "               23.1%  72.3%       1/1           M.%main [2]\n"
    "----------------------------------------------------------------\n"
    "                4.6%  72.3%       1/1           Main [1]\n"
    "[2]     95.4%  23.1%  72.3%       1         M.%main [2]\n"
    "               69.4%   0.0%      10/10          M.Loop [3]\n"
    "                2.9%   0.0%       1/1           M.Fact [4]\n"
    "----------------------------------------------------------------\n"
    "               69.4%   0.0%      10/10          M.%main [2]\n"
    "[3]     69.4%  69.4%   0.0%      10         M.Loop [3]\n"
    "----------------------------------------------------------------\n"
    "                2.9%   0.0%       1/1           M.%main [2]\n"
    "[4]      2.9%   2.9%   0.0%       1+5       M.Fact [4]\n"
    "----------------------------------------------------------------\n"
    "\n"
    "Procedure index:\n"
    "\n"
    "  M.%main [2]      M.Loop [3]       Main [1]       \n"
    "  M.Fact [4]     \n"
    "\n";

const char *const source_text =
    "MODULE M;\n"
    "(* <heat> & \"quotes\" *)\n"
    "VAR i, s: INTEGER;\n"
    "PROCEDURE Loop;\n"
    "BEGIN\n"
    "  IF i < 0 THEN s := 0 END;\n"
    "  INC(s, i)\n"
    "END Loop;\n"
    "PROCEDURE Never;\n"
    "BEGIN HALT(1) END Never;\n"
    "PROCEDURE Fact(n: INTEGER): INTEGER;\n"
    "BEGIN IF n <= 1 THEN RETURN 1 ELSE RETURN n * Fact(n - 1) END\n"
    "END Fact;\n"
    "BEGIN\n"
    "  FOR i := 1 TO 10 DO Loop END;\n"
    "  s := Fact(6)\n"
    "END M.\n";

const char *const assembly_text =
    "MODULE M 17\n"
    "PROC M.Loop\n"
    "! PROCEDURE Loop;\n"
    "LINE 4\nFRAME 0\nLINE 6\nLDGW M.i\nJGEQZ 1\nLINE 6\nCONST 0\nSTGW M.s\nLABEL 1\n"
    "LINE 7\nRETURN 0\nEND\n"
    "PROC M.Never\nLINE 9\nFRAME 0\nLINE 10\nCONST 1\nLIB Halt\nRETURN 0\nEND\n"
    "PROC M.Fact\nLINE 11\nFRAME 0\nLINE 12\nRETURN 1\nEND\n"
    "PROC M.%main\n  LINE 15\nLINE 16\nRETURN 0\nEND\n"
    "MODEND\n"
    "LINE 40\n";

const char *const counts_text = "M 4 10\nM 6 10\nM 7 10\nM 11 6\nM 12 6\nM 15 11\nM 16 1\n";

// parse_report answers with an error text, empty on success. The check is an EXPECT because
// googletest's ASSERT macros return without a value and so cannot be used in a function that
// returns one.
profile_report read_sample_report() {
    profile_report r;
    EXPECT_EQ(parse_report(report_text, &r), "");
    return r;
}

// The name has to equal the module name in the line counts, which is how the counts are matched to
// it; shown is only the path printed in the heading of the listing.
listed_module sample_module() {
    listed_module m;
    m.name = "M";
    m.shown = "src/M.m";
    m.source = source_text;
    m.code = read_module_code(assembly_text);
    return m;
}

line_counts sample_counts() {
    line_counts c;
    EXPECT_EQ(parse_line_counts(counts_text, &c), "");
    return c;
}

// One expected row, filled by position, so the order of the fields matters. calls includes rcalls:
// M.Fact's "1+5" is 6 calls, 5 of them recursive. Calls from itself add neither a caller nor a
// callee, so M.Fact has one caller and no callees.
struct graph_case {
    const char *name;
    int64_t self, calls, rcalls;
    int callers;
    size_t callees;
    int64_t inclusive;
    bool exact;
};

// Rows of want must follow the order of the execution profile, not that of the call graph, since
// both lists are walked with one index.
void expect_procs(const profile_report &r, const std::vector<graph_case> &want) {
    // Stops before a short r.procs is indexed out of range. A failed ASSERT leaves only this
    // helper, and the calling test carries on with its next statement.
    ASSERT_EQ(r.procs.size(), want.size());
    for (size_t k = 0; k < want.size(); k++) {
        const proc_profile &p = r.procs[k];
        SCOPED_TRACE(want[k].name);
        EXPECT_EQ(p.name, want[k].name);
        // by_name holds positions in procs, so the two have to stay in step if procs is ever
        // reordered.
        EXPECT_EQ(r.by_name.at(p.name), k);
        EXPECT_EQ(p.self, want[k].self);
        EXPECT_EQ(p.calls, want[k].calls);
        EXPECT_EQ(p.rcalls, want[k].rcalls);
        EXPECT_TRUE(p.in_graph);
        EXPECT_EQ(p.callers, want[k].callers);
        EXPECT_EQ(p.callees.size(), want[k].callees);
        bool exact;
        EXPECT_EQ(inclusive_ticks(p, r.total_ticks, &exact), want[k].inclusive);
        EXPECT_EQ(exact, want[k].exact);
    }
}

// A tree of calls adds up exactly, Fact's calls of itself included.
TEST(Report, ExecutionProfileAndCallGraph) {
    profile_report r = read_sample_report();
    EXPECT_EQ(r.total_ticks, 173);
    expect_procs(r, {
                        {"M.Loop", 120, 10, 0, 1, 0, 120, true},
                        {"M.%main", 40, 1, 0, 1, 2, 40 + 120 + 5, true},
                        {"Main", 8, 1, 0, 0, 1, 173, true},
                        {"M.Fact", 5, 6, 5, 1, 0, 5, true},
                    });
    // Shares from the primary line of block [2], where self 23.1 and children 72.3 make up the
    // total of 95.4. These rounded figures are what the inexact costs in the next tests come from.
    EXPECT_DOUBLE_EQ(r.procs[1].total_pct, 95.4);
    EXPECT_DOUBLE_EQ(r.procs[1].child_pct, 72.3);
}

// A callee with a second caller makes its callers' costs inexact: they come
// from the rounded percentages then.
TEST(Report, SharedCalleeRounded) {
    // Adds M.Fact as a caller in M.Loop's block only. M.Fact's own block is left alone, so its row
    // below still has no callees.
    std::string text = report_text;
    std::string block = "               69.4%   0.0%      10/10          M.%main [2]\n";
    text.insert(text.find(block), "                0.0%   0.0%       1/10          M.Fact [4]\n");
    profile_report r;
    ASSERT_EQ(parse_report(text, &r), "");
    // M.Loop stays exact despite its two callers, because a procedure without callees costs just
    // its own ticks. M.%main loses exactness through M.Loop, and Main loses it through M.%main,
    // although M.%main has a single caller: 95.4% of 173 is 165.04, hence 8 + 165.
    expect_procs(r, {
                        {"M.Loop", 120, 10, 0, 2, 0, 120, true},
                        {"M.%main", 40, 1, 0, 1, 2, 40 + 125, false},  // 72.3% of 173: 125.08
                        {"Main", 8, 1, 0, 0, 1, 8 + 165, false},
                        {"M.Fact", 5, 6, 5, 1, 0, 5, true},
                    });
}

// A sum that disagrees with the block's own share is not trusted.
TEST(Report, SumAgainstTheShare) {
    // The ticks add up to 40 + 120 + 5 = 165, which is 95.4% of 173, while the edited line claims
    // 95.2%. The answer is still 165, so only the exact flag tells that the sum was not accepted.
    std::string text = report_text;
    std::string primary = "[2]     95.4%  23.1%  72.3%";
    text.replace(text.find(primary), primary.size(), "[2]     95.2%  23.1%  72.3%");
    profile_report r;
    ASSERT_EQ(parse_report(text, &r), "");
    bool exact;
    EXPECT_EQ(inclusive_ticks(r.procs[1], r.total_ticks, &exact), 165);
    EXPECT_FALSE(exact);
    // The disagreement stays with the block that has it: M.Loop's own line was not edited, and its
    // cost remains exact.
    EXPECT_EQ(inclusive_ticks(r.procs[0], r.total_ticks, &exact), 120);
    EXPECT_TRUE(exact);
}

TEST(Report, WithoutCallGraphOrCommandLine) {
    std::string text = report_text;
    // The search includes the column heading because the echoed command line holds "Execution
    // profile:" and an empty line too; a shorter search text would cut at the wrong place.
    text = text.substr(text.find("Execution profile:\n\n     Ticks"));
    text = text.substr(0, text.find("\nCall graph profile:"));
    EXPECT_EQ(report_start(text), 0u);
    profile_report r;
    ASSERT_EQ(parse_report(text, &r), "");
    ASSERT_EQ(r.procs.size(), 4u);
    bool exact;
    EXPECT_FALSE(r.procs[0].in_graph);
    // Without a call graph the cost of callees is unknown, which is reported as -1 rather than as
    // the procedure's own ticks. The flag is not checked here, as there is no figure for it to
    // describe.
    EXPECT_EQ(inclusive_ticks(r.procs[0], r.total_ticks, &exact), -1);
}

TEST(Report, StartAfterTheEchoedCommandLine) {
    std::string text = report_text;
    // The 25 characters are the heading (18), two newlines and five spaces of the column line. The
    // echoed argument matches the first 20 of them and then goes on with a quote, so the heading
    // and empty line alone do not identify the report.
    EXPECT_EQ(text.substr(report_start(text), 25), "Execution profile:\n\n     ");
    EXPECT_EQ(report_start(text), text.find("\n\nExecution profile:\n\n     Ticks") + 2);
}

// Each fault replaces one line of the sample; errors count the lines of
// the whole file, the command line included.
TEST(Report, Errors) {
    struct {
        const char *line, *replacement, *error;
    } cases[] = {
        {"Execution profile:\n\n     Ticks", "Execution profile:\n\n     Tocks",
         "no execution profile"},
        {"       120    69.4%    69.4%      10   M.Loop\n", "       120    69.4%    10   M.Loop\n",
         "line 12: cannot read this execution profile line"},
        {"         8     4.6%    97.1%       1   Main\n",
         "         8     4.6%    97.1%       1   M.Loop\n", "line 14: M.Loop is listed twice"},
        {"Total of 173 clock ticks", "Total of many clock ticks",
         "line 17: no total of clock ticks"},
        {"[3]     69.4%  69.4%   0.0%      10         M.Loop [3]",
         "[3]     69.4%  69.4%   0.0%      10         M.Lop [3]",
         "line 32: M.Lop is not in the execution profile"},
        {"[3]     69.4%  69.4%   0.0%      10         M.Loop [3]",
         "[3]     69.4%  69.4%   0.0%      1x         M.Loop [3]",
         "line 32: cannot read this call graph line"},
        {"[3]     69.4%  69.4%   0.0%      10         M.Loop [3]",
         "[3]     69.4%  69.4%   0.0%      10         M.Fact [3]",
         "line 35: M.Fact has two blocks"},
        {"                2.9%   0.0%       1/1           M.%main [2]\n", "stray text\n",
         "line 34: cannot read this call graph line"},
    };
    for (const auto &c : cases) {
        std::string text = report_text;
        size_t at = text.find(c.line);
        // If the sample text changes and a case no longer matches, the test stops here instead of
        // passing npos to replace, which would throw.
        ASSERT_NE(at, std::string::npos) << c.line;
        text.replace(at, std::string(c.line).size(), c.replacement);
        profile_report r;
        EXPECT_EQ(parse_report(text, &r), c.error) << c.replacement;
    }
    profile_report r;
    std::string cut = report_text;
    EXPECT_EQ(parse_report(cut.substr(0, cut.find("Total of")), &r), "no total of clock ticks");
}

TEST(LineCounts, ReadAndRejected) {
    line_counts c;
    ASSERT_EQ(parse_line_counts("A 3 7\n\nB 1 4294967295\nA 1 2\n", &c), "");
    EXPECT_EQ(c["A"], (std::vector<uint64_t>{2, 0, 7}));
    EXPECT_EQ(c["B"], (std::vector<uint64_t>{4294967295u}));
    for (const char *bad :
         {"A 3\n", "A 0 1\n", "A x 1\n", "A 1 -2\n", "A 70000 1\n", "A 1 2 3\n"}) {
        // A fresh result for each case, and a good first line in front, so that the expected
        // message also proves the line counting.
        line_counts d;
        EXPECT_EQ(parse_line_counts(std::string("B 1 1\n") + bad, &d),
                  "line 2: expected a module, a line number and a count")
            << bad;
    }
}

TEST(ModuleCode, LinesAndProcedureStarts) {
    module_code m = read_module_code(assembly_text);
    EXPECT_EQ(m.name, "M");
    EXPECT_EQ(m.nlines, 17);
    std::vector<bool> code(17, false);
    for (int n : {4, 6, 7, 9, 10, 11, 12, 15, 16}) code[n - 1] = true;
    EXPECT_EQ(m.has_code, code);  // nothing after MODEND
    ASSERT_EQ(m.procs.size(), 4u);
    const char *names[] = {"M.Loop", "M.Never", "M.Fact", "M.%main"};
    int firsts[] = {4, 9, 11, 15};
    for (size_t k = 0; k < 4; k++) {
        EXPECT_EQ(m.procs[k].name, names[k]);
        EXPECT_EQ(m.procs[k].first_line, firsts[k]);
    }
    // A procedure without any LINE gets first_line 0, which cannot be confused with a source line
    // because those start at 1.
    module_code bare = read_module_code("MODULE X 2\nPROC X.P\nFRAME 0\nRETURN 0\nEND\nMODEND\n");
    ASSERT_EQ(bare.procs.size(), 1u);
    EXPECT_EQ(bare.procs[0].first_line, 0);
}

TEST(Listing, CountsDashesAndNeverRun) {
    std::string want =
        "        -:    0:Source:src/M.m\n"
        "        -:    0:Profile:173 clock ticks\n"
        "        -:    1:MODULE M;\n"
        "        -:    2:(* <heat> & \"quotes\" *)\n"
        "        -:    3:VAR i, s: INTEGER;\n"
        "procedure M.Loop called 10, self 120 ticks (69.4%), inclusive 120 ticks (69.4%)\n"
        "       10:    4:PROCEDURE Loop;\n"
        "        -:    5:BEGIN\n"
        "       10:    6:  IF i < 0 THEN s := 0 END;\n"
        "       10:    7:  INC(s, i)\n"
        "        -:    8:END Loop;\n"
        "procedure M.Never never called\n"
        "    #####:    9:PROCEDURE Never;\n"
        "    #####:   10:BEGIN HALT(1) END Never;\n"
        "procedure M.Fact called 6 (5 from itself), self 5 ticks (2.9%), inclusive 5 ticks (2.9%)\n"
        "        6:   11:PROCEDURE Fact(n: INTEGER): INTEGER;\n"
        "        6:   12:BEGIN IF n <= 1 THEN RETURN 1 ELSE RETURN n * Fact(n - 1) END\n"
        "        -:   13:END Fact;\n"
        "procedure M.%main called 1, self 40 ticks (23.1%), inclusive 165 ticks (95.4%)\n"
        "        -:   14:BEGIN\n"
        "       11:   15:  FOR i := 1 TO 10 DO Loop END;\n"
        "        1:   16:  s := Fact(6)\n"
        "        -:   17:END M.\n";
    EXPECT_EQ(format_listing(sample_module(), read_sample_report(), sample_counts()), want);
}

TEST(Listing, CarriageReturnsAndMissingCounts) {
    listed_module m = sample_module();
    // The carriage returns must not reach the output: the expected lines end in a plain newline.
    // The procedures M.Loop and M.Fact are in the report but not in this module's code, so they
    // get no heading.
    m.source = "MODULE M;\r\nVAR i: INTEGER;\r\n";
    m.code = read_module_code("MODULE M 2\nPROC M.%main\nLINE 2\nEND\nMODEND\n");
    profile_report r = read_sample_report();
    // No line counts of M at all: its code lines were never run.
    EXPECT_EQ(format_listing(m, r, line_counts()),
              "        -:    0:Source:src/M.m\n"
              "        -:    0:Profile:173 clock ticks\n"
              "        -:    1:MODULE M;\n"
              "procedure M.%main called 1, self 40 ticks (23.1%), inclusive 165 ticks (95.4%)\n"
              "    #####:    2:VAR i: INTEGER;\n");
}

// Lines past the last that a LINE operand can name are said to carry no
// counts, rather than shown as lines without code and nothing more.
TEST(Listing, LinesBeyondTheCountedOnes) {
    const char *note = "        -:    0:Note:lines after 32767 carry no line counts\n";
    listed_module m = sample_module();
    // The assembly is the same for both lengths, so the note has to depend on the length of the
    // source. 32767 is the largest signed 16-bit value, and one line more brings the note.
    m.code = read_module_code("MODULE M 32768\nMODEND\n");
    for (size_t lines : {32767, 32768}) {
        m.source.clear();
        for (size_t n = 0; n < lines; n++) m.source += "x\n";
        std::string text = format_listing(m, read_sample_report(), line_counts());
        EXPECT_EQ(text.find(note) != std::string::npos, lines == 32768) << lines;
        EXPECT_EQ(format_html({m}, read_sample_report(), line_counts(), "M")
                          .find("lines after 32767 carry no line counts") != std::string::npos,
                  lines == 32768);
    }
}

TEST(Html, SourceTextEscaped) {
    // Tabs and well-formed UTF-8 pass unchanged. Other control characters become their Unicode
    // control pictures, so 0x01 gives U+2401 and 0x7F gives U+2421. In malformed UTF-8 each bad
    // byte is written out by its hexadecimal value, and reading resumes right after it: in the
    // last case the < that breaks off the sequence is still escaped as markup.
    struct {
        const char *text, *html;
    } cases[] = {
        {"IF a < b & c > d THEN", "IF a &lt; b &amp; c &gt; d THEN"},
        {"s := \"it's\"", "s := &quot;it&#39;s&quot;"},
        {"\tx\x01y\x7f", "\tx&#x2401;y&#x2421;"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa5", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xa5"},
        {"caf\xe9", "caf&#xE9;"},                // Latin-1
        {"end\xc3", "end&#xC3;"},                // cut short
        {"\xc0\xaf", "&#xC0;&#xAF;"},            // overlong
        {"\xed\xa0\x80", "&#xED;&#xA0;&#x80;"},  // a surrogate
        {"\xe2\x82<", "&#xE2;&#x82;&lt;"},
    };
    for (const auto &c : cases) EXPECT_EQ(html_text(c.text), c.html) << c.text;
}

// The search resumes one character after each match, so overlapping matches would count
// separately; the tags counted below cannot overlap themselves.
size_t occurrences(const std::string &s, const std::string &what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
    return n;
}

TEST(Html, PageOfTheRun) {
    std::string page =
        format_html({sample_module()}, read_sample_report(), sample_counts(), "M<1>");
    // The title argument is escaped like source text, which is why the test passes one with angle
    // brackets.
    EXPECT_NE(page.find("<title>Profile of M&lt;1&gt;</title>"), std::string::npos);
    // Markup balanced, nothing loaded from elsewhere.
    EXPECT_EQ(occurrences(page, "<div"), occurrences(page, "</div>"));
    EXPECT_EQ(occurrences(page, "<section"), occurrences(page, "</section>"));
    EXPECT_EQ(occurrences(page, "<tr>"), occurrences(page, "</tr>"));
    // The equals sign matters: the page may show the path src/M.m, and only a src attribute would
    // load something.
    EXPECT_EQ(page.find("src="), std::string::npos);
    EXPECT_EQ(page.find("<link"), std::string::npos);
    // Source lines: escaped, shaded by count on the log scale up to 11.
    EXPECT_NE(
        page.find("<div class=\"n\"><i>-</i><b>2</b>(* &lt;heat&gt; &amp; &quot;quotes&quot; *)"),
        std::string::npos);
    EXPECT_NE(page.find("<div class=\"h9\"><i>11</i><b>15</b>"), std::string::npos);
    EXPECT_NE(page.find("<div class=\"h9\"><i>10</i><b>4</b>"), std::string::npos);  // 10 of 11
    // Shades run from h1 to h9. log 6 / log 11 is about 0.75, three quarters of the way up, which
    // is h7; a linear scale would put 6 of 11 near the middle.
    EXPECT_NE(page.find("<div class=\"h7\"><i>6</i><b>11</b>"), std::string::npos);
    EXPECT_NE(page.find("<div class=\"h1\"><i>1</i><b>16</b>"), std::string::npos);
    EXPECT_NE(page.find("<div class=\"z\"><i>#####</i><b>9</b>PROCEDURE Never;"),
              std::string::npos);
    // Each procedure heads its body, with its ticks; the table links there.
    size_t band = page.find("<div class=\"p\" id=\"p1\"><strong>M.Loop</strong>");
    ASSERT_NE(band, std::string::npos);
    EXPECT_LT(band, page.find("<b>4</b>PROCEDURE Loop;"));
    // Searching from the band onwards keeps an earlier part of the page from satisfying the check.
    EXPECT_NE(page.find("self <em>120</em> ticks · 69.4%", band), std::string::npos);
    EXPECT_NE(page.find("<a href=\"#p1\">M.Loop</a>"), std::string::npos);
    EXPECT_NE(page.find("<strong>M.Never</strong><span class=\"muted\">never called"),
              std::string::npos);
    size_t body = page.find("<strong>M.%main</strong>");
    ASSERT_NE(body, std::string::npos);
    EXPECT_LT(body, page.find("<b>14</b>BEGIN"));
    EXPECT_NE(page.find("inclusive <em>165</em> ticks · 95.4%", body), std::string::npos);
    // Main is no procedure of a listed module: named, not linked.
    EXPECT_NE(page.find("<td class=\"name\">Main</td>"), std::string::npos);
    // Lines that all ran once take the palest shade: nothing is hot.
    line_counts once;
    // The highest count is now 1, whose logarithm is 0, so a shade cannot be found by dividing by
    // it; this case pins the result to h1.
    ASSERT_EQ(parse_line_counts("M 4 1\nM 16 1\n", &once), "");
    page = format_html({sample_module()}, read_sample_report(), once, "M");
    EXPECT_NE(page.find("<div class=\"h1\"><i>1</i><b>4</b>"), std::string::npos);
    EXPECT_NE(page.find("<div class=\"h1\"><i>1</i><b>16</b>"), std::string::npos);
}

}  // namespace
