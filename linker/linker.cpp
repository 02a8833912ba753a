// The assembler core and the image writer.  Directives act in their pass;
// instructions of the code pass are collected per module, laid out by
// growing the instructions that do not fit until all do, encoded and
// written at once.  At the end the data, relocation map, tables and
// trailer follow.

#include "linker/linker.h"

#include "common/mora_image.h"
#include "linker/support.h"
#include "linker/symtab.h"
#include "linker/template.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>
#include <vector>

int32_t stack_size = 1048576;  // Mora stack bytes recorded in the image
bool sflag;                    // -s: no module and procedure tables
bool custom;                   // -custom: primitives numbered by first use
bool dump;                     // -dump: print the primitive table at the end

int phase;     // 1 data pass, 2 code pass, 3 image written
int32_t iloc;  // code address where the current module starts
int32_t dloc;  // bytes of initialised data so far
int32_t bloc;  // bytes of bss so far

namespace {

// One instruction of the current module.
struct inst {
  const templ *t;  // current template; only ever moves to a longer one
  int32_t op[2];   // operand values in pattern order (label: its index)
  symbol *sym;     // the symbol of an X or Y operand
  int32_t addr;    // address within the module
};

struct proc_start {
  symbol *sym;    // the procedure
  int32_t index;  // its first instruction in abuf
};

struct module_entry {
  char *name;
  int32_t lines;  // line count from the MODULE line
  int32_t start;  // code address of its first byte
};

inst *abuf;            // instructions of the current module, one spare slot
int32_t abuf_size;     // capacity of abuf
int32_t abp;           // instructions in use
int32_t modsize;       // bytes of the current module's code

proc_start *procmap;   // procedure starts of the current module
int32_t pmap_size, npmap;

uint8_t *dbuf;         // the data segment
int32_t data_size;     // capacity of dbuf
uint8_t *rbuf;         // relocation map: 2 bits per data word
int32_t rel_size;      // capacity of rbuf

module_entry *modmap;  // module table, one spare entry for the closing start
int32_t mod_size, n_mods;
bool in_module;        // code pass: between a MODULE and its MODEND

uint8_t *cbuf;         // encoded bytes of the current module
int32_t cbuf_size;

char **prims;          // primitive names in number order
int32_t prim_size, nprims;
constexpr int max_prims = 256;  // a LIB operand is one byte

FILE *binfp;           // the image being written
const char *binname;   // its path, for error reports
int64_t outpos;        // bytes written to binfp
int64_t start;         // position of the image start (behind a "#!" line)

// --- output -----------------------------------------------------------

void write_bytes(const void *p, size_t n) {
  if (n == 0) return;  // an empty module has no code buffer yet
  fwrite(p, 1, n, binfp);
  outpos += int64_t(n);
}

// --- operand numbers ----------------------------------------------------

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of the digits of base `radix` at p; past 32 bits sets too_big.
uint64_t read_digits(const char *p, int radix, bool &too_big) {
  uint64_t v = 0;
  for (int d; (d = hex_digit(*p)) >= 0 && d < radix; p++) {
    v = v * uint64_t(radix) + uint64_t(d);
    if (v > 0xffffffffu) too_big = true, v = 0xffffffffu;
  }
  return v;
}

// Skips leading blanks and an optional sign; true for a minus.
bool read_sign(const char *&p) {
  while (is_space(*p)) p++;
  bool minus = *p == '-';
  if (*p == '+' || *p == '-') p++;
  return minus;
}

// --- data segment -------------------------------------------------------

// Keeps 32 bytes of data space and 2 bytes of relocation map ahead of dloc.
void data_room() {
  if (dloc >= data_size - 32) grow_array(dbuf, data_size, int64_t(data_size) + 1, "data");
  if (dloc / 16 >= rel_size - 2) grow_array(rbuf, rel_size, int64_t(rel_size) + 1, "relocation");
}

void relocate(int32_t offset, int kind) {
  rbuf[offset / 16] |= uint8_t(kind << (2 * ((offset / 4) % 4)));
}

// STRING name hex: the bytes at dloc, then zeros up to a multiple of 4.
void do_string(const char *name, const char *hex) {
  size_t n = strlen(hex);
  bool ok = n % 2 == 0;
  for (size_t k = 0; k < n; k++) ok = ok && hex_digit(hex[k]) >= 0;
  if (!ok) panic("bad hexadecimal string %s for %s", hex, name);
  def_global(get_symbol(name, S_DATA), dloc);
  for (size_t k = 0; k < n; k += 2) {
    dbuf[dloc++] = uint8_t(hex_digit(hex[k]) << 4 | hex_digit(hex[k + 1]));
    data_room();
  }
  dloc = (dloc + 3) & ~3;
}

// GLOVAR name size: a bss symbol at bloc, bloc raised past it.
void do_glovar(const char *name, int32_t size) {
  if (size < 0) panic("negative size %d for %s", size, name);
  int64_t end = (int64_t(bloc) + size + 3) & ~int64_t(3);
  if (end > INT32_MAX) panic("too much global data at %s", name);
  def_global(get_symbol(name, S_BSS), bloc);
  bloc = int32_t(end);
}

// INTEGER v: a plain little-endian word at dloc.
void do_integer(int32_t v) {
  for (int k = 0; k < 4; k++) dbuf[dloc + k] = uint8_t(uint32_t(v) >> (8 * k));
  relocate(dloc, 1);
  dloc += 4;
}

// --- code pass directives -------------------------------------------------

// The image's tables keep names of at most 255 bytes.
void check_name(const char *what, const char *name) {
  if (!sflag && strlen(name) > 255)
    panic("%s name longer than 255 bytes: %s", what, name);
}

void do_module(const char *name, int32_t lines) {
  if (in_module) panic("module %s has no MODEND", modmap[n_mods - 1].name);
  check_name("module", name);
  grow_array(modmap, mod_size, int64_t(n_mods) + 2, "modules");
  modmap[n_mods++] = {must_strdup(name), lines, iloc};
  abp = 0;
  npmap = 0;
  init_locals();
  in_module = true;
}

void do_proc(const char *name) {
  if (!in_module) panic("PROC %s outside a module", name);
  check_name("procedure", name);
  symbol *s = get_symbol(name, S_PROC);
  grow_array(procmap, pmap_size, int64_t(npmap) + 1, "procedures");
  procmap[npmap++] = {s, abp};
  add_proc(s);
}

void assemble();

void do_directive(const templ *t, char *const *op) {
  bool data = phase == 1, code = phase == 2;
  switch (t->bytes[0]) {
  case D_LABEL: if (code) def_local(read_int(op[0]), abp); break;
  case D_PROC: if (code) do_proc(op[0]); break;
  case D_END: case D_IMPORT: break;
  case D_DEFINE: if (data) def_global(get_symbol(op[0], S_DATA), dloc); break;
  case D_STRING: if (data) do_string(op[0], op[1]); break;
  case D_GLOVAR: if (data) do_glovar(op[0], read_int(op[1])); break;
  case D_INTEGER: if (data) do_integer(read_int(op[0])); break;
  case D_DSYMBOL: case D_ISYMBOL:
    if (data) {
      use_global(get_symbol(op[0], S_UNDEF), dbuf, dloc);
      relocate(dloc, t->bytes[0] == D_DSYMBOL ? 3 : 2);
      dloc += 4;
    }
    break;
  case D_MODULE: if (code) do_module(op[0], read_int(op[1])); break;
  case D_MODEND:
    if (code) {
      if (!in_module) panic("MODEND outside a module");
      assemble();
      in_module = false;
    }
    break;
  default: panic("Unknown directive %s (%d)", t->name, t->bytes[0]);
  }
  data_room();
}

// --- instructions ---------------------------------------------------------

void do_template(const templ *t, char *const *op) {
  grow_array(abuf, abuf_size, int64_t(abp) + 2, "code");
  inst &in = abuf[abp++];
  in = {t, {0, 0}, nullptr, 0};
  for (int k = 0; t->pattern[k] != '\0'; k++) {
    switch (t->pattern[k]) {
    case 'N': case '1': case '2': case '4': case 'R': case 'S':
      in.op[k] = read_int(op[k]);
      break;
    case 'F': in.op[k] = int32_t(read_word(op[k])); break;
    case 'P': in.op[k] = find_prim(op[k]); break;
    case 'X': case 'Y': in.sym = get_symbol(op[k], S_UNDEF); break;
    default: panic("Bad template %c for %s", t->pattern[k], t->name);
    }
  }
}

// The displacement of a label operand (its instruction index) under t.
int64_t displacement(const inst &in, const templ *t, int32_t index) {
  return int64_t(abuf[index].addr) - (int64_t(in.addr) + t->nbytes);
}

// True when the instruction's last operand fits template t.
bool match(const inst &in, const templ *t) {
  if (t->nops == 0) return true;
  int32_t v = in.op[t->nops - 1];
  switch (last_letter(t)) {
  case 'N':
    return t->lo <= v && v <= t->hi && (int64_t(v) - t->lo) % t->step == 0;
  case '1': return fits(v, 8);
  case '2': return fits(v, 16);
  case '4': case 'F': case 'P': case 'Y': return true;
  case 'R': return fits(int32_t(displacement(in, t, v)), 16);
  case 'S': return fits(int32_t(displacement(in, t, v)), 8);
  case 'X': return fits(get_global(in.sym), 16);
  default: panic("bad template %c", last_letter(t));
  }
}

// Label numbers of jump operands become instruction indices.
void do_locals() {
  sort_locals();
  for (int32_t i = 0; i < abp; i++) {
    const char *p = abuf[i].t->pattern;
    for (int k = 0; p[k] != '\0'; k++)
      if (p[k] == 'R' || p[k] == 'S') abuf[i].op[k] = find_local(abuf[i].op[k]);
  }
}

// Addresses from the current templates; the spare slot gets the end.
void calc_addrs() {
  int64_t addr = 0;
  for (int32_t i = 0; i < abp; i++) {
    abuf[i].addr = int32_t(addr);
    addr += abuf[i].t->size;
  }
  if (int64_t(iloc) + addr > INT32_MAX) panic("too much code");
  abuf[abp].addr = int32_t(addr);
  modsize = int32_t(addr);
}

void def_procs() {
  for (int32_t k = 0; k < npmap; k++)
    def_global(procmap[k].sym, iloc + abuf[procmap[k].index].addr);
}

// One sweep: every instruction that does not fit moves to longer
// templates.  True when nothing moved.
bool check_matches() {
  bool stable = true;
  for (int32_t i = 0; i < abp; i++) {
    inst &in = abuf[i];
    while (!match(in, in.t)) {
      if (in.t->next < 0) panic("No template fits %s", in.t->name);
      in.t = &templates[in.t->next];
      stable = false;
    }
  }
  return stable;
}

// --- growing to a layout that fits ------------------------------------
//
// Repeated sweeps may need as many rounds as the module has jumps: in a
// chain of jumps that are each pushed out of reach by the growth of the
// next, every sweep grows one of them.  After the first sweep, though,
// every fit test is monotone: distances between instructions, and the
// addresses of the module's own procedures, only increase as instructions
// grow, so what does not fit does not fit in any larger layout either.
// (Only an operand that was below -32768 could come back into range, and
// the first sweep has already moved those.)  The sweeps therefore end in
// the least layout, above the one after the first sweep, in which
// everything fits; and so does growing, one at a time and in any order,
// instructions that do not fit.  grow_to_fit does that, keeping addresses
// in a Fenwick tree and testing again only what a growth can affect: the
// short jumps whose reach covers it, and the 2-byte operands that name a
// procedure of the module behind it.

// Sizes of the module's instructions; addr(i) is the sum of those before i.
struct size_sums {
  std::vector<int64_t> tree;  // Fenwick tree, 1-based
  void build() {
    tree.assign(size_t(abp) + 1, 0);
    for (int32_t i = 1; i <= abp; i++) {
      tree[size_t(i)] += abuf[i - 1].t->size;
      int32_t up = i + (i & -i);
      if (up <= abp) tree[size_t(up)] += tree[size_t(i)];
    }
  }
  void add(int32_t i, int64_t d) {
    for (int32_t k = i + 1; k <= abp; k += k & -k) tree[size_t(k)] += d;
  }
  int64_t addr(int32_t i) const {
    int64_t sum = 0;
    for (int32_t k = i; k > 0; k -= k & -k) sum += tree[size_t(k)];
    return sum;
  }
};

// A 2-byte operand that names a procedure of the module (or an offset from
// one): it must grow once the procedure's address passes `limit`.
struct proc_operand {
  int32_t inst;   // the instruction
  int32_t proc;   // index of the procedure's first instruction
  int64_t limit;  // the last address of the procedure at which it fits
};

// The least slack (limit minus address) of the proc_operands, which are in
// order of their procedures, so that a growth lowers the slack of a suffix:
// a segment tree whose additions to whole nodes stay at the node.
struct slack_tree {
  int32_t n = 0;
  std::vector<int64_t> low;    // least slack under a node, `added` included
  std::vector<int64_t> added;  // added to the whole node

