// The linker's shared services: reports, allocation and line splitting,
// used by the driver, the assembler and the symbol table alike.

#include "linker/support.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int status;              // exit status; 1 after an error report
char *words[max_words];  // the current line's words
int nwords;              // number of words

void split_line(char *text) {
  nwords = 0;
  char *p = text;
  for (;;) {
    while (is_space(*p)) *p++ = '\0';
    if (*p == '\0') return;
    if (nwords == max_words) panic("too many words");
    words[nwords++] = p;
    while (*p != '\0' && !is_space(*p)) p++;
  }
}

// The system's reason for a failed open or read, after the path; status 2.
[[noreturn]] void file_failure(const char *path) {
  fprintf(stderr, "%s: %s\n", path, strerror(errno));
  throw link_stop{2};
}

void error(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  fputs("Error: ", stderr);
  vfprintf(stderr, fmt, ap);
  fputc('\n', stderr);
  va_end(ap);
  status = 1;
}

void panic(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  fflush(stdout);
  fputs("Panic: ", stderr);
  vfprintf(stderr, fmt, ap);
  fputc('\n', stderr);
  va_end(ap);
  throw link_stop{2};
}

void *must_alloc(size_t size, const char *what) {
  void *p = calloc(size == 0 ? 1 : size, 1);
  if (p == nullptr) panic("Couldn't allocate space for %s", what);
  return p;
}

void *must_realloc(void *block, size_t old_size, size_t new_size,
                   const char *what) {
  void *p = realloc(block, new_size == 0 ? 1 : new_size);
  if (p == nullptr) panic("Couldn't allocate space for %s", what);
  if (new_size > old_size)
    memset(static_cast<char *>(p) + old_size, 0, new_size - old_size);
  return p;
}

char *must_strdup(const char *text) {
  size_t n = strlen(text) + 1;
  char *p = static_cast<char *>(must_alloc(n, "string"));
  memcpy(p, text, n);
  return p;
}

void out_of_memory() {
  fflush(stdout);
  fputs("Panic: Couldn't allocate space for string\n", stderr);
  exit(2);
}
