/* primitives.cpp: the library primitives of modules Builtin (the heap, string
 * comparison and copying, HALT), Files, Conv, Args, Bit, Random, Timer and
 * Coroutines, and those of the file system that follow the standard table.
 * Each reads its argument cells at sp (cell 0 is the first
 * argument), pushes its result on rsp and reports errors with liberror.
 *
 * Strings arrive as an address and a length in characters; no routine reads
 * or writes a character at or beyond that length.  Only C library calls are
 * used, so that libtnx.a links into a plain C program.
 *
 * The heap is libgc's.  Program pointers point 4 bytes into each object's
 * block, past its header cell, so the collector must treat a pointer to any
 * byte of a block as a reference to it.  The i386 libgc we link is built with
 * all interior pointers recognised (GC_all_interior_pointers is 1 from
 * start-up, the library's build default, so the runtime configures nothing);
 * the test Heap.InteriorPointerKeepsObjectAlive checks that, and that an
 * object held only through a pointer 4 bytes into its block survives a
 * full collection. */

#include "heap.h"
#include "primitives.h"
#include "runtime.h"

#include <gc/gc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <errno.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>

/* ---- argument cells ---- */

/* An open array of characters takes two cells: its address and its length
   in characters (the whole array, room for the zero included). */
static char *chars(const value *a) { return (char *) a[0].p; }
static size_t length(const value *a) { return a[1].i > 0 ? (size_t) a[1].i : 0; }

static int32_t min32(int32_t a, int32_t b) { return a < b ? a : b; }

/* A block of n bytes from the collected heap, scanned for pointers unless
   atomic, or NULL when there is no room. */
static void *heap_block(size_t n, bool atomic) {
  count_allocation();
  if (n > max_block) return NULL;
  return atomic ? GC_malloc_atomic(n) : GC_malloc(n);
}

/* A block of n bytes that holds no pointers; a program that has exhausted
   the heap gets the same error as from NEW. */
static char *atomic_block(size_t n) {
  char *block = (char *) heap_block(n, true);
  if (block == NULL) liberror("out of memory");
  return block;
}

/* The first n characters at s as a C string: s itself when its zero lies
   within them, else a zero-terminated copy. */
static const char *bounded_string(const char *s, size_t n) {
  if (n > 0 && memchr(s, 0, n) != NULL) return s;
  char *copy = atomic_block(n + 1);
  memcpy(copy, s, n);
  copy[n] = 0;
  return copy;
}

/* ---- Builtin ---- */

/* HALT(status): ends the process; exit flushes every open stream.  The
   system keeps only the low 8 bits of a status, so one outside 0 .. 255
   ends with 255: HALT(256) must not look like success. */
void HALT(value *sp) {
    int32_t n = sp[0].i;
    exit(n >= 0 && n <= 255 ? n : 255);
}

/* NEW(&p, size, descriptor): a scanned block of size + 4 bytes whose first
   cell holds the descriptor; p points just past that header cell. */
void NEW(value *sp) {
  uint32_t size = sp[1].u;
  value *block = NULL;
  if (size <= max_block) /* so that size + 4 cannot wrap around */
    block = (value *) heap_block(size + 4, false);
  if (block == NULL) liberror("out of memory");
  block[0].p = sp[2].p;
  memset(block + 1, 0, size);
  ((value *) sp[0].p)->p = block + 1;
}

/* COMPARE(s, t): negative, zero or positive as s sorts before, with or
   after t, comparing characters as unsigned bytes. */
void COMPARE(value *sp) {
  const uint8_t *s = (const uint8_t *) sp[0].p, *t = (const uint8_t *) sp[2].p;
  int32_t n = min32(sp[1].i, sp[3].i), i = 0;
  while (i < n && s[i] != 0 && s[i] == t[i]) i++;
  if (i >= n) liberror("string not null-terminated");
  push_int(s[i] - t[i]);
}

