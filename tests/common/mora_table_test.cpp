// Checks the shared instruction table against the machine's opcode list,
// written out here a second time, and checks the encodings derived from it.
#include "common/mora_ops.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The opcodes from 1 upwards, each word one opcode or a packed run:
// MNEMONIC/operands, or MNEMONIC*count:lo:step for values folded into
// consecutive opcodes.
const char *const machine_opcodes =
    "CONST*15:-4:1 CONST/1 CONST/2 CONST/4 "
    "LDLW*6:-24:4 LDLW*7:8:4 LDLW/1 LDLW/2 LDLW/4 "
    "STLW*6:-24:4 STLW*7:8:4 STLW/1 STLW/2 STLW/4 "
    "LDNW*15:-16:4 LDNW/1 LDNW/2 LDNW/4 STNW*10:-16:4 STNW/1 STNW/2 STNW/4 "
    "LOCAL/1 LOCAL/2 LOCAL/4 FCONST/F DGLOBAL/X DGLOBAL/Y IGLOBAL/X IGLOBAL/Y "
    "LDGW/X LDGW/Y LDGS/X LDGS/Y LDGC/X LDGC/Y "
    "STGW/X STGW/Y STGS/X STGS/Y STGC/X STGC/Y "
    "LOADS/ LOADC/ STORES/ STOREC/ LDLS/1 LDLS/2 LDLS/4 LDLC/1 LDLC/2 LDLC/4 "
    "STLS/1 STLS/2 STLS/4 STLC/1 STLC/2 STLC/4 "
    "LDIW/ LDIS/ LDIC/ STIW/ STIS/ STIC/ DCONST/FF LOADD/ STORED/ "
    "LDGD/X LDGD/Y STGD/X STGD/Y LDID/ STID/ DUP*2:0:1 SWAP/ POP/ "
    "PLUS/ MINUS/ TIMES/ DIV/ MOD/ UMINUS/ AND/ OR/ ABS/ NOT/ ASH/ LSH/ RSH/ "
    "BITAND/ BITOR/ BITXOR/ BITSUB/ BITNOT/ BIT/ EQ/ LT/ GT/ LEQ/ GEQ/ NEQ/ "
    "JEQ/S JLT/S JGT/S JLEQ/S JGEQ/S JNEQ/S "
    "JEQZ/S JLTZ/S JGTZ/S JLEQZ/S JGEQZ/S JNEQZ/S JUMP/S JUMP/R JCASE/1R "
    "JRANGE/S JRANGE/R TESTGT/S TESTGT/R "
    "FPLUS/ FMINUS/ FTIMES/ FDIV/ FUMINUS/ FABS/ FEQ/ FLT/ FGT/ FLEQ/ FGEQ/ FNEQ/ "
    "DPLUS/ DMINUS/ DTIMES/ DDIV/ DUMINUS/ DABS/ DEQ/ DLT/ DGT/ DLEQ/ DGEQ/ DNEQ/ "
    "CONVND/ CONVDN/ CONVFD/ CONVDF/ CONVNC/ CONVNS/ "
    "BOUND/2 NCHK/2 ZCHK/2 FZCHK/2 DZCHK/2 ERROR/12 "
    "INDEXC/ INDEXS/ INDEXW/ INDEXD/ INC/ DEC/ ALIGNPC/ ALIGNPS/ "
    "LIB/P FIXCOPY/4 FLEXCOPY/4 CALL/1 FRAME*1:0:1 FRAME/1 FRAME/4 "
    "RETURN*3:0:1 LINE/2";

// Cuts the name at its first underscore, so JEQ_S becomes JEQ. Without an underscore find gives
// npos and substr keeps the whole name.
std::string mnemonic_of(const mora::opcode_row &r) {
  std::string name = r.name;
  return name.substr(0, name.find('_'));
}

