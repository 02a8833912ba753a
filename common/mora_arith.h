// mora_arith.h: the Mora machine's integer arithmetic, written once for the
// interpreter, which executes it, and the compiler's constant folder, which
// must give the same results.  Header only and inline: it is compiled into
// the 32-bit runtime's handlers and into the 64-bit compiler.
#pragma once

#include <stdint.h>

namespace mora {

// Signed words are computed as unsigned ones, where wrapping is defined,
// and read back in two's complement.
inline uint32_t word(int32_t x) { return (uint32_t)x; }
inline int32_t sword(uint32_t x) { return (int32_t)x; }

inline int32_t wrap_add(int32_t a, int32_t b) { return sword(word(a) + word(b)); }
inline int32_t wrap_sub(int32_t a, int32_t b) { return sword(word(a) - word(b)); }
inline int32_t wrap_mul(int32_t a, int32_t b) { return sword(word(a) * word(b)); }
inline int32_t wrap_neg(int32_t a) { return sword(0u - word(a)); }

// DIV rounds the quotient toward minus infinity; MOD's remainder is 0 or
// has the divisor's sign.  A zero divisor (which ZCHK is there to catch)
// and MIN(INTEGER) DIV -1 lie outside the instructions' domain; they give
// these results rather than a trap of the host:
//   x DIV 0 = 0,  x MOD 0 = x,  MIN(INTEGER) DIV -1 = MIN(INTEGER),
//   MIN(INTEGER) MOD -1 = 0.
inline int32_t floor_div(int32_t a, int32_t b) {
  if (b == 0) return 0;
  if (b == -1) return wrap_neg(a);
  int32_t q = a / b, r = a % b;
  if (r != 0 && (r ^ b) < 0) q--;
  return q;
}

inline int32_t floor_mod(int32_t a, int32_t b) {
  if (b == 0) return a;
  if (b == -1) return 0;
  int32_t r = a % b;
  if (r != 0 && (r ^ b) < 0) r += b;
  return r;
}

// Shift counts use their low 5 bits, as the hardware does (LSH, RSH).
inline int32_t shift_left(int32_t a, int32_t n) {
  return sword(word(a) << (word(n) & 31));
}
inline int32_t shift_right(int32_t a, int32_t n) {
  return sword(word(a) >> (word(n) & 31));
}
// Sign-filling, written out since >> of a negative number is the host's
// choice before C++20 (compilers turn this into one arithmetic shift).
inline int32_t shift_arith(int32_t a, int32_t n) {
  uint32_t k = word(n) & 31;
  return a < 0 ? sword(~(~word(a) >> k)) : sword(word(a) >> k);
}

// ASH(a, b) is a times 2 to the power b, rounded down: left by b when
// b >= 0, else right by -b with the sign filling.  A count of 32 or more
// either way shifts every bit out, leaving 0 (or -1, for a negative a
// shifted right), where the hardware would take the count mod 32.
inline int32_t ash(int32_t a, int32_t b) {
  if (b >= 32) return 0;
  if (b >= 0) return shift_left(a, b);
  if (b <= -32) return a < 0 ? -1 : 0;
  return shift_arith(a, -b);
}

// BIT: the set of the one member a mod 32.
inline int32_t bit(int32_t a) { return shift_left(1, a); }

// The low 16 bits read as a signed number (CONVNS, SHORTINT narrowing).
inline int32_t sign_extend16(int32_t a) {
  uint32_t low = word(a) & 0xffffu;
  return sword(low >= 0x8000u ? low | 0xffff0000u : low);
}

// Truncation toward zero (CONVDN); a NaN or a value outside the 32-bit
// range gives MIN(INTEGER).
inline int32_t double_to_int(double x) {
  if (x > -2147483649.0 && x < 2147483648.0) return (int32_t)x;
  return INT32_MIN;
}

}  // namespace mora
