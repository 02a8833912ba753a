// The linker symbol table: a hash of 1024 buckets over the global names,
// derived symbols (name+offset) as entries of their own, chains of uses
// kept in the data words themselves, the procedure list, and the labels of
// the current module, sorted once and found by halving.  The buckets fix
// the order in which the entries are visited; names are looked up in an
// index that grows with the table, so that a program with many names does
// not walk long bucket chains.

#include "linker/symtab.h"

#include "linker/linker.h"
#include "linker/support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int n_buckets = 1024;

symbol *stable[n_buckets];  // hash buckets, newest entry first
symbol *p_head, *p_tail;    // procedures in the order of their PROC lines

symbol **index;             // every entry, open addressing by key
uint32_t index_size;        // a power of two, at least twice the entries
uint32_t n_symbols;         // entries in the table

struct local_def {
  int32_t label;  // label number
  int32_t index;  // index of the labelled instruction in the module
};

local_def *locdefs;  // labels of the current module
int32_t n_locs;      // labels in use
int32_t loc_size;    // capacity of locdefs

// The bucket hash h × 5 + c over the name's characters as signed bytes, in
// 32 bits, and the index key, FNV-1a, which spreads similar names better.
void name_hash(const char *name, uint32_t &h, uint32_t &key) {
  h = 0;
  key = 2166136261u;
  for (; *name != '\0'; name++) {
    h = h * 5 + uint32_t(int32_t(int8_t(*name)));
    key = (key ^ uint8_t(*name)) * 16777619u;
  }
}

// The index slot of a name with this key: its entry, or the empty slot
// where it belongs.
symbol **index_slot(const char *name, uint32_t key) {
  uint32_t mask = index_size - 1;
  for (uint32_t at = key & mask;; at = (at + 1) & mask) {
    symbol *s = index[at];
    if (s == nullptr || (s->key == key && std::strcmp(s->name, name) == 0))
      return &index[at];
  }
}

// Doubles the index (allocating it the first time).
void grow_index() {
  uint32_t old_size = index_size;
  symbol **old = index;
  if (old_size > UINT32_MAX / 2 / sizeof(symbol *))
    panic("Couldn't allocate space for %s", "symbol table entry");
  index_size = old_size == 0 ? 4096 : old_size * 2;
  index = static_cast<symbol **>(
      must_alloc(sizeof(symbol *) * index_size, "symbol table entry"));
  for (uint32_t k = 0; k < old_size; k++)
    if (old[k] != nullptr) *index_slot(old[k]->name, old[k]->key) = old[k];
  free(old);
}

void clear_index() {
  free(index);
  index = nullptr;
  index_size = 0;
  n_symbols = 0;
}

uint32_t get4(const uint8_t *p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
         uint32_t(p[3]) << 24;
}

void put4(uint8_t *p, uint32_t v) {
  for (int k = 0; k < 4; k++) p[k] = uint8_t(v >> (8 * k));
}

// Gives a new entry with "+" or "-" in its name its base and offset.
void make_derived(symbol *s) {
  const char *sign = std::strpbrk(s->name, "+-");
  if (sign == nullptr) return;
  std::string base(s->name, size_t(sign - s->name));
  s->base = find_symbol(base.c_str(), true);
  uint32_t offset = uint32_t(read_int(sign + 1));
  s->value = int32_t(*sign == '-' ? 0u - offset : offset);
}

}  // namespace

int32_t n_procs;

void reset_symtab() {
  // Every entry is in exactly one bucket.
  for (symbol *&b : stable) {
    for (symbol *s = b, *next; s != nullptr; s = next) {
      next = s->hlink;
      free(s->name);
      free(s);
    }
    b = nullptr;
  }
  p_head = p_tail = nullptr;
  n_procs = 0;
  clear_index();
  n_locs = 0;
}

