// The table of machine cases run at 64 bits: through the shared arithmetic
// of common/mora_arith.h as the compiler builds it, through the compiler's
// 32-bit operations and through its constant folder wherever it folds the
// operator.  The runtime test runs the same table through the interpreter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/mora_arith.h"
#include "eval.h"
#include "int32.h"
#include "tests/common/machine_cases.h"

using namespace machine_cases;

namespace {

// The compiler's operation for a mnemonic; false when it has none (ASH and
// ABS are not folded; CONVNS is a conversion).
bool oper_of(const std::string &op, tn::oper &out) {
  for (int k = 0; k < tn::oper_count; k++) {
    const char *w = tn::oper_word(tn::oper(k));
    if (w && op == w) return out = tn::oper(k), true;
  }
  return false;
}

// The shared arithmetic's result for a row, or false for the operators
// that are plain C in both programs (relations, AND, OR, bitwise).
bool shared_result(const int_case &c, int32_t &r) {
  int32_t a = int32_t(c.a), b = int32_t(c.b);
  std::string op = c.op;
  if (op == "PLUS") r = mora::wrap_add(a, b);
  else if (op == "MINUS") r = mora::wrap_sub(a, b);
  else if (op == "TIMES") r = mora::wrap_mul(a, b);
  else if (op == "UMINUS") r = mora::wrap_neg(a);
  else if (op == "DIV") r = mora::floor_div(a, b);
  else if (op == "MOD") r = mora::floor_mod(a, b);
  else if (op == "ASH") r = mora::ash(a, b);
  else if (op == "LSH") r = mora::shift_left(a, b);
  else if (op == "RSH") r = mora::shift_right(a, b);
  else if (op == "BIT") r = mora::bit(a);
  else if (op == "CONVNS") r = mora::sign_extend16(a);
  else return false;
  return true;
}

// The compiler's 32-bit operations behind the folder.
bool int32_result(const int_case &c, int32_t &r) {
  int32_t a = int32_t(c.a), b = int32_t(c.b);
  std::string op = c.op;
  if (op == "PLUS") r = tn::i32_add(a, b);
  else if (op == "MINUS") r = tn::i32_sub(a, b);
  else if (op == "TIMES") r = tn::i32_mul(a, b);
  else if (op == "UMINUS") r = tn::i32_neg(a);
  else if (op == "BITNOT") r = tn::i32_not(a);
  else if (op == "DIV") r = tn::i32_div(a, b);
  else if (op == "MOD") r = tn::i32_mod(a, b);
  else if (op == "LSH") r = tn::i32_lsl(a, b);
  else if (op == "RSH") r = tn::i32_lsr(a, b);
  else if (op == "CONVNS") r = tn::i32_signext16(a);
  else return false;
  return true;
}

TEST(machine_arith, the_table_at_64_bits) {
  for (const int_case &c : int_cases) {
    SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.a) +
                 (c.b == NONE ? "" : " " + std::to_string(c.b)));
    bool checked = false;
    int32_t r;
    if (shared_result(c, r)) {
      EXPECT_EQ(r, c.r) << "shared";
      checked = true;
    }
    if (int32_result(c, r)) {
      EXPECT_EQ(r, c.r) << "int32";
      checked = true;
    }
    tn::oper op;
    if (oper_of(c.op, op) && op != tn::oper::ABS && op != tn::oper::ASH) {
      tn::const_value a = tn::int_value(int32_t(c.a));
      if (c.b == NONE) {
        // BIT folds only the members 0..31 that a set constant may have.
        if (op == tn::oper::BIT && (c.a < 0 || c.a > 31)) continue;
        EXPECT_EQ(tn::fold_unary(op, a).i, c.r) << "fold";
      } else if ((op == tn::oper::DIV || op == tn::oper::MOD) && c.b == 0) {
        // The folder reports a division by zero to the checker instead.
        EXPECT_FALSE(tn::fold_binary(op, a, tn::int_value(0)));
      } else {
        auto v = tn::fold_binary(op, a, tn::int_value(int32_t(c.b)));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->i, c.r) << "fold";
      }
      checked = true;
    }
    if (std::string(c.op) == "ABS") checked = true;  // the interpreter's alone
    EXPECT_TRUE(checked) << "no operation of the compiler for this row";
  }
}

TEST(machine_arith, double_to_integer_at_64_bits) {
  for (const double_case &c : double_cases) {
    double x = std::strtod(c.x, nullptr);
    EXPECT_EQ(mora::double_to_int(x), c.r) << c.x;
    EXPECT_EQ(tn::i32_from_double(x), c.r) << c.x;
    EXPECT_EQ(tn::to_integer(tn::float_value(x)).i, c.r) << c.x;
  }
}

}  // namespace
