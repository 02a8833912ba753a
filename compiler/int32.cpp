// Exact 32-bit integer arithmetic and real bit-pattern texts.  The
// arithmetic is the machine's own, from common/mora_arith.h, so that folded
// constants are what the interpreter would compute.
#include "int32.h"

#include "common/mora_arith.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace tn {

namespace {

// The casts to and from unsigned keep the bit pattern, so i32_not can complement all 32 bits
// without working on a signed value.
uint32_t u(int32_t x) { return static_cast<uint32_t>(x); }
int32_t s(uint32_t x) { return static_cast<int32_t>(x); }

}  // namespace

int32_t i32_from_text(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Rejects empty text and a lone sign, which would otherwise pass the loop untouched and read
    // as 0.
    if (i == text.size()) throw std::invalid_argument("i32_from_text");
    // Accumulate the magnitude, stopping at one past the largest limit so that
    // any number of digits is read without overflow.
    const int64_t limit = int64_t(1) << 31;
    int64_t mag = 0;
    for (; i < text.size(); i++) {
        char c = text[i];
        if (c < '0' || c > '9') throw std::invalid_argument("i32_from_text");
        // Once mag exceeds 2^31 further digits are still checked but no longer added, so mag stays
        // below 10 * 2^31 + 10, well within 64 bits. For "99999999999" it stops at 9999999999.
        if (mag <= limit) mag = mag * 10 + (c - '0');
    }
    // The negative side reaches one further than the positive: "-2147483648" has mag equal to
    // limit and gives i32_min, while "2147483648" is cut to i32_max.
    if (negative) return mag >= limit ? i32_min : int32_t(-mag);
    return mag > i32_max ? i32_max : int32_t(mag);
}

std::string i32_text(int32_t x) { return std::to_string(x); }

double i32_to_double(int32_t x) { return double(x); }

int32_t i32_from_double(double x) { return mora::double_to_int(x); }

int32_t i32_neg(int32_t x) { return mora::wrap_neg(x); }
int32_t i32_not(int32_t x) { return s(~u(x)); }
int32_t i32_add(int32_t x, int32_t y) { return mora::wrap_add(x, y); }
int32_t i32_sub(int32_t x, int32_t y) { return mora::wrap_sub(x, y); }
int32_t i32_mul(int32_t x, int32_t y) { return mora::wrap_mul(x, y); }
// With i32_mod this keeps x = q * y + r in wrapping arithmetic: -7 and 2 give -4 and 1, and a zero
// divisor gives 0 and x.
int32_t i32_div(int32_t x, int32_t y) { return mora::floor_div(x, y); }
int32_t i32_mod(int32_t x, int32_t y) { return mora::floor_mod(x, y); }
int32_t i32_lsl(int32_t x, int32_t n) { return mora::shift_left(x, n); }
int32_t i32_lsr(int32_t x, int32_t n) { return mora::shift_right(x, n); }
int32_t i32_asr(int32_t x, int32_t n) { return mora::shift_arith(x, n); }
// Unlike i32_lsl, the count is not reduced modulo 32: for a count of 32, i32_lsl returns x and
// this returns 0.
int32_t i32_ash(int32_t x, int32_t n) { return mora::ash(x, n); }
int32_t i32_signext16(int32_t x) { return mora::sign_extend16(x); }

// ---- real bit patterns ----

namespace {

uint64_t parse_hex(std::string_view text, size_t max_digits, const char *what) {
    // Needs a lower-case "0x" and at least one digit; the upper bound keeps the shifts below from
    // pushing bits out of the result.
    if (text.size() < 3 || text.size() > 2 + max_digits || text[0] != '0' || text[1] != 'x')
        throw std::invalid_argument(what);
    uint64_t bits = 0;
    for (char c : text.substr(2)) {
        int d = (c >= '0' && c <= '9') ? c - '0'
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) throw std::invalid_argument(what);
        // Short texts are filled with zeros on the left: "0x1f" goes from 1 to 1 << 4 | 15 = 31.
        bits = bits << 4 | unsigned(d);
    }
    return bits;
}

// "0x" and eight lower-case hexadecimal digits, high digit first.
std::string hex_word(uint32_t w) {
    static const char digits[] = "0123456789abcdef";
    std::string t = "0x00000000";
    // Fills from the last digit back to just after "0x", taking the low four bits each time.
    for (int k = 9; k >= 2; k--, w >>= 4) t[k] = digits[w & 15];
    return t;
}

uint32_t single_bits(double x) {
    float f = float(x);
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

double single_from_hex(std::string_view text) {
    uint32_t bits = uint32_t(parse_hex(text, 8, "single_from_hex"));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return double(f);
}

double double_from_hex(std::string_view text) {
    uint64_t bits = parse_hex(text, 16, "double_from_hex");
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

std::string single_to_hex(double x) { return hex_word(single_bits(x)); }

std::pair<std::string, std::string> double_to_hex(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    // The first cast keeps the low 32 bits; 1.0 gives "0x00000000", then "0x3ff00000".
    return {hex_word(uint32_t(bits)), hex_word(uint32_t(bits >> 32))};
}

// The narrowing does the rounding: 16777217 needs 25 bits and comes back as 16777216.
double round_to_single(double x) { return double(float(x)); }

}  // namespace tn
