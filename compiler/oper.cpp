// The operator table: each operator's name in messages and its word in the
// intermediate code's instructions.
#include "oper.h"

namespace tn {

namespace {

struct oper_row {
    const char *name;  // in messages
    const char *word;  // in instructions
};

const oper_row oper_table[oper_count] = {
    {"+", "PLUS"},          {"-", "MINUS"},         {"*", "TIMES"},
    {"/", "OVER"},          {"DIV", "DIV"},         {"MOD", "MOD"},
    {"=", "EQ"},            {"unary -", "UMINUS"},  {"unary +", nullptr},
    {"<", "LT"},            {">", "GT"},            {"<=", "LEQ"},
    {">=", "GEQ"},          {"#", "NEQ"},           {"&", "AND"},
    {"OR", "OR"},           {"~", "NOT"},           {"*PLUSA*", "PLUSA"},
    {"ABS", "ABS"},         {"ASH", "ASH"},         {"IN", nullptr},
    {"*BITAND*", "BITAND"}, {"*BITOR*", "BITOR"},   {"*BITNOT*", "BITNOT"},
    {"*BITXOR*", "BITXOR"}, {"*BITSUB*", "BITSUB"}, {"INC", "INC"},
    {"DEC", "DEC"},         {"*BIT*", "BIT"},       {"LSH", "LSH"},
    {"RSH", "RSH"},
};

}  // namespace

const char *oper_name(oper op) { return oper_table[static_cast<int>(op)].name; }
const char *oper_word(oper op) { return oper_table[static_cast<int>(op)].word; }
arg to_arg(const oper &op) { return arg(oper_name(op)); }

}  // namespace tn
