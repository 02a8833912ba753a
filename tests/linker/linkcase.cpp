// Golden-file driver for the linker.  A case is an assembly file whose
// "! key: value" comment lines say how to link it and what must come out:
//
//   ! args: -s -k 100      more command-line words, put before the case file
//   ! status: 2            exit status (default 0)
//   ! stderr: Panic: ...   standard error, one line each (default none)
//   ! stdout: ...          standard output, one line each (default none)
//   ! stdout-to: /dev/full  where standard output goes instead
//   ! bytes: 0f 10 0b      code of the case's modules, in order
//   ! main: e5 e8          code of the generated main module
//   ! at: 300 59 02 80     code bytes at an offset of the code segment
//   ! data: .. / reloc: ..  data segment / relocation map
//   ! trailer: entry=20 bss=8   trailer fields by name
//   ! module: NAME START SIZE LINES / proc: NAME VALUE   the tables
//   ! prefix: #! /bin/tnx  the line before the image
//   ! nooutput             no output file may be created
//   ! partial: 06 e8       the whole output file, after a failed link
//   ! run-stdout: ... / run-status: N   running the image under tnx
//   ! repeat: 3000 DCONST 0 0   stands for 3000 such lines in the input
//
// A file may hold several cases, each section opening with a line
// "!== name"; "%s" among the args stands for the case file itself, and a
// leading "%L" for the build's lib folder (BINDIR/../lib).
// linkcase BINDIR CASE.s links the case (working directory: the case's
// folder) and compares; linkcase --dump IMAGE prints an image.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/mora_image.h"

extern char **environ;