symbol *find_symbol(const char *name, bool create) {
  uint32_t h, key;
  name_hash(name, h, key);
  if (index_size == 0) grow_index();
  symbol **slot = index_slot(name, key);
  if (*slot != nullptr || !create) return *slot;
  if (2 * (uint64_t(n_symbols) + 1) > index_size) {
    grow_index();
    slot = index_slot(name, key);
  }
  symbol *s = static_cast<symbol *>(must_alloc(sizeof(symbol),
                                               "symbol table entry"));
  s->name = must_strdup(name);
  s->key = key;
  s->kind = S_UNDEF;
  s->value = -1;
  s->uses = -1;
  symbol **bucket = &stable[h % n_buckets];
  s->hlink = *bucket;
  *bucket = s;
  *slot = s;
  n_symbols++;
  return s;
}

symbol *get_symbol(const char *name, int kind) {
  symbol *s = find_symbol(name, true);
  if (s->base == nullptr) make_derived(s);
  if (kind == S_UNDEF) return s;
  // A derived name only ever refers to its base; it cannot be given a value.
  if (s->base != nullptr) panic("cannot define derived symbol %s", name);
  if (s->kind != S_UNDEF) panic("multiply defined symbol %s", name);
  s->kind = kind;
  return s;
}

bool known(const char *name) {
  const symbol *s = find_symbol(name, false);
  return s != nullptr && s->kind != S_UNDEF;
}

void add_proc(symbol *s) {
  if (p_tail == nullptr) p_head = s; else p_tail->plink = s;
  p_tail = s;
  n_procs++;
}

void use_global(symbol *s, uint8_t *data, int32_t offset) {
  put4(data + offset, uint32_t(s->uses));
  s->uses = offset;
}

void fix_data(int32_t data_size) {
  for (symbol *chain : stable)
    for (symbol *s = chain; s != nullptr; s = s->hlink)
      if (s->kind == S_BSS && s->base == nullptr)
        s->value = int32_t(uint32_t(s->value) + uint32_t(data_size));
}

int32_t get_global(const symbol *s) {
  if (s->base != nullptr)
    return int32_t(uint32_t(get_global(s->base)) + uint32_t(s->value));
  if (s->kind == S_UNDEF) panic("Undefined symbol %s", s->name);
  return s->value;
}

void do_globals(uint8_t *data) {
  for (symbol *chain : stable)
    for (symbol *s = chain; s != nullptr; s = s->hlink) {
      uint32_t v = uint32_t(get_global(s));
      for (int32_t at = s->uses; at != -1;) {
        int32_t link = int32_t(get4(data + at));
        put4(data + at, v);
        at = link;
      }
    }
}

void write_procs() {
  for (const symbol *s = p_head; s != nullptr; s = s->plink) {
    write_string(s->name);
    write4(s->value);
  }
}

void init_locals() {
  if (locdefs == nullptr) {
    loc_size = 1024;
    locdefs = static_cast<local_def *>(
        must_alloc(sizeof(local_def) * size_t(loc_size), "labels"));
  }
  n_locs = 0;
}

void def_local(int32_t label, int32_t index) {
  if (locdefs == nullptr) init_locals();
  grow_array(locdefs, loc_size, int64_t(n_locs) + 1, "labels");
  locdefs[n_locs++] = {label, index};
}

void sort_locals() {
  // Stable, so that of two definitions of one label the first is found.
  std::stable_sort(locdefs, locdefs + n_locs,
                   [](const local_def &a, const local_def &b) {
                     return a.label < b.label;
                   });
}

int32_t find_local(int32_t label) {
  int32_t lo = 0, hi = n_locs;  // the answer lies in [lo, hi]
  while (lo < hi) {
    int32_t mid = lo + (hi - lo) / 2;
    if (locdefs[mid].label < label) lo = mid + 1; else hi = mid;
  }
  if (lo == n_locs || locdefs[lo].label != label)
    panic("undefined label %d", label);
  return locdefs[lo].index;
}
