// The assembler's layout on its own: modules fed line by line to the data
// and code passes without the driver, and their code read back from the
// image.  Jumps take the short form exactly while the displacement fits;
// on random modules the layout is the one that repeated sweeps reach, and
// every displacement lands on its label.

#include "common/mora_image.h"
#include "linker/linker.h"
#include "linker/support.h"
#include "linker/symtab.h"
#include "linker/template.h"
#include "tests/linker/expect_panic.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using bytes = std::vector<uint8_t>;

// Runs both passes over the lines of one module (closed by a procedure
// Main, which every image needs) and returns the module's code.
bytes assemble(const std::vector<std::string> &body) {
  std::vector<std::string> lines = {"MODULE T 0", "PROC T.p"};
  lines.insert(lines.end(), body.begin(), body.end());
  for (const char *l : {"END", "PROC Main", "RETURN 0", "END", "MODEND"}) lines.push_back(l);
  reset_symtab();
  reset_linker();
  std::string path = testing::TempDir() + "layout_test.img";
  init_linker(path.c_str(), nullptr);
  for (int pass = 0; pass < 2; pass++) {
    for (const std::string &l : lines) {
      std::vector<char> text(l.begin(), l.end());
      text.push_back('\0');
      split_line(text.data());
      put_inst(words[0], words + 1, nwords - 1);
    }
    end_phase();
  }
  std::ifstream in(path, std::ios::binary);
  bytes file((std::istreambuf_iterator<char>(in)), {});
  size_t t = file.size() - mora::trailer_bytes + 4 * mora::T_CODE_SIZE;
  uint32_t code_size = uint32_t(file[t]) | file[t + 1] << 8 | file[t + 2] << 16 | uint32_t(file[t + 3]) << 24;
  return bytes(file.begin(), file.begin() + code_size - 1);  // without Main's RETURN 0
}

std::vector<std::string> repeat(int n, const std::string &line) {
  return std::vector<std::string>(size_t(n), line);
}

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto &p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const uint8_t jump_s = 174, jump_r = 175;  // JUMP's short and long forms

// A displacement counts from the jump's first operand byte: forward over
// n one-byte instructions it is n + 1, backward from behind n of them
// -(n + 1).
TEST(layout, a_jump_is_short_exactly_while_its_displacement_fits) {
  struct row { int filler; bool forward; uint8_t opcode; int disp; };
  const row rows[] = {
      {126, true, jump_s, 127},   {127, true, jump_r, 129},
      {127, false, jump_s, -128}, {128, false, jump_r, -129},
      {0, true, jump_s, 1},       {0, false, jump_s, -1},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(std::to_string(r.filler) + (r.forward ? " forward" : " backward"));
    bytes code = r.forward
        ? assemble(join({{"JUMP 1"}, repeat(r.filler, "CONST 0"), {"LABEL 1"}}))
        : assemble(join({{"LABEL 1"}, repeat(r.filler, "CONST 0"), {"JUMP 1"}}));
    size_t at = r.forward ? 0 : size_t(r.filler);
    ASSERT_GT(code.size(), at + 1);
    EXPECT_EQ(code[at], r.opcode);
    int disp = r.opcode == jump_s ? int8_t(code[at + 1]) : int16_t(code[at + 1] | code[at + 2] << 8);
    EXPECT_EQ(disp, r.disp);
  }
}

TEST(layout, a_jump_beyond_the_long_form_stops_the_linker) {
  auto far = join({{"JUMP 1"}, repeat(3641, "DCONST 0 0"), {"LABEL 1"}});
  expect_panic([&far] { assemble(far); }, "Panic: No template fits JUMP\n");
}

// A random module of jumps and one- and nine-byte instructions, and the
// layout of the sweeps: from the shortest forms, every instruction that
// does not fit under the addresses at the start of a sweep moves to its
// next form, until a sweep moves nothing.
struct item {
  int size;    // 1 or 9 for filler; 0 for a jump
  int target;  // for a jump, the label number; labels sit before items
  const templ *form;
};

std::vector<int> addresses(const std::vector<item> &items) {
  std::vector<int> addr(items.size() + 1, 0);
  for (size_t i = 0; i < items.size(); i++)
    addr[i + 1] = addr[i] + (items[i].size ? items[i].size : items[i].form->size);
  return addr;
}

void sweep_layout(std::vector<item> &items, const std::vector<int> &label_at) {
  for (bool moved = true; moved;) {
    moved = false;
    std::vector<int> addr = addresses(items);
    for (size_t i = 0; i < items.size(); i++) {
      item &it = items[i];
      if (it.size) continue;
      for (;;) {
        int d = addr[size_t(label_at[size_t(it.target)])] - (addr[i] + it.form->nbytes);
        if (fits(d, last_letter(it.form) == 'S' ? 8 : 16)) break;
        it.form = &templates[size_t(it.form->next)];
        moved = true;
      }
    }
  }
}

TEST(layout, random_modules_get_the_layout_of_the_sweeps) {
  std::mt19937 rng(12345);
  const char *const jumps[] = {"JUMP", "JEQ", "JLTZ"};
  for (int round = 0; round < 60; round++) {
    int n = 50 + int(rng() % 400), nlabels = 1 + int(rng() % 30);
    std::vector<item> items;
    std::vector<int> label_at(static_cast<size_t>(nlabels));
    for (int &l : label_at) l = int(rng() % size_t(n + 1));
    std::vector<std::string> lines;
    for (int i = 0; i <= n; i++) {
      for (int l = 0; l < nlabels; l++)
        if (label_at[size_t(l)] == i) lines.push_back("LABEL " + std::to_string(l));
      if (i == n) break;
      int pick = int(rng() % 10);
      if (pick < 3) {
        const char *kw = jumps[rng() % 3];
        int target = int(rng() % size_t(nlabels));
        items.push_back({0, target, find_template(kw)});
        lines.push_back(std::string(kw) + " " + std::to_string(target));
      } else {
        items.push_back({pick < 6 ? 1 : 9, 0, nullptr});
        lines.push_back(pick < 6 ? "CONST 0" : "DCONST 0 0");
      }
    }
    sweep_layout(items, label_at);
    std::vector<int> addr = addresses(items);
    bytes code = assemble(lines);
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_EQ(code.size(), size_t(addr.back()));
    for (size_t i = 0; i < items.size(); i++) {
      const item &it = items[i];
      if (it.size) continue;
      const templ *t = it.form;
      ASSERT_EQ(memcmp(&code[size_t(addr[i])], t->bytes, size_t(t->nbytes)), 0) << "item " << i;
      size_t at = size_t(addr[i] + t->nbytes);
      int d = last_letter(t) == 'S' ? int8_t(code[at]) : int16_t(code[at] | code[at + 1] << 8);
      EXPECT_EQ(addr[i] + t->nbytes + d, addr[size_t(label_at[size_t(it.target)])]) << "item " << i;
    }
  }
}

}  // namespace
