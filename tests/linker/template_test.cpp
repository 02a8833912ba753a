// The linker's template table agrees with the shared Mora table, covers
// every opcode, and its keyword lookup finds exactly the 161 keywords.
#include "linker/template.h"

#include "common/mora_ops.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

namespace {

// A negative size marks a directive, any other size an instruction template. The totals fit
// together: 217 + 12 = 229 rows, and 149 + 12 = 161 distinct names, the keyword count that
// FindsEveryKeywordAtItsFirstTemplate expects.
TEST(TemplateTable, Counts) {
  std::set<std::string> mnemonics, directives;
  int instr = 0;
  for (const templ &t : templates) {
    if (t.size < 0) directives.insert(t.name);
    else mnemonics.insert(t.name), instr++;
  }
  EXPECT_EQ(templates.size(), 229u);
  EXPECT_EQ(instr, 217);
  EXPECT_EQ(mnemonics.size(), 149u);
  EXPECT_EQ(directives.size(), 12u);
}

// Rows are paired by index, so the instruction templates must open the linker's table in the
// shared table's order, with the directives outside that range.
TEST(TemplateTable, InstructionsAreTheSharedRows) {
  for (int i = 0; i < mora::n_instr_templates; i++) {
    const mora::instr_template &s = mora::instr_templates[i];
    const templ &t = templates[i];
    SCOPED_TRACE(s.mnemonic);
    EXPECT_STREQ(t.name, s.mnemonic);
    EXPECT_STREQ(t.pattern, s.pattern);
    EXPECT_EQ(t.nops, int(strlen(s.pattern)));
    EXPECT_EQ(t.size, s.size);
    EXPECT_EQ(t.nbytes, s.nbytes);
    // Only the first nbytes bytes belong to the encoding; whatever follows them in the array is
    // not compared.
    EXPECT_EQ(0, memcmp(t.bytes, s.bytes, size_t(s.nbytes)));
    // The range fields are compared for pattern "N" alone, the one pattern for which
    // EveryOpcodeIsProduced uses them too.
    if (strcmp(t.pattern, "N") == 0) {
      EXPECT_EQ(t.lo, s.lo);
      EXPECT_EQ(t.hi, s.hi);
      EXPECT_EQ(t.step, s.step);
    }
  }
}

// A directive keeps its number, counted from 1, in bytes[0], where an instruction has its opcode:
// LABEL is 1 and IMPORT is 12. Changing the order of this list therefore changes the numbers
// expected.
TEST(TemplateTable, DirectivesInNumberOrder) {
  struct { const char *name, *pattern; } want[12] = {
      {"LABEL", "R"},   {"PROC", "X"},    {"END", ""},      {"DEFINE", "X"},
      {"STRING", "XX"}, {"GLOVAR", "X4"}, {"DSYMBOL", "X"}, {"ISYMBOL", "X"},
      {"INTEGER", "4"}, {"MODULE", "X4"}, {"MODEND", ""},   {"IMPORT", "X"}};
  for (int d = 0; d < 12; d++) {
    const templ *t = find_template(want[d].name);
    ASSERT_NE(t, nullptr) << want[d].name;
    EXPECT_EQ(t->size, -1);
    EXPECT_EQ(t->bytes[0], d + 1) << want[d].name;
    EXPECT_STREQ(t->pattern, want[d].pattern) << want[d].name;
    EXPECT_EQ(t->nops, int(strlen(want[d].pattern))) << want[d].name;
    // No directive has a second template to go on to.
    EXPECT_EQ(t->next, -1);
  }
}

// Each mnemonic's templates are consecutive and linked shortest first.
TEST(TemplateTable, NextLinksChainEachMnemonic) {
  for (int i = 0; i < n_templates; i++) {
    const templ &t = templates[i];
    // The bound is tested first so that the last row does not read past the table; its link must
    // be -1.
    bool same_next = i + 1 < n_templates && strcmp(templates[i + 1].name, t.name) == 0;
    EXPECT_EQ(t.next, same_next ? i + 1 : -1) << t.name;
    if (same_next) {
      EXPECT_LE(t.size, templates[i + 1].size) << t.name;
    }
  }
}

// Every opcode 1-235 is the first byte of some encoding, and nothing else.
TEST(TemplateTable, EveryOpcodeIsProduced) {
  std::set<int> first;
  for (const templ &t : templates) {
    // Directives are left out because their first byte is a directive number, which would wrongly
    // count as an opcode.
    if (t.size < 0 || t.nbytes == 0) continue;
    int last = t.bytes[0];
    // An "N" template uses one opcode for each step from lo to hi. With lo 0, hi 6 and step 2, for
    // example, it covers its first byte and the (6 - 0) / 2 = 3 opcodes after it.
    if (strcmp(t.pattern, "N") == 0) last += (t.hi - t.lo) / t.step;
    for (int c = t.bytes[0]; c <= last; c++) first.insert(c);
  }
  for (int c = 1; c <= 235; c++) EXPECT_TRUE(first.count(c)) << c;
  // The set is ordered, so its two ends show that nothing lies outside 1 to 235.
  EXPECT_EQ(*first.begin(), 1);
  EXPECT_EQ(*first.rbegin(), 235);
}

TEST(KeywordLookup, FindsEveryKeywordAtItsFirstTemplate) {
  int keywords = 0;
  for (int i = 0; i < n_templates; i++) {
    // Templates of one name stand together, so a row named like the one before it is not the first
    // of its keyword.
    if (i > 0 && strcmp(templates[i - 1].name, templates[i].name) == 0) continue;
    keywords++;
    EXPECT_EQ(find_template(templates[i].name), &templates[i]) << templates[i].name;
  }
  EXPECT_EQ(keywords, 161);
}

TEST(KeywordLookup, FindsNothingElse) {
  for (const templ &t : templates) {
    std::string name = t.name, lower;
    for (char c : name) lower += char(tolower(c));
    EXPECT_EQ(find_template(lower.c_str()), nullptr) << lower;
    EXPECT_EQ(find_template((name + "X").c_str()), nullptr) << name;
    EXPECT_EQ(find_template((name + " ").c_str()), nullptr) << name;
    std::string shorter = name.substr(0, name.size() - 1);
    // Cutting off the last letter may leave another keyword. Such a hit is accepted only if the
    // name found is exactly the shortened one.
    if (const templ *p = find_template(shorter.c_str())) {  // a keyword itself
      EXPECT_STREQ(p->name, shorter.c_str());
    }
  }
  // These words include the empty string, one that differs only in case, a keyword with a trailing
  // space and a byte outside ASCII, which is negative where char is signed.
  for (const char *w : {"", "!", "Const", "LDLW_NL", "CONST_N", "MOD ", "\x80"})
    EXPECT_EQ(find_template(w), nullptr) << w;
}

}  // namespace
