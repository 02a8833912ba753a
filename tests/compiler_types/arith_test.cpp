// Exact 32-bit arithmetic, real bit-pattern texts, the evaluator's folds and
// the machine's layout rules.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "error.h"
#include "eval.h"
#include "int32.h"
#include "mach.h"

using namespace tn;

namespace {

// Both ends of the 32-bit range serve as inputs and as expected results throughout. The range is
// lopsided: -MIN would be 2^31, one more than MAX, which is why negating MIN, or multiplying or
// dividing it by -1, has to be pinned down separately.
const int32_t MIN = INT32_MIN, MAX = INT32_MAX;

// Results are the exact value reduced modulo 2^32 and read back as signed. For example 65536 *
// 65536 is 2^32, which leaves 0, and MAX * MAX is 2^62 - 2^32 + 1, which leaves 1. Plain signed
// overflow is undefined in C++, so these helpers have to define the wrap themselves.
TEST(int32_test, wrapping_arithmetic) {
    EXPECT_EQ(i32_add(MAX, 1), MIN);
    EXPECT_EQ(i32_sub(MIN, 1), MAX);
    EXPECT_EQ(i32_mul(MIN, -1), MIN);
    EXPECT_EQ(i32_mul(65536, 65536), 0);
    EXPECT_EQ(i32_mul(MAX, MAX), 1);
    EXPECT_EQ(i32_neg(MIN), MIN);
    EXPECT_EQ(i32_not(0), -1);
}

TEST(int32_test, floor_division_and_modulus) {
    // In rows with a nonzero y, q is rounded toward minus infinity and r takes the sign of y, so
    // that q * y + r gives back x modulo 2^32. For -7 and 2 that is -4 * 2 + 1, where the C++
    // operators would give -3 and -1. For MIN and 3, -715827883 * 3 is one below MIN, hence the
    // remainder 1.
    struct row { int32_t x, y, q, r; };
    const row rows[] = {
        {7, 2, 3, 1},    {-7, 2, -4, 1},  {7, -2, -4, -1}, {-7, -2, 3, -1},
        {6, 3, 2, 0},    {-6, 3, -2, 0},  {0, -5, 0, 0},   {-1, 5, -1, 4},
        {MIN, 2, MIN / 2, 0}, {MIN, 3, -715827883, 1}, {MAX, -2, -1073741824, -1},
        {MIN, -1, MIN, 0},  // the quotient 2^31 wraps, as on the machine
        {5, 0, 0, 5},       // outside the domain: the machine's chosen results
    };
    for (const row &r : rows) {
        EXPECT_EQ(i32_div(r.x, r.y), r.q) << r.x << " DIV " << r.y;
        EXPECT_EQ(i32_mod(r.x, r.y), r.r) << r.x << " MOD " << r.y;
    }
}

// Just the low five bits of the count matter: 33 shifts by 1, 32 leaves the value alone and -1
// shifts by 31. The native C++ operators give no such promise for counts outside 0 to 31.
TEST(int32_test, shift_counts_are_taken_modulo_32) {
    EXPECT_EQ(i32_lsl(1, 33), 2);
    EXPECT_EQ(i32_lsl(1, 31), MIN);
    EXPECT_EQ(i32_lsl(3, 32), 3);
    // The logical shift fills with zeros, so the top four one bits of -1 come down as 15. The
    // arithmetic shift copies the sign bit instead, and -1 shifted by 31 stays -1.
    EXPECT_EQ(i32_lsr(-1, 28), 15);
    EXPECT_EQ(i32_lsr(MIN, -1), 1);  // count 31
    EXPECT_EQ(i32_asr(-8, 1), -4);
    EXPECT_EQ(i32_asr(-1, 31), -1);
    EXPECT_EQ(i32_asr(MIN, 31), -1);
    EXPECT_EQ(i32_asr(MAX, 30), 1);
    EXPECT_EQ(i32_asr(-5, 32), -5);
}

// Text out of range is not an error: it sticks at the nearer end of the range, even when it has
// far more digits than a wider integer could hold. Leading zeros must not count toward overflow,
// as the long spelling of -1 shows.
TEST(int32_test, decimal_text_is_clamped_to_the_range) {
    struct row { const char *text; int32_t v; };
    const row rows[] = {
        {"0", 0}, {"007", 7}, {"+12", 12}, {"-12", -12},
        {"2147483647", MAX}, {"2147483648", MAX}, {"99999999999999999999999", MAX},
        {"-2147483648", MIN}, {"-2147483649", MIN}, {"-00000000000000000000001", -1},
    };
    for (const row &r : rows) EXPECT_EQ(i32_from_text(r.text), r.v) << r.text;
    // The whole text must be an optional sign followed by at least one decimal digit. A lone sign,
    // a leading space, a trailing letter or a hexadecimal prefix throws instead of yielding the
    // part that could be read.
    for (const char *bad : {"", "-", "+", "12a", " 1", "0x10"})
        EXPECT_THROW(i32_from_text(bad), std::invalid_argument) << bad;
    EXPECT_EQ(i32_text(MIN), "-2147483648");
}

// Conversion truncates toward zero, so -2.9 gives -2, unlike the floor used by DIV. Whether a
// value fits is judged after truncation: 2147483647.9 still gives MAX, while 2147483648.0 does not
// fit.
TEST(int32_test, conversions_match_the_machine) {
    EXPECT_EQ(i32_from_double(2.9), 2);
    EXPECT_EQ(i32_from_double(-2.9), -2);
    EXPECT_EQ(i32_from_double(2147483647.9), MAX);
    EXPECT_EQ(i32_from_double(-2147483648.9), MIN);
    // Anything that does not fit, on either side, gives MIN, and so do NaN and infinity. This
    // differs from the clamping of decimal text, and a caller cannot tell such a result from a
    // genuine MIN.
    EXPECT_EQ(i32_from_double(3.0e10), MIN);
    EXPECT_EQ(i32_from_double(-3.0e10), MIN);
    EXPECT_EQ(i32_from_double(2147483648.0), MIN);
    EXPECT_EQ(i32_from_double(std::nan("")), MIN);
    EXPECT_EQ(i32_from_double(INFINITY), MIN);
    // The low 16 bits are kept and bit 15 is spread upward: 40000 has that bit set, so the result
    // is 40000 - 65536 = -25536. The upper half of the argument is simply dropped, as 0x12345678
    // shows.
    EXPECT_EQ(i32_signext16(40000), -25536);
    EXPECT_EQ(i32_signext16(0x12345678), 0x5678);
    EXPECT_EQ(i32_signext16(0x8000), -32768);
    EXPECT_EQ(i32_signext16(-1), -1);
}

TEST(int32_test, real_bit_pattern_texts) {
    // The argument is a double that is first rounded to single precision; the text is the
    // eight-digit lower-case pattern of the rounded value. Zero keeps its sign.
    EXPECT_EQ(single_to_hex(0.1), "0x3dcccccd");
    EXPECT_EQ(single_to_hex(1.0), "0x3f800000");
    EXPECT_EQ(single_to_hex(-0.0), "0x80000000");
    EXPECT_EQ(single_to_hex(1e39), "0x7f800000");  // overflows to infinity
    EXPECT_EQ(single_to_hex(-INFINITY), "0xff800000");
    EXPECT_EQ(single_to_hex(std::numeric_limits<double>::quiet_NaN()), "0x7fc00000");
    EXPECT_EQ(single_to_hex(1e-45), "0x00000001");  // the smallest denormal
    // Round to nearest, ties to even.
    EXPECT_EQ(single_to_hex(1.0 + std::ldexp(1.0, -24)), "0x3f800000");
    // Both inputs lie exactly halfway between two neighbouring singles. 1 + 2^-24 falls between
    // patterns ending in 0 and 1 and goes down to the even 0; 1 + 3 * 2^-24 falls between 1 and 2
    // and goes up to the even 2.
    EXPECT_EQ(single_to_hex(1.0 + 3 * std::ldexp(1.0, -24)), "0x3f800002");

    using words = std::pair<std::string, std::string>;
    // The low word comes first in the pair. The pattern of 0.1 is 3fb999999999999a, so the first
    // member is 0x9999999a and the second 0x3fb99999; swapping them would give a quite different
    // number.
    EXPECT_EQ(double_to_hex(1.0), words("0x00000000", "0x3ff00000"));
    EXPECT_EQ(double_to_hex(-0.0), words("0x00000000", "0x80000000"));
    EXPECT_EQ(double_to_hex(0.1), words("0x9999999a", "0x3fb99999"));
    EXPECT_EQ(double_to_hex(-INFINITY), words("0x00000000", "0xfff00000"));

    EXPECT_EQ(single_from_hex("0x3f800000"), 1.0);
    EXPECT_EQ(single_from_hex("0x7f7fffff"), 3.4028234663852886e38);
    // Short texts are read as a number with leading zeros understood, so 0x1 sets just the lowest
    // bit, which is worth 2^-149 in single precision.
    EXPECT_EQ(single_from_hex("0x1"), std::ldexp(1.0, -149));
    EXPECT_EQ(double_from_hex("0x7fefffffffffffff"), DBL_MAX);
    EXPECT_TRUE(std::signbit(double_from_hex("0x8000000000000000")));
    EXPECT_TRUE(std::isnan(single_from_hex("0x7fc00000")));
    // A pattern needs the lower-case prefix 0x and then one to eight hexadecimal digits; the last
    // entry has nine. The double form is refused below with seventeen digits, one more than its
    // sixteen.
    for (const char *bad : {"", "0x", "3f800000", "0X3f800000", "0x3f80000g", "0x123456789"})
        EXPECT_THROW(single_from_hex(bad), std::invalid_argument) << bad;
    EXPECT_THROW(double_from_hex("0x12345678123456781"), std::invalid_argument);
}

// ---- the evaluator ----

int32_t ival(std::optional<const_value> v) {
    // The check comes before the fallback value, so a fold that was declined is recorded as a
    // failure even in a row that expects 0. Returning 0 then lets the remaining rows run instead
    // of reading an empty optional.
    EXPECT_TRUE(v && !v->is_float);
    return v ? v->i : 0;
}

// Integer folds must agree with the i32 helpers, including wrapping and floor division. Relations
// and the logical operators yield 0 or 1 and treat any nonzero operand as true: 2 AND 4 is 1,
// though their common bits are 0. BITSUB clears the bits of the second operand, so 15 and 5 give
// 10.
TEST(eval_test, integer_binary_folds) {
    struct row { oper op; int32_t x, y, r; };
    const row rows[] = {
        {oper::PLUS, MAX, 1, MIN},   {oper::MINUS, MIN, 1, MAX}, {oper::TIMES, 1 << 16, 1 << 16, 0},
        {oper::DIV, -7, 2, -4},      {oper::MOD, -7, 2, 1},      {oper::DIV, 7, -2, -4},
        {oper::MOD, 7, -2, -1},      {oper::DIV, 7, 2, 3},       {oper::MOD, 7, 2, 1},
        {oper::DIV, MIN, -1, MIN},   {oper::MOD, MIN, -1, 0},
        {oper::EQ, 3, 3, 1},         {oper::NEQ, 3, 3, 0},       {oper::LT, -1, 1, 1},
        {oper::GT, MIN, MAX, 0},     {oper::LEQ, 2, 2, 1},       {oper::GEQ, 1, 2, 0},
        {oper::AND, 2, 4, 1},        {oper::AND, 2, 0, 0},       {oper::OR, 0, 0, 0},
        {oper::OR, 0, -3, 1},        {oper::BITAND, 12, 10, 8},  {oper::BITOR, 12, 10, 14},
        {oper::BITXOR, 12, 10, 6},   {oper::BITSUB, 15, 5, 10},  {oper::LSH, 1, 33, 2},
        {oper::RSH, -1, 28, 15},     {oper::LSH, 1, 31, MIN},
    };
    for (const row &r : rows)
        EXPECT_EQ(ival(fold_binary(r.op, int_value(r.x), int_value(r.y))), r.r)
            << r.x << " " << oper_name(r.op) << " " << r.y;
    // A zero divisor makes the fold return nothing, although i32_div and i32_mod do have results
    // for it. Callers must therefore test the optional before using it.
    EXPECT_FALSE(fold_binary(oper::DIV, int_value(5), int_value(0)));
    EXPECT_FALSE(fold_binary(oper::MOD, int_value(MIN), int_value(0)));
}

// BIT n is 1 shifted left by n for n from 0 to 31 and 0 outside that range, so BIT 32 is 0. LSH
// differs, because it takes its count modulo 32. INC and DEC wrap at the ends like ordinary
// addition and subtraction.
TEST(eval_test, integer_unary_folds) {
    struct row { oper op; int32_t x, r; };
    const row rows[] = {
        {oper::UMINUS, 5, -5}, {oper::UMINUS, MIN, MIN}, {oper::UPLUS, -3, -3},
        {oper::NOT, 0, 1},     {oper::NOT, 7, 0},        {oper::BITNOT, 0, -1},
        {oper::INC, MAX, MIN}, {oper::DEC, MIN, MAX},    {oper::BIT, 0, 1},
        {oper::BIT, 31, MIN},  {oper::BIT, 32, 0},       {oper::BIT, -1, 0},
    };
    for (const row &r : rows) {
        const_value v = fold_unary(r.op, int_value(r.x));
        EXPECT_FALSE(v.is_float);
        EXPECT_EQ(v.i, r.r) << oper_name(r.op) << " " << r.x;
    }
}

TEST(eval_test, floating_folds) {
    // A mixed expression folds in double precision.
    auto v = fold_binary(oper::PLUS, int_value(1), float_value(0.5));
    // One floating operand is enough to make the result floating. The assertion has to stop the
    // test here, since the next line reads through the optional.
    ASSERT_TRUE(v && v->is_float);
    EXPECT_EQ(v->f, 1.5);
    v = fold_binary(oper::OVER, float_value(7), int_value(2));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->f, 3.5);
    v = fold_binary(oper::PLUS, float_value(0.1), float_value(0.2));
    // The expected value is the double sum itself, not the literal 0.3, which has a different bit
    // pattern.
    EXPECT_EQ(v->f, 0.1 + 0.2);
    // Division by zero is declined for either sign of zero, because -0.0 compares equal to 0.0. A
    // NaN compares unequal to zero, so the division further down is carried out and gives NaN.
    EXPECT_FALSE(fold_binary(oper::OVER, float_value(1), float_value(0.0)));
    EXPECT_FALSE(fold_binary(oper::OVER, float_value(1), float_value(-0.0)));
    v = fold_binary(oper::OVER, float_value(1), float_value(std::nan("")));
    EXPECT_TRUE(v && std::isnan(v->f));  // a NaN divisor is not zero

