// The compiler's semantic data model: interned symbols, the shared counter of
// generated labels, the pool of string constants and the operator enumeration.
// Scopes (persistent maps from symbols to definitions) live in dict.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tn {

// An interned identifier.  Two symbols are equal exactly when their texts are
// equal, so symbols compare as pointers.
struct symbol_rec {
    std::string text;
    unsigned hash;  // of the text
    int serial;     // order of interning, a stable key for ordered maps
};
using symbol = const symbol_rec *;

symbol intern(std::string_view text);
const std::string &name_of(symbol s);

// The name of anonymous things and the initial current module.
extern const symbol anon_sym;
// The module being compiled; every new type and definition records it.
extern symbol current_module;

// Generated labels: "%" and a letter followed by the incremented counter
// ("%R" anonymous records, "%P" nested procedures, "%S" strings).
std::string new_label(char letter);
// The same counter drawn as a plain number (the code generator's labels).
int new_number();

// The pooled label of a string constant, "module.%Sn"; a repeated text gets
// the label it was first given.
const std::string &string_label(const std::string &text);
// The (label, text) pairs of the pool in creation order.
const std::vector<std::pair<std::string, std::string>> &string_pool();

// The operators shared by the lexer, the tree, the checker and the code
// generator, in this order.  UPLUS and IN never reach an instruction.
enum class oper {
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

// Back to the state of a fresh compilation: the current module is *anon*,
// the label counter is 0 and the string pool is empty.  Interned symbols are
// kept: they stay equal to themselves across compilations.
void reset_symtab();

}  // namespace tn
