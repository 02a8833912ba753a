// xmain.cpp: start-up of the runtime: the machine's globals, finding the
// program image (named on the command line or appended to the runtime's own
// executable), the runtime's flags, and loading and relocating the image
// into blocks of the collected heap.

#define _FILE_OFFSET_BITS 64

#include "runtime.h"

#include "common/mora_image.h"
#include "heap.h"

#ifdef TNPROF
#include "profile.h"  // tnprof's own flags and its start and end
#endif

#include <gc/gc.h>

#include <limits.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

uint8_t *rpc;         // pc after the LIB instruction of the running primitive
value *rsp;           // sp while a primitive runs
value *rbp;           // bp while a primitive runs
value *stack;         // lowest cell of the stack block in use
int stack_size;       // cells in the main stack block
uint8_t *imem;        // base of the code area
int code_size;        // bytes of code
uint8_t *dmem;        // base of the data area: data, then bss
uint32_t entry;       // code offset of the entry procedure
int nmods;            // modules in modtab
module **modtab;      // module table
int nprocs;           // procedures in proctab
proc **proctab;       // procedure table
int saved_argc;       // arguments of the Mora program, element 0 ...
char **saved_argv;    // ... being the program's own name
int dflag;            // debug level: one per -d flag

// The loader's stack block from its start, the guard below the stack.  It
// keeps the block alive: the collector was promised a pointer to its start.
static uint8_t *stack_block;

// Zero bytes behind the code, so that a program running off the end of its
// code meets the illegal opcode 0 rather than whatever follows the block.
static const int code_guard = 16;

// The trailer's fields T_SIGNATURE .. T_IMAGE_LENGTH, image_signature and
// trailer_bytes, as the linker writes them.
using namespace mora;

void panic(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  fputs("Panic: ", stderr);
  vfprintf(stderr, fmt, ap);
  fputc('\n', stderr);
  va_end(ap);
  exit(2);
}

void *alloc(size_t size, int atomic, const char *name) {
  void *p = nullptr;
  if (size <= max_block)
    p = atomic ? GC_malloc_atomic_ignore_off_page(size)
               : GC_malloc_ignore_off_page(size);
  if (p == nullptr) panic("can't allocate %s", name);
  return p;
}

double get_double(value *v) { return load_double(v); }

void put_double(value *v, double x) { store_double(v, x); }

value *stack_end() {
  if ((uint8_t *)stack == stack_block + stack_guard) return stack + stack_size;
  uint8_t *block = stack != nullptr ? (uint8_t *)GC_base(stack) : nullptr;
  if (block != nullptr &&
      (block + stack_guard == (uint8_t *)stack || block == (uint8_t *)stack))
    return (value *)(block + GC_size(block));  // a coroutine's stack
  return stack;  // unknown block: nothing in it counts as a frame
}

// CoInit's stacks and the loader's have the guard below them; one that a
// custom primitive made may not.
value *stack_floor() {
  if ((uint8_t *)stack == stack_block + stack_guard) return (value *)stack_block;
  uint8_t *block = stack != nullptr ? (uint8_t *)GC_base(stack) : nullptr;
  if (block != nullptr && block + stack_guard == (uint8_t *)stack)
    return (value *)block;
  return stack;
}

static uint32_t le32(const uint8_t *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
}

// ---- Finding files ----

static bool is_file(const char *path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// A fresh string dir/name.
static char *join_path(const char *dir, size_t len, const char *name) {
  char *p = (char *)malloc(len + strlen(name) + 2);
  if (p == nullptr) panic("can't allocate path");
  if (len == 0)
    strcpy(p, name);
  else
    sprintf(p, "%.*s/%s", (int)len, dir, name);
  return p;
}

// A name with "/" is used as it is; any other is looked for in the current
// directory and then in each directory of PATH, whose entries are separated
// by ":", or by ";" as on systems whose paths have drive letters.
// Null when not found.
static char *find_file(const char *name) {
  if (strchr(name, '/') != nullptr)
    return is_file(name) ? join_path("", 0, name) : nullptr;
  if (is_file(name)) return join_path("", 0, name);
  const char *path = getenv("PATH");
  while (path != nullptr && *path != '\0') {
    const char *sep = strpbrk(path, ":;");
    size_t len = sep != nullptr ? (size_t)(sep - path) : strlen(path);
    if (len > 0) {
      char *p = join_path(path, len, name);
      if (is_file(p)) return p;
      free(p);
    }
    path = sep != nullptr ? sep + 1 : nullptr;
  }
  return nullptr;
}

// The file of the running executable: the system's own record of it where
// there is one, so that no file that merely shares its name in the current
// directory or on PATH can be taken for it; otherwise argv[0] by the path
// search.
static char *own_executable(const char *argv0) {
  static char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = '\0';
    return self;
  }
  return argv0 != nullptr ? find_file(argv0) : nullptr;
}

