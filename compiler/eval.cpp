// Folding of operators on constants with the machine's exact results:
// wrapping 32-bit integers, floor DIV and MOD, shift counts modulo 32, and
// IEEE double or single precision for floating values.
#include "eval.h"

#include <cstdio>

#include "error.h"
#include "int32.h"

namespace tn {

namespace {

// Any nonzero integer counts as true, so AND of 2 and 4 folds to 1, where BITAND of the same
// values gives 0.
bool truth(int32_t x) { return x != 0; }
const_value boolean(bool b) { return int_value(b ? 1 : 0); }

// Ends in internal_error, which throws, so the switches that call it need no value after their
// default case.
[[noreturn]] void not_folded(const char *what, oper op) {
    internal_error(std::string(what) + " " + oper_name(op));
}

// The relations, signed for integers; false for any other operator.
template <typename T>
bool relation(oper op, T x, T y, bool &result) {
    // The return value tells whether op is a relation at all, and the outcome goes to result,
    // which stays unset when the answer is false. With a NaN operand only NEQ holds.
    switch (op) {
    case oper::EQ: result = x == y; return true;
    case oper::LT: result = x < y; return true;
    case oper::GT: result = x > y; return true;
    case oper::LEQ: result = x <= y; return true;
    case oper::GEQ: result = x >= y; return true;
    case oper::NEQ: result = x != y; return true;
    default: return false;
    }
}

double narrow(double x, precision p) { return p == precision::SINGLE ? round_to_single(x) : x; }

const_value int_unary(oper op, int32_t x) {
    switch (op) {
    case oper::UMINUS: return int_value(i32_neg(x));
    case oper::UPLUS: return int_value(x);
    case oper::NOT: return boolean(!truth(x));
    case oper::BITNOT: return int_value(i32_not(x));
    case oper::INC: return int_value(i32_add(x, 1));
    case oper::DEC: return int_value(i32_sub(x, 1));
    // The range test must come before the shift: shift counts wrap modulo 32, so an element of -1
    // would otherwise set bit 31 instead of giving the empty set.
    case oper::BIT: return int_value(x >= 0 && x < set_size ? i32_lsl(1, x) : 0);
    default: not_folded("int_monop", op);
    }
}

std::optional<const_value> int_binary(oper op, int32_t x, int32_t y) {
    switch (op) {
    case oper::PLUS: return int_value(i32_add(x, y));
    case oper::MINUS: return int_value(i32_sub(x, y));
    case oper::TIMES: return int_value(i32_mul(x, y));
    case oper::DIV:
        // No value is returned here, so that fold_binop in the checker can report the division at
        // its source location and put a zero in its place.
        if (y == 0) return std::nullopt;
        return int_value(i32_div(x, y));
    case oper::MOD:
        if (y == 0) return std::nullopt;
        return int_value(i32_mod(x, y));
    case oper::AND: return boolean(truth(x) && truth(y));
    case oper::OR: return boolean(truth(x) || truth(y));
    case oper::BITAND: return int_value(x & y);
    case oper::BITOR: return int_value(x | y);
    case oper::BITXOR: return int_value(x ^ y);
    // Set difference: 7 and 2 give 5.
    case oper::BITSUB: return int_value(x & i32_not(y));
    case oper::LSH: return int_value(i32_lsl(x, y));
    case oper::RSH: return int_value(i32_lsr(x, y));
    default:
        if (bool r; relation(op, x, y, r)) return boolean(r);
        not_folded("int_binop", op);
    }
}

std::optional<const_value> float_binary(oper op, double x, double y, precision p) {
    // REAL literals keep their double value in the tree, so operands are rounded here before any
    // operator, relations included. Rounding also precedes the zero test of OVER: a
    // single-precision divisor of 1e-50 becomes 0.0 and gives no value.
    x = narrow(x, p);
    y = narrow(y, p);
    switch (op) {
    case oper::PLUS: return float_value(narrow(x + y, p));
    case oper::MINUS: return float_value(narrow(x - y, p));
    case oper::TIMES: return float_value(narrow(x * y, p));
    case oper::OVER:
        if (y == 0.0) return std::nullopt;  // +0.0 and -0.0 alike
        return float_value(narrow(x / y, p));
    default:
        if (bool r; relation(op, x, y, r)) return boolean(r);
        not_folded("flo_binop", op);
    }
}

double as_double(const_value v) { return v.is_float ? v.f : i32_to_double(v.i); }

}  // namespace

const_value fold_unary(oper op, const_value x, precision p) {
    if (!x.is_float) return int_unary(op, x.i);
    double f = narrow(x.f, p);
    switch (op) {
    case oper::UMINUS: return float_value(-f);  // flips the sign of zeros and NaNs too
    case oper::UPLUS: return float_value(f);
    default: not_folded("flo_monop", op);
    }
}

std::optional<const_value> fold_binary(oper op, const_value x, const_value y, precision p) {
    // One floating operand is enough, the other being converted. A relation still yields an
    // integer 0 or 1. The precision has no effect on integer folds.
    if (x.is_float || y.is_float) return float_binary(op, as_double(x), as_double(y), p);
    return int_binary(op, x.i, y.i);
}

const_value make_zero(type_kind k) {
    switch (k) {
    case type_kind::NUMERIC:
    case type_kind::SHORTINT:
    case type_kind::INTEGER:
    case type_kind::ADDRESS: return int_value(0);
    case type_kind::REAL:
    case type_kind::LONGREAL: return float_value(0.0);
    default: internal_error("make_zero");
    }
}

const_value to_floating(const_value v) { return float_value(as_double(v)); }

// Truncation turns -2.5 into -2, which is why rule_entier takes the floor before converting.
const_value to_integer(const_value v) { return v.is_float ? int_value(i32_from_double(v.f)) : v; }

const_value signext(const_value v) {
    // Callers must rule out floating values first, as coerce does. An integer of 40000 becomes
    // -25536.
    if (v.is_float) internal_error("signext");
    return int_value(i32_signext16(v.i));
}

std::string value_text(const_value v) {
    if (!v.is_float) return i32_text(v.i);
    // The longest results, such as -1.23456789012e-308, take 19 characters, so the buffer cannot
    // truncate them.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.12g", v.f);
    return buf;
}

arg to_arg(const const_value &v) { return v.is_float ? arg(v.f) : arg(v.i); }

}  // namespace tn