// Here code is the opcode the next word must have: a plain word uses up one and a starred word
// uses up count of them. The order of the words is therefore part of the check, and one missing or
// extra word shifts what is expected of the opcodes after it.
TEST(MoraTable, EveryOpcodeAgreesWithTheMachineList) {
  std::istringstream words(machine_opcodes);
  std::string w;
  int code = 1;
  while (words >> w) {
    size_t star = w.find('*'), slash = w.find('/');
    // A word has either a star or a slash. The absent one is npos, the largest size_t, so the
    // minimum is the length of the mnemonic: 5 for CONST*15:-4:1.
    std::string mnem = w.substr(0, std::min(star, slash));
    if (star != std::string::npos) {
      int count, lo, step;
      ASSERT_EQ(sscanf(w.c_str() + star, "*%d:%d:%d", &count, &lo, &step), 3);
      for (int k = 0; k < count; k++, code++) {
        int i = mora::row_of_opcode(code);
        // An opcode without a row gives -1, so the test has to end before i is used as an index.
        ASSERT_GE(i, 0) << code;
        const mora::opcode_row &r = mora::opcode_rows[i];
        EXPECT_EQ(mnemonic_of(r), mnem) << code;
        EXPECT_TRUE(r.packed) << code;
        // A packed row covers a run of opcodes starting at r.code, and the operand value follows
        // from the distance to it. For CONST*15:-4:1, opcode 1 stands for -4 and opcode 15 for -4
        // + 14 * 1 = 10.
        EXPECT_EQ(r.lo + (code - r.code) * r.step, lo + k * step) << code;
        EXPECT_EQ(r.step, step) << code;
        EXPECT_EQ(mora::row_size(r), 1) << code;
      }
    } else {
      int i = mora::row_of_opcode(code);
      ASSERT_GE(i, 0) << code;
      const mora::opcode_row &r = mora::opcode_rows[i];
      EXPECT_EQ(mnemonic_of(r), mnem) << code;
      EXPECT_FALSE(r.packed) << code;
      EXPECT_STREQ(r.pattern, w.substr(slash + 1).c_str()) << code;
      code++;
    }
  }
  // After the loop code is one past the last opcode, so the list covers 1 to 235, and codes
  // outside that range must have no row.
  EXPECT_EQ(code, 236);
  for (int c : {0, 236, 240, 255}) EXPECT_EQ(mora::row_of_opcode(c), -1) << c;
}

// The shortest template of a mnemonic whose (last) operand value fits, as
// the linker chooses it for integer operands.
std::vector<int> encode(const char *mnemonic, int v) {
  // Signed range of that many bits, -128 to 127 for 8. The caller skips this test for four-byte
  // operands, where any int fits and the shift would reach the sign bit.
  auto fits = [](int v, int bits) {
    return -(1 << (bits - 1)) <= v && v < (1 << (bits - 1));
  };
  // The first template that fits is taken. It is the shortest only because a mnemonic's templates
  // stand in order of size, which the last test of the table checks.
  for (const mora::instr_template &t : mora::instr_templates) {
    if (!mora::same_text(t.mnemonic, mnemonic)) continue;
    std::string p = t.pattern;
    char last = p.empty() ? 0 : p.back();
    // N marks a value folded into the opcode, which must lie in lo..hi and on a step. In the LDLW
    // run from 8 by 4, 12 gives 25 + (12 - 8) / 4 = 26, while 10 is off the step and goes on to a
    // longer template.
    if (last == 'N') {
      if (v < t.lo || v > t.hi || (v - t.lo) % t.step != 0) continue;
      return {t.bytes[0] + (v - t.lo) / t.step};
    }
    int n = mora::operand_bytes(last);  // -1 without an operand
    if (n > 0 && n < 4 && !fits(v, 8 * n)) continue;
    std::vector<int> out(t.bytes, t.bytes + t.nbytes);
    // The low byte comes first: 40000 is 0x9c40 and gives 0x40, 0x9c, 0, 0. A negative value keeps
    // its two's complement bytes, so -5 in one byte is 251. Without an operand n is -1 and v is
    // ignored.
    for (int k = 0; k < n; k++) out.push_back((unsigned)v >> (8 * k) & 0xff);
    return out;
  }
  return {};
}

// The values sit around the points where the form changes. LDLW 0, for one, needs an operand byte
// because the packed runs cover only -24 to -4 and 8 to 32. An empty result means that no template
// takes the value.
TEST(MoraTable, ShortestEncodings) {
  struct { const char *mnem; int v; std::vector<int> bytes; } cases[] = {
      {"CONST", -4, {1}},        {"CONST", 10, {15}},
      {"CONST", 11, {16, 11}},   {"CONST", -5, {16, 251}},
      {"CONST", 128, {17, 128, 0}},
      {"CONST", 40000, {18, 0x40, 0x9c, 0, 0}},
      {"LDLW", -8, {23}},        {"LDLW", 12, {26}},
      {"LDLW", 0, {32, 0}},      {"LDLW", 10, {32, 10}},
      {"LDLW", -28, {32, 0xe4}}, {"LDLW", 36, {32, 36}},
      {"STLW", -24, {35}},       {"STLW", 32, {47}},
      {"LDNW", 24, {61}},        {"LDNW", 0, {55}},
      {"STNW", 24, {79, 24}},    {"STNW", 20, {78}}, {"STNW", 0, {73}},
      {"DUP", 1, {134}},         {"DUP", 2, {}},
      {"RETURN", 2, {234}},      {"RETURN", 3, {}},
      {"FRAME", 0, {229}},       {"FRAME", 5, {230, 5}},
      {"FRAME", 1000, {231, 0xe8, 3, 0, 0}},
      {"CALL", 127, {228, 127}}, {"CALL", 200, {}},
      {"LINE", 40000, {}},       {"BOUND", -1, {211, 0xff, 0xff}},
  };
  for (auto &c : cases)
    EXPECT_EQ(encode(c.mnem, c.v), c.bytes) << c.mnem << " " << c.v;
}

