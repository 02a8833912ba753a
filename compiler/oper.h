// The operators of expressions, shared by the lexer, the tree, the constant
// evaluator, the checker and the code generator, with their printed names
// and their words in the intermediate code.
#pragma once

#include <cstdint>

#include "print.h"

namespace tn {

// The operators shared by the lexer, the tree, the checker and the code
// generator, in this order.  UPLUS and IN never reach an instruction.
enum class oper : uint8_t {
    PLUS, MINUS, TIMES, OVER, DIV, MOD, EQ, UMINUS, UPLUS, LT, GT, LEQ, GEQ,
    NEQ, AND, OR, NOT, PLUSA, ABS, ASH, IN, BITAND, BITOR, BITNOT, BITXOR,
    BITSUB, INC, DEC, BIT, LSH, RSH
};
constexpr int oper_count = static_cast<int>(oper::RSH) + 1;

// The operator as messages show it: "+", "unary -", "*BITAND*", ...
const char *oper_name(oper op);
// The operator's word in intermediate-code instructions ("PLUS", "UMINUS"),
// or nullptr for UPLUS and IN, which have none.
const char *oper_word(oper op);
// An operator as a formatter argument: its message name.
arg to_arg(const oper &op);

}  // namespace tn