bool custom_file(const char *path) {
  FILE *fp = fopen(path, "rb");
  if (fp == nullptr) return false;
  uint8_t sig[4], head[2];
  bool yes = fseeko(fp, -trailer_bytes, SEEK_END) == 0 &&
             fread(sig, 1, 4, fp) == 4 && le32(sig) == image_signature &&
             fseeko(fp, 0, SEEK_SET) == 0 && fread(head, 1, 2, fp) == 2 &&
             !(head[0] == '#' && head[1] == '!');
  fclose(fp);
  return yes;
}

// ---- Flags ----

void read_flags(const char *what, void (*other)(const char *flag)) {
  for (;;) {
    saved_argc--, saved_argv++;
    if (saved_argc == 0 || saved_argv[0][0] != '-') return;
    const char *flag = saved_argv[0];
    if (strcmp(flag, "--") == 0) {
      saved_argc--, saved_argv++;
      return;
    } else if (strcmp(flag, "-d") == 0) {
      dflag++;
    } else if (strcmp(flag, "-v") == 0) {
      fprintf(stderr, "Tarnwick Oberon-2 %s version %s%s%s%s\n", what, "1.4p2", "",
              " (gc)", "");
      exit(0);
    } else {
      other(flag);
    }
  }
}

// tnprof reads options of its own, with read_flags and usage of the
// profiler.
#ifndef TNPROF
[[noreturn]] static void usage() {
  fputs("Usage: tnx program [arg ...]\n", stderr);
  exit(1);
}

// The runtime has no flags but those read_flags knows.
static void read_flags() {
  read_flags("runtime system", [](const char *) { usage(); });
}
#endif

// ---- Loading ----

// The image file being loaded: its bounds as file positions.
struct image_file {
  FILE *fp;
  const char *path;
  int64_t start;  // first byte of the image
  int64_t end;    // first byte of the trailer
};

static void read_at(const image_file &f, int64_t pos, void *buf, size_t n) {
  if (fseeko(f.fp, pos, SEEK_SET) != 0 || fread(buf, 1, n, f.fp) != n)
    panic("%s: can't read the program image", f.path);
}

// Checks that a segment lies inside the image, in front of the trailer.
static void check_segment(const image_file &f, const char *what,
                          uint32_t offset, uint32_t size) {
  if ((int64_t)offset + size > f.end - f.start)
    panic("%s: %s outside the image (offset %u, size %u)", f.path, what,
          offset, size);
}

// Sequential reading of a name table, bounded by the trailer.
struct table_reader {
  const image_file *f;
  const char *what;  // "module" or "procedure"
  int64_t pos;
};

static uint32_t get_value(table_reader &r) {
  uint8_t b[4];
  if (r.pos + 4 > r.f->end) panic("%s: %s table cut off", r.f->path, r.what);
  read_at(*r.f, r.pos, b, 4);
  r.pos += 4;
  return le32(b);
}

static char *get_string(table_reader &r) {
  char buf[256];
  int n = 0;
  if (fseeko(r.f->fp, r.pos, SEEK_SET) != 0)
    panic("%s: can't read the program image", r.f->path);
  for (;;) {
    if (r.pos + n >= r.f->end)
      panic("%s: %s table cut off", r.f->path, r.what);
    int c = getc(r.f->fp);
    if (c == EOF) panic("%s: can't read the program image", r.f->path);
    if (n == (int)sizeof buf - 1 && c != '\0')
      panic("%s: name longer than 255 bytes in the %s table", r.f->path,
            r.what);
    buf[n++] = (char)c;
    if (c == '\0') break;
  }
  r.pos += n;
  char *s = (char *)alloc(n, 1, "string");
  memcpy(s, buf, n);
  return s;
}

