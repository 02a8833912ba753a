// The linker driver: command line, the line reader, the scan pass that
// learns modules, imports and primitive names, the choice of the modules
// to link, the data and code passes, and the generated main module.

#include "linker/tnlink.h"

#include "linker/linker.h"
#include "linker/support.h"
#include "linker/symtab.h"
#include "linker/template.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>

#include <sys/stat.h>

namespace {

constexpr int max_line = 1024;  // line buffer, newline and NUL included
char line[max_line];            // the current line

struct input_file {
  const char *path;
  bool lib;  // given after -l
};

struct module_info {
  char *name;
  bool lib;        // from a library file
  bool needed;     // linked into the program
  int32_t first;   // index in dep of its first import
};

input_file *file;            // input files in command-line order
int32_t file_size, nfiles;
const char *outname = "a.out";  // output path
const char *interp;             // interpreter for the "#!" line, or none

module_info *module;         // modules in load order, plus a closing entry
int32_t module_size, nmodules;
int32_t *dep;                // imports of all modules, as module indices
int32_t dep_size, ndeps;
std::unordered_map<std::string, int32_t> module_index;  // first entry by name

const char *const version = "1.4p2";

// --- reading lines ------------------------------------------------------

const char *reading;  // path of the input file being read

// A buffered reader that hands out lines as fgets would into `line`.
struct reader {
  explicit reader(FILE *f) : fp(f) {}
  FILE *fp;
  size_t pos = 0, len = 0;
  char buf[1 << 16];
};

// Copies the next line, at most max_line - 1 bytes, into `line`; returns
// its length, 0 at the end of the file.
size_t get_line(reader &r) {
  size_t n = 0;
  while (n < max_line - 1) {
    if (r.pos == r.len) {
      r.len = fread(r.buf, 1, sizeof r.buf, r.fp);
      r.pos = 0;
      // A read error must not pass for the end of the file.
      if (r.len == 0 && ferror(r.fp)) file_failure(reading);
      if (r.len == 0) break;
    }
    size_t want = std::min(r.len - r.pos, size_t(max_line - 1) - n);
    const char *nl = static_cast<const char *>(memchr(r.buf + r.pos, '\n', want));
    size_t take = nl != nullptr ? size_t(nl - (r.buf + r.pos)) + 1 : want;
    memcpy(line + n, r.buf + r.pos, take);
    r.pos += take;
    n += take;
    if (nl != nullptr) break;
  }
  line[n] = '\0';
  return n;
}

// Reads the next line and splits it; nwords is 0 for blank and comment
// lines.  False at the end of the file.
bool read_line(reader &r) {
  size_t n = get_line(r);
  if (n == 0) return false;
  nwords = 0;
  size_t i = 0;
  while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) i++;
  if (i == n || line[i] == '\n' || line[i] == '!') return true;
  if (line[n - 1] != '\n') panic("line too long");
  if (memchr(line, '\0', n) != nullptr) panic("NUL character in line");
  split_line(line);
  return true;
}

// --- modules ------------------------------------------------------------

int32_t find_module(const char *name) {
  auto it = module_index.find(name);
  return it == module_index.end() ? -1 : it->second;
}

// The scan reads only the first operand of MODULE, IMPORT and LIB, so it
// stops only when that one is missing; any other wrong count is reported
// by the data pass, in line order with the other faults it finds.
void need_operand(const char *keyword) {
  if (nwords < 2)
    panic("%s needs %d operands, got %d", keyword,
          find_template(keyword)->nops, nwords - 1);
}

void add_module(const char *name, bool lib) {
  grow_array(module, module_size, int64_t(nmodules) + 2, "modules");
  module[nmodules] = {must_strdup(name), lib, false, ndeps};
  module_index.emplace(name, nmodules);
  nmodules++;
}

void scan_module(bool lib) {
  need_operand("MODULE");
  int32_t k = find_module(words[1]);
  if (k >= 0 && module[k].lib)
    error("%s has same name as a library module", words[1]);
  else if (k >= 0)
    error("%s is loaded more than once", words[1]);
  add_module(words[1], lib);
}

void scan_import() {
  need_operand("IMPORT");
  if (nmodules == 0) panic("IMPORT %s outside a module", words[1]);
  int32_t k = find_module(words[1]);
  if (k < 0) {
    error("%s imports %s -- please load it first", module[nmodules - 1].name,
          words[1]);
    return;
  }
  grow_array(dep, dep_size, int64_t(ndeps) + 1, "imports");
  dep[ndeps++] = k;
}

void scanfile(FILE *fp, bool lib) {
  reader r(fp);
  while (read_line(r)) {
    if (nwords == 0) continue;
    if (strcmp(words[0], "MODULE") == 0) {
      scan_module(lib);
    } else if (strcmp(words[0], "IMPORT") == 0) {
      scan_import();
    } else if (strcmp(words[0], "LIB") == 0) {
      need_operand("LIB");
      if (!custom) make_prim(words[1]);
    }
  }
}

// Marks the modules to link: every program module and "%Builtin", and
// whatever they import.  A module imports only modules loaded before it,
// so one backward sweep reaches every indirect import.
void mark_needed() {
  module[nmodules].first = ndeps;
  for (int32_t k = nmodules - 1; k >= 0; k--) {
    if (!module[k].lib || strcmp(module[k].name, "%Builtin") == 0)
      module[k].needed = true;
    if (!module[k].needed) continue;
    for (int32_t d = module[k].first; d < module[k + 1].first; d++)
      module[dep[d]].needed = true;
  }
}

