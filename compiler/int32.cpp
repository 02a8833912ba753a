// Exact 32-bit integer arithmetic and real bit-pattern texts.  Signed results
// are computed on unsigned words, where wrapping is defined, and converted
// back (two's complement, as g++ defines the conversion).
#include "int32.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace tn {

namespace {

uint32_t u(int32_t x) { return static_cast<uint32_t>(x); }
int32_t s(uint32_t x) { return static_cast<int32_t>(x); }

}  // namespace

int32_t i32_from_text(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) throw std::invalid_argument("i32_from_text");
    // Accumulate the magnitude, stopping at one past the largest limit so that
    // any number of digits is read without overflow.
    const int64_t limit = int64_t(1) << 31;
    int64_t mag = 0;
    for (; i < text.size(); i++) {
        char c = text[i];
        if (c < '0' || c > '9') throw std::invalid_argument("i32_from_text");
        if (mag <= limit) mag = mag * 10 + (c - '0');
    }
    if (negative) return mag >= limit ? i32_min : int32_t(-mag);
    return mag > i32_max ? i32_max : int32_t(mag);
}

std::string i32_text(int32_t x) { return std::to_string(x); }

double i32_to_double(int32_t x) { return double(x); }

int32_t i32_from_double(double x) {
    // The truncated value must lie in [-2^31, 2^31 - 1]; NaN fails both tests.
    if (!(x > -2147483649.0 && x < 2147483648.0)) return i32_min;
    return int32_t(x);
}

int32_t i32_neg(int32_t x) { return s(0u - u(x)); }
int32_t i32_not(int32_t x) { return s(~u(x)); }
int32_t i32_add(int32_t x, int32_t y) { return s(u(x) + u(y)); }
int32_t i32_sub(int32_t x, int32_t y) { return s(u(x) - u(y)); }
int32_t i32_mul(int32_t x, int32_t y) { return s(u(x) * u(y)); }

int32_t i32_div(int32_t x, int32_t y) {
    if (y == 0) return 0;
    if (y == -1) return i32_neg(x);  // i32_min / -1 would trap in the host
    int32_t q = x / y, r = x % y;
    return (r != 0 && (r < 0) != (y < 0)) ? q - 1 : q;
}

int32_t i32_mod(int32_t x, int32_t y) {
    if (y == 0) return x;
    if (y == -1) return 0;
    int32_t r = x % y;
    return (r != 0 && (r < 0) != (y < 0)) ? r + y : r;
}

int32_t i32_lsl(int32_t x, int32_t n) { return s(u(x) << (u(n) & 31)); }
int32_t i32_lsr(int32_t x, int32_t n) { return s(u(x) >> (u(n) & 31)); }

int32_t i32_asr(int32_t x, int32_t n) {
    unsigned k = u(n) & 31;
    // Sign fill written out, since >> of a negative number is the host's choice.
    return x < 0 ? s(~(~u(x) >> k)) : s(u(x) >> k);
}

int32_t i32_signext16(int32_t x) {
    uint32_t low = u(x) & 0xffff;
    return s(low >= 0x8000 ? low | 0xffff0000u : low);
}

// ---- real bit patterns ----

namespace {

uint64_t parse_hex(std::string_view text, size_t max_digits, const char *what) {
    if (text.size() < 3 || text.size() > 2 + max_digits || text[0] != '0' || text[1] != 'x')
        throw std::invalid_argument(what);
    uint64_t bits = 0;
    for (char c : text.substr(2)) {
        int d = (c >= '0' && c <= '9') ? c - '0'
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) throw std::invalid_argument(what);
        bits = bits << 4 | unsigned(d);
    }
    return bits;
}

std::string hex_word(uint32_t w) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08x", w);
    return buf;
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
    return {hex_word(uint32_t(bits)), hex_word(uint32_t(bits >> 32))};
}

double round_to_single(double x) { return double(float(x)); }

}  // namespace tn
