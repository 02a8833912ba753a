// The linker's template table: every keyword of the assembly language with
// its operand pattern and, for an instruction, its encodings shortest first.
// The instruction rows come from the shared Mora table; the twelve directives
// are the linker's own.

#ifndef LINKER_TEMPLATE_H
#define LINKER_TEMPLATE_H

#include <array>
#include <cstdint>

// Directive numbers, stored as the first fixed byte of a directive template.
enum directive {
  D_LABEL = 1, D_PROC, D_END, D_DEFINE, D_STRING, D_GLOVAR, D_DSYMBOL,
  D_ISYMBOL, D_INTEGER, D_MODULE, D_MODEND, D_IMPORT
};

// One keyword encoding.  Directives have size -1 and one record each.
struct templ {
  const char *name;     // the keyword
  const char *pattern;  // one letter per operand
  int32_t lo, hi, step; // values of a packed operand (pattern "N")
  int32_t size;         // bytes of the encoded instruction; -1 for a directive
  int32_t nbytes;       // fixed bytes before the operands: base of displacements
  uint8_t bytes[8];     // the fixed bytes; a directive's number in bytes[0]
  int32_t next;         // index of the next longer template, or -1
  int32_t nops;         // operand count: the length of the pattern
};

// The letter of the last operand, which alone decides whether a template
// fits; 0 for a template without operands.
inline char last_letter(const templ *t) {
  return t->nops == 0 ? '\0' : t->pattern[t->nops - 1];
}

constexpr int n_templates = 229;       // instruction templates and directives
constexpr int n_instr_templates = 217;
constexpr int n_directives = 12;
constexpr int n_keywords = 161;        // 149 mnemonics and 12 directives

extern const std::array<templ, n_templates> templates;

// The first template of a keyword (exact, case-sensitive), or nullptr.
const templ *find_template(const char *keyword);

// True when -2^(bits-1) <= value < 2^(bits-1).
inline bool fits(int32_t value, int bits) {
  int64_t half = int64_t(1) << (bits - 1);
  return -half <= value && value < half;
}

// Index of a template in the table.
inline int templ_index(const templ *t) { return int(t - templates.data()); }

#endif
