// The machine's integer operations as one table of cases, run through the
// interpreter by the 32-bit runtime test and through the compiler's
// arithmetic and folder by the 64-bit test, so both give the same results.
#pragma once

#include <stdint.h>

namespace machine_cases {

// a b OP -> r, or a OP -> r when b is NONE; OP is the Mora mnemonic.
struct int_case {
  const char *op;
  int64_t a, b;
  int64_t r;
};
const int64_t MIN = INT32_MIN, MAX = INT32_MAX, NONE = 1LL << 40;

const int_case int_cases[] = {
    {"PLUS", MAX, 1, MIN}, {"PLUS", -3, 5, 2}, {"MINUS", MIN, 1, MAX},
    {"MINUS", 3, 5, -2}, {"TIMES", MIN, -1, MIN}, {"TIMES", 65536, 65536, 0},
    {"TIMES", -3, 7, -21}, {"TIMES", MAX, MAX, 1},
    {"DIV", 7, 2, 3}, {"MOD", 7, 2, 1}, {"DIV", -7, 2, -4}, {"MOD", -7, 2, 1},
    {"DIV", 7, -2, -4}, {"MOD", 7, -2, -1}, {"DIV", -7, -2, 3},
    {"MOD", -7, -2, -1}, {"DIV", -6, 3, -2}, {"MOD", -6, 3, 0},
    {"DIV", -1, 5, -1}, {"MOD", -1, 5, 4}, {"DIV", MIN, 3, -715827883},
    {"MOD", MIN, 3, 1}, {"DIV", MAX, -2, -1073741824}, {"MOD", MAX, -2, -1},
    {"DIV", MAX, MIN, -1}, {"MOD", MAX, MIN, -1}, {"DIV", MIN, 2, -(1 << 30)},
    // outside the domain: defined results, no trap
    {"DIV", 5, 0, 0}, {"MOD", 5, 0, 5}, {"DIV", MIN, -1, MIN},
    {"MOD", MIN, -1, 0}, {"DIV", 5, -1, -5}, {"MOD", 5, -1, 0},
    {"UMINUS", 5, NONE, -5}, {"UMINUS", MIN, NONE, MIN},
    {"AND", 2, 3, 1}, {"AND", 0, 3, 0}, {"AND", 3, 0, 0}, {"OR", 0, 3, 1},
    {"OR", 2, 0, 1}, {"OR", 0, 0, 0},
    {"ABS", -5, NONE, 5}, {"ABS", 7, NONE, 7}, {"ABS", MIN, NONE, MIN},
    {"NOT", 0, NONE, 1}, {"NOT", 5, NONE, 0},
    {"ASH", -8, -1, -4}, {"ASH", 1, 31, MIN}, {"ASH", 3, 2, 12},
    {"ASH", -1, -31, -1}, {"ASH", MIN, -31, -1}, {"ASH", 1, 33, 0},
    {"ASH", -8, -33, -1}, {"ASH", MAX, -30, 1}, {"ASH", -5, -32, -1},
    {"ASH", 5, MIN, 0}, {"ASH", 1, 32, 0}, {"ASH", -3, MAX, 0},
    {"ASH", -3, MIN, -1}, {"ASH", 7, -32, 0},
    {"LSH", 1, 31, MIN}, {"LSH", 3, 1, 6}, {"LSH", 1, 32, 1}, {"LSH", 1, 33, 2},
    {"RSH", -1, 28, 15}, {"RSH", MIN, 31, 1}, {"RSH", -1, 32, -1},
    {"RSH", MIN, -1, 1},
    {"BITAND", 12, 10, 8}, {"BITOR", 12, 10, 14}, {"BITXOR", 12, 10, 6},
    {"BITSUB", 12, 10, 4}, {"BITNOT", 0, NONE, -1}, {"BITNOT", MIN, NONE, MAX},
    // BIT takes its member mod 32 (the compiler folds only 0..31: a set
    // constant with another member is an error before it is folded)
    {"BIT", 0, NONE, 1}, {"BIT", 31, NONE, MIN}, {"BIT", 32, NONE, 1},
    {"BIT", -1, NONE, MIN},
    {"INC", MAX, NONE, MIN}, {"DEC", MIN, NONE, MAX}, {"INC", -1, NONE, 0},
    {"EQ", 2, 2, 1}, {"EQ", -1, 1, 0}, {"NEQ", 2, 2, 0}, {"NEQ", -1, 1, 1},
    {"LT", -1, 1, 1}, {"LT", 2, 2, 0}, {"LT", MAX, MIN, 0},
    {"GT", 1, -1, 1}, {"GT", 2, 2, 0}, {"GT", MIN, MAX, 0},
    {"LEQ", 2, 2, 1}, {"LEQ", 3, 2, 0}, {"LEQ", MIN, MAX, 1},
    {"GEQ", 2, 2, 1}, {"GEQ", 1, 2, 0}, {"GEQ", -1, MIN, 1},
    // SHORTINT narrowing: the low 16 bits, sign-extended
    {"CONVNS", 40000, NONE, -25536}, {"CONVNS", 0x18000, NONE, -32768},
    {"CONVNS", 0x7fff, NONE, 32767}, {"CONVNS", -1, NONE, -1},
    {"CONVNS", MIN, NONE, 0},
};

// CONVDN: a double truncated toward zero; NaN and values outside the
// 32-bit range give MIN(INTEGER).  x is written as a C99 hexadecimal or
// decimal text, as strtod reads it.
struct double_case {
  const char *x;
  int64_t r;
};
const double_case double_cases[] = {
    {"2.9", 2}, {"-2.9", -2}, {"-0.5", 0}, {"2147483647.9", MAX},
    {"-2147483648.9", MIN}, {"2147483648.0", MIN}, {"-2147483649.0", MIN},
    {"3.0e10", MIN}, {"-3.0e10", MIN}, {"nan", MIN}, {"inf", MIN},
    {"-inf", MIN}, {"0x1.fffffff8p30", MAX - 1},
};

}  // namespace machine_cases
