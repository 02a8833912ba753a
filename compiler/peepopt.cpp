// The emitter and the peephole optimiser.  Inside a procedure the emitter
// collects the body; at END the body is rewritten by the rules below, pass
// after pass until a whole pass changes nothing, and then written.  Each pass
// applies the rules at the head of the unread input and moves the head on,
// so a pass is linear in the length of the body.
#include "peepopt.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "error.h"
#include "eval.h"
#include "print.h"
#include "settings.h"

namespace tn {

namespace {

// A label of the current procedure: a root (alias == 0) holding the
// reference count of itself and all its aliases, or a link to another label.
struct label_rec {
    int alias = 0;
    int refs = 0;
};

// A table from the labels of the current procedure to T.  Labels are small
// positive numbers, so the entries are held in a vector indexed by label and
// a list of those in use, which is what clear() resets; another number
// would go to a hash table.  Making an entry may move the others: a
// reference holds only until the next get() of a label not yet in use.
template <typename T>
class label_table {
public:
    T *find(int lab) {
        if (in_range(lab))
            return lab < static_cast<int>(present.size()) && present[lab] ? &dense[lab] : nullptr;
        auto it = sparse.find(lab);
        return it == sparse.end() ? nullptr : &it->second;
    }
    T &get(int lab) {
        if (!in_range(lab)) return sparse[lab];
        if (lab >= static_cast<int>(present.size())) {
            size_t n = std::max<size_t>(2 * present.size(), static_cast<size_t>(lab) + 1);
            dense.resize(n);
            present.resize(n);
        }
        if (!present[lab]) {
            present[lab] = 1;
            dense[lab] = T{};
            used.push_back(lab);
        }
        return dense[lab];
    }
    bool empty() const { return used.empty() && sparse.empty(); }
    void clear() {
        for (int lab : used) present[lab] = 0;
        used.clear();
        sparse.clear();
    }

private:
    static bool in_range(int lab) { return lab >= 0 && lab < (1 << 24); }
    std::vector<T> dense;
    std::vector<uint8_t> present;
    std::vector<int> used;
    std::unordered_map<int, T> sparse;
};

bool in_proc = false;             // between PROC and END
std::vector<inst> proc_buf;       // the body emitted since PROC
label_table<label_rec> labels;    // the current procedure's labels

label_rec &rec(int lab) { return labels.get(lab); }

// The root of a label; the links on the way are then made to point at the
// root directly, so that long chains of aliases are walked once.
int find_root(int lab) {
    int root = lab;
    for (label_rec *r = labels.find(root); r && r->alias != 0; r = labels.find(root))
        root = r->alias;
    while (lab != root) {
        label_rec &r = labels.get(lab);
        lab = r.alias;
        r.alias = root;
    }
    return root;
}

bool same_label(int a, int b) { return find_root(a) == find_root(b); }

void count_targets(const inst &i, int delta) {
    if (names_targets(i.code))
        for_each_target(i, [delta](int lab) { rec(find_root(lab)).refs += delta; });
}

// Makes `lab` an alias of `target`: the root of lab joins target's root.
void equate(int lab, int target) {
    int from = find_root(lab), to = find_root(target);
    if (from == to) internal_error("equate");
    // Both records exist before either is held: making one may move the rest.
    rec(from);
    label_rec &t = rec(to), &f = rec(from);
    t.refs += f.refs;
    f.refs = 0;
    f.alias = to;
}

int refs_of(int lab) {
    const label_rec *r = labels.find(find_root(lab));
    return r ? r->refs : 0;
}

}  // namespace

int label_rep(int lab) { return labels.empty() ? lab : find_root(lab); }

namespace {

// ---- the rules ----

// How many instructions from the head the rules of a head look at (the
// head itself counts).  The optimiser skips the heads whose reach is as it
// was when they last matched nothing, so the window refuses a look farther.
size_t rule_reach(opcode c) {
    switch (c) {
    case opcode::LOCAL: return 6;
    case opcode::DGLOBAL: return 5;
    case opcode::CONST: return 4;
    case opcode::DUP: case opcode::JUMPB: case opcode::JUMPC: case opcode::JUMPCZ: return 3;
    case opcode::FCONST: case opcode::DCONST: case opcode::RETURN: case opcode::MONOP:
    case opcode::BINOP: case opcode::CONVNC: case opcode::CONVNS: case opcode::LABEL:
    case opcode::JUMP: case opcode::LINE: case opcode::INDEX:
        return 2;
    default: return 1;
    }
}

// The window of a rule: the unread input from its head on.
struct window {
    inst *at;
    size_t len;
    size_t reach;  // rule_reach of the head
    size_t within(size_t k) const {
        if (k >= reach) internal_error("peephole window");
        return k;
    }
    bool has(size_t k) const { return within(k) < len; }
    const inst &operator[](size_t k) const { return at[within(k)]; }
    bool is(size_t k, opcode c) const { return has(k) && at[k].code == c; }
};

// A rule's replacement: a few instructions, held in place so that a match
// allocates nothing.
struct inst_seq {
    static constexpr size_t room = 6;
    inst at[room];
    size_t n = 0;
    void push_back(const inst &i) {
        if (n == room) internal_error("peephole replacement");
        at[n++] = i;
    }
    const inst *begin() const { return at; }
    const inst *end() const { return at + n; }
    size_t size() const { return n; }
};

// What a rule does when it matches: replace the first `count` instructions
// by `repl`; afterwards make `alias_from` an alias of `alias_to` when set.
// A rule that does not match leaves it as it was.
struct rewrite {
    size_t count = 0;
    inst_seq repl;
    int alias_from = 0, alias_to = 0;
};

bool is_kind(const inst &i, type_kind k) { return i.kind == k; }

bool is_relation(oper op) {
    switch (op) {
    case oper::EQ: case oper::NEQ: case oper::LT: case oper::GEQ: case oper::GT: case oper::LEQ:
        return true;
    default:
        return false;
    }
}

oper negate(oper op) {
    switch (op) {
    case oper::EQ: return oper::NEQ;
    case oper::NEQ: return oper::EQ;
    case oper::LT: return oper::GEQ;
    case oper::GEQ: return oper::LT;
    case oper::GT: return oper::LEQ;
    case oper::LEQ: return oper::GT;
    default: internal_error("negate");
    }
}

// A relation of reals is false whenever an operand is a NaN, so its
// negation is not the opposite relation (NOT (x < y) is not x >= y); the
// rules that negate a relation leave real comparisons as they are.
bool negatable(type_kind k) { return k != type_kind::REAL && k != type_kind::LONGREAL; }

// The integer operators that the constant evaluator folds.
bool folds_unary(oper op) {
    switch (op) {
    case oper::UMINUS: case oper::UPLUS: case oper::NOT: case oper::BITNOT:
    case oper::INC: case oper::DEC: case oper::BIT:
        return true;
    default:
        return false;
    }
}

bool folds_binary(oper op) {
    switch (op) {
    case oper::PLUS: case oper::MINUS: case oper::TIMES: case oper::DIV: case oper::MOD:
    case oper::AND: case oper::OR: case oper::BITAND: case oper::BITOR: case oper::BITXOR:
    case oper::BITSUB: case oper::LSH: case oper::RSH:
        return true;
    default:
        return is_relation(op);
    }
}

bool is_int_binop(const window &w, size_t k, oper op) {
    return w.is(k, opcode::BINOP) && is_kind(w[k], type_kind::INTEGER) && w[k].op == op;
}

// DUP 0 for a value of one word, DUP 1; DUP 1 for a double word.
void push_dup(inst_seq &out, int s) {
    if (s <= 4) {
        out.push_back(DUP(0));
    } else {
        out.push_back(DUP(1));
        out.push_back(DUP(1));
    }
}

bool matched(rewrite &rw, size_t count, std::initializer_list<inst> repl) {
    rw.count = count;
    rw.repl.n = 0;
    for (const inst &i : repl) rw.repl.push_back(i);
    return true;
}

bool matched(rewrite &rw, size_t count, const inst_seq &repl) {
    rw.count = count;
    rw.repl = repl;
    return true;
}

// Head CONST n.
bool const_rules(const window &w, rewrite &rw) {
    int32_t n = w[0].n;
    if (!w.has(1)) return false;
    const inst &b = w[1];
    // CONST n; MONOP int op  =>  CONST (op n)
    if (b.code == opcode::MONOP && is_kind(b, type_kind::INTEGER) && folds_unary(b.op))
        return matched(rw, 2, {CONST(fold_unary(b.op, int_value(n)).i)});
    // CONST n; PLUS; CONST m; PLUS  =>  CONST n+m; PLUS
    if (is_int_binop(w, 1, oper::PLUS) && w.is(2, opcode::CONST) && is_int_binop(w, 3, oper::PLUS))
        return matched(rw, 4, {CONST(i32_add(n, w[2].n)), w[1]});
    if (is_int_binop(w, 1, oper::PLUS)) {
        // CONST 0; PLUS  =>  nothing
        if (n == 0) return matched(rw, 2, {});
        // CONST 1; PLUS  =>  INC and CONST -1; PLUS  =>  DEC
        if (n == 1) return matched(rw, 2, {MONOP(type_kind::INTEGER, oper::INC)});
        if (n == -1) return matched(rw, 2, {MONOP(type_kind::INTEGER, oper::DEC)});
    }
    // CONST n; MINUS  =>  CONST -n; PLUS
    if (is_int_binop(w, 1, oper::MINUS))
        return matched(rw, 2, {CONST(i32_neg(n)), BINOP(type_kind::INTEGER, oper::PLUS)});
    if (is_int_binop(w, 1, oper::TIMES)) {
        // CONST n; TIMES; CONST m; TIMES  =>  CONST n*m; TIMES
        if (w.is(2, opcode::CONST) && is_int_binop(w, 3, oper::TIMES))
            return matched(rw, 4, {CONST(i32_mul(n, w[2].n)), w[1]});
        // CONST 1; TIMES  =>  nothing
        if (n == 1) return matched(rw, 2, {});
        if (w.is(2, opcode::INDEX) && w[2].size == 1) {
            // CONST n; TIMES; INDEX 1  =>  INDEX n, for the scales of INDEX
            if (n == 2 || n == 4 || n == 8) return matched(rw, 3, {INDEX(n)});
            // CONST n; TIMES; INDEX 1; LOAD s (or STORE s)  =>  CONST n/s;
            // TIMES; INDEX s, so that INDEX s and the access can merge.  With
            // s = 1 the replacement would be the pattern itself.
            if (w.is(3, opcode::LOAD) || w.is(3, opcode::STORE)) {
                int s = w[3].size;
                if (s != 1 && n % s == 0)
                    return matched(rw, 3, {CONST(n / s), w[1], INDEX(s)});
            }
        }
    }
    // CONST -1; BITAND  =>  nothing
    if (n == -1 && is_int_binop(w, 1, oper::BITAND)) return matched(rw, 2, {});
    // CONST n; BINOP bool EQ/NEQ  =>  nothing or NOT
    if (b.code == opcode::BINOP && is_kind(b, type_kind::BOOLEAN) &&
        (b.op == oper::EQ || b.op == oper::NEQ)) {
        oper op2 = n == 0 ? b.op : negate(b.op);
        if (op2 == oper::NEQ) return matched(rw, 2, {});
        return matched(rw, 2, {MONOP(type_kind::BOOLEAN, oper::NOT)});
    }
    // CONST n; ZCHK int  =>  CONST n, when n is not 0
    if (b.code == opcode::ZCHK && is_kind(b, type_kind::INTEGER) && n != 0)
        return matched(rw, 2, {w[0]});
    // CONST n; JUMPB b L  =>  JUMP L when the jump is taken, else nothing
    if (b.code == opcode::JUMPB) {
        if ((n != 0) == b.sense) return matched(rw, 2, {JUMP(b.lab)});
        return matched(rw, 2, {});
    }
    if (b.code == opcode::JUMPC) {
        // CONST 0; JUMPC k op L  =>  JUMPCZ k op L
        if (n == 0) return matched(rw, 2, {JUMPCZ(b.kind, b.op, b.lab)});
        // CONST n; JUMPC bool EQ/NEQ L  =>  JUMPT/JUMPF L, n not 0
        if (is_kind(b, type_kind::BOOLEAN) && (b.op == oper::EQ || b.op == oper::NEQ))
            return matched(rw, 2, {JUMPB(b.op == oper::EQ, b.lab)});
    }
    if (b.code == opcode::CONST && w.has(2)) {
        int32_t m = b.n;
        const inst &c = w[2];
        // CONST n; CONST m; BOUND  =>  CONST n, when the index is in range
        if (c.code == opcode::BOUND && 0 <= n && n < m) return matched(rw, 3, {w[0]});
        // CONST n; CONST m; BINOP int op  =>  CONST (n op m)
        if (c.code == opcode::BINOP && is_kind(c, type_kind::INTEGER) && folds_binary(c.op)) {
            if (auto v = fold_binary(c.op, int_value(n), int_value(m)))
                return matched(rw, 3, {CONST(v->i)});
        }
        // CONST n; CONST m; JUMPC int op L  =>  JUMP L when n op m, else nothing
        if (c.code == opcode::JUMPC && is_kind(c, type_kind::INTEGER) && is_relation(c.op)) {
            auto v = fold_binary(c.op, int_value(n), int_value(m));
            if (v->i != 0) return matched(rw, 3, {JUMP(c.lab)});
            return matched(rw, 3, {});
        }
    }
    if (b.code == opcode::INDEX) {
        // CONST 0; INDEX s  =>  nothing
        if (n == 0) return matched(rw, 2, {});
        // CONST n; INDEX 1; LOAD s  =>  CONST n/s; LDI s (STORE: STI)
        if (b.size == 1 && w.has(2)) {
            const inst &c = w[2];
            if (c.code == opcode::LOAD && n % c.size == 0)
                return matched(rw, 3, {CONST(n / c.size), LDI(c.size)});
            if (c.code == opcode::STORE && n % c.size == 0)
                return matched(rw, 3, {CONST(n / c.size), STI(c.size)});
        }
    }
    // CONST n; LDI 4  =>  LDNW 4n and CONST n; STI 4  =>  STNW 4n
    if (b.code == opcode::LDI && b.size == 4) return matched(rw, 2, {LDNW(i32_mul(4, n))});
    if (b.code == opcode::STI && b.size == 4) return matched(rw, 2, {STNW(i32_mul(4, n))});
    return false;
}

// Head FCONST x or DCONST x: x; ZCHK  =>  x, when x is not zero.
bool real_const_rules(const window &w, rewrite &rw) {
    type_kind k = w[0].code == opcode::FCONST ? type_kind::REAL : type_kind::LONGREAL;
    if (w.is(1, opcode::ZCHK) && is_kind(w[1], k) && w[0].r != 0.0) return matched(rw, 2, {w[0]});
    return false;
}

// The rules shared by LOCAL n and DGLOBAL x o: `at(o)` makes the address
// instruction with another offset; `load`/`store` the direct access forms,
// or nothing when the size has none.
template <typename At, typename Load, typename Store>
bool address_rules(const window &w, rewrite &rw, int32_t o, At at, Load load, Store store) {
    if (!w.has(1)) return false;
    const inst &b = w[1];
    if (b.code == opcode::CONST && w.has(2)) {
        const inst &c = w[2];
        int32_t moved = i32_add(o, i32_mul(b.n, c.size));
        // a; CONST m; INDEX s  =>  a+m*s
        if (c.code == opcode::INDEX) return matched(rw, 3, {at(moved)});
        // a; CONST m; LDI s  =>  a+m*s; LOAD s (STI: STORE)
        if (c.code == opcode::LDI) return matched(rw, 3, {at(moved), LOAD(c.size)});
        if (c.code == opcode::STI) return matched(rw, 3, {at(moved), STORE(c.size)});
    }
    // a; LOAD s  =>  the direct load
    if (b.code == opcode::LOAD) {
        if (auto i = load(b.size)) return matched(rw, 2, {*i});
    }
    if (b.code == opcode::STORE) {
        int s = b.size;
        auto same_address = [&](size_t k) {
            return w.is(k, w[0].code) && w[k].n == w[0].n && w[k].x == w[0].x;
        };
        // A store of one or two bytes keeps only the low bits of the value,
        // which the reload then extends; the value itself may differ (a
        // SHORTINT sum that overflowed), so only whole words are reused.
        auto reload = [&](size_t k) {
            return s >= 4 && w.is(k, opcode::LOAD) && w[k].size == s;
        };
        // a; STORE s; a; LOAD s  =>  dup(s); a; STORE s
        if (same_address(2) && reload(3)) {
            inst_seq r;
            push_dup(r, s);
            r.push_back(w[0]);
            r.push_back(w[1]);
            return matched(rw, 4, r);
        }
        // a; STORE s; LINE l; a; LOAD s  =>  dup(s); a; STORE s; LINE l
        if (w.is(2, opcode::LINE) && same_address(3) && reload(4)) {
            inst_seq r;
            push_dup(r, s);
            r.push_back(w[0]);
            r.push_back(w[1]);
            r.push_back(w[2]);
            return matched(rw, 5, r);
        }
        // a; STORE s  =>  the direct store
        if (auto i = store(s)) return matched(rw, 2, {*i});
    }
    return false;
}

// Head LOCAL n.
bool local_rules(const window &w, rewrite &rw) {
    int32_t n = w[0].n;
    auto direct = [n](bool is_load) {
        return [n, is_load](int s) -> std::optional<inst> {
            if (s > 4) return std::nullopt;
            return is_load ? LDL(s, n) : STL(s, n);
        };
    };
    if (address_rules(w, rw, n, [](int32_t o) { return LOCAL(o); }, direct(true), direct(false)))
        return true;
    // LOCAL n; DUP 0; LOAD s; MONOP int INC/DEC; SWAP; STORE s  =>
    // LOCAL n; LOAD s; MONOP; LOCAL n; STORE s
    if (w.is(1, opcode::DUP) && w[1].n == 0 && w.is(2, opcode::LOAD) && w.is(3, opcode::MONOP) &&
        is_kind(w[3], type_kind::INTEGER) && (w[3].op == oper::INC || w[3].op == oper::DEC) &&
        w.is(4, opcode::SWAP) && w.is(5, opcode::STORE) && w[5].size == w[2].size)
        return matched(rw, 6, {w[0], w[2], w[3], w[0], w[5]});
    // LOCAL n; LDNW m  =>  LOCAL n+m; LOAD 4 (STNW: STORE 4)
    if (w.is(1, opcode::LDNW)) return matched(rw, 2, {LOCAL(i32_add(n, w[1].n)), LOAD(4)});
    if (w.is(1, opcode::STNW)) return matched(rw, 2, {LOCAL(i32_add(n, w[1].n)), STORE(4)});
    return false;
}

// The instruction c (DGLOBAL, LDG or STG) of size s at offset o from the
// symbol of the DGLOBAL a, which is kept already.
inst on_global(const inst &a, opcode c, int s, int32_t o) {
    inst i = a;
    i.code = c;
    i.size = s;
    i.n = o;
    return i;
}

// Head DGLOBAL x o.
bool global_rules(const window &w, rewrite &rw) {
    const inst &a = w[0];
    int32_t o = a.n;
    auto at = [&a](int32_t p) { return on_global(a, opcode::DGLOBAL, 4, p); };
    if (address_rules(
            w, rw, o, at,
            [&a, o](int s) -> std::optional<inst> { return on_global(a, opcode::LDG, s, o); },
            [&a, o](int s) -> std::optional<inst> { return on_global(a, opcode::STG, s, o); }))
        return true;
    // DGLOBAL x o; LDNW m  =>  DGLOBAL x o+m; LOAD 4 (STNW: STORE 4)
    if (w.is(1, opcode::LDNW)) return matched(rw, 2, {at(i32_add(o, w[1].n)), LOAD(4)});
    if (w.is(1, opcode::STNW)) return matched(rw, 2, {at(i32_add(o, w[1].n)), STORE(4)});
    return false;
}

// JUMP L2; LABEL L3 after a conditional jump to L3: the condition is
// negated and jumps to L2 instead.
bool skips_to_next(const window &w) {
    return w.is(1, opcode::JUMP) && w.is(2, opcode::LABEL) && same_label(w[2].lab, w[0].lab);
}

bool other_rules(const window &w, rewrite &rw) {
    const inst &a = w[0];
    switch (a.code) {
    case opcode::DUP:
        // DUP 0; CONST m; JUMPC int GT L  =>  CONST m; TESTGT L
        if (a.n == 0 && w.is(1, opcode::CONST) && w.is(2, opcode::JUMPC) &&
            is_kind(w[2], type_kind::INTEGER) && w[2].op == oper::GT)
            return matched(rw, 3, {w[1], TESTGT(w[2].lab)});
        return false;
    case opcode::RETURN:
        // RETURN r; X  =>  RETURN r, X not a label: unreachable code
        if (w.has(1) && w[1].code != opcode::LABEL) return matched(rw, 2, {a});
        return false;
    case opcode::MONOP:
        // NOT; JUMPB b L  =>  JUMPB (not b) L
        if (is_kind(a, type_kind::BOOLEAN) && a.op == oper::NOT && w.is(1, opcode::JUMPB))
            return matched(rw, 2, {JUMPB(!w[1].sense, w[1].lab)});
        return false;
    case opcode::BINOP:
        // BINOP k op; NOT  =>  BINOP k negate(op)
        if (is_relation(a.op) && negatable(a.kind) && w.is(1, opcode::MONOP) &&
            is_kind(w[1], type_kind::BOOLEAN) && w[1].op == oper::NOT)
            return matched(rw, 2, {BINOP(a.kind, negate(a.op))});
        // BINOP address PLUSA  =>  INDEX 1
        if (is_kind(a, type_kind::ADDRESS) && a.op == oper::PLUSA) return matched(rw, 1, {INDEX(1)});
        // BINOP k op; JUMPB b L  =>  JUMPC k op L (or the negated op when b is false)
        if (is_relation(a.op) && w.is(1, opcode::JUMPB) && (w[1].sense || negatable(a.kind)))
            return matched(rw, 2, {JUMPC(a.kind, w[1].sense ? a.op : negate(a.op), w[1].lab)});
        return false;
    case opcode::CONVNC:
    case opcode::CONVNS: {
        // CONVNC before a one-byte store (CONVNS before a two-byte store) is
        // done by the store itself.
        int s = a.code == opcode::CONVNC ? 1 : 2;
        if ((w.is(1, opcode::STL) || w.is(1, opcode::STG)) && w[1].size == s)
            return matched(rw, 1, {});
        return false;
    }
    case opcode::LABEL:
        // LABEL L; LABEL L2  =>  LABEL L, with L2 an alias of L
        if (w.is(1, opcode::LABEL)) {
            matched(rw, 2, {a});
            rw.alias_from = w[1].lab;
            rw.alias_to = a.lab;
            return true;
        }
        // LABEL L; JUMP L2  =>  nothing, with L an alias of L2
        if (w.is(1, opcode::JUMP) && !same_label(a.lab, w[1].lab)) {
            matched(rw, 1, {});
            rw.alias_from = a.lab;
            rw.alias_to = w[1].lab;
            return true;
        }
        // LABEL L  =>  nothing, when no jump names L
        if (refs_of(a.lab) == 0) return matched(rw, 1, {});
        return false;
    case opcode::JUMP:
        // JUMP L; LABEL L  =>  LABEL L
        if (w.is(1, opcode::LABEL) && same_label(w[1].lab, a.lab)) return matched(rw, 1, {});
        // JUMP L; X  =>  JUMP L, X not a label: unreachable code
        if (w.has(1) && w[1].code != opcode::LABEL) return matched(rw, 2, {a});
        return false;
    case opcode::JUMPB:
        // JUMPB b L; JUMP L2; LABEL L  =>  JUMPB (not b) L2; LABEL L
        if (skips_to_next(w)) return matched(rw, 2, {JUMPB(!a.sense, w[1].lab)});
        return false;
    case opcode::JUMPC:
        // JUMPC k op L; JUMP L2; LABEL L  =>  JUMPC k negate(op) L2; LABEL L
        if (negatable(a.kind) && skips_to_next(w))
            return matched(rw, 2, {JUMPC(a.kind, negate(a.op), w[1].lab)});
        return false;
    case opcode::LINE:
        // LINE n; JUMP L  =>  JUMP L and LINE n; LINE m  =>  LINE m
        if (w.is(1, opcode::JUMP) || w.is(1, opcode::LINE)) return matched(rw, 1, {});
        return false;
    case opcode::INDEX:
        // INDEX s; LOAD s  =>  LDI s and INDEX s; STORE s  =>  STI s
        if (w.is(1, opcode::LOAD) && w[1].size == a.size) return matched(rw, 2, {LDI(a.size)});
        if (w.is(1, opcode::STORE) && w[1].size == a.size) return matched(rw, 2, {STI(a.size)});
        return false;
    case opcode::JUMPCZ:
        // JUMPCZ bool EQ L  =>  JUMPF L and JUMPCZ bool NEQ L  =>  JUMPT L
        if (is_kind(a, type_kind::BOOLEAN) && a.op == oper::EQ)
            return matched(rw, 1, {JUMPB(false, a.lab)});
        if (is_kind(a, type_kind::BOOLEAN) && a.op == oper::NEQ)
            return matched(rw, 1, {JUMPB(true, a.lab)});
        // JUMPCZ k op L; JUMP L2; LABEL L  =>  JUMPCZ k negate(op) L2; LABEL L
        if (negatable(a.kind) && skips_to_next(w))
            return matched(rw, 2, {JUMPCZ(a.kind, negate(a.op), w[1].lab)});
        return false;
    default:
        return false;
    }
}

// The heads whose rules ask the label table (references, aliases), which
// changes anywhere in the body; the other rules depend on their window alone.
bool asks_labels(opcode c) {
    switch (c) {
    case opcode::LABEL: case opcode::JUMP: case opcode::JUMPB: case opcode::JUMPC:
    case opcode::JUMPCZ:
        return true;
    default:
        return false;
    }
}

// Whether the rules at the head of w can match.  A head that matched
// nothing matches nothing again unless its window changed since: each
// rewrite stamps the instructions it writes, and the one after them, with
// a new time, and each head tried is marked with the time it was tried.
// A window cut short by the end of the body may have lost instructions
// that left no stamp, so such heads are always tried.
bool worth_trying(const window &w) {
    const inst &h = w.at[0];
    if (!skip_unchanged_heads || h.tried == 0 || w.len < w.reach || asks_labels(h.code)) return true;
    for (size_t k = 0; k < w.reach; k++)
        if (w.at[k].stamp > h.tried) return true;
    return false;
}

bool find_rule(const window &w, rewrite &rw) {
    switch (w[0].code) {
    case opcode::CONST: return const_rules(w, rw);
    case opcode::FCONST:
    case opcode::DCONST: return real_const_rules(w, rw);
    case opcode::LOCAL: return local_rules(w, rw);
    case opcode::DGLOBAL: return global_rules(w, rw);
    default: return other_rules(w, rw);
    }
}

// "! replaced --> new" above debug level 1.
void trace(const inst *old, size_t count, const inst_seq &repl) {
    auto texts = [](const inst *p, size_t n) {
        std::string t;
        for (size_t k = 0; k < n; k++) {
            if (k > 0) t += ", ";
            t += print_inst(p[k]);
        }
        return t;
    };
    write_comment(texts(old, count) + " --> " + texts(repl.begin(), repl.size()));
}

}  // namespace

void optimise(std::vector<inst> &body) {
    // One pass compacts the body in place: body[0..done) is its output so
    // far, body[kept..head) the instructions passed since the last rewrite,
    // which join the output in one move at the next rewrite or at the end
    // of the pass, and body[head..] the unread input (done <= kept <= head,
    // and a replacement is written at or after head).  Until the first
    // rewrite of a pass the output is the input itself and nothing moves.
    rewrite rw;
    int clock = 1;  // later than every stamp and time tried so far
    bool changed = true;
    while (changed) {
        changed = false;
        size_t head = 0, kept = 0, done = 0;
        auto keep_passed = [&] {
            if (done != kept) std::copy(body.begin() + kept, body.begin() + head, body.begin() + done);
            done += head - kept;
        };
        while (head < body.size()) {
            window w{body.data() + head, body.size() - head, rule_reach(body[head].code)};
            if (!worth_trying(w)) {
                head++;
                continue;
            }
            if (!find_rule(w, rw)) {
                body[head++].tried = clock;
                continue;
            }
            changed = true;
            if (settings.debug_level > 1) trace(w.at, rw.count, rw.repl);
            for (size_t k = 0; k < rw.count; k++) count_targets(w.at[k], -1);
            for (const inst &i : rw.repl) count_targets(i, +1);
            keep_passed();
            // The replacement is never longer than what it replaces, so it
            // is written over the end of the replaced instructions.
            size_t r = rw.repl.size();
            if (r > rw.count) internal_error("peephole replacement");
            size_t start = head + rw.count - r;
            clock++;
            for (size_t k = 0; k < r; k++) {
                body[start + k] = rw.repl.at[k];
                body[start + k].stamp = clock;
            }
            if (head + rw.count < body.size()) body[head + rw.count].stamp = clock;
            head = kept = start;
            if (rw.alias_from != 0) equate(rw.alias_from, rw.alias_to);
            // A rule changes the rewrite only when it matches.
            rw.count = rw.repl.n = 0;
            rw.alias_from = rw.alias_to = 0;
        }
        keep_passed();
        body.resize(done);
    }
}

// ---- the stack depth of the generator's code ----

namespace {

// The evaluation stack's depth in words at the current point of the
// procedure being emitted, or unknown: after a jump, a RETURN or an ERROR
// until the next label, and after a call, whose results the instruction
// does not tell.  Each label keeps the depth at which it is reached; a
// label reached at two depths, or an instruction taking more words than
// the stack holds, is a fault of the generator.
constexpr int unknown_depth = -1;
int depth = unknown_depth;
label_table<int> label_depth;

void reach(int lab, int d) {
    if (d == unknown_depth) return;
    if (const int *known = label_depth.find(lab)) {
        if (*known != d) internal_error(sprintf("stack depth $ and $ at label $", {*known, d, lab}));
        return;
    }
    label_depth.get(lab) = d;
}

bool ends_flow(opcode c) {
    return c == opcode::JUMP || c == opcode::RETURN || c == opcode::ERROR || c == opcode::JCASE;
}

void track_depth(const inst &i) {
    if (i.code == opcode::LABEL) {
        if (depth == unknown_depth) {
            if (const int *known = label_depth.find(i.lab)) depth = *known;
        } else {
            reach(i.lab, depth);
        }
        return;
    }
    if (depth == unknown_depth) return;
    int pops, pushes;
    if (!stack_effect(i, pops, pushes)) {
        depth = unknown_depth;
        return;
    }
    int needs = i.code == opcode::DUP ? i.n + 1 : pops;
    if (needs > depth)
        internal_error(sprintf("stack underflow at $ (depth $)", {print_inst(i), depth}));
    int after = depth - pops;
    for_each_target(i, [after, &i](int lab) {
        // TESTGT leaves the lower value on both paths.
        reach(lab, i.code == opcode::TESTGT ? after + 1 : after);
    });
    depth = ends_flow(i.code) ? unknown_depth : after + pushes;
}

}  // namespace

bool depth_checks = true;
bool skip_unchanged_heads = true;

int emitter_depth() { return depth; }

// ---- the emitter ----

void emit(const inst &i) {
    switch (i.code) {
    case opcode::PROC:
        in_proc = true;
        proc_buf.clear();
        depth = 0;
        label_depth.clear();
        write_inst(i);
        return;
    case opcode::END:
        in_proc = false;
        depth = unknown_depth;
        label_depth.clear();
        if (settings.optimise) {
            optimise(proc_buf);
            write_insts(proc_buf);
            proc_buf.clear();
            labels.clear();
        }
        write_inst(i);
        return;
    default:
        if (in_proc && depth_checks) track_depth(i);
        if (!settings.optimise || !in_proc) {
            write_inst(i);
            return;
        }
        count_targets(i, +1);
        proc_buf.push_back(i);
        return;
    }
}

void emit(std::initializer_list<inst> list) {
    for (const inst &i : list) emit(i);
}

void reset_emitter() {
    in_proc = false;
    proc_buf.clear();
    labels.clear();
    depth = unknown_depth;
    label_depth.clear();
    asm_out = stdout;
}

}  // namespace tn