// The data or code pass over one file: lines of unneeded modules, from
// MODULE through MODEND, are skipped.
void loadfile(FILE *fp, bool) {
  reader r(fp);
  bool pass = true;
  while (read_line(r)) {
    if (nwords == 0) continue;
    if (strcmp(words[0], "MODULE") == 0 && nwords >= 2) {
      int32_t k = find_module(words[1]);
      if (k < 0) panic("unknown module %s", words[1]);
      pass = module[k].needed;
    }
    if (pass) put_inst(words[0], words + 1, nwords - 1);
    if (strcmp(words[0], "MODEND") == 0) pass = true;
  }
}

void dofiles(void (*per_file)(FILE *, bool)) {
  for (int32_t k = 0; k < nfiles; k++) {
    FILE *fp = fopen(file[k].path, "r");
    if (fp == nullptr) file_failure(file[k].path);
    std::unique_ptr<FILE, int (*)(FILE *)> closer(fp, fclose);  // on a stop too
    reading = file[k].path;
    per_file(fp, file[k].lib);
  }
}

// --- generated main module ---------------------------------------------

// Formats one line and assembles it like a line read from a file.  The
// line may be longer than an input line: "IGLOBAL " and a body name made
// of a module name from a line of its own and ".%main".
void gen(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void gen(const char *fmt, ...) {
  static char text[2 * max_line];
  va_list ap;
  va_start(ap, fmt);
  int n = vsnprintf(text, sizeof text, fmt, ap);
  va_end(ap);
  if (n < 0 || size_t(n) >= sizeof text) panic("line too long");
  split_line(text);
  put_inst(words[0], words + 1, nwords - 1);
}

// Main calls the body of every needed module that has one, in load order.
void gen_main() {
  gen("MODULE %%Main 0");
  gen("PROC Main");
  gen("FRAME 0");
  for (int32_t k = 0; k < nmodules; k++) {
    if (!module[k].needed) continue;
    std::string body = std::string(module[k].name) + ".%main";
    if (!known(body.c_str())) continue;
    gen("IGLOBAL %s", body.c_str());
    gen("CALL 0");
  }
  gen("RETURN 0");
  gen("END");
  gen("MODEND");
}

// --- command line -------------------------------------------------------

void add_file(const char *path, bool lib) {
  grow_array(file, file_size, int64_t(nfiles) + 1, "files");
  file[nfiles++] = {path, lib};
}

// The argument of the option at argv[i]; stops when there is none.
const char *argument(int argc, char **argv, int &i) {
  if (i + 1 >= argc) panic("missing argument after %s", argv[i]);
  return argv[++i];
}

// What goes to standard output must arrive there: a failed write is an
// error, not a success.
void flush_stdout() {
  if (fflush(stdout) != 0 || ferror(stdout) != 0)
    panic("error writing standard output: %s", strerror(errno));
}

// False when the command line asks for nothing but the version.
bool read_options(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (a[0] != '-') {
      add_file(a, false);
    } else if (strcmp(a, "-d") == 0) {
    } else if (strcmp(a, "-v") == 0) {
      printf("Tarnwick Oberon-2 linker version %s\n", version);
      flush_stdout();
      return false;
    } else if (strcmp(a, "-s") == 0) {
      sflag = true;
    } else if (strcmp(a, "-custom") == 0) {
      custom = true;
    } else if (strcmp(a, "-dump") == 0) {
      dump = true;
    } else if (strcmp(a, "-i") == 0) {
      interp = argument(argc, argv, i);
    } else if (strcmp(a, "-l") == 0) {
      add_file(argument(argc, argv, i), true);
    } else if (strcmp(a, "-o") == 0) {
      outname = argument(argc, argv, i);
    } else if (strcmp(a, "-k") == 0) {
      const char *size = argument(argc, argv, i);
      stack_size = read_int(size);
      // A size of 2^31 or more would read as a negative word and silently
      // become the smallest stack.
      if (stack_size < 0 && size[0] != '-') panic("number out of range: %s", size);
      if (stack_size < 4096) stack_size = 4096;
    } else {
      panic("unknown switch %s", a);
    }
  }
  return true;
}

// Opening the output truncates it: it must not be one of the inputs.
void check_output_path() {
  struct stat out;
  if (stat(outname, &out) != 0) return;
  for (int32_t k = 0; k < nfiles; k++) {
    struct stat in;
    if (stat(file[k].path, &in) == 0 && in.st_dev == out.st_dev &&
        in.st_ino == out.st_ino)
      panic("output file %s is also an input file", outname);
  }
}

// Back to the state before the command line, the other units' included.
void reset_all() {
  for (int32_t k = 0; k < nmodules; k++) free(module[k].name);
  nfiles = nmodules = ndeps = 0;
  module_index.clear();
  outname = "a.out";
  interp = nullptr;
  reading = nullptr;
  status = 0;
  reset_symtab();
  reset_linker();
}

int run_link(int argc, char **argv) {
  if (!read_options(argc, argv)) return 0;
  dofiles(scanfile);
  grow_array(module, module_size, int64_t(nmodules) + 1, "modules");
  mark_needed();
  if (status != 0) return status;
  check_output_path();
  init_linker(outname, interp);
  dofiles(loadfile);
  end_phase();
  dofiles(loadfile);
  gen_main();
  end_phase();
  if (custom || dump) {
    dump_prims(stdout);
    flush_stdout();
  }
  return status;
}

}  // namespace

// Each link starts from the state before the first, so that a process may
// link again after a link that stopped.
int tnlink_main(int argc, char **argv) {
  std::set_new_handler(out_of_memory);
  reset_all();
  try {
    return run_link(argc, argv);
  } catch (const link_stop &s) {
    return s.status;
  }
}
