// Diagnostics: the line table, the three-line report of a message at a
// location (header, echoed source line, carets), wrapping of long headers,
// warnings and continuation lines.
#include "error.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <deque>

#include <unistd.h>

#include "settings.h"

namespace tn {

int err_count = 0;

namespace {

// One line of the source: where it starts, its number and its file.  Each
// entry keeps the number it was given, so that a line directive renumbers
// only the lines after it, also for messages reported after the parse.
struct line_entry {
    int start;
    int line;
    const std::string *file;
};

std::string source_name;            // the file being compiled
std::FILE *source_in = nullptr;     // its channel, re-read to echo lines
std::vector<line_entry> lines;      // the line table, one entry per line
int line_base = 1;                  // entry i, when appended, is line line_base + i
std::deque<std::string> file_names; // names given by line directives
const std::string *current_file = &source_name;
bool first_message = true;          // no message printed yet

// Echoed lines (and the source comments of the assembly, one per statement)
// are read back through a block of the file kept here, with pread, so the
// lexer's reading position is untouched and most lines cost no system call.
struct line_block {
    std::vector<char> data;
    long base = -1;  // file position of data[0]; -1: nothing read
    size_t size = 0; // characters held
};
line_block echo_block;
constexpr size_t echo_block_size = 65536;

}  // namespace

void reset_errors() {
    source_name.clear();
    source_in = nullptr;
    echo_block = {};
    lines.clear();
    line_base = 1;
    file_names.clear();
    current_file = &source_name;
    first_message = true;
    err_count = 0;
}

void init_errors(const std::string &file_name, std::FILE *in) {
    reset_errors();
    source_name = file_name;
    source_in = in;
    lines.reserve(200);
    note_line(0);
}

void note_line(int pos) {
    // Line numbers from a directive near the largest integer stop there.
    int64_t line = int64_t(line_base) + int64_t(lines.size());
    lines.push_back({pos, static_cast<int>(std::min<int64_t>(line, INT_MAX)), current_file});
}

void set_line(int line, const std::string &file_name) {
    if (settings.debug_level > 0) tn::fprintf(stderr, "set_line $ $\n", {line, file_name});
    line_base = line - static_cast<int>(lines.size());
    file_names.push_back(file_name);
    current_file = &file_names.back();
}

// The code generator asks for the line of each statement in source order,
// so the entry found last, or the one after it, is tried before the search.
static size_t last_index = 0;

static bool holds(size_t i, int pos) {
    return i < lines.size() && lines[i].start <= pos &&
           (i + 1 == lines.size() || lines[i + 1].start > pos);
}

// The index of the line holding a position: the last entry that starts at or
// before it.
static size_t line_index(int pos) {
    if (holds(last_index, pos)) return last_index;
    if (holds(last_index + 1, pos)) return ++last_index;
    size_t lo = 0, hi = lines.size();
    while (lo + 1 < hi) {
        size_t mid = (lo + hi) / 2;
        if (lines[mid].start <= pos)
            lo = mid;
        else
            hi = mid;
    }
    return last_index = lo;
}

static std::string source_line(int start);

int line_num(location loc) {
    if (lines.empty()) return 1;
    return lines[line_index(loc.start)].line;
}

std::string line_text(int line) {
    // Without line directives entry i is line i + 1; otherwise search.
    size_t i = line >= 1 ? static_cast<size_t>(line - 1) : 0;
    if (i < lines.size() && lines[i].line == line) return source_line(lines[i].start);
    for (const line_entry &e : lines)
        if (e.line == line) return source_line(e.start);
    return "";
}

void print_wrapped(const std::string &text) {
    std::string s = text;
    while (s.size() > 79) {
        size_t i = 79;
        while (i >= 50 && s[i] != ' ') i--;
        if (i >= 50) {
            std::fwrite(s.data(), 1, i, stderr);
            s.erase(0, i + 1);
        } else {
            std::fwrite(s.data(), 1, 50, stderr);
            s.erase(0, 50);
        }
        std::fputc('\n', stderr);
    }
    std::fwrite(s.data(), 1, s.size(), stderr);
    std::fputc('\n', stderr);
}

// The text of the source line starting at `start`, read back from the file.
static std::string source_line(int start) {
    std::string text;
    if (!source_in) return text;
    int fd = fileno(source_in);
    long pos = start;
    line_block &b = echo_block;
    for (;;) {
        if (b.base < 0 || pos < b.base || pos >= b.base + static_cast<long>(b.size)) {
            b.data.resize(echo_block_size);
            ssize_t n = pread(fd, b.data.data(), echo_block_size, pos);
            if (n <= 0) break;
            b.base = pos;
            b.size = static_cast<size_t>(n);
        }
        const char *p = b.data.data() + (pos - b.base), *end = b.data.data() + b.size;
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', end - p));
        text.append(p, nl ? nl : end);
        if (nl) break;
        pos = b.base + static_cast<long>(b.size);
    }
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

// "> " and a caret under each character of the location, or one caret and
// "..." when the location runs on to a later line.
static std::string caret_line(const std::string &text, location loc, int line_start,
                              bool spans_lines) {
    std::string carets = "> ";
    int col = loc.start - line_start;
    for (int c = 0; c < col; c++)
        carets += (c < static_cast<int>(text.size()) && text[c] == '\t') ? '\t' : ' ';
    carets += '^';
    if (loc.end > loc.start + 1) {
        if (spans_lines)
            carets += "...";
        else
            carets.append(loc.end - loc.start - 1, '^');
    }
    return carets;
}

static void report(location loc, const printer &message) {
    if (!first_message) std::fputc('\n', stderr);
    first_message = false;
    if (is_no_loc(loc) || lines.empty()) {
        print_wrapped(tn::sprintf("\"$\", line $: $", {*current_file, 1, message}));
        std::fflush(stderr);
        return;
    }
    size_t first = line_index(loc.start), last = line_index(loc.end);
    const line_entry &e = lines[first];
    print_wrapped(tn::sprintf("\"$\", line $: $",
                              {*e.file, e.line, message}));
    std::string text = source_line(e.start);
    tn::fprintf(stderr, "> $\n", {text});
    tn::fprintf(stderr, "$\n", {caret_line(text, loc, e.start, last != first)});
    std::fflush(stderr);
}

// After max_errors reports the next error ends the compilation with a final
// line instead of its report: one long line of bad text gives one error per
// token, and each report echoes the line, so the output would grow with the
// square of the line's length.
static void count_error() {
    if (err_count == max_errors) {
        std::fputc('\n', stderr);
        tn::fprintf(stderr, "\"$\": too many errors (more than $), compilation stopped\n",
                    {source_name, max_errors});
        std::fflush(stderr);
        err_count++;
        stop(1);
    }
    err_count++;
}

void syn_error(location loc, const char *fmt, args list) {
    count_error();
    report(loc, nested(fmt, list));
}

void sem_error(const char *fmt, args list, location loc) {
    count_error();
    report(loc, nested(fmt, list));
}

void sem_warn(const char *fmt, args list, location loc) {
    if (!settings.warnings) return;
    report(loc, nested("warning -- $", {nested(fmt, list)}));
}

void sem_extra(const char *fmt, args list) {
    std::string f = fmt;
    if (!f.empty() && f[0] >= 'a' && f[0] <= 'z') f[0] = static_cast<char>(f[0] - 'a' + 'A');
    print_wrapped(tn::sprintf("> $", {nested(f.c_str(), list)}));
    std::fflush(stderr);
}

void internal_error(const std::string &msg) { throw internal_failure(msg); }

void stop(int status) { throw stop_compilation{status}; }

void source_failure(const std::string &reason) {
    tn::fprintf(stderr, "$: $\n", {source_name, reason});
    stop(1);
}

static void internal_report(const std::string &msg) {
    std::fflush(stdout);
    tn::fprintf(stderr, "*** Internal compiler error: $\n", {msg});
    tn::fprintf(stderr, "*** (This message should never be displayed: it may\n");
    tn::fprintf(stderr, "***   indicate a bug in the Oberon compiler.\n");
    tn::fprintf(stderr, "***   Please save your program as evidence and report\n");
    tn::fprintf(stderr, "***   the error to '$'.)\n", {TN_BUG_ADDRESS});
}

int run_guarded(const std::function<int()> &compile) {
    try {
        return compile();
    } catch (const stop_compilation &s) {
        return s.status;
    } catch (const internal_failure &f) {
        if (f.dump) f.dump();
        internal_report(f.what());
    } catch (const std::invalid_argument &e) {
        internal_report(tn::sprintf("invalid argument to $", {e.what()}));
    } catch (const std::exception &e) {
        internal_report(tn::sprintf("Unknown exception\n***\t$", {e.what()}));
    } catch (...) {
        internal_report("Unknown exception\n***\t(a failure without a description)");
    }
    std::fflush(stderr);
    return 3;
}

}  // namespace tn
