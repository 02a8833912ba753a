// Exact 32-bit two's-complement integer arithmetic as the Mora machine does
// it (wrapping, floor division, shift counts modulo 32), the compiler's
// constant values, and the hexadecimal bit-pattern texts of reals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace tn {

constexpr int32_t i32_min = INT32_MIN;
constexpr int32_t i32_max = INT32_MAX;

// A decimal numeral with an optional sign; a value beyond the 32-bit range
// gives the nearest limit.  Anything but a sign and digits throws
// std::invalid_argument.
int32_t i32_from_text(std::string_view text);
// Plain decimal text.
std::string i32_text(int32_t x);

double i32_to_double(int32_t x);
// Truncation toward zero; a NaN or a value outside the 32-bit range gives
// i32_min, as the machine's conversion does.
int32_t i32_from_double(double x);

// Wrapping arithmetic (no signed overflow in the host).
int32_t i32_neg(int32_t x);
int32_t i32_not(int32_t x);
int32_t i32_add(int32_t x, int32_t y);
int32_t i32_sub(int32_t x, int32_t y);
int32_t i32_mul(int32_t x, int32_t y);
// Floor division and the remainder with the sign of the divisor.  Outside
// the domain they give the machine's results: x DIV 0 = 0, x MOD 0 = x,
// i32_min DIV -1 = i32_min, i32_min MOD -1 = 0.
int32_t i32_div(int32_t x, int32_t y);
int32_t i32_mod(int32_t x, int32_t y);
// Shifts; the count is taken modulo 32.
int32_t i32_lsl(int32_t x, int32_t n);
int32_t i32_lsr(int32_t x, int32_t n);
int32_t i32_asr(int32_t x, int32_t n);
// ASH: x times 2 to the power n, rounded down; counts of 32 or more either
// way shift every bit out.
int32_t i32_ash(int32_t x, int32_t n);
// The low 16 bits read as a signed number (narrowing to SHORTINT).
int32_t i32_signext16(int32_t x);

// A constant of the compiler: an integer or a floating value.  REAL
// constants are doubles that hold a single-precision value.
struct const_value {
    bool is_float = false;
    int32_t i = 0;  // when !is_float
    double f = 0;   // when is_float
};

inline const_value int_value(int32_t i) { return {false, i, 0}; }
inline const_value float_value(double f) { return {true, 0, f}; }

// Real bit patterns.  The "from" forms read "0x" and hexadecimal digits
// (single: up to 8, double: up to 16) and throw std::invalid_argument for
// any other text.
double single_from_hex(std::string_view text);
double double_from_hex(std::string_view text);
// The double rounded to the nearest single, its pattern as "0x%08x".
std::string single_to_hex(double x);
// The double's pattern as two "0x%08x" texts: low word, then high word.
std::pair<std::string, std::string> double_to_hex(double x);
// The double rounded to the nearest single-precision value, widened back.
double round_to_single(double x);

}  // namespace tn
