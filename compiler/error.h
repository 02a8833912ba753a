// Diagnostics shared by every phase of the compiler: source locations, the
// line table kept by the lexer, the three-line error report with its wrapping,
// warnings, the error count, and the failures that end a compilation.
#pragma once

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "print.h"

namespace tn {

struct lexbuf;

// A stretch of source text: character offsets from the start of the file,
// the end exclusive.  (0, 0) means no location.
struct location {
    int start = 0, end = 0;
};
constexpr location no_loc{0, 0};
inline location join(location a, location b) { return {a.start, b.end}; }
inline bool is_no_loc(location l) { return l.start == 0 && l.end == 0; }

// Settings of the run, fixed by the command line before compilation starts.
struct compiler_settings {
    bool optimise = true;          // -O / -O-: run the peephole optimiser
    bool run_checks = true;        // -b turns off the run-time checking code
    bool warnings = true;          // -w turns off warnings
    bool line_directives = false;  // -pl: LINE instructions and line count
    bool source_comments = true;   // source lines as comments in the output
    int debug_level = 0;           // -d n: tree dump, traces
    std::vector<std::string> search_path{"."};  // -I dir: symbol-file folders
};
extern compiler_settings settings;  // the settings of this run

extern int err_count;  // errors reported so far

// Records the source being compiled and notes the line starting at 0.
void init_errors(const std::string &file_name, std::FILE *in, lexbuf *buf);
// Back to the state before init_errors (for unit tests and repeated runs).
void reset_errors();

// The line table: the lexer notes the start of every line; a line directive
// renumbers the following lines and names their file.
void note_line(int pos);
void set_line(int line, const std::string &file_name);
int line_num(location loc);

// The location and the text of the lexer's current token.
location here();
printer current_token();

// Errors (counted) and warnings (not counted, off with -w).
void syn_error(const char *fmt, args list = {});
void sem_error(const char *fmt, args list, location loc);
void sem_warn(const char *fmt, args list, location loc);
// A continuation line "> ..." after a message; not counted.
void sem_extra(const char *fmt, args list = {});

// Prints text on standard error, broken into lines of at most 79 characters
// at blanks where it can (the header and continuation lines of messages).
void print_wrapped(const std::string &text);

// A failure that ends the compilation as an internal error (exit status 3).
// `dump`, when set, prints the syntax tree involved before the message.
struct internal_failure : std::runtime_error {
    explicit internal_failure(const std::string &msg, std::function<void()> dump = nullptr)
        : std::runtime_error(msg), dump(std::move(dump)) {}
    std::function<void()> dump;
};
[[noreturn]] void internal_error(const std::string &msg);

// Ends the compilation with status 1 because reading the source file failed:
// prints its name and the reason, as for a file that cannot be opened.
[[noreturn]] void source_failure(const std::string &reason);

// Ends the compilation at once with the given exit status (after a message
// that has already been reported, such as an end of file in a comment).
struct stop_compilation {
    int status;
};
[[noreturn]] void stop(int status);

// Runs a compilation and gives its exit status; a stop gives its own status,
// and any failure that escapes is reported as an internal error (status 3).
int run_guarded(const std::function<int()> &compile);

}  // namespace tn