  void build(const std::vector<int64_t> &slack) {
    n = int32_t(slack.size());
    low.assign(4 * slack.size() + 4, 0);
    added.assign(low.size(), 0);
    if (n > 0) build_node(1, 0, n, slack);
  }
  // Adds d to the slack of the entries from .. to-1.
  void add(int32_t from, int32_t to, int64_t d) {
    if (from < to) add_node(1, 0, n, from, to, d);
  }
  int64_t least() const { return n > 0 ? low[1] : 0; }
  // The entry with the least slack.
  int32_t least_entry() const {
    size_t node = 1;
    int32_t lo = 0, hi = n;
    while (hi - lo > 1) {
      int32_t mid = lo + (hi - lo) / 2;
      bool left = low[2 * node] <= low[2 * node + 1];
      node = 2 * node + (left ? 0 : 1);
      (left ? hi : lo) = mid;
    }
    return lo;
  }

 private:
  void build_node(size_t node, int32_t lo, int32_t hi, const std::vector<int64_t> &slack) {
    if (hi - lo == 1) {
      low[node] = slack[size_t(lo)];
      return;
    }
    int32_t mid = lo + (hi - lo) / 2;
    build_node(2 * node, lo, mid, slack);
    build_node(2 * node + 1, mid, hi, slack);
    low[node] = std::min(low[2 * node], low[2 * node + 1]);
  }
  void add_node(size_t node, int32_t lo, int32_t hi, int32_t from, int32_t to, int64_t d) {
    if (to <= lo || hi <= from) return;
    if (from <= lo && hi <= to) {
      low[node] += d;
      added[node] += d;
      return;
    }
    int32_t mid = lo + (hi - lo) / 2;
    add_node(2 * node, lo, mid, from, to, d);
    add_node(2 * node + 1, mid, hi, from, to, d);
    low[node] = std::min(low[2 * node], low[2 * node + 1]) + added[node];
  }
};

// The state of grow_to_fit, kept from module to module for its buffers.
struct growth_state {
  size_sums sums;
  std::vector<proc_operand> ops;  // in order of their procedures
  slack_tree slack;
  std::vector<int32_t> work;      // short jumps to test again
  std::vector<bool> queued;       // instructions in work
} growth;

// A short jump that fits reaches at most 129 bytes, so no further in
// instructions: a growth can only push out short jumps this close to it.
constexpr int32_t short_reach = 130;

bool is_short_jump(const inst &in) {
  char last = last_letter(in.t);
  return in.t->next >= 0 && (last == 'R' || last == 'S');
}

int32_t jump_target(const inst &in) { return in.op[in.t->nops - 1]; }

// True when a growth of instruction g moves the target of jump j, or j
// itself, relative to the other.
bool jump_covers(int32_t j, int32_t g) {
  int32_t t = jump_target(abuf[j]);
  return t > j ? j <= g && g < t : t <= g && g < j;
}

// Whether the jump's displacement, from the current addresses, fits.
bool jump_fits(int32_t i) {
  const inst &in = abuf[i];
  int64_t d = growth.sums.addr(jump_target(in)) - growth.sums.addr(i) - in.t->nbytes;
  return fits(int32_t(d), last_letter(in.t) == 'S' ? 8 : 16);
}

void queue_jump(int32_t i) {
  if (growth.queued[size_t(i)]) return;
  growth.queued[size_t(i)] = true;
  growth.work.push_back(i);
}

// Instruction g moves to its next template, and everything behind it
// moves with it.
void grow(int32_t g) {
  inst &in = abuf[g];
  int64_t d = templates[in.t->next].size - in.t->size;
  in.t = &templates[in.t->next];
  growth.sums.add(g, d);
  int32_t end = std::min(abp, g + short_reach);
  for (int32_t j = std::max(0, g - short_reach); j < end; j++)
    if (is_short_jump(abuf[j]) && jump_covers(j, g)) queue_jump(j);
  auto behind = std::upper_bound(growth.ops.begin(), growth.ops.end(), g,
      [](int32_t at, const proc_operand &op) { return at < op.proc; });
  growth.slack.add(int32_t(behind - growth.ops.begin()), growth.slack.n, -d);
}

// The module's own procedures: each symbol with its first instruction.
std::unordered_map<const symbol *, int32_t> local_procs() {
  std::unordered_map<const symbol *, int32_t> procs;
  for (int32_t k = 0; k < npmap; k++) procs.emplace(procmap[k].sym, procmap[k].index);
  return procs;
}

// The 2-byte operands that name one of the module's procedures.
void find_proc_operands() {
  std::unordered_map<const symbol *, int32_t> procs = local_procs();
  growth.ops.clear();
  for (int32_t i = 0; i < abp; i++) {
    const inst &in = abuf[i];
    if (in.t->next < 0 || last_letter(in.t) != 'X') continue;
    const symbol *base = in.sym->base != nullptr ? in.sym->base : in.sym;
    auto p = procs.find(base);
    if (p == procs.end()) continue;
    int64_t offset = in.sym->base != nullptr ? in.sym->value : 0;
    growth.ops.push_back({i, p->second, 32767 - int64_t(iloc) - offset});
  }
  std::stable_sort(growth.ops.begin(), growth.ops.end(),
      [](const proc_operand &a, const proc_operand &b) { return a.proc < b.proc; });
  std::vector<int64_t> slack;
  for (const proc_operand &op : growth.ops) slack.push_back(op.limit - growth.sums.addr(op.proc));
  growth.slack.build(slack);
}

// Grows instructions that do not fit until all do; false when one runs out
// of templates or the module outgrows the code segment.
bool grow_until_stable() {
  growth.sums.build();
  growth.work.clear();
  growth.queued.assign(size_t(abp), false);
  for (int32_t i = 0; i < abp; i++)
    if (is_short_jump(abuf[i])) queue_jump(i);
  find_proc_operands();
  constexpr int64_t done = INT64_MAX / 4;  // the slack of an operand that grew
  for (;;) {
    while (!growth.work.empty()) {
      int32_t i = growth.work.back();
      growth.work.pop_back();
      growth.queued[size_t(i)] = false;
      while (!jump_fits(i)) {
        if (abuf[i].t->next < 0) return false;
        grow(i);
      }
    }
    if (growth.slack.least() >= 0) break;
    int32_t e = growth.slack.least_entry();
    growth.slack.add(e, e + 1, done);
    grow(growth.ops[size_t(e)].inst);
  }
  return int64_t(iloc) + growth.sums.addr(abp) <= INT32_MAX;
}

// True when the module reaches a layout in which every instruction fits,
// which is then laid out.
bool grow_to_fit() {
  if (!grow_until_stable()) return false;
  calc_addrs();
  def_procs();
  for (int32_t i = 0; i < abp; i++)
    if (!match(abuf[i], abuf[i].t)) return false;
  return true;
}

// Appends the low n bytes of v, little-endian, at cbuf[at].
int32_t put_le(int32_t at, int64_t v, int n) {
  for (int k = 0; k < n; k++) cbuf[at++] = uint8_t(uint64_t(v) >> (8 * k));
  return at;
}

int32_t emit_inst(const inst &in, int32_t at) {
  const templ *t = in.t;
  if (strcmp(t->pattern, "N") == 0) {
    cbuf[at] = uint8_t(t->bytes[0] + (in.op[0] - t->lo) / t->step);
    return at + 1;
  }
  for (int k = 0; k < t->nbytes; k++) cbuf[at++] = t->bytes[k];
  for (int k = 0; t->pattern[k] != '\0'; k++) {
    switch (t->pattern[k]) {
    case '1': case 'P': at = put_le(at, in.op[k], 1); break;
    case '2': at = put_le(at, in.op[k], 2); break;
    case '4': case 'F': at = put_le(at, in.op[k], 4); break;
    case 'S': at = put_le(at, displacement(in, t, in.op[k]), 1); break;
    case 'R': at = put_le(at, displacement(in, t, in.op[k]), 2); break;
    case 'X': at = put_le(at, get_global(in.sym), 2); break;
    case 'Y': at = put_le(at, get_global(in.sym), 4); break;
    default: panic("bad template %c", t->pattern[k]);
    }
  }
  return at;
}

// Encodes the module and writes it behind the code so far.
void make_binary() {
  grow_array(cbuf, cbuf_size, modsize, "code");
  int32_t at = 0;
  for (int32_t i = 0; i < abp; i++) at = emit_inst(abuf[i], at);
  write_bytes(cbuf, size_t(at));
}

// Lays out, encodes and writes the current module.  The layout is the one
// that sweeps of check_matches reach when repeated until nothing moves;
// after the first sweep, grow_to_fit finds it without the repetition, and
// a module that cannot be laid out is swept again from the start so that
// the fault reported is the one the sweeps meet first.
void assemble() {
  do_locals();
  calc_addrs();
  def_procs();
  if (!check_matches() && !grow_to_fit()) {
    for (int32_t i = 0; i < abp; i++) abuf[i].t = find_template(abuf[i].t->name);
    do {
      calc_addrs();
      def_procs();
    } while (!check_matches());
  }
  make_binary();
  iloc += modsize;
}

// --- image tables and trailer -------------------------------------------

void write_mods() {
  modmap[n_mods].start = iloc;
  for (int32_t k = 0; k < n_mods; k++) {
    write_string(modmap[k].name);
    write4(modmap[k].start);
    write4(modmap[k + 1].start - modmap[k].start);
    write4(modmap[k].lines);
  }
}

void write_data() {
  int32_t entry = get_global(get_symbol("Main", S_UNDEF));
  // p[k] is where segment k starts, p[5] where the trailer does.
  int64_t p[mora::image_segments + 1];
  p[0] = start;
  p[1] = outpos;
  write_bytes(dbuf, size_t(dloc));
  p[2] = outpos;
  write_bytes(rbuf, size_t(dloc + 15) / 16);
  p[3] = outpos;
  if (!sflag) write_mods();
  p[4] = outpos;
  if (!sflag) write_procs();
  p[5] = outpos;
  int64_t length = p[5] - p[0] + mora::trailer_bytes;
  if (length > INT32_MAX) panic("image too large");

  int64_t t[mora::T_FIELDS];
  t[mora::T_SIGNATURE] = mora::image_signature;
  for (int k = 0; k < mora::image_segments; k++) {
    t[mora::T_CODE_SIZE + 2 * k] = p[k + 1] - p[k];
    t[mora::T_CODE_OFFSET + 2 * k] = p[k] - p[0];
  }
  t[mora::T_ENTRY] = entry;
  t[mora::T_DATA_SIZE] = dloc;
  t[mora::T_BSS_SIZE] = bloc;
  t[mora::T_STACK_SIZE] = stack_size;
  t[mora::T_NMODS] = sflag ? 0 : n_mods;
  t[mora::T_NPROCS] = sflag ? 0 : n_procs;
  t[mora::T_IMAGE_LENGTH] = length;
  uint8_t trailer[mora::trailer_bytes];
  for (int f = 0; f < mora::T_FIELDS; f++)
    for (int k = 0; k < 4; k++) trailer[4 * f + k] = uint8_t(uint64_t(t[f]) >> (8 * k));
  write_bytes(trailer, sizeof trailer);
}

// The output is closed whether or not its writing failed, so that no later
// reset closes it again.
void close_output() {
  FILE *fp = binfp;
  binfp = nullptr;
  bool ok = fflush(fp) == 0 && ferror(fp) == 0;
  int err = errno;
  if (fclose(fp) != 0 && ok) ok = false, err = errno;
  if (!ok) panic("error writing %s: %s", binname, strerror(err));
}

bool c_identifier(const char *s) {
  auto letter = [](char c) {
    return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  };
  if (!letter(*s)) return false;
  for (s++; *s != '\0'; s++)
    if (!letter(*s) && !(*s >= '0' && *s <= '9')) return false;
  return true;
}

}  // namespace

