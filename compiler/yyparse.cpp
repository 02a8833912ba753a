// The LALR(1) table interpreter.  Shifts and reductions follow Bison's table
// encoding; recovery is yacc's: after an error three tokens must be shifted
// before the next error is reported, and an error found meanwhile discards
// the lookahead and goes on in the same state.
#include "yyparse.h"

#include "lexer.h"
#include "parser.h"

namespace tn {

bool yytrace = false;

namespace {

constexpr int error_symbol = 1;  // the error token's symbol number
constexpr int no_token = -2;     // no lookahead has been read

// The engine's stacks, growing by doubling from 100 entries.
struct parse_stack {
    std::vector<int> states;
    std::vector<yystype> values;
    std::vector<location> locs;
    parse_stack() {
        states.reserve(100);
        values.reserve(100);
        locs.reserve(100);
    }
    void push(int s, const yystype &v, location l) {
        states.push_back(s);
        values.push_back(v);
        locs.push_back(l);
    }
    void pop(int n) {
        states.resize(states.size() - n);
        values.resize(values.size() - n);
        locs.resize(locs.size() - n);
    }
};

struct engine {
    const parse_tables &t;
    action_fn act;
    token_fn next;
    engine(const parse_tables &t, action_fn act, token_fn next) : t(t), act(act), next(next) {}
    parse_stack stack;
    int tok = no_token;  // the lookahead's token number
    yystype tok_val{};
    location tok_loc;
    int errflag = 0;     // 3 just after an error, counting down per shift
    bool accepted = false;  // the start rule has been reduced

    // The grammar's start symbol: the first of rule 1, Bison's "$accept: module $end".
    int start_symbol() const { return t.rhs[t.prhs[1]]; }

    void trace(const char *fmt, args list = {}) {
        if (!yytrace) return;
        std::string event = tn::sprintf(fmt, list);
        if (tok == no_token)
            tn::printf("> state $: $\n", {stack.states.back(), event});
        else
            tn::printf("> state $, token $: $\n", {stack.states.back(), token_name(tok), event});
    }

    int symbol_of(int token) const {
        return token >= 0 && token <= t.max_token ? t.translate[token] : 2;
    }

    // The table entry for symbol sym in state s: > 0 shift, < 0 reduce,
    // 0 when there is none.
    int action(int s, int sym) const {
        int n = t.pact[s];
        if (n == t.pact_ninf) return 0;
        n += sym;
        if (n < 0 || n > t.last || t.check[n] != sym) return 0;
        int a = t.table[n];
        return a == t.table_ninf ? 0 : a;
    }

    int goto_state(int s, int lhs) const {
        int i = lhs - t.ntokens;
        int n = t.pgoto[i] + s;
        if (n >= 0 && n <= t.last && t.check[n] == s) return t.table[n];
        return t.defgoto[i];
    }

    void shift(int s) {
        if (yytrace) trace("shift $", {s});
        stack.push(s, tok_val, tok_loc);
        tok = no_token;
        if (errflag > 0) errflag--;
    }

    // Reduces by rule n; false when its action declares a syntax error.
    bool reduce(int n) {
        if (yytrace) trace("reduce $ ($)", {n - 1, rule_text(t, n)});
        int len = t.r2[n];
        size_t top = stack.states.size() - 1;
        yystype val{};
        if (len > 0) val = stack.values[top + 1 - len];
        location loc;
        if (len > 0)
            loc = {stack.locs[top + 1 - len].start, stack.locs[top].end};
        else
            loc = {stack.locs[top].end, stack.locs[top].end};
        if (!act(n, &stack.values[top], &stack.locs[top], val, loc)) return false;
        stack.pop(len);
        if (t.r1[n] == start_symbol() && stack.states.size() == 1) {
            accepted = true;
            stack.values.back() = val;
            return true;
        }
        int s = goto_state(stack.states.back(), t.r1[n]);
        if (yytrace) trace("goto $", {s});
        stack.push(s, val, loc);
        return true;
    }

    // After an error: discard the lookahead if the last error was recent,
    // else pop to a state that shifts the error token.  False: give up.
    bool recover() {
        if (errflag == 3) {
            if (yytrace) trace("discard");
            if (tok == T_YYEOF) return false;
            tok = no_token;
            return true;
        }
        errflag = 3;
        for (;;) {
            int a = action(stack.states.back(), error_symbol);
            if (a > 0) {
                if (yytrace) trace("recover $", {a});
                yystype none{};
                location at = tok == no_token ? here() : tok_loc;
                stack.push(a, none, {at.start, at.start});
                return true;
            }
            if (yytrace) trace("pop");
            stack.pop(1);
            if (stack.states.empty()) return false;
        }
    }

    bool run(yystype &result) {
        stack.push(0, yystype{}, no_loc);
        for (;;) {
            int s = stack.states.back();
            if (accepted) {
                result = stack.values.back();
                return true;
            }
            int rule = 0;
            if (t.pact[s] == t.pact_ninf) {
                rule = t.defact[s];
            } else {
                if (tok == no_token) {
                    if (yytrace) trace("scan");
                    tok = next(tok_val, tok_loc);
                }
                int a = action(s, symbol_of(tok));
                if (a > 0) {
                    shift(a);
                    continue;
                }
                rule = a < 0 ? -a : t.defact[s];
            }
            if (rule != 0 && reduce(rule)) continue;
            if (rule == 0 && errflag == 0)
                syn_error("$ detected at token '$'", {"syntax error", current_token()});
            if (!recover()) return false;
        }
    }
};

}  // namespace

bool yyparse(const parse_tables &t, action_fn act, token_fn next, yystype &result) {
    engine e(t, act, next);
    return e.run(result);
}

std::string rule_text(const parse_tables &t, int n) {
    std::string text;
    for (int i = t.prhs[n]; t.rhs[i] >= 0; i++) {
        if (!text.empty()) text += ' ';
        text += t.tname[t.rhs[i]];
    }
    return text;
}

}  // namespace tn
