// The constant evaluator shared by the expression checker and the peephole
// optimiser: constant values (exact 32-bit integers or doubles) and the folds
// of operators on them, giving exactly what the Mora machine computes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "int32.h"
#include "mach.h"
#include "oper.h"
#include "print.h"

namespace tn {

// The precision of a floating fold: LONGREAL folds in double precision; a REAL
// fold rounds its operands and its result to single precision, as the
// machine's single-precision instructions do.
enum class precision { DOUBLE, SINGLE };

// The unary fold: unary minus and plus on any value; NOT, BITNOT, INC, DEC and
// BIT on integers.  Other operators are internal errors.
const_value fold_unary(oper op, const_value x, precision p = precision::DOUBLE);
// The binary fold; a floating operand makes it a floating fold.  A division
// by zero (DIV or MOD by 0, OVER by 0.0) gives no value: the caller reports
// it.  Operators that are not folded are internal errors.
[[nodiscard]] std::optional<const_value> fold_binary(oper op, const_value x, const_value y,
                                                     precision p = precision::DOUBLE);

// The zero of a kind: 0 for the integer and address kinds, 0.0 for REAL and
// LONGREAL; any other kind is an internal error.
const_value make_zero(type_kind k);

// An integer becomes a double exactly; a double an integer by truncation
// toward zero (NaN and values out of range give the most negative integer).
const_value to_floating(const_value v);
const_value to_integer(const_value v);
// The low 16 bits of an integer value, sign-extended (SHORTINT narrowing).
const_value signext(const_value v);

// The value for messages: integers in decimal, floating values "%.12g".
std::string value_text(const_value v);
// As a formatter argument: an integer or a real.
arg to_arg(const const_value &v);

}  // namespace tn