// --- interface ------------------------------------------------------------

int32_t read_int(const char *text) {
  const char *p = text;
  bool minus = read_sign(p), too_big = false;
  uint64_t v = read_digits(p, 10, too_big);
  // Values up to 2^32 - 1 are taken as the bit pattern of a 32-bit word.
  if (too_big || (minus && v > 0x80000000u))
    panic("number out of range: %s", text);
  return int32_t(uint32_t(minus ? 0 - v : v));
}

uint32_t read_word(const char *text) {
  const char *p = text;
  bool minus = read_sign(p), too_big = false;
  int radix = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && hex_digit(p[2]) >= 0)
    radix = 16, p += 2;
  else if (p[0] == '0')
    radix = 8;
  uint64_t v = read_digits(p, radix, too_big);
  if (too_big) panic("number out of range: %s", text);
  return uint32_t(minus ? 0 - v : v);
}

void write4(int32_t v) {
  uint8_t b[4];
  for (int k = 0; k < 4; k++) b[k] = uint8_t(uint32_t(v) >> (8 * k));
  write_bytes(b, 4);
}

void write_string(const char *s) { write_bytes(s, strlen(s) + 1); }

void put_inst(const char *keyword, char *const *operands, int count) {
  const templ *t = find_template(keyword);
  if (t == nullptr) panic("No template found for %s", keyword);
  if (count != t->nops)
    panic("%s needs %d operands, got %d", keyword, t->nops, count);
  if (t->size < 0)
    do_directive(t, operands);
  else if (phase == 2)
    do_template(t, operands);
}