    // Relations give integers; NaN compares unequal to everything.
    double nan = std::nan("");
    EXPECT_EQ(ival(fold_binary(oper::LT, float_value(1), int_value(2))), 1);
    EXPECT_EQ(ival(fold_binary(oper::EQ, float_value(nan), float_value(nan))), 0);
    EXPECT_EQ(ival(fold_binary(oper::NEQ, float_value(nan), float_value(nan))), 1);
    EXPECT_EQ(ival(fold_binary(oper::EQ, float_value(0.0), float_value(-0.0))), 1);

    // Negation must flip the sign bit even for zero. Computing 0.0 - x instead would give +0.0
    // here and fail the check.
    const_value m = fold_unary(oper::UMINUS, float_value(0.0));
    EXPECT_TRUE(m.is_float && std::signbit(m.f));
    EXPECT_TRUE(std::signbit(fold_unary(oper::UMINUS, float_value(nan)).f));
}

// Comparing patterns is stricter than comparing floats, since it tells 0.0 from -0.0. The copy
// through memcpy reads the representation without breaking the aliasing rules.
uint32_t bits_of(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(eval_test, real_folds_round_like_single_precision_instructions) {
    // 0.1 + 3.3 rounds differently when folded in double and narrowed once.
    const double xs[] = {0.1, 3.3, 0.2, 1.1, 1e-3, 123.456, 1e38, 7};
    for (double a : xs)
        for (double b : xs) {
            // Both operands are narrowed before the operation, and its result is rounded again, so
            // the expected values come from true single operations. Some pairs overflow on
            // purpose: 1e38 * 7 exceeds the largest single and must fold to infinity. No value in
            // the list is zero, so no division is declined.
            float fa = float(a), fb = float(b);
            const std::pair<oper, float> cases[] = {
                {oper::PLUS, fa + fb}, {oper::MINUS, fa - fb},
                {oper::TIMES, fa * fb}, {oper::OVER, fa / fb}};
            for (auto [op, expect] : cases) {
                auto v = fold_binary(op, float_value(a), float_value(b), precision::SINGLE);
                ASSERT_TRUE(v && v->is_float);
                EXPECT_EQ(bits_of(float(v->f)), bits_of(expect)) << a << oper_name(op) << b;
                EXPECT_EQ(v->f, double(float(v->f)));  // the result is a single value
            }
        }
    // The same sum is folded twice, once in the default double precision and once in single.
    // Narrowing the first result afterwards gives another pattern than rounding at each step, so
    // the precision has to be passed to the fold itself.
    auto d = fold_binary(oper::PLUS, float_value(0.1), float_value(3.3));
    auto s = fold_binary(oper::PLUS, float_value(0.1), float_value(3.3), precision::SINGLE);
    EXPECT_NE(single_to_hex(d->f), single_to_hex(s->f));
    // Negation is exact, yet the operand is still rounded to single first; the answer is the
    // negated single nearest to 0.1, not -0.1 as a double.
    EXPECT_EQ(fold_unary(oper::UMINUS, float_value(0.1), precision::SINGLE).f, -double(0.1f));
}

TEST(eval_test, unfoldable_operators_are_internal_errors) {
    // Runs a fold and hands back the text of the internal failure it raises. A fold that returns
    // normally yields "no failure", which matches none of the expected texts.
    auto message = [](auto fold) {
        try {
            fold();
        } catch (const internal_failure &e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(message([] { fold_unary(oper::ABS, int_value(1)); }), "int_monop ABS");
    EXPECT_EQ(message([] { fold_unary(oper::NOT, float_value(1)); }), "flo_monop ~");
    // The prefix tells which operand family was chosen, and the operator follows under its printed
    // name. Two integers are not converted for OVER, so it fails as int_binop; one floating
    // operand sends DIV to flo_binop. This is a failure rather than an empty result, which is kept
    // for zero divisors.
    EXPECT_EQ(message([] { (void)fold_binary(oper::OVER, int_value(1), int_value(2)); }),
              "int_binop /");
    EXPECT_EQ(message([] { (void)fold_binary(oper::DIV, float_value(1), int_value(2)); }),
              "flo_binop DIV");
    EXPECT_EQ(message([] { (void)fold_binary(oper::IN, int_value(1), int_value(2)); }),
              "int_binop IN");
    EXPECT_EQ(message([] { make_zero(type_kind::CHAR); }), "make_zero");
    EXPECT_EQ(message([] { signext(float_value(1)); }), "signext");
}

TEST(eval_test, zeros_conversions_and_texts) {
    // The kind decides which member of the value is in use: the integer-like kinds and addresses
    // get an integer zero, the two real kinds a floating one.
    EXPECT_FALSE(make_zero(type_kind::INTEGER).is_float);
    EXPECT_FALSE(make_zero(type_kind::NUMERIC).is_float);  // 1 DIV 0 between literals
    EXPECT_FALSE(make_zero(type_kind::ADDRESS).is_float);
    EXPECT_TRUE(make_zero(type_kind::REAL).is_float);
    EXPECT_EQ(make_zero(type_kind::LONGREAL).f, 0.0);
    EXPECT_EQ(to_integer(float_value(-2.9)).i, -2);
    EXPECT_EQ(to_integer(float_value(1e10)).i, MIN);
    EXPECT_EQ(to_floating(int_value(MIN)).f, -2147483648.0);
    EXPECT_EQ(signext(int_value(40000)).i, -25536);
    EXPECT_EQ(value_text(int_value(-5)), "-5");
    EXPECT_EQ(value_text(float_value(0.1)), "0.1");
    // value_text drops the fraction of a whole number, while the $ directive at the end of this
    // test prints the same value as 3.0, so the two texts are not interchangeable.
    EXPECT_EQ(value_text(float_value(3)), "3");
    EXPECT_EQ(value_text(float_value(1e20)), "1e+20");
    EXPECT_EQ(sprintf("$ $", {int_value(7), float_value(3)}), "7 3.0");
}

// ---- machine parameters and layout ----

TEST(mach_test, kinds_limits_and_constants) {
    // LONGREAL takes 8 bytes but is aligned to just 4, which shapes the frame layouts tested
    // further down. NUMERIC and VOID have no size of their own.
    struct row { type_kind k; int size, align; };
    const row rows[] = {
        {type_kind::NUMERIC, 0, 4}, {type_kind::SHORTINT, 2, 2}, {type_kind::INTEGER, 4, 4},
        {type_kind::REAL, 4, 4},    {type_kind::LONGREAL, 8, 4}, {type_kind::CHAR, 1, 1},
        {type_kind::BOOLEAN, 1, 1}, {type_kind::SET, 4, 4},      {type_kind::VOID, 0, 4},
        {type_kind::ADDRESS, 4, 4}, {type_kind::ERROR, 4, 4},
    };
    for (const row &r : rows) {
        EXPECT_EQ(kind_metrics(r.k).size, r.size) << int(r.k);
        EXPECT_EQ(kind_metrics(r.k).align, r.align) << int(r.k);
    }
    EXPECT_EQ(shortint_min, -32768);
    EXPECT_EQ(shortint_max, 32767);
    EXPECT_EQ(integer_min, MIN);
    EXPECT_EQ(integer_max, MAX);
    EXPECT_EQ(real_max, double(FLT_MAX));
    EXPECT_EQ(single_to_hex(real_max), "0x7f7fffff");
    EXPECT_EQ(longreal_max, DBL_MAX);
    // Arguments 1 and 3 give the same base, one word above that of 0, so the shift does not grow
    // with the argument.
    EXPECT_EQ(param_base(0), 8);
    EXPECT_EQ(param_base(1), 12);
    EXPECT_EQ(param_base(3), 12);
    // Ancestor 5 lies at 20 and the methods begin at 24, so index 5 is the last that fits before
    // them. Method slots are four bytes apart: 24 + 4 * 2 = 32.
    EXPECT_EQ(ancestor_offset(5), 20);
    EXPECT_EQ(method_offset(0), 24);  // the first word after the ancestor table
    EXPECT_EQ(method_offset(2), 32);
}

// The running total is raised by the size and then rounded up to the alignment, and its negative
// is the offset. After a CHAR the total is 1; an INTEGER makes it 5, rounded to 8, hence -8. A
// LONGREAL in that place makes 9, rounded to 12, hence -12.
TEST(mach_test, locals_are_allocated_downward_in_declaration_order) {
    const metrics CHAR = kind_metrics(type_kind::CHAR), INT = kind_metrics(type_kind::INTEGER),
                  LONG = kind_metrics(type_kind::LONGREAL);
    int running = 0;
    EXPECT_EQ(alloc_local(running, CHAR), -1);
    EXPECT_EQ(alloc_local(running, INT), -8);
    EXPECT_EQ(alloc_local(running, CHAR), -9);
    EXPECT_EQ(align_up(running, frame_align), 12);

    running = 0;
    EXPECT_EQ(alloc_local(running, CHAR), -1);
    EXPECT_EQ(alloc_local(running, LONG), -12);
    EXPECT_EQ(alloc_local(running, INT), -16);

    // Frames and records too large for the machine stop at the size limit.
    running = 0;
    EXPECT_EQ(alloc_local(running, {size_limit, 4}), -size_limit);
    // The total is already at the limit, so adding one more byte leaves it there instead of
    // overflowing. Rounding up must respect the limit as well.
    EXPECT_EQ(alloc_local(running, CHAR), -size_limit);
    EXPECT_EQ(align_up(running, frame_align), size_limit);
    running = 0;
    EXPECT_EQ(alloc_field(running, {2000000000, 4}), 0);
    // The second field still gets its true offset, but the total of 4000000000 does not fit in an
    // int and is held at the limit.
    EXPECT_EQ(alloc_field(running, {2000000000, 4}), 2000000000);
    EXPECT_EQ(running, size_limit);
}

// Fields round the total up before placing the item, the reverse of locals: after a CHAR the total
// is 1, so the INTEGER goes to 4 and leaves 8.
TEST(mach_test, fields_upward_and_parameter_sizes) {
    int running = 0;
    EXPECT_EQ(alloc_field(running, kind_metrics(type_kind::CHAR)), 0);
    EXPECT_EQ(alloc_field(running, kind_metrics(type_kind::INTEGER)), 4);
    EXPECT_EQ(alloc_field(running, kind_metrics(type_kind::CHAR)), 8);
    EXPECT_EQ(align_up(running, 4), 12);
    // The offset 10 comes from the unpadded total 9 rounded to 2, which shows that align_up
    // returned 12 without changing the running total.
    EXPECT_EQ(alloc_field(running, kind_metrics(type_kind::SHORTINT)), 10);

    // A VAR record parameter then an INTEGER: address at 8, descriptor at 12,
    // the integer at 16.
    int slot = param_base(0);
    slot += param_size(true, param_form::RECORD, 12);
    EXPECT_EQ(slot, 16);
    // A scalar passed by value is rounded up to whole words, so 1 byte takes 4 and 8 bytes take 8.
    // Otherwise the declared size is irrelevant: a fixed array of 40 bytes takes one word in
    // either mode, an open array takes two, and a record needs the second word just when it is
    // VAR.
    struct row { bool var; param_form form; int size, bytes; };
    const row rows[] = {
        {false, param_form::SCALAR, 1, 4},     {false, param_form::SCALAR, 8, 8},
        {false, param_form::SCALAR, 2, 4},     {true, param_form::SCALAR, 8, 4},
        {false, param_form::OPEN_ARRAY, 0, 8}, {true, param_form::OPEN_ARRAY, 0, 8},
        {false, param_form::FIXED_ARRAY, 40, 4}, {true, param_form::FIXED_ARRAY, 40, 4},
        {false, param_form::RECORD, 12, 4},    {true, param_form::RECORD, 12, 8},
    };
    for (const row &r : rows) EXPECT_EQ(param_size(r.var, r.form, r.size), r.bytes);
}

}  // namespace
