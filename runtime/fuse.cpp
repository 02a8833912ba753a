// fuse.cpp: the handler map of the code area, with fused handlers at the
// starts of the instruction sequences of MORA_FUSIONS (fuse.h).

#include "fuse.h"

#include "common/mora_ops.h"

#include <stdlib.h>
#include <string.h>

namespace {

using namespace mora;

// One sequence: the opcode rows of its instructions, first to last.
struct fusion {
  int length;
  uint8_t row[7];  // first opcodes of the rows
};

#define SEQ2(a, b) {2, {op::a, op::b}},
#define SEQ3(a, b, c) {3, {op::a, op::b, op::c}},
#define SEQ4(a, b, c, d) {4, {op::a, op::b, op::c, op::d}},
#define SEQ5(a, b, c, d, e) {5, {op::a, op::b, op::c, op::d, op::e}},
#define SEQ6(a, b, c, d, e, f) {6, {op::a, op::b, op::c, op::d, op::e, op::f}},
#define SEQ7(a, b, c, d, e, f, g) \
  {7, {op::a, op::b, op::c, op::d, op::e, op::f, op::g}},
const fusion fusions[] = {MORA_FUSIONS(SEQ2, SEQ3, SEQ4, SEQ5, SEQ6, SEQ7)};
#undef SEQ2
#undef SEQ3
#undef SEQ4
#undef SEQ5
#undef SEQ6
#undef SEQ7
constexpr int nfusions = sizeof fusions / sizeof fusions[0];

// For each opcode: the first opcode of its row (0 for none) and the
// length of its instruction.
struct opcode_info {
  uint8_t row;
  uint8_t size;
};
opcode_info info[256];

void fill_info() {
  for (int i = 0; i < n_opcode_rows; i++) {
    const opcode_row &r = opcode_rows[i];
    for (int k = 0; k < row_count(r); k++)
      info[r.code + k] = {(uint8_t)r.code, (uint8_t)row_size(r)};
  }
}

// True when the sequence f starts at code[p] and ends within the area.
bool matches(const fusion &f, const uint8_t *code, uint32_t size,
             uint32_t p) {
  for (int k = 0; k < f.length; k++) {
    if (p >= size) return false;
    const opcode_info &o = info[code[p]];
    if (o.row != f.row[k]) return false;
    p += o.size;
  }
  return p <= size;
}

// For each first opcode of a row, the sequences that begin with the row,
// in the order they are tried (longest first, then as listed), ended by -1.
int candidates[256][nfusions + 1];

void fill_candidates() {
  int n[256] = {};
  for (int len = 7; len >= 2; len--)
    for (int k = 0; k < nfusions; k++)
      if (fusions[k].length == len) {
        int r = fusions[k].row[0];
        candidates[r][n[r]++] = k;
      }
  for (int r = 0; r < 256; r++) candidates[r][n[r]] = -1;
}

}  // namespace

void fuse_code(void **map, const uint8_t *code, uint32_t size,
               void *const plain[256], void *const *fused, bool fusion) {
  static bool ready;
  if (!ready) fill_info(), fill_candidates(), ready = true;
  for (uint32_t p = 0; p < size; p++) map[p] = plain[code[p]];
  if (!fusion) return;
  // A sequence may start at any byte: where a byte is not the start of an
  // instruction the program never dispatches on it, and where it is, the
  // fused handler does what the plain ones would from there.
  for (uint32_t p = 0; p < size; p++)
    for (const int *k = candidates[info[code[p]].row]; *k >= 0; k++)
      if (matches(fusions[*k], code, size, p)) {
        map[p] = fused[*k];
        break;
      }
}

bool fusion_wanted() {
  const char *v = getenv("TNX_NOFUSE");
  return v == nullptr || strcmp(v, "") == 0 || strcmp(v, "0") == 0;
}
