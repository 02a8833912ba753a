// listing.cpp: the annotated listing of a profiled run.  Reads back the
// profiler's report (execution profile and call graph) and its line counts,
// takes the lines that carry code and the procedures' first lines from each
// module's assembly, and writes a text listing per module and one HTML page.

#include "listing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- Small text helpers ----

static std::vector<std::string> split_lines(const std::string &text) {
    // A final newline adds no empty last line, and empty text gives no lines at all: "a\r\n\nb\n"
    // becomes "a", "" and "b". Index i in the result is line i + 1 of the text, which at_line and
    // the listings count on.
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        // The test nl > start comes first so that text[nl - 1] is a character of this line; for an
        // empty line it would be the newline before, or lie before the start of the text.
        size_t end = nl > start && text[nl - 1] == '\r' ? nl - 1 : nl;
        lines.push_back(text.substr(start, end - start));
        // When no newline was found nl equals text.size(), so start goes past the end and the loop
        // stops.
        start = nl + 1;
    }
    return lines;
}

// Splits at runs of blanks and tabs. Words are never empty, so callers may use front() on one, and
// a line of blanks gives an empty vector, so callers check the size before they index.
static std::vector<std::string> split_words(const std::string &line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') i++;
        // Blanks at the end of the line leave start at line.size() with nothing after it, which
        // must not become a word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// compare() cuts the range at the end of s, so an s shorter than the prefix compares unequal and
// needs no length check.
static bool starts_with(const std::string &s, const char *prefix) {
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// A whole word of digits, at most 18 of them so that it fits.
static bool read_count(const std::string &w, int64_t *v) {
    // The test for an empty word is needed since find_first_not_of finds nothing wrong in it. A
    // sign is no digit, so the value is never negative, and 18 nines are still below the int64_t
    // limit of about 9.2e18.
    if (w.empty() || w.size() > 18 || w.find_first_not_of("0123456789") != std::string::npos)
        return false;
    *v = std::strtoll(w.c_str(), nullptr, 10);
    return true;
}

// "28.5%" as the report prints a percentage.
static bool read_percent(const std::string &w, double *v) {
    // The size test rejects a lone "%" and also keeps back() from being called on an empty string.
    if (w.size() < 2 || w.back() != '%') return false;
    std::string num = w.substr(0, w.size() - 1);
    if (num.find_first_not_of("0123456789.") != std::string::npos) return false;
    *v = std::strtod(num.c_str(), nullptr);
    return true;
}

// Takes the zero-based index into split_lines' result and reports the line number counted from
// one.
static std::string at_line(size_t i, const std::string &what) {
    return "line " + std::to_string(i + 1) + ": " + what;
}

static std::string printf_text(const char *format, double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, x);
    return buf;
}

// A run with no ticks shows "0.0%" instead of dividing by zero.
static std::string percent(int64_t ticks, int64_t total) {
    return printf_text("%.1f%%", total > 0 ? (double)ticks / (double)total * 100.0 : 0.0);
}

// ---- The report ----

int64_t inclusive_ticks(const proc_profile &p, int64_t total, bool *exact) {
    *exact = p.exact_inclusive >= 0;
    // Without a block in the call graph there is no share to work from, so -1 stands for unknown;
    // callers test for a negative result before they print. `exact` is set before this, on each
    // path.
    if (!p.in_graph) return -1;
    if (*exact) return p.exact_inclusive;
    // Only the callees' part comes from a rounded share, and the procedure's own ticks stay exact.
    // With self 200, child_pct 30.5 and a total of 1000 this gives 200 + 305 = 505.
    return p.self + std::llround(p.child_pct / 100.0 * (double)total);
}

// A callee Q of P with no other caller runs only inside calls from P, its
// calls of itself included, so the arc's share is Q's inclusive cost.  The call graph lists a
// caller before such callees, whose cost is smaller, so going through it backwards sums each callee
// before its caller; a callee not summed yet (one in a cycle) leaves the caller inexact.  `order`
// holds the blocks' procedures in the graph's order.
static void sum_exactly(profile_report *r, const std::vector<size_t> &order) {
    // Marks the procedures whose blocks have been visited. It is set for inexact ones too, so a
    // callee must be marked and also have a sum of its own before it is added.
    std::vector<char> done(r->procs.size(), 0);
    for (size_t n = order.size(); n-- > 0;) {
        proc_profile &p = r->procs[order[n]];
        int64_t sum = p.self;
        bool exact = true;
        // One unusable callee spoils the whole sum, and `exact` then stays false for the rest.
        // That happens for a name missing from the profile, a callee without a block, one with
        // several callers, or a procedure listed among its own callees, which is not marked yet.
        for (const std::string &name : p.callees) {
            auto q = r->by_name.find(name);
            const proc_profile *callee = q == r->by_name.end() ? nullptr : &r->procs[q->second];
            // The order of the tests matters: `callee` is null when the name was not found, and
            // q->second may be read only after that has been ruled out.
            exact = exact && callee && done[q->second] && callee->callers == 1 &&
                    callee->exact_inclusive >= 0;
            if (exact) sum += callee->exact_inclusive;
        }
        // The sum must agree with the block's own rounded share; coroutine
        // transfers, which are no calls, can make it disagree.
        double pct = r->total_ticks > 0 ? (double)sum / (double)r->total_ticks * 100.0 : 0.0;
        // The block's share has one decimal, so it can be off by 0.05; the extra 0.001 leaves room
        // for floating-point error. With 1000 ticks in all, a sum of 356 is 35.6% and agrees with
        // a printed 35.6%, while a printed 35.8% would leave the procedure to the rounded
        // estimate.
        if (exact && std::fabs(pct - p.total_pct) <= 0.051) p.exact_inclusive = sum;
        done[order[n]] = 1;
    }
}

// "%10Ld   %5.1f%%   %5.1f%% %7d   %s": self, fraction, running sum, calls, name.
static bool read_flat_line(const std::string &line, proc_profile *p) {
    std::vector<std::string> w = split_words(line);
    double frac, cumul;
    // The running sum is read only to check the form of the line and is then dropped. The comma
    // expression stores the name once the numbers have passed and yields true for the whole test.
    return w.size() == 5 && read_count(w[0], &p->self) && read_percent(w[1], &frac) &&
           read_percent(w[2], &cumul) && read_count(w[3], &p->calls) && (p->name = w[4], true);
}

// A block's primary line: "[3]  50.6%  20.1%  30.5%  1+5  Name [3]".
static bool read_primary_line(const std::string &line, proc_profile *p) {
    std::vector<std::string> w = split_words(line);
    // The index must stand at both ends of the line, which tells a primary line from others with
    // seven words. A name containing blanks changes the number of words and is refused here.
    if (w.size() != 7 || w[0] != w[6] || w[0].front() != '[') return false;
    int64_t calls, rcalls = 0;
    size_t plus = w[4].find('+');
    // For "1+5" the 1 is checked and dropped, as the number of calls is taken from the execution
    // profile, and the 5 becomes rcalls. Without a plus, substr(0, npos) is the whole word and
    // rcalls stays 0.
    if (!read_count(w[4].substr(0, plus), &calls)) return false;
    if (plus != std::string::npos && !read_count(w[4].substr(plus + 1), &rcalls)) return false;
    p->name = w[5];
    p->rcalls = rcalls;
    return read_percent(w[1], &p->total_pct) && read_percent(w[2], &p->self_pct) &&
           read_percent(w[3], &p->child_pct);
}

// The call graph from lines[i] on: each block's primary line, and whether
// lines follow it before the block's rule (its callees).
static std::string read_graph(const std::vector<std::string> &lines, size_t i, profile_report *r) {
    std::vector<size_t> order;
    // Tells on which side of the primary line the loop is: null above it, where indented lines are
    // callers, and set below it, where they are callees. It points into r->procs, which must not
    // grow while the graph is read.
    proc_profile *current = nullptr;
    int callers = 0;  // caller lines seen before the block's primary line
    for (; i < lines.size() && lines[i] != "Procedure index:"; i++) {
        const std::string &line = lines[i];
        // Skipping empty lines here is also what allows line[0] to be read further down.
        if (line.empty() || starts_with(line, "index  total")) continue;
        // A rule ends the block, so the indented lines that follow are callers of the next
        // procedure and are counted from zero again.
        if (starts_with(line, "-----")) {
            current = nullptr;
            callers = 0;
        } else if (line[0] == '[') {
            proc_profile p;
            if (!read_primary_line(line, &p)) return at_line(i, "cannot read this call graph line");
            // The procedures come from the execution profile, which must have been read first; a
            // block only adds to an entry that exists.
            auto found = r->by_name.find(p.name);
            if (found == r->by_name.end())
                return at_line(i, p.name + " is not in the execution profile");
            current = &r->procs[found->second];
            // in_graph doubles as the mark of a block already seen. A second block would overwrite
            // the shares, append to the callees and put the procedure into `order` twice.
            if (current->in_graph) return at_line(i, p.name + " has two blocks");
            order.push_back(found->second);
            current->in_graph = true;
            current->rcalls = p.rcalls;
            current->total_pct = p.total_pct;
            current->self_pct = p.self_pct;
            current->child_pct = p.child_pct;
            // The count is complete at this point, since the callers stand above the primary line.
            // sum_exactly needs it to be 1 before it gives a callee's whole cost to its caller.
            current->callers = callers;
        } else if (starts_with(line, "              ")) {
            // "... count/calls     Name [index]"
            std::vector<std::string> w = split_words(line);
            // The name is the word before the closing "[index]", hence the last but one. Demanding
            // five words keeps w.size() - 2 within the vector and refuses lines that are cut
            // short.
            if (w.size() < 5) return at_line(i, "cannot read this call graph line");
            if (current)
                current->callees.push_back(w[w.size() - 2]);
            else
                callers++;
        } else {
            return at_line(i, "cannot read this call graph line");
        }
    }
    // This has to wait for the last block: a caller is summed from callees whose blocks come after
    // its own.
    sum_exactly(r, order);
    return "";
}

// The command line echoed before the profile may hold any text, so the
// profile starts at its heading followed by its column heads.
static const char *const profile_heading = "Execution profile:\n\n     Ticks    Frac";

// Returns the offset of the heading. Zero can mean that the heading opens the text or that there
// is none, so a caller must compare the text at the offset, as parse_report does.
size_t report_start(const std::string &text) {
    if (text.compare(0, std::strlen(profile_heading), profile_heading) == 0) return 0;
    // The newline put in front makes the heading match only at the start of a line; adding 1 to
    // the result steps over that newline.
    size_t at = text.find(std::string("\n") + profile_heading);
    return at == std::string::npos ? 0 : at + 1;
}

// Fills the report in a fixed order: the procedures, the total of ticks, then the call graph,
// which looks up the procedures by name and divides by the total. An empty result means success;
// on an error the report keeps what was read so far. A name already in `r` counts as listed twice,
// so `r` should start out empty.
std::string parse_report(const std::string &text, profile_report *r) {
    size_t start = report_start(text);
    if (text.compare(start, std::strlen(profile_heading), profile_heading) != 0)
        return "no execution profile";
    std::vector<std::string> lines = split_lines(text);
    // The newlines before the heading give its index in `lines`, and 3 more step over the heading,
    // the empty line and the column heads. With two lines echoed before it, the heading is
    // lines[2] and the first line after the column heads is lines[5].
    size_t i = std::count(text.begin(), text.begin() + start, '\n') + 3;
    if (starts_with(lines[i], " ---")) i++;
    // The rows end at the first empty line; anything before it that is not a row is an error.
    for (; i < lines.size() && !lines[i].empty(); i++) {
        proc_profile p;
        if (!read_flat_line(lines[i], &p))
            return at_line(i, "cannot read this execution profile line");
        // by_name stores the index that the procedure is about to get, so this must run before the
        // push_back. Indices, unlike pointers, stay valid as the vector grows.
        if (!r->by_name.emplace(p.name, r->procs.size()).second)
            return at_line(i, p.name + " is listed twice");
        r->procs.push_back(p);
    }
    for (; i < lines.size() && lines[i].empty(); i++) {}
    std::vector<std::string> w =
        i < lines.size() ? split_words(lines[i]) : std::vector<std::string>();
    // An empty `w`, when the text has ended, fails the size test before any word is looked at.
    if (w.size() != 5 || w[0] != "Total" || w[1] != "of" || !read_count(w[2], &r->total_ticks) ||
        w[3] != "clock" || w[4] != "ticks")
        return i < lines.size() ? at_line(i, "no total of clock ticks") : "no total of clock ticks";
    for (i++; i < lines.size(); i++)
        if (lines[i] == "Call graph profile:") break;
    // A report without a call graph is accepted. No procedure is then marked in_graph by this
    // call, and inclusive_ticks answers unknown for them.
    return i == lines.size() ? "" : read_graph(lines, i + 1, r);
}

// Each line holds a module, a line number and a count. Counts are added to what `counts` already
// holds, so repeated lines, or several texts read into the same map, sum up. On an error the lines
// read before it remain counted.
std::string parse_line_counts(const std::string &text, line_counts *counts) {
    std::vector<std::string> lines = split_lines(text);
    for (size_t i = 0; i < lines.size(); i++) {
        std::vector<std::string> w = split_words(lines[i]);
        if (w.empty()) continue;
        int64_t line, count;
        // Line numbers come from 16-bit LINE operands.
        if (w.size() != 3 || !read_count(w[1], &line) || !read_count(w[2], &count) || line < 1 ||
            line > 65535)
            return at_line(i, "expected a module, a line number and a count");
        std::vector<uint64_t> &c = (*counts)[w[0]];
        // The vector grows to the highest line seen, and the lines skipped over get a count of
        // zero. A module's vector may thus be shorter or longer than its source, which count_of
        // allows for.
        if ((int64_t)c.size() < line) c.resize(line);
        c[line - 1] += count;
    }
    return "";
}

// ---- The assembly ----

module_code read_module_code(const std::string &assembly) {
    // Reads only the MODULE, PROC, LINE and MODEND directives and passes over the rest. MODULE
    // gives the size of the table, LINE marks a line as having code, and the first LINE after a
    // PROC becomes that procedure's first line.
    module_code m;
    code_proc *current = nullptr;
    for (const std::string &line : split_lines(assembly)) {
        size_t k = line.find_first_not_of(" \t");
        // Skips empty lines and those starting with "!". What remains has at least one word, so
        // w[0] exists.
        if (k == std::string::npos || line[k] == '!') continue;
        std::vector<std::string> w = split_words(line);
        if (w[0] == "MODEND") break;
        if (w[0] == "MODULE" && w.size() == 3) {
            m.name = w[1];
            m.nlines = std::atoi(w[2].c_str());
            // The number of lines comes from the text and is held at zero or above before it is
            // used as a size.
            m.has_code.assign(std::max(m.nlines, 0), false);
        } else if (w[0] == "PROC" && w.size() == 2) {
            m.procs.push_back({w[1], 0});
            // Taken again after each push_back, since adding an element may move the earlier ones
            // and leave an old pointer dangling.
            current = &m.procs.back();
        } else if (w[0] == "LINE" && w.size() == 2) {
            int n = std::atoi(w[1].c_str());
            // atoi gives 0 for a word that is no number, so such an operand is passed over here
            // too, before n - 1 is used as an index.
            if (n < 1) continue;
            // A LINE beyond the number given by MODULE, or one before any MODULE, enlarges the
            // table rather than being lost.
            if ((int)m.has_code.size() < n) m.has_code.resize(n, false);
            m.has_code[n - 1] = true;
            // Zero means that no LINE has been seen yet, so later ones do not replace the first. A
            // procedure without any LINE keeps 0 and gets no heading in the listings.
            if (current && current->first_line == 0) current->first_line = n;
        }
    }
    return m;
}

// ---- What each line and procedure shows ----

static uint64_t count_of(const std::vector<uint64_t> *c, size_t line) {
    // Lines are counted from 1, and `line` must not be 0. A module without counts (null) and a
    // line past the end of the vector both read as zero executions.
    return c && line <= c->size() ? (*c)[line - 1] : 0;
}

// A line that was counted passes as code even if the assembly did not mark it, so the number of
// lines run cannot exceed the number of lines with code.
static bool code_at(const module_code &code, const std::vector<uint64_t> *c, size_t line) {
    return (line <= code.has_code.size() && code.has_code[line - 1]) || count_of(c, line) > 0;
}

// Null means that no count was recorded for the module, which count_of takes as zeros. The pointer
// leads into the map, so the map must outlive its use.
static const std::vector<uint64_t> *counts_of(const line_counts &counts, const std::string &name) {
    auto found = counts.find(name);
    return found == counts.end() ? nullptr : &found->second;
}

static bool ends_with(const std::string &s, const char *suffix) {
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The line that a procedure's heading goes before: its first LINE, which
// is the PROCEDURE heading's line; a module body starts at its first
// statement, so its BEGIN is looked for in the lines without code above.
static int head_line(const code_proc &p, const module_code &code,
                     const std::vector<std::string> &src) {
    if (p.first_line == 0 || !ends_with(p.name, ".%main")) return p.first_line;
    for (int n = p.first_line - 1; n >= 1 && n <= (int)src.size(); n--) {
        // A line with code belongs to something else, so a BEGIN above it is not this body's.
        if (n <= (int)code.has_code.size() && code.has_code[n - 1]) break;
        const std::string &s = src[n - 1];
        size_t k = s.find_first_not_of(" \t");
        // BEGIN must be the first word on its line and must end there: a letter or digit right
        // after it, as in BEGINNING, means another word.
        if (k != std::string::npos && s.compare(k, 5, "BEGIN") == 0 &&
            (k + 5 == s.size() || !std::isalnum((unsigned char)s[k + 5])))
            return n;
    }
    return p.first_line;
}

// The procedures of a module by the line their heading goes before.
static std::multimap<int, const code_proc *> heads_by_line(const listed_module &m,
                                                           const std::vector<std::string> &src) {
    // A multimap, since several procedures can start on the same line; they keep the order in
    // which the assembly lists them. The pointers lead into m.code.procs, so `m` must outlive the
    // result and stay unchanged.
    std::multimap<int, const code_proc *> heads;
    for (const code_proc &p : m.code.procs)
        if (p.first_line > 0) heads.emplace(head_line(p, m.code, src), &p);
    return heads;
}

static const proc_profile *find_proc(const profile_report &r, const std::string &name) {
    auto found = r.by_name.find(name);
    return found == r.by_name.end() ? nullptr : &r.procs[found->second];
}

static std::string calls_text(const proc_profile &p) {
    std::string t = "called " + std::to_string(p.calls);
    if (p.rcalls > 0) t += " (" + std::to_string(p.rcalls) + " from itself)";
    return t;
}

// ---- The text listing ----

// Line numbers travel in 16-bit operands, so the compiler marks no line
// after this one.
static const size_t max_counted_line = 32767;
static const std::string uncounted_note =
    "lines after " + std::to_string(max_counted_line) + " carry no line counts";

static std::string listing_line(const std::string &count, size_t line, const std::string &text) {
    char head[40];
    std::snprintf(head, sizeof head, "%9s:%5zu:", count.c_str(), line);
    return head + text + "\n";
}

// A line's count; "#####" for code never run, "-" for a line without code.
static std::string count_text(const module_code &code, const std::vector<uint64_t> *c,
                              size_t line) {
    // A count above zero is shown whatever the assembly says; only a zero needs the test that
    // tells code never run from a line without code.
    if (uint64_t k = count_of(c, line)) return std::to_string(k);
    return code_at(code, c, line) ? "#####" : "-";
}

static std::string procedure_line(const std::string &name, const profile_report &r) {
    const proc_profile *p = find_proc(r, name);
    // A procedure missing from the profile is reported in the same way as one listed with zero
    // calls.
    if (!p || p->calls == 0) return "procedure " + name + " never called\n";
    std::string t = "procedure " + name + " " + calls_text(*p) + ", self " +
                    std::to_string(p->self) + " ticks (" + percent(p->self, r.total_ticks) + ")";
    bool exact;
    int64_t incl = inclusive_ticks(*p, r.total_ticks, &exact);
    // An unknown inclusive cost is left out. For an estimate, marked "~", the percentage is the
    // one printed in the report; working it out from the estimated ticks would only add a second
    // rounding.
    if (incl >= 0)
        t += ", inclusive " + std::string(exact ? "" : "~") + std::to_string(incl) + " ticks (" +
             (exact ? percent(incl, r.total_ticks) : printf_text("%.1f%%", p->total_pct)) + ")";
    return t + "\n";
}

std::string format_listing(const listed_module &m, const profile_report &r,
                           const line_counts &counts) {
    std::vector<std::string> src = split_lines(m.source);
    const std::vector<uint64_t> *c = counts_of(counts, m.name);
    std::multimap<int, const code_proc *> heads = heads_by_line(m, src);
    std::string out = listing_line("-", 0, "Source:" + m.shown);
    out += listing_line("-", 0, "Profile:" + std::to_string(r.total_ticks) + " clock ticks");
    if (src.size() > max_counted_line) out += listing_line("-", 0, "Note:" + uncounted_note);
    // The source sets the length of the listing: counts and headings for lines past its end do not
    // appear. Headings go before their line and have no count column.
    for (size_t n = 1; n <= src.size(); n++) {
        auto range = heads.equal_range((int)n);
        for (auto h = range.first; h != range.second; ++h)
            out += procedure_line(h->second->name, r);
        out += listing_line(count_text(m.code, c, n), n, src[n - 1]);
    }
    return out;
}

// ---- HTML ----

static void append_code_point(std::string *out, unsigned cp) {
    // Sixteen bytes hold "&#x", up to eight hexadecimal digits, the semicolon and the terminating
    // zero.
    char buf[16];
    std::snprintf(buf, sizeof buf, "&#x%X;", cp);
    *out += buf;
}

// The length of a well-formed UTF-8 sequence at s[i], or 0.
static size_t utf8_length(const std::string &s, size_t i) {
    unsigned char c = s[i];
    // A continuation byte (0x80 to 0xBF) cannot start a sequence, and 0xC0 and 0xC1 could start
    // only overlong forms, so these give 0.
    size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    // This must come before the bytes after s[i] are read: a sequence cut off at the end of the
    // text is refused here.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; k++)
        if (((unsigned char)s[i + k] & 0xC0) != 0x80) return 0;
    unsigned char c1 = s[i + 1];
    // The second byte decides these cases: 0xED 0xA0 0x80, for instance, would stand for the
    // surrogate U+D800, which has no place in UTF-8.
    if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) || (c == 0xF0 && c1 < 0x90) ||
        (c == 0xF4 && c1 >= 0x90))
        return 0;  // overlong, surrogate or beyond U+10FFFF
    return n;
}

