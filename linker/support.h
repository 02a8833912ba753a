// The linker's shared services: the exit status, the two reporting
// functions, allocation that stops the linker when memory runs out, arrays
// that grow by half, and the splitting of a line into words.

#ifndef LINKER_SUPPORT_H
#define LINKER_SUPPORT_H

#include <cstddef>
#include <cstdint>

extern int status;  // exit status; 1 after an error report

constexpr int max_words = 16;   // words of one line
extern char *words[max_words];  // the current line's words
extern int nwords;              // number of words

// White space between words: space, tab, newline, VT, FF, CR.
inline bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// Splits a line into `words` at white space, writing NULs into it; "too
// many words" past 16.
void split_line(char *text);

// "Error: " and the message on standard error; the linker goes on.
void error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// The end of a link before its last pass: panic and file_failure throw it,
// and tnlink_main returns its status, so that a program linking several
// times in one process gets control back.
struct link_stop {
  int status;
};

// "Panic: " and the message on standard error; the link stops with status 2.
[[noreturn]] void panic(const char *fmt, ...)
    __attribute__((format(printf, 1, 2)));

// "path: reason" for a file that cannot be opened or read; the link stops
// with status 2.
[[noreturn]] void file_failure(const char *path);

// Zero-filled blocks; "Couldn't allocate space for <what>" when memory runs
// out.  must_realloc zero-fills the added bytes.
void *must_alloc(size_t size, const char *what);
void *must_realloc(void *block, size_t old_size, size_t new_size,
                   const char *what);
char *must_strdup(const char *text);

// The handler for operator new: the allocation panic's message, then exit
// with status 2 (operator new is not left by any exception but bad_alloc).
[[noreturn]] void out_of_memory();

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
