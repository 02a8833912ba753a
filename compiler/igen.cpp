// The code generator: the checked syntax tree becomes intermediate code, one
// function per node kind, through the emitter that optimises each procedure;
// then the module's variables, strings and type descriptors.
#include "igen.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <string>
#include <vector>

#include "error.h"
#include "icode.h"
#include "peepopt.h"
#include "settings.h"
#include "switch.h"
#include "symtab.h"

namespace tn {

namespace {

// What the generator knows about the body being generated; one per module
// body and procedure body, linked to the enclosing one.
struct gen_ctx {
    gen_ctx *prev = nullptr;
    int level = 0;       // nesting depth of the body (0: the module body)
    int exit_label = 0;  // EXIT's target: the innermost LOOP's end, 0 outside
    int result_words = 0;  // what RETURN e leaves: 0, 1 or 2 words
};

// The source line of the code being generated.  A change is marked and the
// next instruction of the normal path is preceded by a LINE.
int cur_line = 0;
bool line_changed = false;
// Whether some ENTIER needed the module's scratch word pair (see gen_floor).
bool floor_temp_used = false;
// String constants padded with zeros to the size of a fixed array that a
// value parameter copies from them (label, bytes), written after the pool.
std::vector<std::pair<std::string, std::string>> padded_strings;
// The places in the string pool by label, for padding_needed; the first
// `pool_indexed` entries of the pool are in it.
std::unordered_map<std::string, size_t> text_of_label;
size_t pool_indexed = 0;

bool checks() { return settings.run_checks; }

void set_line(location loc) {
    if (is_no_loc(loc)) return;
    int l = line_num(loc);
    if (l != cur_line) {
        cur_line = l;
        line_changed = true;
    }
}

// Line operands of the machine hold 16 bits.  A check beyond that line
// reports no line, rather than making the module impossible to link.
constexpr int max_line_operand = 32767;
int32_t check_line() { return cur_line <= max_line_operand ? cur_line : 0; }

// The normal path of every instruction but PROC and LABEL, so that a LINE
// never separates a label from the code it labels.  Beyond the largest line
// operand, -pl keeps the source comment but has no LINE to give.
void put(const inst &i) {
    if (line_changed) {
        line_changed = false;
        if (settings.line_directives && cur_line > max_line_operand)
            emit(COMMENT(line_text(cur_line)));
        else
            emit(LINE(cur_line));
    }
    emit(i);
}

void put_label(int lab) { emit(LABEL(lab)); }

void put_plusa() { put(BINOP(type_kind::ADDRESS, oper::PLUSA)); }

std::string module_text() { return name_of(current_module); }

std::string floor_temp_name() { return module_text() + ".%entier"; }

// A module variable's symbol: its module, a dot and its name.
std::string global_name(const def *d) { return name_of(d->d_module) + "." + name_of(d->d_tag); }

int size_of(const type *t) { return t->t_rep.size; }
int words_of(const type *t) { return (size_of(t) + 3) / 4; }

bool is_array(const type *t) { return t->t_guts.kind == guts_kind::ARRAY; }

// The kind an operator works in: SHORTINT, SET and integer constants are
// computed with INTEGER instructions, pointers and procedures as addresses.
type_kind op_kind(const type *t) {
    switch (t->t_guts.kind) {
    case guts_kind::BASIC: {
        type_kind k = t->t_guts.basic;
        if (k == type_kind::SHORTINT || k == type_kind::SET || k == type_kind::NUMERIC)
            return type_kind::INTEGER;
        return k;
    }
    case guts_kind::POINTER:
    case guts_kind::PROC:
        return type_kind::ADDRESS;
    default:
        internal_error("gen_expr");
    }
}

// The basic kind for conversions; integer constants count as INTEGER.
type_kind conv_kind(const type *t) {
    if (t->t_guts.kind != guts_kind::BASIC) internal_error("gen_conv");
    type_kind k = t->t_guts.basic;
    return k == type_kind::NUMERIC ? type_kind::INTEGER : k;
}

const record_desc *record_of(const type *t) { return get_record(t); }

void gen_expr(gen_ctx *cx, expr *e);
void gen_addr(gen_ctx *cx, expr *e);
void gen_cond(gen_ctx *cx, expr *e, bool sense, int lab);
void gen_stmts(gen_ctx *cx, stmt_list *ss);

// ---- frames ----

// The address of frame offset `o` of the body at `level`: the own frame
// directly, an outer one through the chain of static links.
void gen_frame(gen_ctx *cx, int level, int o) {
    if (level == cx->level) {
        put(LOCAL(o));
        return;
    }
    put(LOCAL(static_link_offset));
    put(LOAD(4));
    for (int i = 0; i < cx->level - 1 - level; i++) {
        put(CONST(static_link_offset));
        put_plusa();
        put(LOAD(4));
    }
    put(CONST(o));
    put_plusa();
}

// ---- checks shared by designators and statements ----

void gen_nil_check() {
    if (checks()) put(NCHK(check_line()));
}

// The address of a heap block's header word from the block's address on top.
void gen_header_addr() {
    put(CONST(block_header_offset));
    put_plusa();
}

// Descriptors have six ancestor words.  Records at extension level 5 and
// deeper also have, in front of the descriptor, the number of levels beyond
// 5 and their ancestors there (level 6 next to it, deeper ones before it).
constexpr int deep_level = ancestor_slots - 1;
int deep_offset(int level) { return -address_size * (level - deep_level + 1); }

// The descriptor label of a record's ancestor at a level at or above its own.
const std::string &ancestor_desc(const type *t, int level) {
    const record_desc *r = record_of(t);
    while (r->r_depth > level) r = &r->r_parent->t_guts.rec;
    return r->r_desc;
}

// With the address of a descriptor word on top: TRUE when the dynamic type
// it names extends the record type of t (a record or a pointer to one).
void gen_type_test(const type *t) {
    const record_desc *r = record_of(t);
    put(LOAD(4));
    if (r->r_depth <= deep_level) {
        put(CONST(ancestor_offset(r->r_depth)));
        put_plusa();
        put(LOAD(4));
        put(DGLOBAL(r->r_desc));
        put(BINOP(type_kind::ADDRESS, oper::EQ));
        return;
    }
    // A deeper type: the dynamic type must extend its ancestor at level 5,
    // so that it has the words in front, and reach down to t's level.
    int fail = new_number(), done = new_number();
    put(DUP(0));
    put(CONST(ancestor_offset(deep_level)));
    put_plusa();
    put(LOAD(4));
    put(DGLOBAL(ancestor_desc(t, deep_level)));
    put(JUMPC(type_kind::ADDRESS, oper::NEQ, fail));
    put(DUP(0));
    put(CONST(deep_offset(deep_level)));
    put_plusa();
    put(LOAD(4));
    put(CONST(r->r_depth - deep_level));
    put(JUMPC(type_kind::INTEGER, oper::LT, fail));
    put(CONST(deep_offset(r->r_depth)));
    put_plusa();
    put(LOAD(4));
    put(DGLOBAL(r->r_desc));
    put(BINOP(type_kind::ADDRESS, oper::EQ));
    put(JUMP(done));
    put_label(fail);
    put(POP());
    put(CONST(0));
    put_label(done);
}

bool is_var_record_param(const expr *e) {
    return e->kind == expr_kind::NAME && e->nm->x_def->d_kind == def_kind::VPARAM &&
           is_record(e->e_type);
}

// The address of the word that holds the dynamic type of x: a pointer's
// block header, or the descriptor word of a VAR record parameter.
void gen_desc_word(gen_ctx *cx, expr *x) {
    if (is_pointer(x->e_type)) {
        gen_expr(cx, x);
        gen_nil_check();
        gen_header_addr();
    } else if (is_var_record_param(x)) {
        def *d = x->nm->x_def;
        gen_frame(cx, d->d_level, d->d_offset + address_size);
    } else if (x->kind == expr_kind::DEREF) {
        gen_expr(cx, x->x);
        gen_nil_check();
        gen_header_addr();
    } else {
        tree_failure("type test", x);
    }
}

// [L: test; JUMPT L; ERROR 1; LABEL L] with the address of the descriptor
// word on top: a failed guard.
void gen_guard_tail(const type *t) {
    int lab = new_number();
    gen_type_test(t);
    put(JUMPT(lab));
    put(ERROR(1, check_line()));
    put_label(lab);
}

// ---- lengths of arrays ----

// The length of array a.  A fixed array's is a constant, an open-array
// parameter's is in the word after its address, and an array reached through
// a pointer keeps it in its block's header; then the block's address is taken
// with DUP `dup`, or consumed from the top when `dup` is negative.
void gen_length(gen_ctx *cx, expr *a, int dup) {
    type *t = a->e_type;
    if (is_array(t)) {
        put(CONST(bound(t)));
    } else if (is_flex(t)) {
        if (a->kind == expr_kind::NAME && (a->nm->x_def->d_kind == def_kind::CPARAM ||
                                           a->nm->x_def->d_kind == def_kind::VPARAM)) {
            def *d = a->nm->x_def;
            gen_frame(cx, d->d_level, d->d_offset + address_size);
            put(LOAD(4));
        } else if (a->kind == expr_kind::DEREF) {
            if (dup >= 0) put(DUP(dup));
            gen_header_addr();
            put(LOAD(4));
        } else {
            tree_failure("flex bound", a);
        }
    } else {
        tree_failure("gen_bound", a);
    }
}

// An open-array argument: the length below, the address on top.
void gen_open_arg(gen_ctx *cx, expr *a) {
    if (is_flex(a->e_type) && a->kind == expr_kind::DEREF) {
        gen_addr(cx, a);
        gen_length(cx, a, 0);
        put(SWAP());
    } else {
        gen_length(cx, a, -1);
        gen_addr(cx, a);
    }
}

// ---- designators ----

// A named variable or parameter.
void gen_name_addr(gen_ctx *cx, expr *e) {
    def *d = e->nm->x_def;
    set_line(e->e_loc);
    switch (d->d_kind) {
    case def_kind::VAR:
        if (d->d_level == 0)
            put(DGLOBAL(global_name(d)));
        else
            gen_frame(cx, d->d_level, d->d_offset);
        break;
    case def_kind::CPARAM:
        // A structured value parameter is its local copy, but an open array
        // stays where its slot points (at the copy on the stack).
        gen_frame(cx, d->d_level, d->d_offset);
        if (is_flex(d->d_type)) put(LOAD(4));
        break;
    case def_kind::VPARAM:
        gen_frame(cx, d->d_level, d->d_offset);
        put(LOAD(4));
        break;
    default:
        tree_failure("gen_addr", e);
    }
}

// a[i]: the element's address, with the index checked against the length.
void gen_index(gen_ctx *cx, expr *e) {
    gen_addr(cx, e->x);
    gen_expr(cx, e->y);
    if (checks()) {
        gen_length(cx, e->x, 1);
        put(BOUND(check_line()));
    }
    put(CONST(size_of(e->e_type)));
    put(BINOP(type_kind::INTEGER, oper::TIMES));
    put_plusa();
}

// v(T) for a record: the object's address once its dynamic type is checked.
void gen_record_guard(gen_ctx *cx, expr *e) {
    expr *x = e->x;
    if (is_var_record_param(x)) {
        def *d = x->nm->x_def;
        if (checks()) {
            gen_frame(cx, d->d_level, d->d_offset + address_size);
            gen_guard_tail(e->e_type);
        }
        gen_frame(cx, d->d_level, d->d_offset);
        put(LOAD(4));
    } else if (x->kind == expr_kind::DEREF) {
        gen_expr(cx, x->x);
        if (checks()) {
            put(NCHK(check_line()));
            put(DUP(0));
            gen_header_addr();
            gen_guard_tail(e->e_type);
        }
    } else {
        tree_failure("addr of cast", e);
    }
}

void gen_addr(gen_ctx *cx, expr *e) {
    switch (e->kind) {
    case expr_kind::NAME:
        gen_name_addr(cx, e);
        break;
    case expr_kind::DEREF:
        gen_expr(cx, e->x);
        gen_nil_check();
        break;
    case expr_kind::SUB:
        gen_index(cx, e);
        break;
    case expr_kind::SELECT:
        gen_addr(cx, e->x);
        set_line(e->nm->x_loc);
        put(CONST(e->nm->x_def->d_offset));
        put_plusa();
        break;
    case expr_kind::STRING:
        put(DGLOBAL(*e->text));
        break;
    case expr_kind::CAST:
        if (!is_record(e->e_type)) tree_failure("addr of cast 2", e);
        gen_record_guard(cx, e);
        break;
    default:
        tree_failure("gen_addr", e);
    }
}

// ---- conversions ----

// ENTIER: the floor of a LONGREAL on top.  The machine truncates toward
// zero, so one is taken off a truncated value that lies above the argument.
// The argument is kept in a scratch pair of words of the module meanwhile
// (no call can come between its store and its last load).  A NaN or a value
// out of range truncates to the most negative integer, which is kept.
void gen_floor() {
    std::string tmp = floor_temp_name();
    floor_temp_used = true;
    int done = new_number();
    put(DGLOBAL(tmp));
    put(STORE(8));
    put(DGLOBAL(tmp));
    put(LOAD(8));
    put(CONVDN());
    put(DUP(0));
    put(CONVND());
    put(DGLOBAL(tmp));
    put(LOAD(8));
    put(JUMPC(type_kind::LONGREAL, oper::LEQ, done));
    put(DUP(0));
    put(CONST(integer_min));
    put(JUMPC(type_kind::INTEGER, oper::EQ, done));
    put(MONOP(type_kind::INTEGER, oper::DEC));
    put_label(done);
}

void gen_conv_kinds(type_kind a, type_kind b) {
    using K = type_kind;
    if (a == b) return;
    if (a == K::SHORTINT) {
        gen_conv_kinds(K::INTEGER, b);
    } else if (b == K::SHORTINT) {
        gen_conv_kinds(a, K::INTEGER);
        put(CONVNS());
    } else if (a == K::REAL) {
        put(CONVFD());
        gen_conv_kinds(K::LONGREAL, b);
    } else if (b == K::REAL) {
        gen_conv_kinds(a, K::LONGREAL);
        put(CONVDF());
    } else if (a == K::INTEGER && b == K::LONGREAL) {
        put(CONVND());
    } else if (a == K::LONGREAL && b == K::INTEGER) {
        gen_floor();
    } else {
        internal_error("convert");
    }
}

void gen_conv(const type *from, const type *to) { gen_conv_kinds(conv_kind(from), conv_kind(to)); }

// ---- calls ----

// The descriptor and the address of a record passed to a VAR parameter: the
// dynamic type where the object can have one, else its static type.
void gen_var_record_arg(gen_ctx *cx, expr *a) {
    if (is_var_record_param(a)) {
        def *d = a->nm->x_def;
        gen_frame(cx, d->d_level, d->d_offset + address_size);
        put(LOAD(4));
        gen_frame(cx, d->d_level, d->d_offset);
        put(LOAD(4));
    } else if (a->kind == expr_kind::DEREF ||
               (a->kind == expr_kind::CAST && a->x->kind == expr_kind::DEREF)) {
        gen_addr(cx, a);
        put(DUP(0));
        gen_header_addr();
        put(LOAD(4));
        put(SWAP());
    } else if (a->kind == expr_kind::CAST && is_var_record_param(a->x)) {
        def *d = a->x->nm->x_def;
        gen_frame(cx, d->d_level, d->d_offset + address_size);
        put(LOAD(4));
        gen_addr(cx, a);
    } else {
        put(DGLOBAL(record_of(a->e_type)->r_desc));
        gen_addr(cx, a);
    }
}

// The text of a string constant of this module that is shorter than the
// fixed array of the value parameter it is passed to, else nullptr.
const std::string *padding_needed(const expr *a, const type *ft) {
    if (a->kind != expr_kind::STRING || size_of(ft) <= size_of(a->e_type)) return nullptr;
    // The pool only grows: the texts by label are indexed as far as it has.
    const auto &pool = string_pool();
    for (; pool_indexed < pool.size(); pool_indexed++) text_of_label.emplace(pool[pool_indexed].first, pool_indexed);
    auto it = text_of_label.find(*a->text);
    return it == text_of_label.end() ? nullptr : &pool[it->second].second;  // imported: not known here
}

// One actual parameter, as its formal asks.
void gen_arg(gen_ctx *cx, const def *formal, expr *a) {
    type *ft = formal->d_type;
    if (is_flex(ft)) {
        gen_open_arg(cx, a);
    } else if (formal->d_kind == def_kind::CPARAM && is_scalar(ft)) {
        if (is_record(a->e_type)) {
            // The receiver p^ of a method bound at compile time: the pointer.
            gen_addr(cx, a);
            return;
        }
        gen_expr(cx, a);
        int s = size_of(ft);
        if (s == 1 || s == 2) put(ALIGNP(s));
    } else if (formal->d_kind == def_kind::VPARAM && is_record(ft)) {
        gen_var_record_arg(cx, a);
    } else if (const std::string *text = padding_needed(a, ft)) {
        // The callee copies the whole array: give it a string that long.
        std::string label = module_text() + "." + new_label('S');
        int zeros = size_of(ft) - size_of(a->e_type);
        padded_strings.push_back({label, *text + std::string(zeros, '\0')});
        put(DGLOBAL(label));
    } else {
        gen_addr(cx, a);
    }
}

// The arguments from the last to the first; formal i + skip goes with
// argument i.
void gen_args(gen_ctx *cx, const proc_desc *p, expr_list *args, size_t skip) {
    size_t n = args ? args->size() : 0;
    if (n + skip != p->p_params.size()) internal_error("gen_call");
    for (size_t i = n; i-- > 0;) gen_arg(cx, p->p_params[i + skip], (*args)[i]);
}

void gen_primcall(gen_ctx *cx, expr *e);

void gen_call(gen_ctx *cx, expr *e) {
    expr *f = e->x;
    if (f->kind == expr_kind::NAME && f->nm->x_def->d_kind == def_kind::PRIM) {
        gen_primcall(cx, e);
        return;
    }
    const proc_desc *p = get_proc(f->e_type);
    gen_args(cx, p, e->args, 0);
    int n = p->p_pcount;
    if (f->kind == expr_kind::NAME &&
        (f->nm->x_def->d_kind == def_kind::PROC || f->nm->x_def->d_kind == def_kind::METHOD)) {
        def *d = f->nm->x_def;
        set_line(f->e_loc);
        if (d->d_kind == def_kind::PROC && d->d_level > 0) {
            // A nested procedure gets the frame of the one that declares it.
            gen_frame(cx, d->d_level, 0);
            n++;
        }
        put(IGLOBAL(d->d_label));
    } else {
        // A procedure value may be NIL: checked with or without -b.
        gen_expr(cx, f);
        put(NCHK(check_line()));
    }
    put(CALL(n, words_of(p->p_result)));
}

// r.m(args) dispatched through the method table of r's dynamic type.
void gen_message(gen_ctx *cx, expr *e) {
    def *m = e->nm->x_def;
    if (m->d_kind != def_kind::METHOD) tree_failure("gen_message", e);
    const proc_desc *p = get_proc(m->d_type);
    if (p->p_params.empty()) tree_failure("method receiver", e);
    gen_args(cx, p, e->args, 1);
    expr *r = e->x;
    if (p->p_params[0]->d_kind == def_kind::CPARAM) {
        gen_addr(cx, r);  // the pointer itself
        put(DUP(0));
        gen_header_addr();
        put(LOAD(4));
    } else {
        gen_var_record_arg(cx, r);
        put(DUP(1));
    }
    set_line(e->nm->x_loc);
    put(CONST(method_offset(method_slot(m))));
    put_plusa();
    put(LOAD(4));
    put(CALL(p->p_pcount, words_of(p->p_result)));
}

// NEW(p) and NEW(p, n): the descriptor word, the size and the pointer's
// address for the allocator of the built-in module.
void gen_new(gen_ctx *cx, expr *e) {
    expr_list &args = *e->args;
    expr *p = args[0];
    type *base = base_type(p->e_type);
    if (is_record(base)) {
        put(DGLOBAL(record_of(base)->r_desc));
        put(CONST(size_of(base)));
    } else if (is_array(base)) {
        put(CONST(0));
        put(CONST(size_of(base)));
    } else if (is_flex(base) && args.size() == 2) {
        int elem = size_of(base_type(base));
        gen_expr(cx, args[1]);
        if (checks() && elem > 0) {
            // A negative length, or one whose size overflows, would give a
            // block shorter than its header says.
            put(CONST(i32_max / elem));
            put(BOUND(check_line()));
        }
        put(DUP(0));
        put(CONST(elem));
        put(BINOP(type_kind::INTEGER, oper::TIMES));
    } else {
        tree_failure("NewProc", e);
    }
    gen_addr(cx, p);
    put(IGLOBAL("NEW"));
    put(CALL(3, 0));
}

// INC and DEC: v := v +/- n through v's address.
void gen_incdec(gen_ctx *cx, expr *e, oper op) {
    expr_list &args = *e->args;
    expr *v = args[0];
    int s = size_of(v->e_type);
    gen_addr(cx, v);
    put(DUP(0));
    put(LOAD(s));
    if (args.size() > 1)
        gen_expr(cx, args[1]);
    else
        put(CONST(1));
    put(BINOP(type_kind::INTEGER, op));
    put(SWAP());
    put(STORE(s));
}

// An element number checked against the size of sets, then its set.
void gen_bit(gen_ctx *cx, expr *x) {
    gen_expr(cx, x);
    if (checks()) {
        put(CONST(set_size));
        put(BOUND(check_line()));
    }
    put(MONOP(type_kind::INTEGER, oper::BIT));
}

// INCL and EXCL: v := v + {x} or v - {x} through v's address.
void gen_inclexcl(gen_ctx *cx, expr *e, bool incl) {
    expr_list &args = *e->args;
    gen_addr(cx, args[0]);
    put(DUP(0));
    put(LOAD(4));
    gen_bit(cx, args[1]);
    if (incl) {
        put(BINOP(type_kind::INTEGER, oper::BITOR));
    } else {
        put(MONOP(type_kind::INTEGER, oper::BITNOT));
        put(BINOP(type_kind::INTEGER, oper::BITAND));
    }
    put(SWAP());
    put(STORE(4));
}

// The predeclared procedures that the checker leaves for run time.
void gen_primcall(gen_ctx *cx, expr *e) {
    def *d = e->x->nm->x_def;
    expr_list &args = *e->args;
    set_line(e->x->e_loc);
    switch (d->d_type->t_guts.builtin.code) {
    case B_CHR:
        gen_expr(cx, args[0]);
        put(CONVNC());
        break;
    case B_ORD:
        gen_expr(cx, args[0]);
        break;
    case B_ODD:
        gen_expr(cx, args[0]);
        put(CONST(1));
        put(BINOP(type_kind::INTEGER, oper::BITAND));
        break;
    case B_NEW:
        gen_new(cx, e);
        break;
    case B_LEN:
        // Only an array reached through a pointer needs its address.
        if (args[0]->kind == expr_kind::DEREF) gen_addr(cx, args[0]);
        gen_length(cx, args[0], -1);
        break;
    case B_ABS:
        gen_expr(cx, args[0]);
        put(MONOP(op_kind(args[0]->e_type), oper::ABS));
        break;
    case B_INC:
        gen_incdec(cx, e, oper::PLUS);
        break;
    case B_DEC:
        gen_incdec(cx, e, oper::MINUS);
        break;
    case B_ASSERT:
        if (checks()) {
            int lab = new_number();
            gen_cond(cx, args[0], true, lab);
            put(ERROR(5, check_line()));
            put_label(lab);
        }
        break;
    case B_ASH:
        gen_expr(cx, args[0]);
        gen_expr(cx, args[1]);
        put(BINOP(type_kind::INTEGER, oper::ASH));
        break;
    case B_INCL:
        gen_inclexcl(cx, e, true);
        break;
    case B_EXCL:
        gen_inclexcl(cx, e, false);
        break;
    default:
        tree_failure("gen_primcall", e);
    }
}

// ---- expressions ----

bool is_const(const expr *e) { return e->kind == expr_kind::LITERAL || e->kind == expr_kind::NIL; }

bool is_comparison(oper op) {
    return op == oper::EQ || op == oper::NEQ || op == oper::LT || op == oper::GT ||
           op == oper::LEQ || op == oper::GEQ;
}

bool is_commutative(oper op) {
    return op == oper::PLUS || op == oper::TIMES || op == oper::EQ || op == oper::NEQ ||
           op == oper::BITAND || op == oper::BITOR || op == oper::BITXOR;
}

// The comparison with its operands exchanged.
oper mirror(oper op) {
    switch (op) {
    case oper::LT: return oper::GT;
    case oper::GT: return oper::LT;
    case oper::LEQ: return oper::GEQ;
    case oper::GEQ: return oper::LEQ;
    default: return op;
    }
}

void gen_literal(expr *e) {
    const_value v = e->value;
    switch (e->e_type->t_guts.kind == guts_kind::BASIC ? e->e_type->t_guts.basic
                                                       : type_kind::INTEGER) {
    case type_kind::REAL:
        put(FCONST(v.is_float ? v.f : i32_to_double(v.i)));
        break;
    case type_kind::LONGREAL:
        put(DCONST(v.is_float ? v.f : i32_to_double(v.i)));
        break;
    default:
        put(CONST(v.is_float ? i32_from_double(v.f) : v.i));
    }
}

// A set of one element, or of the range lo..hi: the bits up to hi less the
// bits below lo.  The bits up to hi are the complement of -2 shifted left by
// hi, which also holds for hi = 31, where 2 to the power hi + 1 does not fit.
void gen_element(gen_ctx *cx, const element &el) {
    if (!el.hi) {
        gen_bit(cx, el.lo);
        return;
    }
    put(CONST(-2));
    gen_expr(cx, el.hi);
    if (checks()) {
        put(CONST(set_size));
        put(BOUND(check_line()));
    }
    put(BINOP(type_kind::INTEGER, oper::LSH));
    put(MONOP(type_kind::INTEGER, oper::BITNOT));
    gen_bit(cx, el.lo);
    put(MONOP(type_kind::INTEGER, oper::DEC));
    put(MONOP(type_kind::INTEGER, oper::BITNOT));
    put(BINOP(type_kind::INTEGER, oper::BITAND));
}

void gen_set(gen_ctx *cx, expr *e) {
    if (!e->elems || e->elems->empty()) {
        put(CONST(0));
        return;
    }
    bool first = true;
    for (const element &el : *e->elems) {
        gen_element(cx, el);
        if (!first) put(BINOP(type_kind::INTEGER, oper::BITOR));
        first = false;
    }
}

// x op y for character arrays: COMPARE(x, y) gives the difference of the
// first differing characters, which is compared with 0.
void gen_string_compare(gen_ctx *cx, expr *e) {
    gen_open_arg(cx, e->y);
    gen_open_arg(cx, e->x);
    put(IGLOBAL("COMPARE"));
    put(CALL(4, 1));
    put(CONST(0));
    put(BINOP(type_kind::INTEGER, e->op));
}

void gen_binop(gen_ctx *cx, expr *e) {
    expr *x = e->x, *y = e->y;
    oper op = e->op;
    switch (op) {
    case oper::AND:
    case oper::OR: {
        int l1 = new_number(), l2 = new_number();
        gen_cond(cx, e, true, l1);
        put(CONST(0));
        put(JUMP(l2));
        put_label(l1);
        put(CONST(1));
        put_label(l2);
        return;
    }
    case oper::IN:
        gen_bit(cx, x);
        gen_expr(cx, y);
        put(BINOP(type_kind::INTEGER, oper::BITAND));
        put(CONST(0));
        put(BINOP(type_kind::INTEGER, oper::NEQ));
        return;
    case oper::OVER:
    case oper::DIV:
    case oper::MOD: {
        // Real division is DIV of a real kind.
        type_kind k = op == oper::OVER ? op_kind(e->e_type) : type_kind::INTEGER;
        gen_expr(cx, x);
        gen_expr(cx, y);
        if (checks()) put(ZCHK(k, check_line()));
        put(BINOP(k, op == oper::OVER ? oper::DIV : op));
        return;
    }
    default:
        break;
    }
    if (is_comparison(op) && is_string_type(x->e_type) && is_string_type(y->e_type)) {
        gen_string_compare(cx, e);
        return;
    }
    type_kind k = op_kind(is_comparison(op) ? (x->kind == expr_kind::NIL ? y : x)->e_type
                                            : e->e_type);
    if (is_const(x) && !is_const(y) && (is_comparison(op) || is_commutative(op))) {
        gen_expr(cx, y);
        gen_expr(cx, x);
        put(BINOP(k, mirror(op)));
    } else {
        gen_expr(cx, x);
        gen_expr(cx, y);
        put(BINOP(k, op));
    }
}

void gen_monop(gen_ctx *cx, expr *e) {
    gen_expr(cx, e->x);
    if (e->op != oper::UPLUS) put(MONOP(op_kind(e->x->e_type), e->op));
}

// p(T) on a pointer: the pointer once its dynamic type is checked.
void gen_pointer_guard(gen_ctx *cx, expr *e) {
    gen_expr(cx, e->x);
    if (checks()) {
        put(NCHK(check_line()));
        put(DUP(0));
        gen_header_addr();
        gen_guard_tail(e->e_type);
    }
}

void gen_expr(gen_ctx *cx, expr *e) {
    switch (e->kind) {
    case expr_kind::NAME: {
        def_kind k = e->nm->x_def->d_kind;
        if (k == def_kind::PROC || k == def_kind::METHOD) {
            set_line(e->e_loc);
            put(IGLOBAL(e->nm->x_def->d_label));
            return;
        }
        gen_addr(cx, e);
        put(LOAD(size_of(e->e_type)));
        return;
    }
    case expr_kind::DEREF:
    case expr_kind::SUB:
    case expr_kind::SELECT:
        gen_addr(cx, e);
        put(LOAD(size_of(e->e_type)));
        return;
    case expr_kind::CAST:
        if (!is_pointer(e->e_type)) tree_failure("val of cast", e);
        gen_pointer_guard(cx, e);
        return;
    case expr_kind::LITERAL:
        gen_literal(e);
        return;
    case expr_kind::NIL:
        put(CONST(0));
        return;
    case expr_kind::CALL:
        gen_call(cx, e);
        return;
    case expr_kind::METHCALL:
        gen_message(cx, e);
        return;
    case expr_kind::CONVERT:
        gen_expr(cx, e->x);
        gen_conv(e->x->e_type, e->e_type);
        return;
    case expr_kind::MONOP:
        gen_monop(cx, e);
        return;
    case expr_kind::BINOP:
        gen_binop(cx, e);
        return;
    case expr_kind::SET:
        gen_set(cx, e);
        return;
    case expr_kind::TYPETEST:
        gen_desc_word(cx, e->x);
        gen_type_test(e->nm->x_def->d_type);
        return;
    default:
        tree_failure("gen_expr", e);
    }
}

// ---- conditions ----

// A jump to lab when e has the truth value `sense`; falls through otherwise.
void gen_cond(gen_ctx *cx, expr *e, bool sense, int lab) {
    if (e->kind == expr_kind::LITERAL) {
        if ((e->value.i != 0) == sense) put(JUMP(lab));
        return;
    }
    if (e->kind == expr_kind::MONOP && e->op == oper::NOT) {
        gen_cond(cx, e->x, !sense, lab);
        return;
    }
    if (e->kind == expr_kind::BINOP && (e->op == oper::AND || e->op == oper::OR)) {
        // x & y jumps on false, and x OR y on true, as soon as x does.
        if ((e->op == oper::AND) != sense) {
            gen_cond(cx, e->x, sense, lab);
            gen_cond(cx, e->y, sense, lab);
        } else {
            int skip = new_number();
            gen_cond(cx, e->x, !sense, skip);
            gen_cond(cx, e->y, sense, lab);
            put_label(skip);
        }
        return;
    }
    gen_expr(cx, e);
    put(JUMPB(sense, lab));
}

// ---- statements ----

// The target of a record assignment: its address, once its dynamic type is
// found equal to its declared one where the two can differ.
void gen_record_target(gen_ctx *cx, expr *v) {
    const std::string &desc = record_of(v->e_type)->r_desc;
    if (is_var_record_param(v)) {
        if (checks()) {
            def *d = v->nm->x_def;
            int lab = new_number();
            gen_frame(cx, d->d_level, d->d_offset + address_size);
            put(LOAD(4));
            put(DGLOBAL(desc));
            put(JUMPC(type_kind::ADDRESS, oper::EQ, lab));
            put(ERROR(2, check_line()));
            put_label(lab);
        }
        gen_addr(cx, v);
    } else if (v->kind == expr_kind::DEREF) {
        gen_expr(cx, v->x);
        if (checks()) {
            int lab = new_number();
            put(NCHK(check_line()));
            put(DUP(0));
            gen_header_addr();
            put(LOAD(4));
            put(DGLOBAL(desc));
            put(JUMPC(type_kind::ADDRESS, oper::EQ, lab));
            put(ERROR(2, check_line()));
            put_label(lab);
        }
    } else {
        gen_addr(cx, v);
    }
}

void gen_assign(gen_ctx *cx, stmt *s) {
    expr *v = s->target, *e = s->value;
    type *t = v->e_type;
    if (is_scalar(t)) {
        gen_expr(cx, e);
        gen_addr(cx, v);
        put(STORE(size_of(t)));
    } else if (e->kind == expr_kind::STRING) {
        // COPY(e, v) stops at the string's end and checks v's length.
        gen_open_arg(cx, v);
        gen_open_arg(cx, e);
        put(IGLOBAL("COPY"));
        put(CALL(4, 0));
    } else if (is_record(t)) {
        gen_record_target(cx, v);
        gen_addr(cx, e);
        put(FIXCOPY(size_of(t)));
    } else {
        gen_addr(cx, v);
        gen_addr(cx, e);
        put(FIXCOPY(size_of(t)));
    }
}

void gen_if(gen_ctx *cx, stmt *s) {
    int done = new_number();
    for (if_arm &arm : *s->if_arms) {
        int next = new_number();
        gen_cond(cx, arm.cond, false, next);
        gen_stmts(cx, arm.body);
        put(JUMP(done));
        put_label(next);
    }
    if (s->else_part) gen_stmts(cx, s->else_part);
    put_label(done);
}

int32_t literal_int(expr *e) {
    if (e->kind != expr_kind::LITERAL) tree_failure("value_of", e);
    return e->value.is_float ? i32_from_double(e->value.f) : e->value.i;
}

void gen_case_stmt(gen_ctx *cx, stmt *s) {
    int line = check_line();  // an unmatched selector is reported at the CASE
    int done = new_number(), deflt = new_number();
    std::vector<int> arms;
    std::vector<case_range> ranges;
    for (case_arm &arm : *s->case_arms) {
        int lab = new_number();
        arms.push_back(lab);
        for (const element &el : *arm.labels) {
            int32_t lo = literal_int(el.lo);
            ranges.push_back({lo, el.hi ? literal_int(el.hi) : lo, lab});
        }
    }
    gen_expr(cx, s->value);
    gen_case(ranges, deflt);
    for (size_t i = 0; i < arms.size(); i++) {
        put_label(arms[i]);
        gen_stmts(cx, (*s->case_arms)[i].body);
        put(JUMP(done));
    }
    put_label(deflt);
    if (s->else_part)
        gen_stmts(cx, s->else_part);
    else if (checks())
        put(ERROR(3, line));
    put_label(done);
}

void gen_while(gen_ctx *cx, stmt *s) {
    int top = new_number(), done = new_number();
    put_label(top);
    gen_cond(cx, s->value, false, done);
    gen_stmts(cx, s->body);
    put(JUMP(top));
    put_label(done);
}

void gen_repeat(gen_ctx *cx, stmt *s) {
    int top = new_number();
    put_label(top);
    gen_stmts(cx, s->body);
    gen_cond(cx, s->value, false, top);
}

void gen_loop(gen_ctx *cx, stmt *s) {
    int top = new_number(), done = new_number();
    int outer = cx->exit_label;
    cx->exit_label = done;
    put_label(top);
    gen_stmts(cx, s->body);
    put(JUMP(top));
    put_label(done);
    cx->exit_label = outer;
}

// FOR v := a TO b BY c: the limit is evaluated once (into a hidden local
// unless it is a constant) and tested before each iteration.
void gen_for(gen_ctx *cx, stmt *s) {
    expr *v = s->target;
    int sz = size_of(v->e_type);
    int32_t step = s->step ? literal_int(s->step) : 1;
    int top = new_number(), done = new_number();
    bool const_limit = s->limit->kind == expr_kind::LITERAL;
    if (!const_limit) {
        if (s->limit_temp == 0) internal_error("value_of");
        gen_expr(cx, s->limit);
        put(LOCAL(s->limit_temp));
        put(STORE(sz));
    }
    gen_expr(cx, s->value);
    gen_addr(cx, v);
    put(STORE(sz));
    put_label(top);
    gen_expr(cx, v);
    if (const_limit) {
        put(CONST(literal_int(s->limit)));
    } else {
        put(LOCAL(s->limit_temp));
        put(LOAD(sz));
    }
    put(JUMPC(type_kind::INTEGER, step > 0 ? oper::GT : oper::LT, done));
    gen_stmts(cx, s->body);
    gen_expr(cx, v);
    put(CONST(step));
    put(BINOP(type_kind::INTEGER, oper::PLUS));
    gen_addr(cx, v);
    put(STORE(sz));
    put(JUMP(top));
    put_label(done);
}

void gen_with(gen_ctx *cx, stmt *s) {
    int done = new_number();
    for (with_branch &br : *s->branches) {
        int next = new_number();
        def *d = br.var->x_def;
        expr var{};
        var.kind = expr_kind::NAME;
        var.nm = br.var;
        var.e_type = d->d_type;
        var.e_loc = br.var->x_loc;
        gen_desc_word(cx, &var);
        gen_type_test(br.type_name->x_def->d_type);
        put(JUMPF(next));
        gen_stmts(cx, br.body);
        put(JUMP(done));
        put_label(next);
    }
    if (s->else_part)
        gen_stmts(cx, s->else_part);
    else if (checks())
        put(ERROR(4, check_line()));
    put_label(done);
}

void gen_return(gen_ctx *cx, stmt *s) {
    if (!s->value) {
        put(RETURN(0));
        return;
    }
    gen_expr(cx, s->value);
    put(RETURN(cx->result_words));
}

void gen_stmt(gen_ctx *cx, stmt *s) {
    set_line(s->loc);
    switch (s->kind) {
    case stmt_kind::ASSIGN: gen_assign(cx, s); break;
    case stmt_kind::PCALL: gen_expr(cx, s->value); break;
    case stmt_kind::RETURN: gen_return(cx, s); break;
    case stmt_kind::IF: gen_if(cx, s); break;
    case stmt_kind::CASE: gen_case_stmt(cx, s); break;
    case stmt_kind::WHILE: gen_while(cx, s); break;
    case stmt_kind::REPEAT: gen_repeat(cx, s); break;
    case stmt_kind::LOOP: gen_loop(cx, s); break;
    case stmt_kind::EXIT:
        if (cx->exit_label == 0) internal_error("exit");
        put(JUMP(cx->exit_label));
        break;
    case stmt_kind::FOR: gen_for(cx, s); break;
    case stmt_kind::WITH: gen_with(cx, s); break;
    case stmt_kind::ERRSTMT: internal_error("igen ErrStmt");
    }
}

// Every statement leaves the evaluation stack as it found it, empty; the
// emitter follows the depth wherever it knows it.
void gen_stmts(gen_ctx *cx, stmt_list *ss) {
    if (!ss) return;
    for (stmt *s : *ss) {
        gen_stmt(cx, s);
        if (emitter_depth() > 0)
            internal_error(sprintf("stack depth $ after a statement", {emitter_depth()}));
    }
}

// ---- procedures ----

def *decl_def(const decl *d) {
    if (d->kind != decl_kind::PROCDECL && d->kind != decl_kind::LIBPROC) return nullptr;
    def *p = d->nm ? d->nm->x_def : nullptr;
    if (!p || (p->d_kind != def_kind::PROC && p->d_kind != def_kind::METHOD)) return nullptr;
    return p;
}

// Structured value parameters get their own copies: an open array on the
// stack below the frame (its slot then points there), any other in its
// local variable.
void gen_param_copies(const proc_desc *p) {
    for (const def *d : p->p_params) {
        if (d->d_kind != def_kind::CPARAM || is_scalar(d->d_type)) continue;
        if (is_flex(d->d_type)) {
            put(LOCAL(d->d_param));
            put(FLEXCOPY(size_of(base_type(d->d_type))));
        } else {
            put(LOCAL(d->d_offset));
            put(LOCAL(d->d_param));
            put(LOAD(4));
            put(FIXCOPY(size_of(d->d_type)));
        }
    }
}

void gen_proc(gen_ctx *outer, decl *pd) {
    def *d = decl_def(pd);
    if (!d) return;
    const proc_desc *p = get_proc(d->d_type);
    if (pd->kind == decl_kind::LIBPROC) {
        // A primitive of the runtime: it reads this procedure's arguments.
        set_line(pd->nm->x_loc);
        emit(PROC(d->d_label));
        put(FRAME(0));
        put(LIB(pd->prim));
        put(RETURN(words_of(p->p_result)));
        emit(END());
        return;
    }
    gen_ctx cx{outer, d->d_level + 1, 0, words_of(p->p_result)};
    for (decl *inner : *pd->body->decls) gen_proc(&cx, inner);
    set_line(pd->nm->x_loc);
    emit(PROC(d->d_label));
    put(FRAME(pd->body->frame_size / 4));
    gen_param_copies(p);
    gen_stmts(&cx, pd->body->body);
    // Falling off the end of a function is an error, checks or not.
    if (p->p_result == void_type || size_of(p->p_result) == 0)
        put(RETURN(0));
    else
        put(ERROR(6, check_line()));
    emit(END());
}

// ---- the module's data ----

void gen_globals(module *m) {
    for (def *d : m->defs)
        if (d->d_kind == def_kind::VAR && d->d_level == 0 && d->d_module == current_module)
            emit(GLOVAR(global_name(d), size_of(d->d_type)));
    if (floor_temp_used) emit(GLOVAR(floor_temp_name(), 8));
}

void gen_strings() {
    for (const auto &[label, text] : string_pool()) emit(STRING(label, text));
    for (const auto &[label, text] : padded_strings) emit(STRING(label, text));
}

// A record's descriptor: its ancestors by extension level (itself at its
// own; beyond the sixth level in front of the descriptor), then its method
// table, filled from the oldest ancestor down so that
// each override replaces what it inherits.
void gen_descriptor(type *t) {
    std::vector<type *> line;  // line[l]: the ancestor at level l
    for (type *a = t;; a = a->t_guts.rec.r_parent) {
        line.push_back(a);
        if (a->t_guts.rec.r_depth == 0 || !is_record(a->t_guts.rec.r_parent)) break;
    }
    std::reverse(line.begin(), line.end());
    const record_desc &r = t->t_guts.rec;
    if (r.r_depth >= deep_level) {
        for (int l = r.r_depth; l > deep_level; l--) emit(DSYMBOL(line[l]->t_guts.rec.r_desc));
        emit(INTEGER(r.r_depth - deep_level));
    }
    emit(DEFINE(r.r_desc));
    for (int l = 0; l < ancestor_slots; l++) {
        if (l < int(line.size()))
            emit(DSYMBOL(line[l]->t_guts.rec.r_desc));
        else
            emit(INTEGER(0));
    }
    std::vector<std::string> slots(r.r_nmeth > 0 ? r.r_nmeth : 0);
    for (type *a : line)
        for (def *m : a->t_guts.rec.r_methods)
            if (m->m_slot >= 0 && m->m_slot < int(slots.size())) slots[m->m_slot] = m->d_label;
    for (const std::string &s : slots) {
        if (s.empty())
            emit(INTEGER(0));
        else
            emit(ISYMBOL(s));
    }
}

}  // namespace

namespace {

// The assembly of code generated along with the check, held in memory until
// the end.  The generator and the checker draw label numbers in turn; each
// stretch of the generator's is marked by a number drawn before it and one
// after it, so that at the end every number can be given the value it gets
// when all the checker's come first: the checker's in order, then the
// generator's in order.
struct held_output {
    std::FILE *stream = nullptr;
    // The text in blocks of a fixed size, so that it is never copied as it
    // grows; all but the last are full.
    static constexpr size_t block_size = size_t(1) << 20;
    std::vector<std::unique_ptr<char[]>> blocks;
    size_t last_used = block_size;
    struct stretch {
        int first, last;  // the marks around the generator's numbers
    };
    std::vector<stretch> stretches;
    std::deque<number_mark> marks;  // the numbers in the text
};
held_output held;
gen_ctx top_ctx{nullptr, 0, 0, 0};

void begin_stretch() { held.stretches.push_back({new_number(), 0}); }
void end_stretch() { held.stretches.back().last = new_number(); }

// New label numbers by old ones (0 for the marks).
std::vector<int> renumbering() {
    const int n = held.stretches.empty() ? 0 : held.stretches.back().last;
    std::vector<int> to(static_cast<size_t>(n) + 1, 0);
    int next = 0;
    size_t k = 0;
    for (int i = 1; i <= n; i++) {
        while (k < held.stretches.size() && held.stretches[k].last < i) k++;
        if (k == held.stretches.size() || i < held.stretches[k].first) to[i] = ++next;
    }
    for (const held_output::stretch &st : held.stretches)
        for (int i = st.first + 1; i < st.last; i++) to[i] = ++next;
    return to;
}

// Appends label number v renumbered.
void put_renumbered(std::string &out, int32_t v, const std::vector<int> &to) {
    if (v <= 0 || size_t(v) >= to.size() || to[v] == 0) internal_error("label numbering");
    char digits[12];
    char *d = digits + sizeof digits;
    for (int x = to[v]; x > 0; x /= 10) *--d = static_cast<char>('0' + x % 10);
    out.append(d, digits + sizeof digits);
}

ssize_t hold_text(void *, const char *text, size_t n) {
    for (size_t done = 0; done < n;) {
        if (held.last_used == held_output::block_size) {
            held.blocks.emplace_back(new char[held_output::block_size]);
            held.last_used = 0;
        }
        size_t k = std::min(n - done, held_output::block_size - held.last_used);
        std::memcpy(held.blocks.back().get() + held.last_used, text + done, k);
        held.last_used += k;
        done += k;
    }
    return static_cast<ssize_t>(n);
}

// Writes the held text on standard output with its marked numbers
// renumbered, through one buffer: the text between two marks is copied as
// it stands.
void write_renumbered(const std::vector<int> &to) {
    constexpr size_t flush_size = size_t(64) << 10;
    constexpr size_t block_size = held_output::block_size;
    std::string out;
    out.reserve(2 * flush_size);
    auto flush = [&] {
        fwrite_unlocked(out.data(), 1, out.size(), stdout);
        out.clear();
    };
    size_t done = 0;  // characters of the held text dealt with
    auto copy_to = [&](size_t end) {
        while (done < end) {
            const size_t off = done % block_size;
            const size_t k = std::min(end - done, block_size - off);
            out.append(held.blocks[done / block_size].get() + off, k);
            done += k;
            if (out.size() >= flush_size) flush();
        }
    };
    for (const number_mark &m : held.marks) {
        copy_to(done + m.gap);
        if (m.len == 0) continue;
        put_renumbered(out, m.value, to);
        done += m.len;
    }
    copy_to(held.blocks.empty() ? 0 : (held.blocks.size() - 1) * block_size + held.last_used);
    flush();
}

void close_held() {
    if (held.stream) std::fclose(held.stream);
    held.stream = nullptr;
    asm_out = stdout;
    mark_numbers(nullptr);
}

void start_module(module *m, int lines) {
    top_ctx = gen_ctx{nullptr, 0, 0, 0};
    cur_line = 0;
    line_changed = false;
    floor_temp_used = false;
    padded_strings.clear();
    text_of_label.clear();
    pool_indexed = 0;
    std::string name = module_text();
    emit(MODULE(name, lines));
    if (m->imports)
        for (const import &imp : *m->imports) emit(IMPORT(name_of(imp.module)));
}

void finish_module(module *m) {
    std::string name = module_text();
    if (m->body->body && !m->body->body->empty()) {
        emit(PROC(name + ".%main"));
        put(FRAME(m->body->frame_size / 4));
        gen_stmts(&top_ctx, m->body->body);
        put(RETURN(0));
        emit(END());
    }
    gen_globals(m);
    gen_strings();
    for (type *t : all_records())
        if (t->t_module == current_module) gen_descriptor(t);
    emit(MODEND());
}

}  // namespace

void gen_module(module *m, int lines) {
    start_module(m, lines);
    for (decl *d : *m->body->decls) gen_proc(&top_ctx, d);
    finish_module(m);
}

void gen_head(module *m, int lines) {
    gen_discard();
    held.stream = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, hold_text, nullptr, nullptr});
    if (!held.stream) throw std::bad_alloc();
    std::setvbuf(held.stream, nullptr, _IOFBF, size_t(64) << 10);
    asm_out = held.stream;
    mark_numbers(&held.marks, module_text() + ".%");
    start_module(m, lines);
}

void gen_decl(decl *d) {
    begin_stretch();
    gen_proc(&top_ctx, d);
    end_stretch();
}

void gen_tail(module *m) {
    begin_stretch();
    finish_module(m);
    end_stretch();
    close_held();
    write_renumbered(renumbering());
    gen_discard();
}

void gen_discard() {
    close_held();
    held.blocks.clear();
    held.last_used = held_output::block_size;
    held.stretches.clear();
    held.marks.clear();
}

}  // namespace tn
