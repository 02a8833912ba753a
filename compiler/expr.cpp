// The expression checker: one function per node kind, each with its typing
// rule above it; operator and built-in rules are tables.  Checking rewrites
// nodes in place (constants to LITERAL, implicit dereferences, widening,
// set operators, method calls, guards, folded constants).
#include "expr.h"

#include <cmath>
#include <string>

#include "error.h"

namespace tn {

scope *body_scope = nullptr;

namespace {

// ---- small helpers ----

bool has_basic(const type *t, type_kind k) {
    return t->t_guts.kind == guts_kind::BASIC && t->t_guts.basic == k;
}
bool is_array(const type *t) { return t->t_guts.kind == guts_kind::ARRAY; }
bool is_builtin(const type *t) { return t->t_guts.kind == guts_kind::BUILTIN; }
// A fixed-length array of characters.
bool is_char_array(const type *t) { return is_array(t) && has_basic(t->t_guts.elem, type_kind::CHAR); }
bool is_char_flex(const type *t) { return is_flex(t) && has_basic(t->t_guts.elem, type_kind::CHAR); }
bool is_char_const(const expr *e) {
    return e->kind == expr_kind::LITERAL && has_basic(e->e_type, type_kind::CHAR);
}
bool is_literal(const expr *e) { return e->kind == expr_kind::LITERAL; }
bool unresolved(const expr *e) { return e->kind == expr_kind::NAME && e->nm->x_def == dummy_def; }
bool is_var_param(const expr *e) {
    return e->kind == expr_kind::NAME && e->nm->x_def->d_kind == def_kind::VPARAM;
}

// The numeric kinds in their order: integer constants < SHORTINT < INTEGER
// < REAL < LONGREAL (the error type above them all).
int rank(const type *t) { return static_cast<int>(kind_of(t)); }
type *larger(type *a, type *b) { return rank(b) > rank(a) ? b : a; }

// REAL constants are folded in single precision, all others exactly.
precision precision_of(const type *t) {
    return has_basic(t, type_kind::REAL) ? precision::SINGLE : precision::DOUBLE;
}

// "1 argument", "no arguments", "3 arguments".
printer count_phrase(int n) {
    return [n](out &o) {
        if (n == 0)
            o.put("no arguments");
        else if (n == 1)
            o.put("1 argument");
        else
            o("$ arguments", {n});
    };
}

void operand_lines(const expr *l, const expr *r) {
    sem_extra("the left operand has $", {print_type_verbose(l->e_type)});
    sem_extra("the right operand has $", {print_type_verbose(r->e_type)});
}

// Turns e into the LITERAL of v with type t; the node keeps its location.
void set_literal(expr *e, const_value v, type *t) {
    e->kind = expr_kind::LITERAL;
    e->value = v;
    e->lit_type = t;
    e->e_type = t;
    e->x = e->y = nullptr;
    e->args = nullptr;
    e->elems = nullptr;
    e->text = nullptr;
}

// Replaces the node `slot` points to by a DEREF of it with type t.
void wrap_deref(expr *&slot, type *t) {
    expr *d = make_expr(expr_kind::DEREF, slot->e_loc);
    d->x = slot;
    d->e_type = t;
    slot = d;
}

// Gives e the guts of `from` (a rewritten built-in call becomes its
// converted argument); e keeps its location.
void take_guts(expr *e, const expr *from) {
    location loc = e->e_loc;
    *e = *from;
    e->e_loc = loc;
}

// A character constant used as a string: the one-character text, pooled
// like string literals, of type ARRAY 2 OF CHAR.
void char_to_string(expr *e) {
    if (!is_char_const(e)) internal_error("promote_char");
    std::string text(1, static_cast<char>(e->value.i));
    e->kind = expr_kind::STRING;
    e->text = &string_label(text);
    e->length = 1;
    e->e_type = array_type(2, char_type);
}

// A designator that names something by a plain or module-qualified name
// (SIZE, MIN and MAX take type names), or nullptr.
name *name_in(scope *env, expr *e) {
    if (e->kind == expr_kind::NAME) return e->nm;
    if (e->kind == expr_kind::SELECT && e->x->kind == expr_kind::NAME &&
        e->x->nm->x_module == current_module) {
        def *m = find_def(env, e->x->nm->x_name);
        if (m && m->d_kind == def_kind::MODULE)
            return make_name(e->x->nm->x_name, e->nm->x_name, e->nm->x_loc);
    }
    return nullptr;
}

bool alike(const type *a, const type *b) {
    if (same_type(a, b)) return true;
    if (is_array(a) && is_array(b))
        return a->t_guts.length == b->t_guts.length && alike(a->t_guts.elem, b->t_guts.elem);
    return is_record(a) && is_record(b) && a->t_name == anon_sym && b->t_name == anon_sym;
}

void assign_to(const std::string &context, scope *env, type *t, expr *e, location loc);

}  // namespace

void expr_line(const expr *e) { sem_extra("this expression has $", {print_type_verbose(e->e_type)}); }

void expr_error(const char *fmt, args list, const expr *e) {
    sem_error(fmt, list, e->e_loc);
    expr_line(e);
}

bool looks_alike(const type *a, const type *b) { return !same_type(a, b) && alike(a, b); }

def *find_member(const type *rec, symbol nm) {
    while (is_record(rec)) {
        const record_desc &r = rec->t_guts.rec;
        for (def *d : r.r_fields)
            if (d->d_tag == nm && is_visible(d)) return d;
        for (def *d : r.r_methods)
            if (d->d_tag == nm && is_visible(d)) return d;
        rec = r.r_parent;
    }
    return nullptr;
}

// ---- names ----

// An unqualified name is looked up in env; an undeclared one is entered in
// the body scope (of the error type, used) so that it is reported once per
// body.  M.x needs M to be an imported module that exports x.  Every
// definition found is marked used and recorded in x_def.
def *lookup_name(scope *env, name *n) {
    if (n->x_module == current_module) {
        def *d = find_def(env, n->x_name);
        if (!d) {
            sem_error("'$' has not been declared", {n->x_name}, n->x_loc);
            def *u = new_def(n->x_name, def_kind::VAR, err_type, export_mark::NONE, no_loc, 0);
            u->d_used = true;
            // Inside a WITH arm the name is already in the body scope.
            if (body_scope) (void)define(body_scope, u);
            return nullptr;
        }
        d->d_used = true;
        n->x_def = d;
        return d;
    }
    def *m = find_def(env, n->x_module);
    if (!m) {
        sem_error("module '$' has not been imported", {n->x_module}, n->x_loc);
        return nullptr;
    }
    if (m->d_kind != def_kind::MODULE) {
        sem_error("'$' is not a module", {n->x_module}, n->x_loc);
        return nullptr;
    }
    m->d_used = true;
    def *d = lookup_exported(scope_defs(m->m_scope), n->x_name);
    if (!d) {
        sem_error("module '$' does not export '$'", {n->x_module, n->x_name}, n->x_loc);
        return nullptr;
    }
    d->d_used = true;
    n->x_def = d;
    return d;
}

// A name that must denote a type; a definition of the error type is not
// reported again.
def *lookup_type_name(scope *env, name *n) {
    def *d = lookup_name(env, n);
    if (!d) return nullptr;
    if (d->d_kind != def_kind::TYPE) {
        if (!is_error(d->d_type))
            sem_error("'$' is not a type", {print_qualified(n->x_module, n->x_name)}, n->x_loc);
        return nullptr;
    }
    return d;
}

// ---- widening ----

// A literal is retyped in place (floating for REAL and LONGREAL, narrowed
// with a warning for SHORTINT); any other expression is wrapped in CONVERT.
// REAL constants keep their double value until they are written out.
void coerce(type *t, expr *e) {
    if (is_literal(e)) {
        if (has_basic(t, type_kind::REAL) || has_basic(t, type_kind::LONGREAL))
            e->value = to_floating(e->value);
        else if (has_basic(t, type_kind::SHORTINT) && !e->value.is_float) {
            int32_t v = e->value.i;
            if (v < shortint_min || v > shortint_max)
                sem_warn("the integer value $ does not fit in type SHORTINT", {v}, e->e_loc);
            e->value = signext(e->value);
        }
        e->lit_type = t;
    } else {
        expr *copy = new_node<expr>(*e);
        *e = expr{};
        e->kind = expr_kind::CONVERT;
        e->e_loc = copy->e_loc;
        e->x = copy;
    }
    e->e_type = t;
}

void promote(type *t, expr *e) {
    if (is_error(t) || is_error(e->e_type)) return;
    if (rank(e->e_type) < rank(t)) coerce(t, e);
}

// ---- designators ----

namespace {

// NAME: a constant becomes its LITERAL, a string constant its STRING;
// variables, parameters and procedures have their definition's type; any
// other kind of name is not a variable.
type *desig_name(scope *env, expr *e) {
    def *d = lookup_name(env, e->nm);
    if (!d) return err_type;
    switch (d->d_kind) {
    case def_kind::CONST:
        set_literal(e, d->c_value, d->d_type);
        return d->d_type;
    case def_kind::STRING:
        e->kind = expr_kind::STRING;
        e->text = &d->d_label;
        e->length = d->s_length;
        return d->d_type;
    case def_kind::VAR: case def_kind::CPARAM: case def_kind::VPARAM:
    case def_kind::PROC: case def_kind::PRIM:
        return d->d_type;
    default:
        sem_error("'$' is not a variable", {print_qualified(e->nm->x_module, e->nm->x_name)},
                  e->e_loc);
        return err_type;
    }
}

// Super call r.m^: m is looked up from the parent of r's static record type
// and must be a method there; the selection then denotes the parent's.
type *super_call(expr *e, type *t) {
    if (!get_proc(t)->p_method) {
        expr_error("a pointer is needed here", {}, e->x);
        return err_type;
    }
    expr *sel = e->x;
    if (sel->kind != expr_kind::SELECT) internal_error("check_super");
    type *parent = sel->x->e_type->t_guts.rec.r_parent;
    def *m = find_member(parent, sel->nm->x_name);
    if (!m || m->d_kind == def_kind::FIELD) {
        sem_error("in this super call, the parent $ does not support the method '$'",
                  {print_type_verbose(parent), sel->nm->x_name}, e->e_loc);
        return err_type;
    }
    m->d_used = true;
    sel->nm->x_def = m;
    sel->e_type = m->d_type;
    return m->d_type;
}

// DEREF x^: x a pointer gives its base type; x a method selection makes a
// super call.
type *desig_deref(scope *env, expr *e) {
    type *t = check_desig(env, e->x);
    if (is_pointer(t)) return base_type(t);
    if (is_proc(t)) return super_call(e, t);
    if (!is_error(t)) {
        expr_error("a pointer is needed here", {}, e->x);
    }
    return err_type;
}

// SUB a[i]: a (a pointer is dereferenced implicitly) an array or open array,
// giving its element type; i an integer.
type *desig_sub(scope *env, expr *e) {
    type *t = check_desig(env, e->x);
    if (is_pointer(t)) {
        t = base_type(t);
        wrap_deref(e->x, t);
    }
    type *i = check_expr(env, e->y);
    type *result = err_type;
    if (is_array(t) || is_flex(t)) {
        result = t->t_guts.elem;
    } else if (!is_error(t)) {
        expr_error("an array is needed here", {}, e->x);
    }
    if (!is_integer(i)) {
        expr_error("a subscript must be an integer", {}, e->y);
    }
    return result;
}

// SELECT r.f: M.x with M an imported module is the qualified name; else r
// (dereferenced implicitly) must be a record with a visible field or method
// f, giving the field's type or the method's procedure type.
type *desig_select(scope *env, expr *e) {
    expr *r = e->x;
    if (r->kind == expr_kind::NAME && r->nm->x_module == current_module) {
        def *m = find_def(env, r->nm->x_name);
        if (m && m->d_kind == def_kind::MODULE) {
            e->kind = expr_kind::NAME;
            e->nm = make_name(r->nm->x_name, e->nm->x_name, e->nm->x_loc);
            e->x = nullptr;
            return desig_name(env, e);
        }
    }
    type *t = check_desig(env, r);
    if (is_pointer(t)) {
        t = base_type(t);
        wrap_deref(e->x, t);
    }
    if (is_record(t)) {
        def *f = find_member(t, e->nm->x_name);
        if (!f) {
            sem_error("this record does not have a field called '$'", {e->nm->x_name}, e->nm->x_loc);
            expr_line(e->x);
            return err_type;
        }
        f->d_used = true;
        e->nm->x_def = f;
        return f->d_type;
    }
    if (!is_error(t)) {
        expr_error("a record or record pointer is needed here", {}, e->x);
    }
    return err_type;
}

// CALL as a designator: only a type guard x(T) is one; a rewritten built-in
// call keeps the type it was given.
type *desig_call(scope *env, expr *e) {
    type *t = check_expr(env, e);
    if (e->kind == expr_kind::CALL && !is_error(t)) {
        sem_error("a function call is not allowed here", {}, e->e_loc);
        return err_type;
    }
    return t;
}

}  // namespace

type *check_desig(scope *env, expr *e) {
    type *t;
    switch (e->kind) {
    case expr_kind::NAME: t = desig_name(env, e); break;
    case expr_kind::DEREF: t = desig_deref(env, e); break;
    case expr_kind::SUB: t = desig_sub(env, e); break;
    case expr_kind::SELECT: t = desig_select(env, e); break;
    case expr_kind::CALL: t = desig_call(env, e); break;
    default: tree_failure("desig", e);
    }
    return e->e_type = t;
}

// ---- operators ----

namespace {

// Folds a BINOP of two literals with the evaluator; the operands are of
// `operands` (after promotion), the result of type t.
void fold_binop(expr *e, type *t, type *operands) {
    if (is_error(t) || !is_literal(e->x) || !is_literal(e->y)) return;
    auto v = fold_binary(e->op, e->x->value, e->y->value, precision_of(operands));
    if (!v) {
        sem_error("this expression divides a constant by zero", {}, e->e_loc);
        set_literal(e, make_zero(kind_of(t)), t);
        return;
    }
    set_literal(e, *v, t);
}

// Monadic operators: the first row with the operator whose operand test
// holds gives the result.
enum class mon_test { NUMERIC, SET, BOOLEAN };
enum class mon_result { SAME, SET, BITNOT, BOOLEAN };
struct monop_row {
    oper op;
    mon_test test;
    mon_result result;
};
const monop_row monop_rows[] = {
    {oper::UPLUS, mon_test::NUMERIC, mon_result::SAME},
    {oper::UPLUS, mon_test::SET, mon_result::SET},
    {oper::UMINUS, mon_test::NUMERIC, mon_result::SAME},
    {oper::UMINUS, mon_test::SET, mon_result::BITNOT},
    {oper::NOT, mon_test::BOOLEAN, mon_result::BOOLEAN},
};

bool mon_fits(mon_test test, const type *t) {
    switch (test) {
    case mon_test::NUMERIC: return is_numeric(t);
    case mon_test::SET: return same_type(t, set_type);
    case mon_test::BOOLEAN: return same_type(t, boolean_type);
    }
    return false;
}

// MONOP op x: + and - on a number give its type, on a set a set (- becomes
// the bitwise complement); ~ needs a BOOLEAN.  A literal operand is folded.
type *check_monop(scope *env, expr *e) {
    type *t = check_expr(env, e->x);
    for (const monop_row &row : monop_rows) {
        if (row.op != e->op || !mon_fits(row.test, t)) continue;
        type *result = t;
        switch (row.result) {
        case mon_result::SAME: break;
        case mon_result::SET: return set_type;
        case mon_result::BITNOT: e->op = oper::BITNOT; return set_type;
        case mon_result::BOOLEAN: result = boolean_type; break;
        }
        if (!is_error(result) && is_literal(e->x))
            set_literal(e, fold_unary(e->op, e->x->value, precision_of(t)), result);
        return result;
    }
    bool is_not = e->op == oper::NOT;
    if (!is_not && e->op != oper::UPLUS && e->op != oper::UMINUS) tree_failure("bad monop", e);
    if (!is_error(t)) {
        sem_error(is_not ? "the operand of $ must have type BOOLEAN" : "the operand of $ must be numeric",
                  {e->op}, e->e_loc);
        expr_line(e->x);
    }
    return is_not ? boolean_type : integer_type;
}

// Classes of dyadic operators, as bits so that a row can name several.
enum : unsigned {
    C_ADD = 1,      // + - *
    C_SLASH = 2,    // /
    C_DIVMOD = 4,   // DIV MOD
    C_ORDER = 8,    // < > <= >=
    C_EQUAL = 16,   // = #
    C_LOGIC = 32,   // & OR
    C_MEMBER = 64,  // IN
    C_REL = C_ORDER | C_EQUAL
};

unsigned op_class(oper op) {
    switch (op) {
    case oper::PLUS: case oper::MINUS: case oper::TIMES: return C_ADD;
    case oper::OVER: return C_SLASH;
    case oper::DIV: case oper::MOD: return C_DIVMOD;
    case oper::LT: case oper::GT: case oper::LEQ: case oper::GEQ: return C_ORDER;
    case oper::EQ: case oper::NEQ: return C_EQUAL;
    case oper::AND: case oper::OR: return C_LOGIC;
    case oper::IN: return C_MEMBER;
    default: return 0;
    }
}

enum class bin_test { NUMERIC, SETS, INTEGERS, STRING_CHAR, CHARS_OR_STRINGS, COMPARABLE, BOOLEANS, INT_SET };
enum class bin_result {
    LARGER,       // the larger operand type, both promoted to it
    LARGER_REAL,  // the larger of REAL and the operand types, both promoted
    SET_OP,       // SET, the operator becomes its bit operator
    COMPARE,      // BOOLEAN, both promoted to the larger type
    CHAR_STRING,  // BOOLEAN, the character constant becomes a string
    BOOLEAN,      // BOOLEAN
    MEMBER        // BOOLEAN, the element promoted to INTEGER
};
struct binop_row {
    unsigned ops;
    bin_test test;
    bin_result result;
};
// The first row that fits applies.
const binop_row binop_rows[] = {
    {C_ADD, bin_test::NUMERIC, bin_result::LARGER},
    {C_ADD, bin_test::SETS, bin_result::SET_OP},
    {C_SLASH, bin_test::NUMERIC, bin_result::LARGER_REAL},
    {C_SLASH, bin_test::SETS, bin_result::SET_OP},
    {C_DIVMOD, bin_test::INTEGERS, bin_result::LARGER},
    {C_REL, bin_test::NUMERIC, bin_result::COMPARE},
    {C_REL, bin_test::STRING_CHAR, bin_result::CHAR_STRING},
    {C_REL, bin_test::CHARS_OR_STRINGS, bin_result::BOOLEAN},
    {C_EQUAL, bin_test::COMPARABLE, bin_result::BOOLEAN},
    {C_LOGIC, bin_test::BOOLEANS, bin_result::BOOLEAN},
    {C_MEMBER, bin_test::INT_SET, bin_result::MEMBER},
};

// When no row fits: the message (with the operator) and the result type.
struct binop_failure {
    unsigned ops;
    const char *msg;
    bool boolean;  // the result is BOOLEAN, else the error type
};
const binop_failure binop_failures[] = {
    {C_ADD, "the operands of $ must be both numeric or both sets", false},
    {C_SLASH, "the operands of / must be both numeric or both sets", false},
    {C_DIVMOD, "the operands of $ must be integers", false},
    {C_REL, "the operands of $ have incompatible types", true},
    {C_LOGIC, "the operands of $ must have type BOOLEAN", true},
    {C_MEMBER, "the operands of $ must be an integer and a set", true},
};

oper set_operator(oper op) {
    switch (op) {
    case oper::PLUS: return oper::BITOR;
    case oper::MINUS: return oper::BITSUB;
    case oper::TIMES: return oper::BITAND;
    case oper::OVER: return oper::BITXOR;
    default: internal_error("set op");
    }
}

bool bin_fits(bin_test test, const expr *l, const expr *r) {
    const type *a = l->e_type, *b = r->e_type;
    switch (test) {
    case bin_test::NUMERIC: return is_numeric(a) && is_numeric(b);
    case bin_test::SETS: return same_type(a, set_type) && same_type(b, set_type);
    case bin_test::INTEGERS: return is_integer(a) && is_integer(b);
    case bin_test::STRING_CHAR:
        return (is_string_type(a) && is_char_const(r)) || (is_char_const(l) && is_string_type(b));
    case bin_test::CHARS_OR_STRINGS:
        return (same_type(a, char_type) && same_type(b, char_type)) ||
               (is_string_type(a) && is_string_type(b));
    case bin_test::COMPARABLE: return is_scalar(a) && (extends(a, b) || extends(b, a));
    case bin_test::BOOLEANS: return same_type(a, boolean_type) && same_type(b, boolean_type);
    case bin_test::INT_SET: return is_integer(a) && same_type(b, set_type);
    }
    return false;
}

// Applies the rewriting of a row and folds; gives the result type.
type *apply_binop(bin_result result, expr *e) {
    type *l = e->x->e_type, *r = e->y->e_type;
    switch (result) {
    case bin_result::LARGER:
    case bin_result::LARGER_REAL:
    case bin_result::COMPARE: {
        type *t = larger(l, r);
        if (result == bin_result::LARGER_REAL) t = larger(real_type, t);
        promote(t, e->x);
        promote(t, e->y);
        type *res = result == bin_result::COMPARE ? boolean_type : t;
        if (!is_error(t)) fold_binop(e, res, t);
        return res;
    }
    case bin_result::SET_OP:
        e->op = set_operator(e->op);
        return set_type;
    case bin_result::CHAR_STRING:
        char_to_string(is_char_const(e->x) ? e->x : e->y);
        return boolean_type;
    case bin_result::BOOLEAN:
        fold_binop(e, boolean_type, l);
        return boolean_type;
    case bin_result::MEMBER:
        promote(integer_type, e->x);
        return boolean_type;
    }
    return err_type;
}

// BINOP x op y: the left operand, then the right, then the first fitting
// row of the table; a mismatch is reported at the whole expression with
// both operand types, unless one of them is already erroneous.
type *check_binop(scope *env, expr *e) {
    check_expr(env, e->x);
    check_expr(env, e->y);
    unsigned cls = op_class(e->op);
    if (cls == 0) tree_failure("bad binop", e);
    for (const binop_row &row : binop_rows)
        if ((row.ops & cls) && bin_fits(row.test, e->x, e->y)) return apply_binop(row.result, e);
    for (const binop_failure &f : binop_failures) {
        if (!(f.ops & cls)) continue;
        if (!is_error(e->x->e_type) && !is_error(e->y->e_type)) {
            sem_error(f.msg, {e->op}, e->e_loc);
            operand_lines(e->x, e->y);
        }
        return f.boolean ? boolean_type : err_type;
    }
    return err_type;
}

// ---- the other expression kinds ----

// SET {a, b..c}: every element and bound an INTEGER; not folded.
type *check_set(scope *env, expr *e) {
    for (element &el : *e->elems) {
        assign_to("in this set element", env, integer_type, el.lo, el.lo->e_loc);
        if (el.hi) assign_to("in this set element", env, integer_type, el.hi, el.hi->e_loc);
    }
    return set_type;
}

// TYPETEST x IS T: BOOLEAN, also after an error.
type *check_is(scope *env, expr *e) {
    check_expr(env, e->x);
    if (def *d = lookup_type_name(env, e->nm)) check_typetest(e->x, d->d_type, e->x->e_loc);
    return boolean_type;
}

// CALL f(args) in an expression: the procedure must give a result.
type *check_fcall(scope *env, expr *e) {
    type *t = check_call(env, e->x, e->args, e, true);
    if (has_basic(t, type_kind::VOID)) {
        sem_error("this procedure may not be used as a function", {}, e->e_loc);
        return err_type;
    }
    return t;
}

type *expr_rule(scope *env, expr *e) {
    switch (e->kind) {
    case expr_kind::NAME: case expr_kind::DEREF: case expr_kind::SUB: case expr_kind::SELECT:
        return check_desig(env, e);
    case expr_kind::LITERAL: return e->lit_type;
    // A string of n characters has room for the terminating 0X.
    case expr_kind::STRING: return array_type(e->length + 1, char_type);
    case expr_kind::NIL: return nil_type;
    case expr_kind::CALL: return check_fcall(env, e);
    case expr_kind::MONOP: return check_monop(env, e);
    case expr_kind::BINOP: return check_binop(env, e);
    case expr_kind::SET: return check_set(env, e);
    case expr_kind::TYPETEST: return check_is(env, e);
    default: tree_failure("subexp", e);
    }
}

// A procedure value must be a global procedure: local procedures and
// built-ins have no value that outlives their context.
void value_rule(expr *e) {
    if (e->kind != expr_kind::NAME || !(is_proc(e->e_type) || is_builtin(e->e_type))) return;
    const def *d = e->nm->x_def;
    if (d->d_kind == def_kind::PROC && d->d_level > 0) {
        sem_error("the local procedure '$' may not be used as a procedure value", {d->d_tag}, e->e_loc);
    } else if (d->d_kind == def_kind::PRIM) {
        sem_error("the built-in procedure '$' may not be used as a procedure value", {d->d_tag},
                  e->e_loc);
    }
}

// ---- assignment compatibility ----

// The six rules in order: extension (identity, NIL, the error type), a
// matching procedure type, a string that fits a character array, numeric
// widening, a character constant as a string; else the message.
void assign_to(const std::string &context, scope *env, type *t, expr *e, location loc) {
    type *s = check_expr(env, e);
    if (extends(s, t)) return;
    if (is_proc(t) && proc_match(t, s)) return;
    if (is_char_array(t) && e->kind == expr_kind::STRING && is_array(s) && bound(t) >= bound(s)) return;
    if (is_numeric(t) && is_numeric(s) && rank(t) >= rank(s)) {
        promote(t, e);
        return;
    }
    if (is_char_array(t) && bound(t) >= 2 && is_char_const(e)) {
        char_to_string(e);
        return;
    }
    if (looks_alike(t, s))
        sem_error("types do not match by name $", {context}, loc);
    else
        sem_error("$ is needed $", {print_type_verbose(t), context}, loc);
    expr_line(e);
}

}  // namespace

type *check_expr(scope *env, expr *e) {
    e->e_type = expr_rule(env, e);
    value_rule(e);
    return e->e_type;
}

void check_assign(const char *context, scope *env, type *t, expr *e, location loc) {
    assign_to(context, env, t, e, loc);
}

// ---- calls ----

namespace {

// One argument against its formal: an open array by element types (a
// character constant becomes a string for ARRAY OF CHAR), a value parameter
// by assignment, a VAR parameter by extension; a VAR argument must be a
// variable.
void check_arg(scope *env, const def *formal, expr *a) {
    type *ft = formal->d_type;
    bool var = formal->d_kind == def_kind::VPARAM;
    if (!var && formal->d_kind != def_kind::CPARAM) internal_error("check_arg");
    if (is_flex(ft)) {
        type *t = check_expr(env, a);
        if (is_char_flex(ft) && is_char_const(a)) {
            char_to_string(a);
        } else if (!array_match(t, ft)) {
            expr_error("this open array parameter should have $", {print_type_verbose(ft)}, a);
        }
    } else if (!var) {
        assign_to("in this procedure argument", env, ft, a, a->e_loc);
    } else {
        type *t = check_expr(env, a);
        if (!extends(t, ft)) {
            if (looks_alike(t, ft))
                sem_error("this VAR parameter does not have an identical type", {}, a->e_loc);
            else
                sem_error("this VAR parameter should have $", {print_type_verbose(ft)}, a->e_loc);
            expr_line(a);
        }
    }
    if (var && !is_variable(a)) sem_error("this VAR parameter should be a variable", {}, a->e_loc);
}

// The arguments against formals[first..]; a wrong count is reported at the
// procedure and leaves the arguments unchecked.
void check_args(const char *word, scope *env, const std::vector<def *> &formals, size_t first,
                expr_list &args, location floc) {
    size_t n = formals.size() - first;
    if (args.size() != n) {
        sem_error("$ expects $", {nested("this $", {word}), count_phrase(int(n))}, floc);
        return;
    }
    for (size_t i = 0; i < n; i++) check_arg(env, formals[first + i], args[i]);
}

// Whether the object of r.m can have a dynamic type other than its static
// one: anything reached through a pointer, a record VAR parameter (or a
// guard of one), an unresolved name, an erroneous object.
bool dynamic_object(const expr *obj) {
    return obj->kind == expr_kind::DEREF || obj->kind == expr_kind::CAST ||
           is_pointer(obj->e_type) || is_error(obj->e_type) || unresolved(obj) ||
           (is_var_param(obj) && is_record(obj->e_type));
}

// A method call bound at compile time: a CALL of the method's procedure with
// the receiver first (the pointer for a pointer receiver, the record for a
// VAR receiver).
void bind_method(expr *node, def *m, const def *receiver, expr *obj, expr_list *args,
                 location mloc) {
    expr *f = make_expr(expr_kind::NAME, mloc);
    f->nm = make_name(current_module, m->d_tag, mloc);
    f->nm->x_def = m;
    f->e_type = m->d_type;
    expr *recv = receiver->d_kind == def_kind::CPARAM && obj->kind == expr_kind::DEREF ? obj->x : obj;
    auto *list = new expr_list{recv};
    if (args) list->insert(list->end(), args->begin(), args->end());
    node->kind = expr_kind::CALL;
    node->x = f;
    node->args = list;
}

// A call of a method r.m(args) or a super call r.m^(args): a pointer
// receiver needs an object reached through a pointer; the arguments are
// checked against the formals after the receiver.  A call on an object
// whose dynamic type may differ becomes METHCALL (dispatched at run time),
// any other is bound at compile time.
type *method_call(scope *env, expr *f, expr_list *args, expr *node) {
    bool super = f->kind == expr_kind::DEREF;
    expr *sel = super ? f->x : f;
    if (sel->kind != expr_kind::SELECT || sel->nm->x_def->d_kind != def_kind::METHOD)
        internal_error("message");
    proc_desc *p = get_proc(f->e_type);
    if (p->p_params.empty()) internal_error("message2");
    const def *receiver = p->p_params[0];
    expr *obj = sel->x;
    if (receiver->d_kind == def_kind::CPARAM && obj->kind != expr_kind::DEREF) {
        expr_error("a pointer is needed for this method call", {}, obj);
    }
    check_args("method", env, p->p_params, 1, *args, f->e_loc);
    if (!super && dynamic_object(obj)) {
        node->kind = expr_kind::METHCALL;
        node->x = obj;
        node->nm = sel->nm;
        node->args = args;
    } else {
        bind_method(node, sel->nm->x_def, receiver, obj, args, sel->nm->x_loc);
    }
    return p->p_result;
}

// ---- built-in procedures ----

// What a built-in's rule is handed: its description, the procedure
// expression, the arguments (already checked when the built-in has a list
// of argument types) and the call node, which the rule may rewrite.
struct builtin_call {
    scope *env;
    const builtin_desc &b;
    expr *f;
    expr_list &args;
    expr *node;
    expr *arg(size_t i) const { return args[i]; }
};

// CHR(INTEGER): CHAR; a constant folds to its value AND 255.
type *rule_chr(builtin_call &c) {
    if (is_literal(c.arg(0))) set_literal(c.node, int_value(c.arg(0)->value.i & 255), char_type);
    return char_type;
}

// ORD(CHAR): INTEGER; a constant folds to its code.
type *rule_ord(builtin_call &c) {
    if (is_literal(c.arg(0))) set_literal(c.node, c.arg(0)->value, integer_type);
    return integer_type;
}

// ODD(INTEGER): BOOLEAN; a constant folds to whether it is odd.
type *rule_odd(builtin_call &c) {
    if (is_literal(c.arg(0))) set_literal(c.node, int_value(c.arg(0)->value.i & 1), boolean_type);
    return boolean_type;
}

// ASSERT(BOOLEAN): a proper procedure.
type *rule_assert(builtin_call &) { return void_type; }

// ASH(INTEGER, INTEGER): INTEGER; constants fold as the machine's ASH
// computes them.
type *rule_ash(builtin_call &c) {
    expr *x = c.arg(0), *n = c.arg(1);
    if (is_literal(x) && is_literal(n))
        set_literal(c.node, int_value(i32_ash(x->value.i, n->value.i)), integer_type);
    return integer_type;
}

// INCL(SET, INTEGER), EXCL(SET, INTEGER): the set must be a variable.
type *rule_incl(builtin_call &c) {
    if (!is_variable(c.arg(0)))
        sem_error("the first argument of $ must be a variable", {c.b.name}, c.arg(0)->e_loc);
    return void_type;
}

// ABS(x): x numeric, of x's type; a constant folds to its absolute value.
type *rule_abs(builtin_call &c) {
    expr *x = c.arg(0);
    type *t = check_expr(c.env, x);
    if (!is_numeric(t)) {
        expr_error("ABS needs a numeric argument", {}, x);
        return integer_type;
    }
    if (is_literal(x) && !is_error(t)) {
        const_value v = x->value;
        v = v.is_float ? float_value(std::fabs(v.f)) : int_value(v.i < 0 ? i32_neg(v.i) : v.i);
        set_literal(c.node, v, t);
    }
    return t;
}

// ENTIER(x): x REAL or LONGREAL, INTEGER; the call becomes the converted
// argument, a constant its floor (ENTIER is the largest integer not above x).
type *rule_entier(builtin_call &c) {
    expr *x = c.arg(0);
    type *t = check_expr(c.env, x);
    if (!has_basic(t, type_kind::REAL) && !has_basic(t, type_kind::LONGREAL)) {
        if (!is_error(t)) {
            expr_error("the argument of ENTIER must be have a real type", {}, x);
        }
        return integer_type;
    }
    if (is_literal(x))
        set_literal(c.node, int_value(i32_from_double(std::floor(x->value.f))), integer_type);
    else {
        coerce(integer_type, x);
        take_guts(c.node, x);
    }
    return integer_type;
}

// SHORT(x): INTEGER (or an integer constant) to SHORTINT, with the range
// warning; LONGREAL to REAL.  The call becomes the converted argument.
type *rule_short(builtin_call &c) {
    expr *x = c.arg(0);
    type *t = check_expr(c.env, x);
    type *to = nullptr;
    if (has_basic(t, type_kind::INTEGER) || has_basic(t, type_kind::NUMERIC))
        to = shortint_type;
    else if (has_basic(t, type_kind::LONGREAL))
        to = real_type;
    if (!to) {
        if (!is_error(t)) {
            expr_error("the argument of SHORT must have type INTEGER or LONGREAL", {}, x);
        }
        return err_type;
    }
    coerce(to, x);
    take_guts(c.node, x);
    return to;
}

// LONG(x): SHORTINT to INTEGER, REAL to LONGREAL (not an integer constant).
// The call becomes the converted argument.
type *rule_long(builtin_call &c) {
    expr *x = c.arg(0);
    type *t = check_expr(c.env, x);
    type *to = has_basic(t, type_kind::SHORTINT) ? integer_type
             : has_basic(t, type_kind::REAL)     ? longreal_type
                                                 : nullptr;
    if (!to) {
        if (!is_error(t)) {
            expr_error("the argument of LONG must have type SHORTINT or REAL", {}, x);
        }
        return err_type;
    }
    coerce(to, x);
    take_guts(c.node, x);
    return to;
}

// The limits of the basic types: MIN, MAX and the type of the constant.
struct limits_row {
    type_kind kind;
    const_value min, max;
    type *const *type_of;
};
const limits_row *limits_of(const type *t) {
    static const limits_row rows[] = {
        {type_kind::CHAR, int_value(char_min), int_value(char_max), &char_type},
        {type_kind::BOOLEAN, int_value(0), int_value(1), &integer_type},
        {type_kind::SET, int_value(0), int_value(set_size - 1), &integer_type},
        {type_kind::SHORTINT, int_value(shortint_min), int_value(shortint_max), &shortint_type},
        {type_kind::INTEGER, int_value(integer_min), int_value(integer_max), &integer_type},
        {type_kind::REAL, float_value(-real_max), float_value(real_max), &real_type},
        {type_kind::LONGREAL, float_value(-longreal_max), float_value(longreal_max), &longreal_type},
    };
    if (t->t_guts.kind != guts_kind::BASIC) return nullptr;
    for (const limits_row &r : rows)
        if (r.kind == t->t_guts.basic) return &r;
    return nullptr;
}

// MIN(T), MAX(T): T a basic type's name; the call becomes the constant.
type *rule_minmax(builtin_call &c) {
    expr *x = c.arg(0);
    name *n = name_in(c.env, x);
    if (!n) {
        sem_error("the argument of $ must be a basic type", {c.b.name}, x->e_loc);
        return err_type;
    }
    def *d = lookup_type_name(c.env, n);
    if (!d) return err_type;
    if (is_error(d->d_type)) return err_type;
    const limits_row *r = limits_of(d->d_type);
    if (!r) {
        sem_error("the argument of $ must be a basic type", {c.b.name}, x->e_loc);
        set_literal(c.node, int_value(0), integer_type);
        return integer_type;
    }
    set_literal(c.node, c.b.code == B_MIN ? r->min : r->max, *r->type_of);
    return *r->type_of;
}

// SIZE(T): T a type's name; the call becomes its size in bytes.
type *rule_size(builtin_call &c) {
    expr *x = c.arg(0);
    name *n = name_in(c.env, x);
    if (!n) {
        sem_error("the argument of SIZE must be a type name", {}, x->e_loc);
        return integer_type;
    }
    if (def *d = lookup_type_name(c.env, n)) set_literal(c.node, int_value(d->d_type->t_rep.size), integer_type);
    return integer_type;
}

// LEN(a): INTEGER; a fixed array's length is a constant, an open array's
// is found at run time.
type *rule_len(builtin_call &c) {
    expr *x = c.arg(0);
    type *t = check_expr(c.env, x);
    if (is_array(t))
        set_literal(c.node, int_value(bound(t)), integer_type);
    else if (!is_flex(t) && !is_error(t)) {
        expr_error("the argument of LEN must be an array", {}, x);
    }
    return integer_type;
}

// NEW(p) for a pointer variable p to a record or fixed array; NEW(p, n)
// for a pointer to an open array, n an INTEGER.
type *rule_new(builtin_call &c) {
    if (c.args.empty()) {
        sem_error("NEW expects 1 or 2 arguments", {}, c.f->e_loc);
        return void_type;
    }
    expr *p = c.arg(0);
    type *t = check_expr(c.env, p);
    if (is_error(t)) return void_type;
    if (!is_variable(p)) sem_error("the argument of NEW must be a variable", {}, p->e_loc);
    if (!is_pointer(t)) {
        expr_error("the argument of NEW must be a pointer", {}, p);
        return void_type;
    }
    type *base = base_type(t);
    if (is_record(base) || is_array(base)) {
        if (c.args.size() != 1) sem_error("NEW expects 1 argument", {}, c.f->e_loc);
    } else if (is_flex(base)) {
        if (c.args.size() != 2)
            sem_error("NEW expects 2 arguments for an open array", {}, c.f->e_loc);
        else
            assign_to("as a second argument of NEW", c.env, integer_type, c.arg(1), c.arg(1)->e_loc);
    }
    return void_type;
}

// INC(v), INC(v, n), DEC likewise: v an integer variable, n an INTEGER.
type *rule_incdec(builtin_call &c) {
    if (c.args.empty() || c.args.size() > 2) {
        sem_error("$ expects 1 or 2 arguments", {c.b.name}, c.f->e_loc);
        return void_type;
    }
    expr *v = c.arg(0);
    type *t = check_expr(c.env, v);
    if (!is_integer(t)) {
        expr_error("the argument of $ must be an integer variable", {c.b.name}, v);
    } else if (!is_variable(v)) {
        sem_error("the argument of $ must be a variable", {c.b.name}, v->e_loc);
    } else if (c.args.size() == 2) {
        assign_to("as a second an argument of INC or DEC", c.env, integer_type, c.arg(1),
                  c.arg(1)->e_loc);
    }
    return void_type;
}

// The rules by built-in code.
type *(*const builtin_rules[])(builtin_call &) = {
    rule_chr,    // CHR
    rule_ord,    // ORD
    rule_odd,    // ODD
    rule_new,    // NEW
    rule_len,    // LEN
    rule_abs,    // ABS
    rule_incdec, // INC
    rule_incdec, // DEC
    rule_assert, // ASSERT
    rule_entier, // ENTIER
    rule_short,  // SHORT
    rule_long,   // LONG
    rule_minmax, // MIN
    rule_minmax, // MAX
    rule_ash,    // ASH
    rule_size,   // SIZE
    rule_incl,   // INCL
    rule_incl,   // EXCL
};

// A built-in with a fixed count needs exactly that many arguments; one with
// argument types has them checked by assignment first.
type *call_builtin(scope *env, expr *f, expr_list &args, expr *node) {
    const builtin_desc &b = f->e_type->t_guts.builtin;
    if (b.nargs >= 0 && args.size() != size_t(b.nargs)) {
        sem_error("$ expects $", {b.name, count_phrase(b.nargs)}, f->e_loc);
        return err_type;
    }
    if (!b.args.empty()) {
        if (b.args.size() != args.size())
            internal_error(sprintf("no typing rule for $ with $ args", {b.name, int(args.size())}));
        std::string context = sprintf("as an argument of $", {b.name});
        for (size_t i = 0; i < args.size(); i++) assign_to(context, env, b.args[i], args[i], args[i]->e_loc);
    }
    builtin_call c{env, b, f, args, node};
    return builtin_rules[b.code](c);
}

// A type guard x(T): the call becomes CAST (x, T).
type *type_guard(scope *env, expr *f, name *tn, expr *node) {
    def *d = lookup_type_name(env, tn);
    node->kind = expr_kind::CAST;
    node->x = f;
    node->nm = tn;
    node->args = nullptr;
    if (!d) return err_type;
    check_typetest(f, d->d_type, f->e_loc);
    return is_error(f->e_type) ? err_type : d->d_type;
}

}  // namespace

// A call f(args): a plain procedure by the argument check, a method by the
// method-call rule, a built-in by its own rule; in an expression, x(T) with
// T a plain type name is a type guard.
type *check_call(scope *env, expr *f, expr_list *args, expr *node, bool as_function) {
    if (!args) args = node->args = new expr_list;
    expr_list &a = *args;
    type *t = check_desig(env, f);
    if (is_proc(t)) {
        proc_desc *p = get_proc(t);
        if (p->p_method) return method_call(env, f, args, node);
        check_args("procedure", env, p->p_params, 0, a, f->e_loc);
        return p->p_result;
    }
    if (is_builtin(t)) return call_builtin(env, f, a, node);
    if (as_function && a.size() == 1 && a[0]->kind == expr_kind::NAME &&
        a[0]->nm->x_module == current_module) {
        def *d = find_def(env, a[0]->nm->x_name);
        if (d && d->d_kind == def_kind::TYPE) return type_guard(env, f, a[0]->nm, node);
    }
    if (!is_error(t)) {
        expr_error("a procedure is needed here", {}, f);
    }
    return err_type;
}

// ---- variables, constants, type tests ----

// Variables: names of variables and parameters that this module may assign
// (an import exported read-only is not one), dereferences, elements and
// fields of variables, guards of variables to record types; unresolved
// names and fields count, so that an error is not reported twice.
bool is_variable(const expr *e) {
    switch (e->kind) {
    case expr_kind::NAME: {
        const def *d = e->nm->x_def;
        if (d == dummy_def) return true;
        bool var = d->d_kind == def_kind::VAR || d->d_kind == def_kind::CPARAM ||
                   d->d_kind == def_kind::VPARAM;
        return var && (d->d_module == current_module || d->d_export == export_mark::EXPORTED);
    }
    case expr_kind::DEREF: return true;
    case expr_kind::SUB: return is_variable(e->x);
    case expr_kind::SELECT: {
        const def *f = e->nm->x_def;
        if (f == dummy_def) return true;
        return f->d_kind == def_kind::FIELD && is_variable(e->x) &&
               (f->d_module == current_module || f->d_export == export_mark::EXPORTED);
    }
    case expr_kind::CAST: return is_record(e->e_type) && is_variable(e->x);
    default: return false;
    }
}

std::pair<const_value, type *> const_expr(scope *env, const char *what, expr *e) {
    type *t = check_expr(env, e);
    if (is_literal(e)) return {e->value, t};
    sem_error("$ must be a constant", {what}, e->e_loc);
    return {int_value(0), t};
}

const_value const_of_type(scope *env, type *t, const char *what, expr *e) {
    auto [v, s] = const_expr(env, what, e);
    if (same_type(s, t)) return v;
    if (is_numeric(s) && is_numeric(t) && rank(s) <= rank(t)) {
        promote(t, e);
        return is_literal(e) ? e->value : v;
    }
    expr_error("$ is needed as $", {print_type_verbose(t), what}, e);
    return int_value(0);
}

// x IS T and x(T): x a record pointer, or a record that is a VAR parameter
// or reached through a pointer; T an extension of x's type.
void check_typetest(expr *e, type *t, location loc) {
    type *s = e->e_type;
    bool ok = is_error(s) || (is_pointer(s) && is_record(base_type(s))) ||
              (is_record(s) && (is_var_param(e) || e->kind == expr_kind::DEREF || unresolved(e)));
    if (!ok) {
        sem_error("a record pointer or VAR parameter is needed here", {}, loc);
        if (!is_record(s)) expr_line(e);
        return;
    }
    if (!extends(t, s)) {
        sem_error("a supertype of $ is needed here", {print_type_verbose(t)}, loc);
        expr_line(e);
    }
}

}  // namespace tn
