// The parser engine: an LALR(1) table interpreter with yacc-style error
// recovery over the tables that Bison generates from the grammar, and the
// trace of its actions.  It knows nothing of the grammar's values: the
// engine is a template over the value type of the grammar symbols, which
// it only copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

// An entry of the engine's stack: a grammar symbol's value and location,
// and the state reached with it.  One array of them, so that a push or a
// pop is one bounds check and the rule's symbols lie side by side.
template <typename V>
struct stack_entry {
    V val;
    location loc;
    int state;
};

// What the engine needs from the grammar and its token source.
template <typename V>
struct grammar {
    const parse_tables &tables;
    // Runs the action of rule `rule`; the stack is handed over with its top
    // entry.  False means the action declared a syntax error.
    bool (*act)(int rule, stack_entry<V> *sp, V &val, location &loc);
    // Reads the next token: its number, with its value and location.
    int (*next)(V &val, location &loc);
    // Reports a syntax error at the token just read.
    void (*syntax_error)();
};

extern bool yytrace;  // print the engine's actions on standard output

// The text of rule n (numbered as in the tables, one above the grammar's
// own numbers): the symbols of its right-hand side, separated by blanks, as
// the grammar writes the rule ("IMPORT imports semi"; empty for an empty rule).
std::string rule_text(const parse_tables &t, int n);
// The name of a token number as the trace shows it.
const char *token_name(const parse_tables &t, int tok);
// One line of the trace: the state, the lookahead when there is one
// (tok >= 0), and the event.
void trace_event(const parse_tables &t, int state, int tok, const std::string &event);

namespace engine_detail {

constexpr int error_symbol = 1;  // the error token's symbol number
constexpr int no_token = -2;     // no lookahead has been read

// The engine's stack, growing by doubling from 100 entries, which the
// engine adopts before it runs.  The vector is
// kept at its full length, `n` counts the entries in use and `room` the
// entries there are, so a push or a pop is a store and a count, with no
// resizing on the way.
template <typename V>
struct parse_stack {
    std::vector<stack_entry<V>> entries;
    size_t n = 0, room = 0;
    // Takes over the entries of an earlier stack, or makes 100.
    void adopt(std::vector<stack_entry<V>> &room_of) {
        entries.swap(room_of);
        room = entries.size();
        if (room == 0) grow(100);
    }
    void grow(size_t size) {
        entries.resize(size);
        room = size;
    }
    void push(int s, const V &v, location l) {
        if (n == room) grow(2 * n);
        stack_entry<V> &e = entries[n++];
        e.val = v;
        e.loc = l;
        e.state = s;
    }
    void pop(size_t k) { n -= k; }
    size_t size() const { return n; }
    stack_entry<V> *top() { return &entries[n - 1]; }
    int top_state() const { return entries[n - 1].state; }
    V &top_value() { return entries[n - 1].val; }
};

// Shifts and reductions follow Bison's table encoding; recovery is yacc's:
// after an error three tokens must be shifted before the next error is
// reported, and an error found meanwhile discards the lookahead and goes on
// in the same state.
template <typename V>
struct engine {
    // Copies of the grammar and of its tables, so that a call of the grammar
    // or a look-up in a table loads one pointer less.
    const grammar<V> g;
    const parse_tables t;
    // The grammar's start symbol: the first of rule 1, Bison's "$accept: module $end".
    const int start_symbol;
    explicit engine(const grammar<V> &g) : g(g), t(g.tables), start_symbol(t.rhs[t.prhs[1]]) {}
    parse_stack<V> stack;
    int tok = no_token;  // the lookahead's token number
    int tok_sym = 0;     // and its symbol number, once it is read
    V tok_val{};
    location tok_loc;    // of the last token read, also once it is shifted
    int errflag = 0;     // 3 just after an error, counting down per shift

