// listing.h: the annotated listing of a profiled run: the profiler's report
// and line counts read back, each module's source with its line counts (a
// text listing per module) and one HTML page that shades every line by its
// count and heads every procedure with its ticks.

#ifndef TNC_LISTING_H
#define TNC_LISTING_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One procedure of the report.  The execution profile gives the self ticks
// exactly; the call graph gives the inclusive cost only as percentages.
struct proc_profile {
    std::string name;
    int64_t self = 0;          // ticks of its own instructions
    int64_t calls = 0;         // entries, recursive ones included
    int64_t rcalls = 0;        // direct self-calls (call graph only)
    bool in_graph = false;     // has a block in the call graph
    int callers = 0;           // caller lines of its block (other than itself)
    std::vector<std::string> callees;  // callee lines of its block (other than itself)
    int64_t exact_inclusive = -1;      // the inclusive ticks when they follow exactly
    double total_pct = 0, self_pct = 0, child_pct = 0;  // from the block
};

struct profile_report {
    int64_t total_ticks = -1;
    std::vector<proc_profile> procs;  // in the execution profile's order
    std::map<std::string, size_t> by_name;
};

// The inclusive ticks (self and everything called), and whether they are
// exact: the child ticks of a procedure are the inclusive ticks of its
// callees when each of those has no other caller (calls of itself aside), so
// a tree of calls down to procedures without callees adds up exactly;
// otherwise they come from the call graph's rounded percentage.  -1 when
// the report has no call graph.
int64_t inclusive_ticks(const proc_profile &p, int64_t total, bool *exact);

// Where the profile proper starts in a report file, after the command
// line that tnprof echoes into it (the whole text when there is none).
size_t report_start(const std::string &text);

// Both readers return an empty string on success, else "line N: what".
[[nodiscard]] std::string parse_report(const std::string &text, profile_report *r);
// "tnprof.out": "MODULE LINE COUNT" lines; counts[module][line - 1].
using line_counts = std::map<std::string, std::vector<uint64_t>>;
[[nodiscard]] std::string parse_line_counts(const std::string &text, line_counts *counts);

// What a module's assembly tells: its line count, which lines carry code
// (a LINE instruction) and where each procedure starts (its first LINE).
struct code_proc {
    std::string name;
    int first_line = 0;  // 0: no LINE at all
};
struct module_code {
    std::string name;
    int nlines = 0;
    std::vector<bool> has_code;  // by line - 1
    std::vector<code_proc> procs;
};
module_code read_module_code(const std::string &assembly);

// One module to list: its source text and the file names used in the pages.
struct listed_module {
    std::string name;
    std::string shown;   // the source's path as the user would write it
    std::string source;  // the text
    module_code code;
};

// The text listing of one module, each line as "COUNT:LINE:TEXT" with the
// count right-aligned in nine columns ("-" for no code, "#####" for code
// never run), and "procedure ..." lines before each procedure.
std::string format_listing(const listed_module &m, const profile_report &r,
                           const line_counts &counts);
// The self-contained heat-map page of the whole run.
std::string format_html(const std::vector<listed_module> &mods, const profile_report &r,
                        const line_counts &counts, const std::string &title);
// The source text as HTML: markup characters escaped, bytes that are not
// UTF-8 read as Latin-1, control characters but the tab made visible.
std::string html_text(const std::string &text);

#endif