namespace {

using bytes = std::vector<uint8_t>;

using namespace mora;

// Trailer fields by their names in the expectations.
const char *const *const trailer_fields = trailer_short_names;

struct table_entry {
  std::string name;
  std::vector<uint32_t> words;  // start, size, lines; or the value
};

struct image {
  bytes file;
  std::string prefix;           // text before the image start
  uint32_t field[T_FIELDS];
  bytes code, data, reloc;
  std::vector<table_entry> mods, procs;
  std::string problem;          // why the image could not be decoded
};

uint32_t get4(const bytes &b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

bytes read_file(const std::string &path, bool &ok) {
  std::ifstream in(path, std::ios::binary);
  ok = bool(in);
  return bytes(std::istreambuf_iterator<char>(in), {});
}

// Reads `count` entries of NAME NUL and `nwords` words from the table.
bool read_table(const bytes &b, size_t at, size_t end, uint32_t count,
                int nwords, std::vector<table_entry> &out) {
  for (uint32_t k = 0; k < count; k++) {
    table_entry e;
    while (at < end && b[at] != 0) e.name += char(b[at++]);
    if (at + 1 + 4 * size_t(nwords) > end) return false;
    at++;
    for (int w = 0; w < nwords; w++, at += 4) e.words.push_back(get4(b, at));
    out.push_back(e);
  }
  return at == end;
}

// Decodes an image and checks the invariants every image must keep.
image decode(const bytes &file) {
  image im;
  im.file = file;
  if (file.size() < size_t(trailer_bytes)) return im.problem = "shorter than a trailer", im;
  size_t t = file.size() - trailer_bytes;
  for (int k = 0; k < T_FIELDS; k++) im.field[k] = get4(file, t + 4 * size_t(k));
  if (im.field[T_SIGNATURE] != image_signature) return im.problem = "bad signature", im;
  if (im.field[T_IMAGE_LENGTH] > file.size()) return im.problem = "image length too big", im;
  size_t base = file.size() - im.field[T_IMAGE_LENGTH];
  im.prefix.assign(file.begin(), file.begin() + long(base));
  // The pieces follow each other from the image start to the trailer.
  size_t at = 0;
  for (int k = 0; k < image_segments; k++) {
    uint32_t size = im.field[T_CODE_SIZE + 2 * k], off = im.field[T_CODE_OFFSET + 2 * k];
    if (off != at) return im.problem = std::string(trailer_fields[T_CODE_OFFSET + 2 * k]) + " not contiguous", im;
    at += size;
  }
  if (at + trailer_bytes != im.field[T_IMAGE_LENGTH]) return im.problem = "pieces do not fill the image", im;
  if (im.field[T_DSEG_SIZE] != im.field[T_DATA_SIZE]) return im.problem = "data sizes differ", im;
  if (im.field[T_RELOC_SIZE] != (im.field[T_DSEG_SIZE] + 15) / 16) return im.problem = "relocation size", im;
  auto piece = [&](int k) {
    auto from = file.begin() + long(base + im.field[T_CODE_OFFSET + 2 * k]);
    return bytes(from, from + long(im.field[T_CODE_SIZE + 2 * k]));
  };
  im.code = piece(0);
  im.data = piece(1);
  im.reloc = piece(2);
  if (!read_table(file, base + im.field[T_MODTAB_OFFSET],
                  base + im.field[T_MODTAB_OFFSET] + im.field[T_MODTAB_SIZE],
                  im.field[T_NMODS], 3, im.mods) ||
      !read_table(file, base + im.field[T_PROCTAB_OFFSET],
                  base + im.field[T_PROCTAB_OFFSET] + im.field[T_PROCTAB_SIZE],
                  im.field[T_NPROCS], 1, im.procs))
    return im.problem = "tables do not match their sizes and counts", im;
  return im;
}

std::string hex(const bytes &b, size_t from = 0, size_t to = SIZE_MAX) {
  std::string s;
  char buf[4];
  for (size_t k = from; k < b.size() && k < to; k++) {
    snprintf(buf, sizeof buf, "%s%02x", s.empty() ? "" : " ", b[k]);
    s += buf;
  }
  return s;
}

void print_image(const image &im) {
  if (!im.prefix.empty()) printf("prefix: %s", im.prefix.c_str());
  for (int k = 0; k < T_FIELDS; k++)
    printf("%s=%u%s", trailer_fields[k], im.field[k], k == T_FIELDS - 1 ? "\n" : " ");
  printf("code: %s\ndata: %s\nreloc: %s\n", hex(im.code).c_str(),
         hex(im.data).c_str(), hex(im.reloc).c_str());
  for (const table_entry &m : im.mods)
    printf("module: %s %u %u %u\n", m.name.c_str(), m.words[0], m.words[1], m.words[2]);
  for (const table_entry &p : im.procs)
    printf("proc: %s %u\n", p.name.c_str(), p.words[0]);
}

// --- expectations ---------------------------------------------------------

struct byte_line {
  int line;      // line of the case file
  size_t start;  // offset of its first byte in the expected code
};

struct expectations {
  std::vector<std::string> args, stderr_lines, stdout_lines, run_lines;
  std::map<std::string, std::vector<std::string>> lists;  // module, proc
  std::map<std::string, bytes> segs;                      // bytes, main, ...
  std::vector<byte_line> byte_lines;
  std::vector<std::pair<size_t, bytes>> at;              // code bytes at offsets
  std::map<std::string, uint32_t> fields;
  std::string prefix, stdout_to;
  int status = 0, run_status = -1;
  bool has_prefix = false, nooutput = false, run = false;
};

bytes parse_hex(const std::string &text) {
  std::istringstream in(text);
  bytes b;
  for (std::string w; in >> w;) b.push_back(uint8_t(strtoul(w.c_str(), nullptr, 16)));
  return b;
}

expectations read_case(const std::string &source) {
  expectations e;
  std::istringstream in(source);
  std::string text;
  for (int n = 1; std::getline(in, text); n++) {
    size_t bang = text.find_first_not_of(" \t");
    if (bang == std::string::npos || text.compare(bang, 2, "! ") != 0) continue;
    std::string rest = text.substr(bang + 2);
    size_t colon = rest.find(':');
    std::string key = rest.substr(0, colon);
    std::string value = colon == std::string::npos ? "" : rest.substr(colon + 1);
    if (!value.empty() && value[0] == ' ') value.erase(0, 1);
    std::istringstream words(value);
    if (key == "args") for (std::string w; words >> w;) e.args.push_back(w);
    else if (key == "status") e.status = atoi(value.c_str());
    else if (key == "stderr") e.stderr_lines.push_back(value);
    else if (key == "stdout") e.stdout_lines.push_back(value);
    else if (key == "stdout-to") e.stdout_to = value;
    else if (key == "run-stdout") e.run_lines.push_back(value), e.run = true;
    else if (key == "run-status") e.run_status = atoi(value.c_str()), e.run = true;
    else if (key == "prefix") e.prefix = value, e.has_prefix = true;
    else if (key == "nooutput") e.nooutput = true;
    else if (key == "module" || key == "proc") e.lists[key].push_back(value);
    else if (key == "trailer")
      for (std::string w; words >> w;)
        e.fields[w.substr(0, w.find('='))] = uint32_t(strtoul(w.c_str() + w.find('=') + 1, nullptr, 0));
    else if (key == "at") {
      size_t off = strtoul(value.c_str(), nullptr, 0);
      e.at.push_back({off, parse_hex(value.substr(value.find(' ')))});
    } else if (key == "bytes" || key == "main" || key == "data" || key == "reloc" ||
               key == "partial") {
      bytes &seg = e.segs[key];
      if (key == "bytes") e.byte_lines.push_back({n, seg.size()});
      bytes b = parse_hex(value);
      seg.insert(seg.end(), b.begin(), b.end());
    }
  }
  return e;
}

// --- running programs -------------------------------------------------------

struct result {
  int status;
  std::string out, err;
};

std::string slurp(const std::string &path) {
  bool ok;
  bytes b = read_file(path, ok);
  return std::string(b.begin(), b.end());
}

// Runs a program and collects its output, or sends its standard output to
// `elsewhere` when that is given.
result run(const std::vector<std::string> &argv, const std::string &dir,
           const std::string &elsewhere = "") {
  std::string out = elsewhere.empty() ? dir + "/stdout" : elsewhere;
  std::string err = dir + "/stderr";
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char *> args;
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  result r{-1, "", ""};
  if (posix_spawn(&pid, args[0], &fa, nullptr, args.data(), environ) != 0) {
    r.err = "cannot start " + argv[0];
    return r;
  }
  int ws;
  waitpid(pid, &ws, 0);
  posix_spawn_file_actions_destroy(&fa);
  r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
  if (elsewhere.empty()) r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

std::string joined(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l + "\n";
  return s;
}

int failures = 0;

std::string section_name;  // the section being checked, for failures

void fail(const std::string &what) {
  if (!section_name.empty()) fprintf(stderr, "[%s] ", section_name.c_str());
  fprintf(stderr, "FAIL: %s\n", what.c_str());
  failures++;
}

void compare_text(const char *what, const std::string &expected, const std::string &got) {
  if (expected != got)
    fail(std::string(what) + "\n--- expected\n" + expected + "--- got\n" + got);
}

// Code bytes: names the case line of the first difference.
void compare_code(const expectations &e, const bytes &got) {
  const bytes &want = e.segs.at("bytes");
  size_t k = 0;
  while (k < want.size() && k < got.size() && want[k] == got[k]) k++;
  if (k == want.size() && k == got.size()) return;
  int at_line = 0;
  for (const byte_line &b : e.byte_lines)
    if (b.start <= k) at_line = b.line;
  fail("code differs at offset " + std::to_string(k) + " (case line " +
       std::to_string(at_line) + ")\n  expected: " + hex(want, k, k + 12) +
       "\n  got:      " + hex(got, k, k + 12));
}

void compare_image(const expectations &e, const image &im) {
  if (!im.problem.empty()) return fail("bad image: " + im.problem);
  if (e.has_prefix) compare_text("prefix", e.prefix + "\n", im.prefix);
  // The generated main module is the last module of the code segment.
  size_t main_start = im.mods.empty() ? im.code.size() : im.mods.back().words[0];
  if (e.segs.count("main") && im.mods.empty())
    main_start = im.code.size() - e.segs.at("main").size();
  if (e.segs.count("bytes"))
    compare_code(e, bytes(im.code.begin(), im.code.begin() + long(std::min(main_start, im.code.size()))));
  if (e.segs.count("main") && hex(e.segs.at("main")) != hex(im.code, main_start))
    fail("main module\n  expected: " + hex(e.segs.at("main")) + "\n  got:      " + hex(im.code, main_start));
  for (const auto &a : e.at)
    if (hex(a.second) != hex(im.code, a.first, a.first + a.second.size()))
      fail("code at " + std::to_string(a.first) + "\n  expected: " + hex(a.second) +
           "\n  got:      " + hex(im.code, a.first, a.first + a.second.size()));
  if (e.segs.count("data")) compare_text("data", hex(e.segs.at("data")) + "\n", hex(im.data) + "\n");
  if (e.segs.count("reloc")) compare_text("reloc", hex(e.segs.at("reloc")) + "\n", hex(im.reloc) + "\n");
  for (const auto &f : e.fields) {
    int k = 0;
    while (k < T_FIELDS && f.first != trailer_fields[k]) k++;
    if (k == T_FIELDS) { fail("unknown trailer field " + f.first); continue; }
    if (im.field[k] != f.second)
      fail("trailer " + f.first + ": expected " + std::to_string(f.second) + ", got " + std::to_string(im.field[k]));
  }
  auto list = [](const std::vector<table_entry> &t) {
    std::vector<std::string> v;
    for (const table_entry &x : t) {
      std::string s = x.name;
      for (uint32_t w : x.words) s += " " + std::to_string(w);
      v.push_back(s);
    }
    return v;
  };
  if (e.lists.count("module")) compare_text("module table", joined(e.lists.at("module")), joined(list(im.mods)));
  if (e.lists.count("proc")) compare_text("procedure table", joined(e.lists.at("proc")), joined(list(im.procs)));
}

// Links one case: `file` is the assembly file given to tnlink, relative to
// the working directory, and `source` its text.  Returns 77 when only the
// run under tnx had to be skipped.
int link_one(const std::string &bindir, const std::string &tmp,
             const std::string &file, const std::string &source) {
  expectations e = read_case(source);
  std::string out = tmp + "/image";
  unlink(out.c_str());
  std::vector<std::string> argv = {bindir + "/tnlink", "-o", out};
  bool placed = false;  // "%s" in the arguments stands for the case file
  for (const std::string &a : e.args) {
    if (a.compare(0, 2, "%L") == 0)
      argv.push_back(bindir + "/../lib" + a.substr(2));
    else
      argv.push_back(a == "%s" ? file : a);
    placed = placed || a == "%s";
  }
  if (!placed) argv.push_back(file);
  result r = run(argv, tmp, e.stdout_to);
  if (r.status != e.status)
    fail("status: expected " + std::to_string(e.status) + ", got " + std::to_string(r.status));
  compare_text("stderr", joined(e.stderr_lines), r.err);
  compare_text("stdout", joined(e.stdout_lines), r.out);
  struct stat st;
  bool exists = stat(out.c_str(), &st) == 0;
  if (e.nooutput && exists) fail("an output file was created");
  bool ok;
  if (r.status == 0 && exists) compare_image(e, decode(read_file(out, ok)));
  if (e.segs.count("partial"))
    compare_text("output file", hex(e.segs.at("partial")) + "\n", hex(read_file(out, ok)) + "\n");
  if (!e.run) return 0;
  if (access((bindir + "/tnx").c_str(), X_OK) != 0) {
    printf("SKIP: %s/tnx is not built yet\n", bindir.c_str());
    return 77;
  }
  result x = run({bindir + "/tnx", out}, tmp);
  compare_text("program output", joined(e.run_lines), x.out);
  int want = e.run_status < 0 ? 0 : e.run_status;
  if (x.status != want)
    fail("program status: expected " + std::to_string(want) + ", got " +
         std::to_string(x.status) + "\n" + x.err);
  return 0;
}

// A case file is one case, or several sections that each begin with a
// line "!== name" and are linked one by one.
// The text given to tnlink: each "! repeat: N TEXT" line becomes N lines
// of TEXT.
std::string expand_repeats(const std::string &text) {
  std::istringstream in(text);
  std::string out;
  for (std::string l; std::getline(in, l);) {
    if (l.compare(0, 10, "! repeat: ") != 0) {
      out += l + (in.eof() ? "" : "\n");
      continue;
    }
    char *rest;
    long n = strtol(l.c_str() + 10, &rest, 10);
    while (*rest == ' ') rest++;
    for (long k = 0; k < n; k++) out += std::string(rest) + "\n";
  }
  return out;
}

int link_case(const std::string &bindir, const std::string &path) {
  bool ok;
  bytes raw = read_file(path, ok);
  if (!ok) return perror(path.c_str()), 1;
  std::string text(raw.begin(), raw.end());
  char tmpl[] = "/tmp/linkcase.XXXXXX";
  if (mkdtemp(tmpl) == nullptr) return perror("mkdtemp"), 1;
  std::string tmp = tmpl;
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  if (chdir(dir.c_str()) != 0) return perror(dir.c_str()), 1;

  int skipped = 0;
  std::vector<std::string> made;
  // Writes a case's input to a file of its own and links it.
  auto link_copy = [&](const std::string &body) {
    std::string file = tmp + "/" + std::to_string(made.size()) + ".s";
    std::ofstream(file, std::ios::binary) << expand_repeats(body);
    made.push_back(file);
    return link_one(bindir, tmp, file, body);
  };
  if (text.compare(0, 4, "!== ") != 0 && text.find("\n!== ") == std::string::npos) {
    if (text.find("! repeat: ") == std::string::npos)
      skipped = link_one(bindir, tmp, path.substr(slash + 1), text);
    else
      skipped = link_copy(text);
  } else {
    size_t at = text.compare(0, 4, "!== ") == 0 ? 0 : text.find("\n!== ") + 1;
    while (at < text.size()) {
      size_t head_end = text.find('\n', at);
      size_t next = text.find("\n!== ", head_end);
      next = next == std::string::npos ? text.size() : next + 1;
      section_name = text.substr(at + 4, head_end - at - 4);
      skipped |= link_copy(text.substr(head_end + 1, next - head_end - 1));
      at = next;
    }
  }
  for (const std::string &f : made) unlink(f.c_str());
  for (const char *f : {"/image", "/stdout", "/stderr"}) unlink((tmp + f).c_str());
  rmdir(tmp.c_str());
  if (failures != 0) return 1;
  return skipped ? 77 : 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc == 3 && strcmp(argv[1], "--dump") == 0) {
    bool ok;
    image im = decode(read_file(argv[2], ok));
    if (!ok) return perror(argv[2]), 1;
    if (!im.problem.empty()) return fprintf(stderr, "%s: %s\n", argv[2], im.problem.c_str()), 1;
    print_image(im);
    return 0;
  }
  if (argc != 3) {
    fprintf(stderr, "usage: linkcase BINDIR CASE.s | linkcase --dump IMAGE\n");
    return 2;
  }
  return link_case(argv[1], argv[2]);
}