void end_phase() {
  if (phase == 1) {
    if (int64_t(dloc) + bloc > INT32_MAX) panic("too much global data");
    fix_data(dloc);
    phase = 2;
  } else if (phase == 2) {
    do_globals(dbuf);
    write_data();
    close_output();
    phase = 3;
  }
}

void init_linker(const char *outname, const char *interp) {
  abuf_size = 2048;
  abuf = static_cast<inst *>(must_alloc(sizeof(inst) * 2048, "code"));
  data_size = 2048;
  dbuf = static_cast<uint8_t *>(must_alloc(2048, "data"));
  rel_size = 128;
  rbuf = static_cast<uint8_t *>(must_alloc(128, "relocation"));
  pmap_size = 256;
  procmap = static_cast<proc_start *>(
      must_alloc(sizeof(proc_start) * 256, "procedures"));
  binname = outname;
  binfp = fopen(outname, "wb");
  if (binfp == nullptr) file_failure(outname);
  if (interp != nullptr) {
    write_bytes("#! ", 3);
    write_bytes(interp, strlen(interp));
    write_bytes("\n", 1);
  }
  start = outpos;
  phase = 1;
}

namespace {

// Frees a growing array and leaves it empty.
template <typename T>
void free_array(T *&array, int32_t &capacity) {
  free(array);
  array = nullptr;
  capacity = 0;
}

}  // namespace

