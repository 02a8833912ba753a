// The linker symbol table on its own: derived names, definitions, chains
// of uses in the data words, bss moved behind the data, many names through
// the growing index, and the labels of a module.

#include "linker/symtab.h"

#include "tests/linker/expect_panic.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct symtab_test : testing::Test {
  void SetUp() override { reset_symtab(); }
};

uint32_t word_at(const uint8_t *data, int at) {
  uint32_t v;
  memcpy(&v, data + at, 4);  // the test hosts are little-endian
  return v;
}

TEST_F(symtab_test, derived_names_are_their_base_plus_an_offset) {
  symbol *up = get_symbol("M.x+8", S_UNDEF);
  symbol *down = get_symbol("M.x-4", S_UNDEF);
  symbol *wrap = get_symbol("M.x-4294967295", S_UNDEF);
  symbol *base = get_symbol("M.x", S_DATA);
  ASSERT_EQ(up->base, base);
  ASSERT_EQ(down->base, base);
  def_global(base, 100);
  EXPECT_EQ(get_global(up), 108);
  EXPECT_EQ(get_global(down), 96);
  EXPECT_EQ(get_global(wrap), 101);  // offsets wrap at 32 bits
  EXPECT_FALSE(known("M.x+8"));      // a reference, never a definition
  EXPECT_TRUE(known("M.x"));
}

TEST_F(symtab_test, faults_of_definitions_and_references_stop_the_linker) {
  get_symbol("A.p", S_PROC);
  expect_panic([] { get_symbol("A.p", S_DATA); }, "Panic: multiply defined symbol A.p\n");
  expect_panic([] { get_symbol("A.p+4", S_DATA); },
               "Panic: cannot define derived symbol A.p+4\n");
  symbol *ref = get_symbol("B.q+4", S_UNDEF);
  expect_panic([ref] { get_global(ref); }, "Panic: Undefined symbol B.q\n");
}

// Each word that names a symbol holds the offset of the previous such word
// until do_globals writes the value into all of them.
TEST_F(symtab_test, chains_of_uses_receive_the_final_values) {
  uint8_t data[32];
  memset(data, 0xee, sizeof data);
  symbol *a = get_symbol("M.a", S_UNDEF);
  symbol *b = get_symbol("M.b", S_UNDEF);
  symbol *a4 = get_symbol("M.a+4", S_UNDEF);
  use_global(a, data, 0);
  use_global(b, data, 4);
  use_global(a, data, 12);
  use_global(a4, data, 8);
  use_global(a, data, 20);
  def_global(get_symbol("M.a", S_BSS), 16);
  def_global(get_symbol("M.b", S_DATA), 24);
  fix_data(1000);  // bss behind 1000 bytes of data; data symbols stay
  do_globals(data);
  const uint32_t want[] = {1016, 24, 1020, 1016, 0xeeeeeeee, 1016};
  for (int k = 0; k < 6; k++) EXPECT_EQ(word_at(data, 4 * k), want[k]) << "word " << k;
}

TEST_F(symtab_test, many_names_are_all_found) {
  const int n = 30000;  // several doublings of the index
  for (int k = 0; k < n; k++)
    def_global(get_symbol(("M.v" + std::to_string(k)).c_str(), S_DATA), 4 * k);
  for (int k = 0; k < n; k += 7) {
    symbol *s = find_symbol(("M.v" + std::to_string(k)).c_str(), false);
    ASSERT_NE(s, nullptr) << k;
    EXPECT_EQ(get_global(s), 4 * k);
  }
  EXPECT_EQ(find_symbol("M.v30000", false), nullptr);
  EXPECT_EQ(find_symbol("M.v1x", false), nullptr);
}

TEST_F(symtab_test, labels_are_found_by_number_the_first_definition_first) {
  init_locals();
  const int32_t defs[][2] = {{30, 5}, {2, 0}, {17, 3}, {2, 9}, {-1, 7}};
  for (auto &d : defs) def_local(d[0], d[1]);
  sort_locals();
  EXPECT_EQ(find_local(2), 0);
  EXPECT_EQ(find_local(17), 3);
  EXPECT_EQ(find_local(30), 5);
  EXPECT_EQ(find_local(-1), 7);
  expect_panic([] { find_local(18); }, "Panic: undefined label 18\n");
  init_locals();  // a new module forgets them
  expect_panic([] { find_local(2); }, "Panic: undefined label 2\n");
}

}  // namespace
