// The parser engine: an LALR(1) table interpreter with yacc-style error
// recovery over the tables that Bison generates from the grammar, and the
// trace of its actions.
#pragma once

#include <cstdint>

#include "error.h"

namespace tn {

// The generated tables, in Bison's encoding.
struct parse_tables {
    const int *pact;      // per state: base index into table, or pact_ninf
    const int *defact;    // per state: default rule, 0 for none
    const int *pgoto;     // per nonterminal: base index for gotos
    const int *defgoto;   // per nonterminal: default goto state
    const int *table;     // actions: shift (> 0) or reduce (< 0)
    const int *check;     // the symbol each table entry is for
    const int *r1;         // per rule: its left-hand side symbol
    const int *r2;         // per rule: its length
    const int *prhs;      // per rule: index of its symbols in rhs
    const int *rhs;        // right-hand sides, each ended by -1
    const int *translate;  // token number to symbol number
    const char *const *tname;      // symbol names
    int last, ntokens, max_token, pact_ninf, table_ninf;
};

union yystype;

// Runs the action of rule `rule`; the stacks are handed over with their top
// entries.  False means the action declared a syntax error.
using action_fn = bool (*)(int rule, yystype *vsp, location *lsp, yystype &val, location &loc);
// Reads the next token: its number, with its value and location filled in.
using token_fn = int (*)(yystype &val, location &loc);

extern bool yytrace;  // print the engine's actions on standard output

// Parses the input; false when a syntax error could not be recovered from.
// The value of the start rule is stored in `result`.
[[nodiscard]] bool yyparse(const parse_tables &t, action_fn act, token_fn next, yystype &result);

// The text of rule n (numbered as in the tables, one above the grammar's
// own numbers): the symbols of its right-hand side, separated by blanks, as
// the grammar writes the rule ("IMPORT imports semi"; empty for an empty rule).
std::string rule_text(const parse_tables &t, int n);

}  // namespace tn