TEST(MoraTable, AliasesShareOpcodes) {
  EXPECT_EQ(encode("LOADW", 0), encode("LDNW", 0));
  EXPECT_EQ(encode("STOREW", 0), encode("STNW", 0));
  EXPECT_EQ(encode("PLUSA", 0), encode("INDEXC", 0));
  // An offset of 5 fits in one byte and 1000 does not, so the short and the long forms are both
  // compared.
  EXPECT_EQ(encode("JUMPT", 5), encode("JNEQZ", 5));
  EXPECT_EQ(encode("JUMPF", 5), encode("JEQZ", 5));
  EXPECT_EQ(encode("JUMPT", 1000), encode("JNEQZ", 1000));
  EXPECT_EQ(encode("JUMPF", 1000), encode("JEQZ", 1000));
}

// The condition of a short conditional jump, as a predicate on (a, b).
bool jump_taken(int opcode, int a, int b) {
  switch (opcode) {
  case mora::op::JEQ_S: return a == b;   case mora::op::JLT_S: return a < b;
  case mora::op::JGT_S: return a > b;    case mora::op::JLEQ_S: return a <= b;
  case mora::op::JGEQ_S: return a >= b;  case mora::op::JNEQ_S: return a != b;
  case mora::op::JEQZ_S: return a == 0;  case mora::op::JLTZ_S: return a < 0;
  case mora::op::JGTZ_S: return a > 0;   case mora::op::JLEQZ_S: return a <= 0;
  case mora::op::JGEQZ_S: return a >= 0; case mora::op::JNEQZ_S: return a != 0;
  }
  ADD_FAILURE() << "not a conditional jump: " << opcode;
  return false;
}

// Every template of several fixed bytes is a sequence of whole machine
// instructions whose last one carries the template's operand; a long
// conditional jump skips the following JUMP R exactly when its short form
// would not jump.
TEST(MoraTable, LongFormsAreWholeInstructions) {
  int long_jumps = 0;
  for (int t = 0; t < mora::n_instr_templates; t++) {
    const mora::instr_template &tp = mora::instr_templates[t];
    if (tp.nbytes <= 1) continue;
    SCOPED_TRACE(tp.mnemonic);
    std::vector<int> ops;
    int at = 0;
    while (at < tp.nbytes) {
      int i = mora::row_of_opcode(tp.bytes[at]);
      ASSERT_GE(i, 0);
      ops.push_back(tp.bytes[at]);
      // The row's size includes the operand, so this lands on the next opcode. On the last
      // instruction it runs past tp.nbytes by the operand bytes the template leaves open: the long
      // JEQ has 3 fixed bytes and 2 of operand, and at ends at 5.
      at += mora::row_size(mora::opcode_rows[i]);
    }
    EXPECT_EQ(at, tp.nbytes + mora::pattern_bytes(tp.pattern));
    if (ops.size() >= 2 && ops.back() == mora::op::JUMP_R) {
      int cond = ops[ops.size() - 2];
      EXPECT_EQ(tp.bytes[tp.nbytes - 2], 4);  // skips JUMP R's 3 bytes
      const mora::instr_template *s = &tp - 1;  // the short form before it
      ASSERT_TRUE(mora::same_text(s->mnemonic, tp.mnemonic));
      // The last fixed byte of the short form is its conditional jump, even if other instructions
      // come before it.
      int short_cond = s->bytes[s->nbytes - 1];
      // The values -1, 0 and 1 bring up both orders, equality and each sign, which is enough to
      // tell a condition from its exact opposite.
      for (int a = -1; a <= 1; a++)
        for (int b = -1; b <= 1; b++)
          EXPECT_NE(jump_taken(cond, a, b), jump_taken(short_cond, a, b));
      long_jumps++;
    }
  }
  EXPECT_EQ(long_jumps, 14 + 12);
}

TEST(MoraTable, TemplatesOfOneMnemonicAreConsecutiveAndGrow) {
  for (int i = 1; i < mora::n_instr_templates; i++) {
    const mora::instr_template &a = mora::instr_templates[i - 1];
    const mora::instr_template &b = mora::instr_templates[i];
    if (mora::same_text(a.mnemonic, b.mnemonic)) {
      // Equal sizes are allowed, as LDLW has two packed runs of one byte each.
      EXPECT_LE(a.size, b.size) << b.mnemonic;
      continue;
    }
    // The group of a ends here, so its mnemonic must not turn up again further down.
    for (int j = i + 1; j < mora::n_instr_templates; j++)
      EXPECT_FALSE(mora::same_text(a.mnemonic, mora::instr_templates[j].mnemonic))
          << a.mnemonic;
  }
}

}  // namespace