void reset_linker() {
  stack_size = 1048576;
  sflag = custom = dump = false;
  phase = 0;
  iloc = dloc = bloc = 0;
  abp = modsize = npmap = 0;
  in_module = false;
  // A link that stopped early leaves its output open, as written so far.
  if (binfp != nullptr) fclose(binfp);
  binfp = nullptr;
  outpos = start = 0;
  for (int32_t k = 0; k < n_mods; k++) free(modmap[k].name);
  for (int32_t k = 0; k < nprims; k++) free(prims[k]);
  free_array(abuf, abuf_size);
  free_array(procmap, pmap_size);
  free_array(dbuf, data_size);
  free_array(rbuf, rel_size);
  free_array(cbuf, cbuf_size);
  free_array(modmap, mod_size);
  free_array(prims, prim_size);
  n_mods = nprims = 0;
}

int make_prim(const char *name) {
  if (nprims == max_prims) panic("too many primitives");
  // A printed table is C source: every name must be a C identifier.
  if ((custom || dump) && !c_identifier(name))
    panic("primitive name %s is not a C identifier", name);
  grow_array(prims, prim_size, int64_t(nprims) + 1, "string");
  prims[nprims] = must_strdup(name);
  return nprims++;
}

int find_prim(const char *name) {
  for (int32_t k = 0; k < nprims; k++)
    if (strcmp(prims[k], name) == 0) return k;
  if (!custom) panic("unknown primitive %s", name);
  return make_prim(name);
}

void dump_prims(FILE *out) {
  fprintf(out, "/* Primitive table -- generated by tnlink */\n\n");
  fprintf(out, "#include \"tnx.h\"\n\n");
  for (int32_t k = 0; k < nprims; k++) fprintf(out, "void %s(value *sp);\n", prims[k]);
  fprintf(out, "\nstruct primitive primtab[] = {\n");
  for (int32_t k = 0; k < nprims; k++)
    fprintf(out, "     {\"%s\", %s},\n", prims[k], prims[k]);
  fprintf(out, "     {NULL, NULL}\n};\n");
}