/* CAP(ch): the upper-case letter for a to z, any other code unchanged. */
void CAP(value *sp) {
  int32_t c = sp[0].i;
  push_int(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

/* COPY(src, dst): the characters copied before an error stay copied. */
void COPY(value *sp) {
  const char *src = (const char *) sp[0].p;
  char *dst = (char *) sp[2].p;
  int32_t src_len = sp[1].i, dst_len = sp[3].i;
  int32_t n = min32(src_len, dst_len), i = 0;
  for (; i < n && src[i] != 0; i++) dst[i] = src[i];
  if (i >= src_len) liberror("source string not null-terminated");
  if (i >= dst_len) liberror("source string too long");
  dst[i] = 0;
}

/* Heap diagnostics for custom tables: a full collection, the heap size. */
void debug_gc(value *) { GC_gcollect(); }
void debug_heapsize(value *) { push_int((int32_t) GC_get_heap_size()); }

/* ---- Files ---- */

/* The stream in a file cell.  Handle 0 stands for no file (OpenFile's
   result when the open failed); using it is an error, not a crash. */
static FILE *stream(value v) {
  if (v.p == NULL) liberror("file not open");
  return (FILE *) v.p;
}

/* The C stream modes: r, w or a, then any of "+", "b" and "x".  Other text
   is refused: glibc reads ",ccs=" as a request for a wide-character stream,
   on which every byte-writing routine below would fail. */
static bool valid_mode(const char *mode) {
  if (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a') return false;
  return strspn(mode + 1, "+bx") == strlen(mode + 1);
}

/* OpenFile(name, mode): the stream, or 0 when the file cannot be opened. */
void OpenFile(value *sp) {
  const char *name = bounded_string(chars(sp), length(sp));
  const char *mode = bounded_string(chars(sp + 2), length(sp + 2));
  (--rsp)->p = valid_mode(mode) ? fopen(name, mode) : NULL;
}

/* CloseFile(f): closing no file does nothing. */
void CloseFile(value *sp) {
  if (sp[0].p != NULL) fclose((FILE *) sp[0].p);
}

/* FileEof(f): reads ahead one character and puts it back.  A read error
   counts as the end too, so that a reading loop ends. */
void FileEof(value *sp) {
  FILE *f = stream(sp[0]);
  int c = getc(f);
  if (c == EOF) {
    push_int(1);
    return;
  }
  ungetc(c, f);
  push_int(0);
}

/* ReadChar(f, &ch): at the end of the file ch becomes 255. */
void ReadChar(value *sp) {
  int c = getc(stream(sp[0]));
  *(uint8_t *) sp[1].p = c == EOF ? 255 : (uint8_t) c;
}

void WriteInt(value *sp) { fprintf(stream(sp[0]), "%*d", sp[2].i, sp[1].i); }

void WriteReal(value *sp) { fprintf(stream(sp[0]), "%#G", (double) sp[1].f); }

void WriteLongReal(value *sp) {
  fprintf(stream(sp[0]), "%#.12G", get_double(sp + 1));
}

/* WriteFixed(f, x, width, digits) */
void WriteFixed(value *sp) {
  fprintf(stream(sp[0]), "%*.*f", sp[3].i, sp[4].i, get_double(sp + 1));
}

void WriteChar(value *sp) { putc((uint8_t) sp[1].i, stream(sp[0])); }

/* WriteString(f, s): up to the zero, never past the array's length. */
void WriteString(value *sp) {
  FILE *f = stream(sp[0]);  /* before the string: no file, no string */
  const char *s = chars(sp + 1);
  fwrite(s, 1, strnlen(s, length(sp + 1)), f);
}

void WriteLn(value *sp) {
  FILE *f = stream(sp[0]);
  putc('\n', f);
  fflush(f);
}

/* FilesInit(&in, &out, &err) */
void FilesInit(value *sp) {
  ((value *) sp[0].p)->p = stdin;
  ((value *) sp[1].p)->p = stdout;
  ((value *) sp[2].p)->p = stderr;
}

/* ---- Files: the file system, after the standard table ----
   What files with riders need beyond the streams: positioning, length,
   flushing, temporary files, and the directory.  Results that report
   success are 0, else the C library's error number. */

static int32_t error_number(int ok) { return ok ? 0 : (errno != 0 ? errno : EIO); }

/* FileTemp(): a new anonymous file, open for update, that goes away when
   it is closed or the program ends; 0 when none can be made. */
void FileTemp(value *) { (--rsp)->p = tmpfile(); }

/* FileSeek(f, pos): the next transfer starts at byte pos; 0 or an error. */
void FileSeek(value *sp) {
  errno = 0;
  push_int(error_number(fseek(stream(sp[0]), sp[1].i, SEEK_SET) == 0));
}

/* FileLength(f): the bytes in the file, written buffers included; -1 when
   f is not a regular file (a directory, a terminal, a pipe). */
void FileLength(value *sp) {
  FILE *f = stream(sp[0]);
  struct stat st;
  fflush(f);
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    push_int(-1);
    return;
  }
  push_int(st.st_size > INT32_MAX ? INT32_MAX : (int32_t) st.st_size);
}

/* FileFlush(f): writes the stream's buffers to the file. */
void FileFlush(value *sp) { fflush(stream(sp[0])); }

/* FileRemove(name) and FileRename(old, new): 0 or an error number. */
void FileRemove(value *sp) {
  errno = 0;
  push_int(error_number(remove(bounded_string(chars(sp), length(sp))) == 0));
}

void FileRename(value *sp) {
  const char *from = bounded_string(chars(sp), length(sp));
  const char *to = bounded_string(chars(sp + 2), length(sp + 2));
  errno = 0;
  push_int(error_number(rename(from, to) == 0));
}

/* FileDate(f, &t, &d): the local time of the file's last change, packed
   as t = hour * 4096 + minute * 64 + second and d = (year - 1900) * 512 +
   month * 32 + day; both 0 when it cannot be found. */
void FileDate(value *sp) {
  FILE *f = stream(sp[0]);
  struct stat st;
  struct tm tm;
  int32_t t = 0, d = 0;
  fflush(f);
  if (fstat(fileno(f), &st) == 0 && localtime_r(&st.st_mtime, &tm) != NULL) {
    t = tm.tm_hour * 4096 + tm.tm_min * 64 + tm.tm_sec;
    d = tm.tm_year * 512 + (tm.tm_mon + 1) * 32 + tm.tm_mday;
  }
  ((value *) sp[1].p)->i = t;
  ((value *) sp[2].p)->i = d;
}

/* ---- Conv ---- */

/* Scanning number text at s[i] with n characters in the array; the zero
   that ends the string matches none of these, so each stops there too. */
static bool is_digit(char c) { return c >= '0' && c <= '9'; }

static size_t skip_blanks(const char *s, size_t i, size_t n) {
  while (i < n && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) i++;
  return i;
}

static size_t skip_sign(const char *s, size_t i, size_t n) {
  return i < n && (s[i] == '+' || s[i] == '-') ? i + 1 : i;
}

static size_t skip_digits(const char *s, size_t i, size_t n) {
  while (i < n && is_digit(s[i])) i++;
  return i;
}

/* The end of the decimal real at s[i]: sign, digits with an optional point
   (at least one digit), optional exponent; i when there is no number. */
static size_t real_end(const char *s, size_t i, size_t n) {
  size_t digits = skip_sign(s, i, n);
  size_t end = skip_digits(s, digits, n);
  size_t count = end - digits;
  if (end < n && s[end] == '.') {
    size_t frac = skip_digits(s, end + 1, n);
    count += frac - end - 1;
    end = frac;
  }
  if (count == 0) return i;
  if (end < n && (s[end] == 'e' || s[end] == 'E')) {
    size_t exp_digits = skip_sign(s, end + 1, n);
    size_t exp_end = skip_digits(s, exp_digits, n);
    if (exp_end > exp_digits) end = exp_end;
  }
  return end;
}

/* IntVal(s): the integer the text begins with, 0 if none; values beyond
   the 32-bit range give its nearest end, as strtol does. */
void IntVal(value *sp) {
  const char *s = chars(sp);
  size_t n = length(sp);
  size_t i = skip_blanks(s, 0, n);
  bool negative = i < n && s[i] == '-';
  int64_t v = 0, limit = negative ? -(int64_t) INT32_MIN : INT32_MAX;
  for (i = skip_sign(s, i, n); i < n && is_digit(s[i]); i++) {
    v = v * 10 + (s[i] - '0');
    if (v > limit) v = limit;
  }
  push_int((int32_t) (negative ? -v : v));
}

/* LongRealVal(s): the real the text begins with, 0.0 if none.  The number
   is cut out of the array before conversion, so strtod neither reads past
   the array nor takes forms such as hexadecimal or "inf". */
void LongRealVal(value *sp) {
  const char *s = chars(sp);
  size_t n = length(sp);
  size_t start = skip_blanks(s, 0, n), end = real_end(s, start, n);
  size_t len = end - start;
  char small[64];
  char *text = len < sizeof small ? small : atomic_block(len + 1);
  memcpy(text, s + start, len);
  text[len] = 0;
  push_double(len > 0 ? strtod(text, NULL) : 0.0);
}

/* ConvInt(n, dst): the decimal text of n and its zero.  A destination too
   short for both is an error rather than a write past its end. */
void ConvInt(value *sp) {
  char text[12];
  int len = snprintf(text, sizeof text, "%d", sp[0].i);
  if ((size_t) len + 1 > length(sp + 1)) liberror("destination string too short");
  memcpy(chars(sp + 1), text, len + 1);
}

/* ---- Args ---- */

/* GetArg(n, dst): a shorter argument is padded with zeros to the length;
   a longer one fills the array without a zero.  No argument n: dst is left
   unchanged. */
void GetArg(value *sp) {
  int32_t n = sp[0].i;
  if (n < 0 || n >= saved_argc) return;
  strncpy(chars(sp + 1), saved_argv[n], length(sp + 1));
}

void SetArgc(value *sp) { ((value *) sp[0].p)->i = saved_argc; }

/* ---- Bit, Random, Timer ---- */

void BitAnd(value *sp) { push_int(sp[0].i & sp[1].i); }
void BitOr(value *sp) { push_int(sp[0].i | sp[1].i); }
void BitXor(value *sp) { push_int(sp[0].i ^ sp[1].i); }
void BitNot(value *sp) { push_int(~sp[0].i); }

/* The C library's generator: 0 to 2147483647. */
void Random(value *) { push_int((int32_t) random()); }

void Randomize(value *) {
  struct timeval now;
  gettimeofday(&now, NULL);
  srandom((unsigned) now.tv_usec);
}

/* TimerGetTime(&t): seconds since the epoch, then microseconds. */
void TimerGetTime(value *sp) {
  struct timeval now;
  gettimeofday(&now, NULL);
  value *t = (value *) sp[0].p;
  t[0].i = (int32_t) now.tv_sec;
  t[1].i = (int32_t) now.tv_usec;
}

/* ---- Coroutines ----
   A coroutine record is four cells: saved pc, sp, bp and the base of its
   stack block.  Its saved sp is 0 until CoInit fills it. */

enum { CO_PC, CO_SP, CO_BP, CO_STACK };

/* CoInit(body, size, &record): the new coroutine's stack ends with the
   cells -1 and 0, so it starts as if the body had just been called with
   return address -1.  The body's FRAME pushes its saved bp before it
   checks the room left, so a stack needs a third cell for that.  The
   block has the guard of every stack below the size bytes. */
void CoInit(value *sp) {
  int32_t size = sp[1].i;
  value *co = (value *) sp[2].p;
  size_t cells = size > 0 ? (size_t) size / sizeof(value) : 0;
  value *block = NULL;
  if (cells >= 3 && (size_t) size <= max_block - stack_guard) {
    uint8_t *raw = (uint8_t *) heap_block((size_t) size + stack_guard, false);
    if (raw != NULL) block = (value *) (raw + stack_guard);
  }
  if (block == NULL) liberror("no space for coroutine stack");
  block[cells - 2].i = -1;
  block[cells - 1].i = 0;
  co[CO_PC].p = sp[0].p;
  co[CO_SP].p = &block[cells - 2];
  co[CO_BP].p = NULL;
  co[CO_STACK].p = block;
}

/* CoTransfer(&from, &to): saves the running machine state in from and
   installs to's, so the interpreter resumes in the other coroutine.  A
   transfer to the running coroutine's own record changes nothing (taking
   its saved state would resume it where it last stopped). */
void CoTransfer(value *sp) {
  value *from = (value *) sp[0].p, *to = (value *) sp[2].p;
  if (to[CO_SP].p == NULL) liberror("jumping into a black hole");
  if (from == to) return;
  from[CO_PC].p = rpc;
  from[CO_SP].p = rsp;
  from[CO_BP].p = rbp;
  from[CO_STACK].p = stack;
  rpc = (uint8_t *) to[CO_PC].p;
  rsp = (value *) to[CO_SP].p;
  rbp = (value *) to[CO_BP].p;
  stack = (value *) to[CO_STACK].p;
}
