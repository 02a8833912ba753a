// Diagnostics shared by every phase of the compiler: source locations, the
// line table that the lexer fills, the three-line error report with its
// wrapping, warnings, the error count, and the failures that end a
// compilation.
#pragma once

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "print.h"

namespace tn {

// A stretch of source text: character offsets from the start of the file,
// the end exclusive.  (0, 0) means no location.
struct location {
    int start = 0, end = 0;
};
constexpr location no_loc{0, 0};
inline location join(location a, location b) { return {a.start, b.end}; }
inline bool is_no_loc(location l) { return l.start == 0 && l.end == 0; }

extern int err_count;  // errors reported so far

// The number of errors reported before the compilation stops (with status 1
// and a last line saying so).
constexpr int max_errors = 100;

// Records the source being compiled (its channel is read again to echo
// lines) and notes the line starting at 0.
void init_errors(const std::string &file_name, std::FILE *in);
// Back to the state before init_errors (for unit tests and repeated runs).
void reset_errors();

// The line table: the lexer notes the start of every line; a line directive
// renumbers the following lines and names their file.
void note_line(int pos);
void set_line(int line, const std::string &file_name);
int line_num(location loc);
// The text of source line n as the line table numbers it (without its
// newline), or "" for a line the table does not hold.
std::string line_text(int line);

// Errors (counted) and warnings (not counted, off with -w).  A syntax error
// is reported at the token where it was found.
void syn_error(location loc, const char *fmt, args list = {});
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
