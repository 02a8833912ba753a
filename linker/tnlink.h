// What the linker driver offers the other units: the command-line state,
// the current line and its words, the two reporting functions and the
// allocation helpers that stop the linker when memory runs out.

#ifndef LINKER_TNLINK_H
#define LINKER_TNLINK_H

#include <cstddef>
#include <cstdint>

constexpr int max_line = 1024;  // line buffer, newline and NUL included
constexpr int max_words = 16;   // words of one line

extern int32_t stack_size;  // Mora stack bytes recorded in the image
extern bool sflag;          // -s: no module and procedure tables
extern bool custom;         // -custom: primitives numbered by first use
extern bool dump;           // -dump: print the primitive table at the end
extern int status;          // exit status; 1 after an error report

extern char line[max_line];      // the current line
extern char *words[max_words];   // its words, pointing into line
extern int nwords;               // number of words

// White space between words: space, tab, newline, VT, FF, CR.
inline bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// Splits a line (`line`, or a generated one) into `words` at white space;
// "too many words" past 16.
void split_line(char *text);

// "Error: " and the message on standard error; the linker goes on.
void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// "Panic: " and the message on standard error; exit status 2.
[[noreturn]] void panic(const char *fmt, ...)
    __attribute__((format(printf, 1, 2)));

// "path: reason" for a file that cannot be opened or read; exit status 2.
[[noreturn]] void file_failure(const char *path);

// Zero-filled blocks; "Couldn't allocate space for <what>" when memory runs
// out.  must_realloc zero-fills the added bytes.
void *must_alloc(size_t size, const char *what);
void *must_realloc(void *block, size_t old_size, size_t new_size,
                   const char *what);
char *must_strdup(const char *text);

// Grows an array of elements by half (capacity × 1.5) until it holds at
// least `need` elements.
template <typename T>
void grow_array(T *&array, int32_t &capacity, int64_t need, const char *what) {
  if (need <= capacity) return;
  int64_t cap = capacity;
  while (cap < need) cap = int64_t(double(cap) * 1.5) + (cap < 2);
  if (cap > INT32_MAX) panic("Couldn't allocate space for %s", what);
  array = static_cast<T *>(must_realloc(array, size_t(capacity) * sizeof(T),
                                        size_t(cap) * sizeof(T), what));
  capacity = int32_t(cap);
}

#endif
