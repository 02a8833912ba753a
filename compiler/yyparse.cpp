// The parts of the parser engine that do not depend on the grammar's value
// type: the engine's trace and the texts of rules and tokens.
#include "yyparse.h"

#include "print.h"

namespace tn {

bool yytrace = false;

std::string rule_text(const parse_tables &t, int n) {
    std::string text;
    for (int i = t.prhs[n]; t.rhs[i] >= 0; i++) {
        if (!text.empty()) text += ' ';
        text += t.tname[t.rhs[i]];
    }
    return text;
}

const char *token_name(const parse_tables &t, int tok) {
    if (tok == 0) return "end-of-file";
    if (tok < 0 || tok > t.max_token) return "?";
    return t.tname[t.translate[tok]];
}

void trace_event(const parse_tables &t, int state, int tok, const std::string &event) {
    if (tok == engine_detail::no_token)
        tn::printf("> state $: $\n", {state, event});
    else
        tn::printf("> state $, token $: $\n", {state, token_name(t, tok), event});
}

}  // namespace tn