    // Kept out of the engine's loop, which only tests yytrace.
    [[gnu::noinline]] void trace(const char *fmt, args list = {}) {
        trace_event(t, stack.top_state(), tok, tn::sprintf(fmt, list));
    }
    [[gnu::noinline]] void trace_reduce(int n) {
        trace("reduce $ ($)", {n - 1, rule_text(t, n)});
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

    enum class outcome { reduced, accepted, refused };

    // Reduces by rule n; `refused` when its action declares a syntax error,
    // `accepted` when it was the start rule, whose value is then the top
    // entry.  The value of the rule starts as that of its first symbol.
    outcome reduce(int n) {
        if (yytrace) trace_reduce(n);
        size_t len = static_cast<size_t>(t.r2[n]);
        stack_entry<V> *sp = stack.top();
        // The rule's first symbol, counted from the top (a signed index: an
        // unsigned 1 - len wraps, and the pointer arithmetic with it).
        const std::ptrdiff_t first = 1 - static_cast<std::ptrdiff_t>(len);
        V val = len > 0 ? sp[first].val : V{};
        location loc = len > 0 ? location{sp[first].loc.start, sp->loc.end} : location{sp->loc.end, sp->loc.end};
        if (!g.act(n, sp, val, loc)) return outcome::refused;
        stack.pop(len);
        int lhs = t.r1[n];
        if (lhs == start_symbol && stack.size() == 1) {
            stack.top_value() = val;
            return outcome::accepted;
        }
        int s = goto_state(stack.top_state(), lhs);
        if (yytrace) trace("goto $", {s});
        stack.push(s, val, loc);
        return outcome::reduced;
    }

    // After an error: discard the lookahead if the last error was recent,
    // else pop to a state that shifts the error token, which is placed at
    // the start of the last token read.  False: give up.
    bool recover() {
        if (errflag == 3) {
            if (yytrace) trace("discard");
            if (tok == 0) return false;  // the end of the input
            tok = no_token;
            return true;
        }
        errflag = 3;
        for (;;) {
            int a = action(stack.top_state(), error_symbol);
            if (a > 0) {
                if (yytrace) trace("recover $", {a});
                stack.push(a, V{}, {tok_loc.start, tok_loc.start});
                return true;
            }
            if (yytrace) trace("pop");
            stack.pop(1);
            if (stack.size() == 0) return false;
        }
    }

    bool run(V &result) {
        // The tables of the loop's first test, in registers across the calls
        // of the grammar.
        const int *const pact = t.pact, *const defact = t.defact;
        const int pact_ninf = t.pact_ninf;
        stack.push(0, V{}, no_loc);
        for (;;) {
            int s = stack.top_state();
            int rule = 0;
            if (pact[s] == pact_ninf) {
                rule = defact[s];
            } else {
                if (tok == no_token) {
                    if (yytrace) trace("scan");
                    tok = g.next(tok_val, tok_loc);
                    tok_sym = symbol_of(tok);
                }
                int a = action(s, tok_sym);
                if (a > 0) {
                    shift(a);
                    continue;
                }
                rule = a < 0 ? -a : defact[s];
            }
            if (rule != 0) {
                outcome o = reduce(rule);
                if (o == outcome::reduced) continue;
                if (o == outcome::accepted) {
                    result = stack.top_value();
                    return true;
                }
            } else if (errflag == 0) {
                g.syntax_error();
            }
            if (!recover()) return false;
        }
    }
};

}  // namespace engine_detail

// Parses the input; false when a syntax error could not be recovered from.
// The value of the start rule is stored in `result`.
template <typename V>
[[nodiscard]] bool yyparse(const grammar<V> &g, V &result) {
    // The stack's room is kept from one parse to the next (a module is
    // parsed a procedure at a time), so that it is made only once.
    static std::vector<stack_entry<V>> kept;
    engine_detail::engine<V> e(g);
    e.stack.adopt(kept);
    const bool parsed = e.run(result);
    kept.swap(e.stack.entries);
    return parsed;
}

}  // namespace tn