// A table's reader at its offset, after checking that count entries of at
// least min_entry bytes each fit between it and the trailer.
static table_reader open_table(const image_file &f, const char *what,
                               uint32_t offset, uint32_t count,
                               int min_entry) {
  int64_t room = f.end - (f.start + offset);
  if (room < 0)
    panic("%s: %s table offset %u outside the image", f.path, what, offset);
  if ((int64_t)count * min_entry > room)
    panic("%s: %s count %u does not fit the image", f.path, what, count);
  return table_reader{&f, what, f.start + offset};
}

static void relocate(const uint8_t *map, uint32_t data_size) {
  for (uint32_t i = 0; i < data_size; i += 4) {
    uint32_t w = i / 4;
    int byte = map[w / 4];
    int code = byte >> (2 * (w % 4)) & 3;
    if (dflag) printf("Reloc %d %d %d\n", (int)i, code, byte);
    if (code == 0) continue;
    // Base plus offset in 32-bit arithmetic, as the interpreter forms
    // addresses: an offset outside the area wraps instead of overflowing.
    uint8_t *word = dmem + i;
    uint32_t v = le32(word);
    if (code == 2) v += (uint32_t)(uintptr_t)imem;
    if (code == 3) v += (uint32_t)(uintptr_t)dmem;
    memcpy(word, &v, 4);
  }
}

static void load_modules(const image_file &f, uint32_t offset,
                         uint32_t count) {
  table_reader r = open_table(f, "module", offset, count, 13);
  nmods = (int)count;
  modtab = (module **)alloc(4 * (size_t)nmods, 0, "modtab");
  for (int i = 0; i < nmods; i++) {
    module *m = (module *)alloc(sizeof(module), 0, "module");
    m->name = get_string(r);
    m->addr = get_value(r);
    m->length = get_value(r);
#ifdef TNPROF
    m->nlines = get_value(r);
#else
    get_value(r);  // the line count serves only the profiler
#endif
    modtab[i] = m;
  }
}

static void load_procs(const image_file &f, uint32_t offset, uint32_t count) {
  table_reader r = open_table(f, "procedure", offset, count, 5);
  nprocs = (int)count;
  proctab = (proc **)alloc(4 * (size_t)nprocs, 0, "proctab");
  for (int i = 0; i < nprocs; i++) {
    proc *p = (proc *)alloc(sizeof(proc), 0, "proc");
    p->name = get_string(r);
    p->addr = get_value(r);
    proctab[i] = p;
  }
}

// Reads the trailer and finds the image's bounds in the file.
static image_file read_trailer(FILE *fp, const char *path, uint32_t *t) {
  image_file f{fp, path, 0, 0};
  if (fseeko(fp, 0, SEEK_END) != 0)
    panic("%s: can't read the program image", path);
  int64_t file_length = ftello(fp);
  // A file shorter than a trailer is read from its start: its first word
  // stands where the signature should be.
  uint8_t buf[trailer_bytes] = {};
  f.end = file_length > trailer_bytes ? file_length - trailer_bytes : 0;
  read_at(f, f.end, buf, (size_t)(file_length - f.end));
  for (int i = 0; i < T_FIELDS; i++) t[i] = le32(buf + 4 * i);
  if (t[T_SIGNATURE] != image_signature)
    panic("bad signature %#.8x", t[T_SIGNATURE]);  // as %#0.8x prints it
  if (file_length < trailer_bytes)
    panic("%s: file too short for a program image", path);
  // The loader's first consistency check, made before any of the bounds
  // checks below, so that it is the one reported whatever else is wrong.
  if (t[T_DATA_SIZE] != t[T_DSEG_SIZE])
    panic("wrong data segment size (%d != %d)", (int)t[T_DATA_SIZE],
          (int)t[T_DSEG_SIZE]);
  if (t[T_IMAGE_LENGTH] < (uint32_t)trailer_bytes)
    panic("%s: bad image length %u", path, t[T_IMAGE_LENGTH]);
  if (t[T_IMAGE_LENGTH] > file_length)
    panic("%s: image length %u exceeds the file size %lld", path,
          t[T_IMAGE_LENGTH], (long long)file_length);
  f.start = file_length - t[T_IMAGE_LENGTH];
  return f;
}

