// The template table, built at compile time from the shared Mora rows plus
// the directives, and the keyword lookup: an open-addressing hash over the
// 161 keywords that yields each keyword's first template.

#include "linker/template.h"

#include "common/mora_ops.h"

#include <cstring>

namespace {

struct directive_row {
  const char *name;
  const char *pattern;
  int number;
};

// The directives in number order, with their operand letters.
constexpr directive_row directive_rows[n_directives] = {
    {"LABEL", "R", D_LABEL},       {"PROC", "X", D_PROC},
    {"END", "", D_END},            {"DEFINE", "X", D_DEFINE},
    {"STRING", "XX", D_STRING},    {"GLOVAR", "X4", D_GLOVAR},
    {"DSYMBOL", "X", D_DSYMBOL},   {"ISYMBOL", "X", D_ISYMBOL},
    {"INTEGER", "4", D_INTEGER},   {"MODULE", "X4", D_MODULE},
    {"MODEND", "", D_MODEND},      {"IMPORT", "X", D_IMPORT},
};

static_assert(mora::n_instr_templates == n_instr_templates,
              "the shared table has every instruction template");

constexpr int32_t text_length(const char *s) {
  int32_t n = 0;
  while (s[n] != '\0') n++;
  return n;
}

// The instruction templates in shared-table order, then the directives;
// each template links to the next one of the same mnemonic.
constexpr std::array<templ, n_templates> build_templates() {
  std::array<templ, n_templates> t{};
  for (int i = 0; i < n_instr_templates; i++) {
    const mora::instr_template &s = mora::instr_templates[i];
    t[i] = templ{s.mnemonic, s.pattern, s.lo, s.hi, s.step, s.size, s.nbytes,
                 {}, -1, text_length(s.pattern)};
    for (int k = 0; k < s.nbytes; k++) t[i].bytes[k] = s.bytes[k];
    if (i > 0 && mora::same_text(t[i - 1].name, s.mnemonic)) t[i - 1].next = i;
  }
  for (int d = 0; d < n_directives; d++) {
    const directive_row &r = directive_rows[d];
    t[n_instr_templates + d] =
        templ{r.name, r.pattern, 0, 0, 0, -1, 1,
              {uint8_t(r.number)}, -1, text_length(r.pattern)};
  }
  return t;
}

// A keyword's hash: FNV-1a over its bytes.
inline uint32_t keyword_hash(const char *s) {
  uint32_t h = 2166136261u;
  for (; *s != '\0'; s++) h = (h ^ uint8_t(*s)) * 16777619u;
  return h;
}

constexpr int n_slots = 512;  // a power of two, about three times the keywords

// Slots hold a first-template index plus 1; 0 marks an empty slot.
struct keyword_table {
  int16_t slot[n_slots];
  keyword_table();
};

keyword_table::keyword_table() : slot{} {
  for (int i = 0; i < n_templates; i++) {
    if (i > 0 && std::strcmp(templates[i - 1].name, templates[i].name) == 0)
      continue;  // not the first template of its mnemonic
    uint32_t s = keyword_hash(templates[i].name) & (n_slots - 1);
    while (slot[s] != 0) s = (s + 1) & (n_slots - 1);
    slot[s] = int16_t(i + 1);
  }
}

}  // namespace

constexpr std::array<templ, n_templates> templates = build_templates();

const templ *find_template(const char *keyword) {
  static const keyword_table table;
  uint32_t s = keyword_hash(keyword) & (n_slots - 1);
  for (; table.slot[s] != 0; s = (s + 1) & (n_slots - 1)) {
    const templ *t = &templates[table.slot[s] - 1];
    if (std::strcmp(t->name, keyword) == 0) return t;
  }
  return nullptr;
}