// Makes any bytes fit for HTML text and for attribute values in quotes. Source text may be UTF-8
// or Latin-1, and the choice is made at each byte above 0x7F: a valid sequence is copied whole,
// any other byte is written as a character reference.
std::string html_text(const std::string &text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); i++) {
        unsigned char c = text[i];
        // `continue` inside the switch goes on with the next character of the loop, so only
        // characters without a case of their own reach the code below. A tab is kept, since the
        // style sheet gives tabs a width of 8.
        switch (c) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"': out += "&quot;"; continue;
        case '\'': out += "&#39;"; continue;
        case '\t': out += '\t'; continue;
        default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            // The pictures lie in the order of the control codes, so byte 0x01 becomes U+2401; DEL
            // is outside that run and has its own, U+2421.
            append_code_point(&out, c == 0x7F ? 0x2421 : 0x2400 + c);  // control pictures
        } else if (c < 0x80) {
            out += (char)c;
        } else if (size_t n = utf8_length(text, i)) {
            out.append(text, i, n);
            // One less than the length, since the loop adds the last step itself.
            i += n - 1;
        } else {
            append_code_point(&out, c);  // a Latin-1 byte
        }
    }
    return out;
}

// Lines are shaded in nine steps of a logarithmic scale from one execution
// to the most executed line of the run, so that loops stand out at once
// while lines run a few times still differ from lines never run.
static const int heat_levels = 9;