// Every segment, table offset and count is checked against the image before
// anything is allocated: a damaged trailer must not make the loader claim
// gigabytes before it finds the fault.
static void check_image(const image_file &f, const uint32_t *t) {
  uint32_t size = t[T_CODE_SIZE];
  check_segment(f, "code segment", t[T_CODE_OFFSET], size);
  if (t[T_ENTRY] >= size)
    panic("%s: entry point %u outside the code (%u bytes)", f.path,
          t[T_ENTRY], size);
  size = t[T_DATA_SIZE];
  if (size % 4 != 0)
    panic("%s: data size %u is not a multiple of 4", f.path, size);
  uint32_t map_size = t[T_RELOC_SIZE];
  if (map_size < ((uint64_t)size + 15) / 16)
    panic("%s: relocation map of %u bytes too short for %u data bytes",
          f.path, map_size, size);
  check_segment(f, "data segment", t[T_DATA_OFFSET], size);
  check_segment(f, "relocation map", t[T_RELOC_OFFSET], map_size);
  if (t[T_STACK_SIZE] < 2 * sizeof(value))
    panic("%s: stack size %u too small", f.path, t[T_STACK_SIZE]);
  if (t[T_NMODS] > 0)
    open_table(f, "module", t[T_MODTAB_OFFSET], t[T_NMODS], 13);
  if (t[T_NPROCS] > 0)
    open_table(f, "procedure", t[T_PROCTAB_OFFSET], t[T_NPROCS], 5);
}

static void load_code(const image_file &f, const uint32_t *t) {
  uint32_t size = t[T_CODE_SIZE];
  if (size > SIZE_MAX - code_guard) panic("can't allocate %s", "imem");
  imem = (uint8_t *)alloc(size + code_guard, 1, "imem");
  read_at(f, f.start + t[T_CODE_OFFSET], imem, size);
  memset(imem + size, 0, code_guard);
  code_size = size;
  entry = t[T_ENTRY];
}

static void load_data(const image_file &f, const uint32_t *t) {
  uint32_t size = t[T_DATA_SIZE];
  uint32_t map_size = t[T_RELOC_SIZE];
  uint64_t area = (uint64_t)size + t[T_BSS_SIZE];
  if (area > SIZE_MAX) panic("can't allocate %s", "dmem");
  dmem = (uint8_t *)alloc(area, 0, "dmem");
  uint8_t *map = (uint8_t *)alloc(map_size, 1, "reloc");
  read_at(f, f.start + t[T_DATA_OFFSET], dmem, size);
  read_at(f, f.start + t[T_RELOC_OFFSET], map, map_size);
  relocate(map, size);
  memset(dmem + size, 0, t[T_BSS_SIZE]);
  GC_free(map);
}

void load_file(FILE *fp, const char *path) {
  uint32_t t[T_FIELDS];
  image_file f = read_trailer(fp, path, t);
  check_image(f, t);
  load_code(f, t);
  load_data(f, t);
  // The stack has room for the entry procedure's return address and its
  // saved bp (checked with the image).
  if (t[T_STACK_SIZE] > max_block - stack_guard)
    panic("can't allocate %s", "stack");
  stack_block = (uint8_t *)alloc(t[T_STACK_SIZE] + stack_guard, 0, "stack");
  stack = (value *)(stack_block + stack_guard);
  stack_size = t[T_STACK_SIZE] / 4;
  nmods = nprocs = 0;
  modtab = nullptr;
  proctab = nullptr;
  if (t[T_NMODS] > 0) load_modules(f, t[T_MODTAB_OFFSET], t[T_NMODS]);
  if (t[T_NPROCS] > 0) load_procs(f, t[T_PROCTAB_OFFSET], t[T_NPROCS]);
}

// ---- Start-up ----

int tnx_main(int argc, char **argv) {
  saved_argc = argc;
  saved_argv = argv;
  GC_set_warn_proc(GC_ignore_warn_proc);  // the collector says nothing

  const char *path = nullptr;
  char *self = own_executable(argc > 0 ? argv[0] : nullptr);
  if (self != nullptr && custom_file(self)) {
    path = self;  // every argument belongs to the program
#ifdef TNPROF
    read_custom_flags();  // except tnprof's options
#endif
  } else {
    if (saved_argc == 0) usage();
    read_flags();
    if (saved_argc == 0) usage();
    path = find_file(saved_argv[0]);
    if (path == nullptr) panic("can't find %s", saved_argv[0]);
  }
  FILE *fp = fopen(path, "rb");
  if (fp == nullptr) panic("can't open %s", path);
  load_file(fp, path);
  fclose(fp);
  heap_settings();  // TNX_GC_EVERY, TNX_HEAP_MAX, for the program's heap
#ifdef TNPROF
  prof_start();
#endif
  run(imem + entry);
#ifdef TNPROF
  if (qflag == 0) profile(proname);
#endif
  return 0;
}