// Expects count <= max. With max 1000, a count of 10 gives log 10 / log 1000 = 1/3, times 8 is
// 2.67, rounded to 3, so level 4; a count of 1 gives level 1 and a count of 1000 level 9. Level 0
// stands for no execution.
static int heat_level(uint64_t count, uint64_t max) {
    if (count == 0) return 0;
    // Also keeps the division below from having log(1) = 0 as its divisor.
    if (max <= 1) return 1;  // all ran once: nothing stands out
    double f = std::log((double)count) / std::log((double)max);
    return 1 + (int)std::lround(f * (heat_levels - 1));
}

// The class names are those written by the functions below: h1 to h9 from heat_level, n and z from
// line_class, p for a procedure's band. --cw is set by module_listing for each module. The band's
// left padding adds up the two columns before the source text: 24px and 13px beside their ch
// widths, and the 12px margin, make 49px. A change to a column's width must be carried over to it.
static const char *const page_style = R"(
*{box-sizing:border-box}
body{margin:0;background:#f3f4f6;color:#1c2330;
 font:14px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif}
header{background:#1e2633;color:#f8fafc;padding:20px 32px 18px}
header h1{margin:0;font-size:21px;font-weight:600}
header p{margin:6px 0 0;color:#c3cad5}
main{padding:24px 32px 8px;max-width:1320px}
.card{background:#fff;border:1px solid #d9dee5;border-radius:8px;margin:0 0 24px;
 overflow:hidden;box-shadow:0 1px 2px rgba(16,24,40,.05)}
.card h2{margin:0;padding:10px 16px;font-size:15px;font-weight:600;background:#f8f9fb;
 border-bottom:1px solid #e4e7ec}
.card h2 small{font-weight:400;color:#5d6675;margin-left:10px}
table{border-collapse:collapse;width:100%;table-layout:fixed}
th{text-align:left;font-weight:600;color:#5d6675;font-size:12px;padding:8px 16px;
 border-bottom:1px solid #e4e7ec;white-space:nowrap}
td{padding:5px 16px;border-bottom:1px solid #f0f2f5;font-variant-numeric:tabular-nums;
 overflow:hidden;text-overflow:ellipsis;white-space:nowrap}
tr:last-child td{border-bottom:0}
.num{text-align:right}
.name{width:34%}
.bar{display:inline-block;vertical-align:middle;height:8px;border-radius:4px;
 background:#ec6a3c;margin-right:8px}
.bar.incl{background:#8c99aa}
a{color:#1d5fc1;text-decoration:none}
a:hover{text-decoration:underline}
.muted{color:#8a939f}
details summary{cursor:pointer;padding:8px 16px;color:#1d5fc1;border-top:1px solid #e4e7ec}
.legend{display:flex;align-items:center;gap:18px;flex-wrap:wrap;padding:10px 16px;
 color:#5d6675;font-size:12.5px}
.legend .scale{display:inline-flex;vertical-align:middle;margin:0 6px;
 border:1px solid #d9dee5}
.legend .scale span,.legend .swatch{display:inline-block;width:20px;height:14px;
 vertical-align:middle}
.legend .swatch{border:1px solid #d9dee5;margin-right:6px}
.src{overflow-x:auto;tab-size:8;-moz-tab-size:8;
 font:12.5px/1.6 "DejaVu Sans Mono",ui-monospace,Menlo,Consolas,monospace}
.code{display:inline-block;min-width:100%;padding:4px 0}
.code div{white-space:pre;padding-right:16px}
.code i,.code b{display:inline-block;font-style:normal;font-weight:400;text-align:right;
 user-select:none}
.code i{width:calc(var(--cw) + 24px);padding:0 10px 0 14px;color:#2f3744}
.code b{width:calc(7ch + 13px);padding-right:12px;margin-right:12px;color:rgba(28,35,48,.45);
 border-right:1px solid #e4e7ec}
.code .z{background:#f1f2f4}
.code .z i{color:#c0392b;font-weight:600}
.code .n i{color:#b4bbc4}
.code .h1{background:#fff8e3}.code .h2{background:#fff0c6}.code .h3{background:#ffe6a6}
.code .h4{background:#ffd88c}.code .h5{background:#ffc67c}.code .h6{background:#ffb06e}
.code .h7{background:#ff9c66}.code .h8{background:#fb8a60}.code .h9{background:#f47555}
.code .p{white-space:normal;background:#e9eef5;border-top:1px solid #d3dbe6;
 border-bottom:1px solid #d3dbe6;margin:6px 0 0;
 padding:5px 16px 5px calc(var(--cw) + 7ch + 49px)}
.code .p strong,.code .p span{font-size:13px;
 font-family:system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif}
.code .p:first-child{margin-top:0}
.code .p strong{margin-right:14px}
.code .p span{margin-right:16px;color:#404958}
.code .p em{font-style:normal;font-weight:600;color:#1c2330}
)";

// The backgrounds of .h1 to .h9 in page_style again, for the legend; the two must be changed
// together. If heat_levels grew without new entries here, the rest would be null pointers, from
// which module_table would build strings.
static const char *const heat_colours[heat_levels] = {
    "#fff8e3", "#fff0c6", "#ffe6a6", "#ffd88c", "#ffc67c",
    "#ffb06e", "#ff9c66", "#fb8a60", "#f47555",
};

// 1234567 as "1,234,567".
static std::string grouped(int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v), out;
    for (size_t i = 0; i < digits.size(); i++) {
        // A comma goes where the number of digits left is a multiple of three: in 1234567 before
        // the 2, with six left, and before the 5, with three left. The test i > 0 keeps one from
        // the front of a number such as 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

static std::string bar(double pct, const char *cls) {
    // The share is held between 0 and 100 and drawn at 1.4 pixels per percent, so 50% is 70px wide
    // and 100% is 140px. A bar is at least one pixel wide, even at 0%.
    int width = (int)std::lround(std::min(std::max(pct, 0.0), 100.0) * 1.4);
    return "<span class=\"" + std::string(cls) +
           "\" style=\"width:" + std::to_string(std::max(width, 1)) + "px\"></span>";
}

// What the page needs of the whole run.
struct page {
    // The first three members are references, so what format_html was given must outlive the page.
    // format_html fills the struct by position, so the order of the members matters.
    const std::vector<listed_module> &mods;
    const profile_report &r;
    const line_counts &counts;
    std::map<std::string, std::string> anchors;  // procedure name -> id in the listing
    // The highest count over the whole run, not per module, so that equal shades mean equal counts
    // in different listings. It has to be known before module_table and module_listing write
    // anything.
    uint64_t max_count = 0;
    std::string out;
};

static double self_percent(const proc_profile &p, int64_t total) {
    return total > 0 ? (double)p.self / (double)total * 100.0 : 0.0;
}

// Gives -1 when the cost is unknown, as inclusive_ticks does. An exact sum is divided by the
// total; otherwise the report's own rounded share is returned.
static double inclusive_percent(const proc_profile &p, int64_t total) {
    bool exact;
    int64_t incl = inclusive_ticks(p, total, &exact);
    if (incl < 0) return -1;
    return exact ? (total > 0 ? (double)incl / (double)total * 100.0 : 0.0) : p.total_pct;
}

// A procedure without a line of its own in a listing has no anchor, and its name is then written
// without a link.
static std::string proc_link(const page &pg, const std::string &name) {
    auto found = pg.anchors.find(name);
    if (found == pg.anchors.end()) return html_text(name);
    return "<a href=\"#" + found->second + "\">" + html_text(name) + "</a>";
}

static std::string ticks_cell(const proc_profile &p, int64_t total) {
    bool exact;
    int64_t incl = inclusive_ticks(p, total, &exact);
    // Writes two cells here as well, since the row needs six to match the heads in procedure_head.
    if (incl < 0) return "<td class=\"num muted\">?</td><td></td>";
    double pct = inclusive_percent(p, total);
    return "<td class=\"num\">" + std::string(exact ? "" : "~") + grouped(incl) + "</td><td>" +
           bar(pct, "bar incl") + printf_text("%.1f%%", pct) + "</td>";
}

// Writes the rows from `from` up to but not including `to`, so that the visible table and the
// folded one can share it without repeating a row.
static void procedure_rows(page *pg, size_t from, size_t to) {
    const profile_report &r = pg->r;
    for (size_t i = from; i < to; i++) {
        const proc_profile &p = r.procs[i];
        double sp = self_percent(p, r.total_ticks);
        pg->out += "<tr><td class=\"name\">" + proc_link(*pg, p.name) + "</td><td class=\"num\">" +
                   grouped(p.calls) + "</td><td class=\"num\">" + grouped(p.self) + "</td><td>" +
                   bar(sp, "bar") + printf_text("%.1f%%", sp) + "</td>" +
                   ticks_cell(p, r.total_ticks) + "</tr>\n";
    }
}

// Leaves the table open; the caller adds the rows and the closing tag. Both procedure tables start
// with it, so their columns have the same widths and line up.
static const char *const procedure_head =
    "<table><colgroup><col class=\"name\"><col><col><col style=\"width:20%\"><col><col "
    "style=\"width:20%\"></colgroup>\n"
    "<tr><th>Procedure</th><th class=\"num\">Calls</th><th class=\"num\">Self ticks</th>"
    "<th>Self</th><th class=\"num\">Inclusive ticks</th><th>Inclusive</th></tr>\n";

// The called procedures by self ticks, the first ones at once, the rest
// folded away.
static void procedure_table(page *pg) {
    const size_t shown = 20;
    // Counts up to the first procedure without calls. The rows are not sorted here: they keep the
    // order of the report, and the count relies on the called procedures standing before the
    // uncalled ones.
    size_t called = 0;
    while (called < pg->r.procs.size() && pg->r.procs[called].calls > 0) called++;
    pg->out +=
        "<section class=\"card\"><h2>Where the time goes<small>procedures by their own "
        "ticks; inclusive ticks count what they call too (~: from the call graph's "
        "rounded shares)</small></h2>\n";
    pg->out += procedure_head;
    procedure_rows(pg, 0, std::min(called, shown));
    pg->out += "</table>\n";
    // With 20 called procedures or fewer there is nothing to fold away. With 35, the first table
    // holds 20 and the summary offers 15 more.
    if (called > shown) {
        pg->out += "<details><summary>" + std::to_string(called - shown) +
                   " more procedures</summary>\n" + procedure_head;
        procedure_rows(pg, shown, called);
        pg->out += "</table></details>\n";
    }
    pg->out += "</section>\n";
}

static void module_table(page *pg) {
    std::map<std::string, int64_t> module_ticks;  // by the name before the first dot
    for (const proc_profile &p : pg->r.procs) {
        size_t dot = p.name.find('.');
        // A procedure A.B.c adds its own ticks to module A, so nested procedures count for their
        // module. A name without a dot belongs to no module, and its ticks appear in no row of
        // this table.
        if (dot != std::string::npos) module_ticks[p.name.substr(0, dot)] += p.self;
    }
    pg->out +=
        "<section class=\"card\"><h2>Modules<small>lines with code, and how many of them "
        "ran</small></h2>\n<table><colgroup><col class=\"name\"><col><col><col><col>"
        "<col style=\"width:20%\"></colgroup>\n<tr><th>Source</th><th class=\"num\">Lines "
        "of code</th><th class=\"num\">Run</th><th class=\"num\">Never run</th>"
        "<th class=\"num\">Self ticks</th><th>Share</th></tr>\n";
    for (size_t k = 0; k < pg->mods.size(); k++) {
        const listed_module &m = pg->mods[k];
        const std::vector<uint64_t> *c = counts_of(pg->counts, m.name);
        // Counts may reach further than the lines the assembly marked, or the other way round, so
        // the longer of the two sets the range.
        size_t lines = std::max(m.code.has_code.size(), c ? c->size() : 0), code = 0, run = 0;
        for (size_t n = 1; n <= lines; n++) {
            if (!code_at(m.code, c, n)) continue;
            code++;
            if (count_of(c, n) > 0) run++;
        }
        // A module without any procedure in the profile gets a new entry of zero here.
        int64_t ticks = module_ticks[m.name];
        double pct = pg->r.total_ticks > 0 ? (double)ticks / (double)pg->r.total_ticks * 100 : 0;
        // The target "m1", "m2" and so on must match the id that module_listing builds from the
        // same index.
        pg->out += "<tr><td class=\"name\"><a href=\"#m" + std::to_string(k + 1) + "\">" +
                   html_text(m.shown) + "</a></td><td class=\"num\">" + grouped(code) +
                   "</td><td class=\"num\">" + grouped(run) + "</td><td class=\"num\">" +
                   grouped(code - run) + "</td><td class=\"num\">" + grouped(ticks) + "</td><td>" +
                   bar(pct, "bar") + printf_text("%.1f%%", pct) + "</td></tr>\n";
    }
    pg->out += "</table>\n";
    pg->out += "<div class=\"legend\"><span>Executions of a line: 1<span class=\"scale\">";
    for (const char *colour : heat_colours)
        pg->out += "<span style=\"background:" + std::string(colour) + "\"></span>";
    pg->out += "</span>" + grouped((int64_t)pg->max_count) +
               " (logarithmic)</span><span><span class=\"swatch\" style=\"background:#f1f2f4\">"
               "</span><b style=\"color:#c0392b\">#####</b> code never run</span><span><span "
               "class=\"swatch\" style=\"background:#fff\"></span>- no code</span></div>\n";
    pg->out += "</section>\n";
}

static void procedure_band(page *pg, const code_proc &cp) {
    const profile_report &r = pg->r;
    const proc_profile *p = find_proc(r, cp.name);
    // The anchor was entered by format_html, which registers the procedures that have a first
    // line, the same condition under which heads_by_line hands them on.
    pg->out += "<div class=\"p\" id=\"" + pg->anchors[cp.name] + "\"><strong>" +
               html_text(cp.name) + "</strong>";
    if (!p || p->calls == 0) {
        pg->out += "<span class=\"muted\">never called</span></div>";
        return;
    }
    pg->out += "<span>" + calls_text(*p) + "</span><span>self <em>" + grouped(p->self) +
               "</em> ticks · " + percent(p->self, r.total_ticks) + "</span>";
    bool exact;
    int64_t incl = inclusive_ticks(*p, r.total_ticks, &exact);
    // An unknown inclusive cost leaves the band with the calls and the self ticks. The bar is
    // drawn only from 1% up, as its minimum width would otherwise make tiny shares look alike.
    if (incl >= 0) {
        double pct = inclusive_percent(*p, r.total_ticks);
        pg->out += "<span>inclusive <em>" + std::string(exact ? "" : "~") + grouped(incl) +
                   "</em> ticks · " + printf_text("%.1f%%", pct) + "</span>" +
                   (pct >= 1 ? bar(pct, "bar") : "");
    }
    pg->out += "</div>";
}

// The shade of a line: "n" without code, "z" never run, else its heat.
static std::string line_class(const std::string &count_text, uint64_t count, uint64_t max) {
    if (count_text == "-") return "n";
    if (count_text == "#####") return "z";
    return "h" + std::to_string(heat_level(count, max));
}

static void module_listing(page *pg, size_t k, size_t count_width) {
    const listed_module &m = pg->mods[k];
    std::vector<std::string> src = split_lines(m.source);
    const std::vector<uint64_t> *c = counts_of(pg->counts, m.name);
    std::multimap<int, const code_proc *> heads = heads_by_line(m, src);
    // The id is what the links in module_table point to. --cw takes over the width of the widest
    // count, so the columns are equally wide in all listings of the page.
    pg->out += "<section class=\"card\" id=\"m" + std::to_string(k + 1) + "\"><h2>" +
               html_text(m.shown) + "<small>module " + html_text(m.name) +
               (src.size() > max_counted_line ? " · " + uncounted_note : "") +
               "</small></h2>\n<div class=\"src\" style=\"--cw:" + std::to_string(count_width) +
               "ch\"><div class=\"code\">";
    for (size_t n = 1; n <= src.size(); n++) {
        auto range = heads.equal_range((int)n);
        for (auto h = range.first; h != range.second; ++h) procedure_band(pg, *h->second);
        std::string shown = count_text(m.code, c, n);
        std::string cls = line_class(shown, count_of(c, n), pg->max_count);
        // `shown` needs no escaping, as it is digits, "#####" or "-"; the source line may hold
        // anything and goes through html_text.
        pg->out += "<div class=\"" + cls + "\"><i>" + shown + "</i><b>" + std::to_string(n) +
                   "</b>" + html_text(src[n - 1]) + "</div>\n";
    }
    pg->out += "</div></div></section>\n";
}

std::string format_html(const std::vector<listed_module> &mods, const profile_report &r,
                        const line_counts &counts, const std::string &title) {
    page pg{mods, r, counts, {}, 0, ""};
    // The anchors and the highest count are gathered before any output, because the tables at the
    // top link to listings further down and the legend shows the maximum. A name met again keeps
    // its first anchor.
    for (const listed_module &m : mods)
        for (const code_proc &p : m.code.procs)
            if (p.first_line > 0 && !pg.anchors.count(p.name))
                pg.anchors[p.name] = "p" + std::to_string(pg.anchors.size() + 1);
    // Looks at the counts of all modules in the map, including any that are not among those
    // listed.
    for (const auto &mc : counts)
        for (uint64_t k : mc.second) pg.max_count = std::max(pg.max_count, k);
    // Five is the width of "#####"; a highest count of 1234567 widens the column to 7.
    size_t count_width = std::max<size_t>(5, std::to_string(pg.max_count).size());

    size_t called = 0;
    // The comparison adds 1 for a procedure with calls and 0 for one without.
    for (const proc_profile &p : r.procs) called += p.calls > 0;
    pg.out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Profile of " +
        html_text(title) + "</title>\n<style>" + page_style +
        "</style>\n</head>\n<body>\n<header><h1>Profile of " + html_text(title) + "</h1><p>" +
        grouped(r.total_ticks) + " clock ticks (executed instructions) in " +
        std::to_string(called) + " procedures · line counts of " + std::to_string(mods.size()) +
        (mods.size() == 1 ? " module" : " modules") + "</p></header>\n<main>\n";
    procedure_table(&pg);
    module_table(&pg);
    for (size_t k = 0; k < mods.size(); k++) module_listing(&pg, k, count_width);
    pg.out += "</main>\n</body>\n</html>\n";
    return pg.out;
}
