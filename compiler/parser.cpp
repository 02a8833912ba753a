// The parser: runs the table interpreter over the grammar's tables with the
// lexer as its token source, and the helpers that the grammar's actions use
// to build the tree and to check the module name and the names after END.
#include "parser.h"

namespace tn {

namespace {

lexbuf *source;     // the lexer buffer being parsed
int paren_depth;    // parentheses open at the current token

// Dropping the insides of top-level procedures: blocks open at the current
// token (the module's is the first), and whether the procedure arena holds
// the current top-level procedure's block.
bool dropping = false;
int block_depth = 0;
bool in_procedure = false;

// Parsing a dropped procedure again: its span, and how many tokens of the
// module around it have been given (MODULE name ; before it, END name .
// after it).
location again_span;
int again_step = 0;

// Parentheses leave no node in the tree, so the tree's nesting walk cannot
// see them; they are counted here, and too many open at once end the parse
// (each open one holds parser stack).
void count_paren(int tok) {
    if (tok == T_RPAR && paren_depth > 0) paren_depth--;
    if (tok != T_LPAR) return;
    if (++paren_depth > max_nesting) {
        syn_error(source->loc, "this is nested too deeply (more than $ levels)", {max_nesting});
        stop(1);
    }
}

// The token's value moves into the parser's value type by the token's kind.
int next_token(yystype &val, location &loc) {
    int tok = token(source);
    count_paren(tok);
    const token_value &v = source->val;
    switch (tok) {
    case T_IDENT: val.sym = v.sym; break;
    case T_MULOP: case T_ADDOP: case T_RELOP: val.op = v.op; break;
    case T_NUMBER: val.num = v.num; break;
    case T_FLOCON: case T_DBLCON: val.real = v.real; break;
    case T_CHAR: val.ch = v.ch; break;
    case T_STRING: case T_DECIMAL: val.text = v.text; break;
    default: val = yystype{}; break;
    }
    loc = source->loc;
    return tok;
}

// The tokens of a dropped procedure as a module of its own, whose one
// declaration is the procedure.
int next_again_token(yystype &val, location &loc) {
    static const int head[] = {T_MODULE, T_IDENT, T_SEMI}, tail[] = {T_END, T_IDENT, T_DOT};
    if (again_step == 3 && source->base + source->start < again_span.end) return next_token(val, loc);
    if (again_step == 3) again_step++;
    int step = again_step++;
    int tok = step < 3 ? head[step] : step < 7 ? tail[step - 4] : 0;
    val = yystype{};
    if (tok == T_IDENT) val.sym = current_module;
    loc = step < 3 ? location{again_span.start, again_span.start} : location{again_span.end, again_span.end};
    return tok;
}

void syntax_error() { parse_error("syntax error"); }

}  // namespace

decl *reparse(const block *b) {
    restart_lexbuf(source, b->span.start);
    again_span = b->span;
    again_step = 0;
    paren_depth = 0;
    dropping = false;
    const int errors = err_count;
    yystype result{};
    const grammar<yystype> g{parser_tables, parser_action, next_again_token, syntax_error};
    if (!yyparse(g, result) || err_count != errors || result.m->body->decls->size() != 1)
        internal_error("parsing a procedure again");
    return result.m->body->decls->front();
}

module *parse(lexbuf *lb, bool drop_bodies) {
    source = lb;
    paren_depth = 0;
    dropping = drop_bodies;
    block_depth = 0;
    in_procedure = false;
    use_procedure_arena(false);
    yystype result{};
    const grammar<yystype> g{parser_tables, parser_action, next_token, syntax_error};
    bool parsed = yyparse(g, result);
    use_procedure_arena(false);
    if (!parsed) return nullptr;
    nesting deep = too_deep(result.m, max_nesting, max_chain);
    if (deep.too_long)
        sem_error("this expression is too long (more than $ operands in a row)", {max_chain},
                  deep.loc);
    else if (!is_no_loc(deep.loc))
        sem_error("this is nested too deeply (more than $ levels)", {max_nesting}, deep.loc);
    return result.m;
}

const char *token_name(int tok) { return token_name(parser_tables, tok); }

void parse_error(const char *msg) {
    syn_error(source->loc, "$ detected at token '$'", {msg, token_text(source)});
}

void check_module_name(const name *n) {
    if (n->x_name != current_module) syn_error(source->loc, "module name does not match file name");
}

void check_end_name(symbol expected, symbol found) {
    if (found != expected)
        syn_error(source->loc, "expected identifier '$' after END", {name_of(expected)});
}

module *make_module(name *n, import_list *imports, block *b) {
    return new_node<module>(n, imports, b);
}

import_list *one_import(symbol alias, symbol module, location loc) {
    return new_list<import_list>(import{alias, module, loc});
}

import_list *append_rev(import_list *rest, import_list *one) {
    rest->push_back(one->front());
    return rest;
}

decl_list *open_block() {
    if (++block_depth == 2 && dropping && err_count == 0) {
        use_procedure_arena(true);
        in_procedure = true;
    }
    return new_list<decl_list>();
}

// The end of a top-level procedure's block in the procedure arena: the
// nesting walk covers its inside now, and the block that stays in the tree
// is an empty one (unless an error has been found: then the parse only goes
// on to find more errors, and the arena is kept).
block *make_block(decl_list *decls, stmt_list *body) {
    if (block_depth-- != 2 || !in_procedure) return new_node<block>(decls, body);
    in_procedure = false;
    block inside{decls, body};
    nesting deep = too_deep_in(&inside, max_nesting, max_chain);
    use_procedure_arena(false);
    if (err_count > 0) return new_node<block>(decls, body);
    reset_procedure_arena();
    block *b = new_node<block>(new_list<decl_list>(), new_list<stmt_list>());
    b->dropped = true;
    b->deep = deep;
    return b;
}

decl_list *concat(decl_list *a, decl_list *b) {
    a->insert(a->end(), b->begin(), b->end());
    return a;
}

decl *const_decl(defid *id, expr *value, location loc) {
    decl *d = make_decl(decl_kind::CONST, loc);
    d->id = id;
    d->value = value;
    return d;
}

decl *type_decl(defid *id, type_expr *t, location loc) {
    decl *d = make_decl(decl_kind::TYPE, loc);
    d->id = id;
    d->texpr = t;
    return d;
}

decl *var_decl(def_kind k, defid_list *ids, type_expr *t, location loc) {
    decl *d = make_decl(decl_kind::VARDECL, loc);
    d->vkind = k;
    d->ids = in_order(ids);
    d->texpr = t;
    return d;
}

decl *proc_decl(bool method, name *n, export_mark mark, heading *h, block *b, location loc) {
    decl *d = make_decl(decl_kind::PROCDECL, loc);
    if (b->dropped) b->span = loc;
    d->is_method = method;
    d->nm = n;
    d->mark = mark;
    d->head = h;
    d->body = b;
    return d;
}

decl *forward_decl(bool method, name *n, export_mark mark, heading *h, location loc) {
    decl *d = make_decl(decl_kind::FORWARD, loc);
    d->is_method = method;
    d->nm = n;
    d->mark = mark;
    d->head = h;
    return d;
}

decl *lib_proc(name *n, export_mark mark, heading *h, std::string *prim, location loc) {
    decl *d = make_decl(decl_kind::LIBPROC, loc);
    d->nm = n;
    d->mark = mark;
    d->head = h;
    d->prim = std::move(*prim);
    delete prim;
    return d;
}

heading *with_receiver(decl *receiver, heading *h) {
    h->formals->insert(h->formals->begin(), receiver);
    return h;
}

heading *make_heading(decl_list *formals, name *result) { return new_node<heading>(formals, result); }

stmt *assign_stmt(expr *target, expr *value, location loc) {
    stmt *s = make_stmt(stmt_kind::ASSIGN, loc);
    s->target = target;
    s->value = value;
    return s;
}

// A designator used as a statement is a call; a bare procedure name is
// called without arguments.
stmt *call_stmt(expr *desig, location loc) {
    stmt *s = make_stmt(stmt_kind::PCALL, loc);
    s->value = desig->kind == expr_kind::CALL ? desig : call(desig, new_list<expr_list>(), desig->e_loc);
    return s;
}

stmt *return_stmt(expr *value, location loc) {
    stmt *s = make_stmt(stmt_kind::RETURN, loc);
    s->value = value;
    return s;
}

stmt *if_stmt(if_list *arms, stmt_list *else_part, location loc) {
    stmt *s = make_stmt(stmt_kind::IF, loc);
    s->if_arms = arms;
    s->else_part = else_part;
    return s;
}

stmt *case_stmt(expr *sel, case_list *arms, stmt_list *else_part, location loc) {
    stmt *s = make_stmt(stmt_kind::CASE, loc);
    s->value = sel;
    s->case_arms = arms;
    s->else_part = else_part;
    return s;
}

stmt *loop_stmt(stmt_kind k, expr *cond, stmt_list *body, location loc) {
    stmt *s = make_stmt(k, loc);
    s->value = cond;
    s->body = body;
    return s;
}

stmt *for_stmt(expr *var, expr *from, expr *to, expr *by, stmt_list *body, location loc) {
    stmt *s = make_stmt(stmt_kind::FOR, loc);
    s->target = var;
    s->value = from;
    s->limit = to;
    s->step = by;
    s->body = body;
    return s;
}

stmt *with_stmt(branch_list *branches, stmt_list *else_part, location loc) {
    stmt *s = make_stmt(stmt_kind::WITH, loc);
    s->branches = branches;
    s->else_part = else_part;
    return s;
}

namespace {

// Whether `value`, read from the digits after `sign`, is their number:
// reading stops at the largest and the smallest integer.
bool fits_integer(const std::string &digits, const char *sign, int32_t value) {
    if (value != i32_max && value != i32_min) return true;
    size_t first = digits.find_first_not_of('0');
    std::string magnitude = first == std::string::npos ? "0" : digits.substr(first);
    return magnitude == (*sign ? "2147483648" : "2147483647");
}

// The DECIMAL node becomes the LITERAL of its digits, read after `sign`;
// the digits are not needed any more.  A number beyond the 32-bit range is
// an error rather than silently another number.
void decimal_value(expr *e, const char *sign) {
    const std::string *digits = e->text;
    int32_t value = 0;
    if (digits->size() <= 9) {
        // At most 999,999,999, which fits with either sign: the common case,
        // read without a copy.
        for (char c : *digits) value = value * 10 + (c - '0');
        if (*sign == '-') value = -value;
    } else {
        value = i32_from_text(sign + *digits);
        if (!fits_integer(*digits, sign, value))
            sem_error("the integer value $$ does not fit in type INTEGER", {sign, *digits}, e->e_loc);
    }
    to_int_literal(e, value);
    delete digits;
}

}  // namespace

// A decimal numeral becomes an integer constant when it is used as an operand.
expr *operand(expr *e) {
    if (e->kind == expr_kind::DECIMAL) decimal_value(e, "");
    return e;
}

// A minus sign before a decimal numeral is read with it as one negative
// number, so that the smallest integer can be written.
expr *negation(expr *e, location loc) {
    if (e->kind != expr_kind::DECIMAL) return monop(oper::UMINUS, e, loc);
    decimal_value(e, "-");
    e->e_loc = loc;
    return e;
}

expr *monop(oper op, expr *x, location loc) {
    expr *e = make_expr(expr_kind::MONOP, loc);
    e->op = op;
    e->x = x;
    return e;
}

expr *binop(oper op, expr *x, expr *y, location loc) {
    expr *e = make_expr(expr_kind::BINOP, loc);
    e->op = op;
    e->x = x;
    e->y = y;
    return e;
}

expr *type_test(expr *x, name *t, location loc) {
    expr *e = make_expr(expr_kind::TYPETEST, loc);
    e->x = x;
    e->nm = t;
    return e;
}

expr *decimal(std::string *digits, location loc) {
    expr *e = make_expr(expr_kind::DECIMAL, loc);
    e->text = digits;
    return e;
}

expr *string_expr(std::string *text, location loc) {
    expr *e = make_expr(expr_kind::STRING, loc);
    e->text = &string_label(*text);
    e->length = static_cast<int>(text->size());
    delete text;
    return e;
}

expr *name_expr(name *n, location loc) {
    expr *e = make_expr(expr_kind::NAME, loc);
    e->nm = n;
    return e;
}

expr *deref(expr *x, location loc) {
    expr *e = make_expr(expr_kind::DEREF, loc);
    e->x = x;
    return e;
}

// a[i, j] is a[i][j]: one SUB per index, each located at the whole designator.
expr *subscripts(expr *x, expr_list *indexes, location loc) {
    for (expr *i : *indexes) {
        expr *e = make_expr(expr_kind::SUB, loc);
        e->x = x;
        e->y = i;
        x = e;
    }
    return x;
}

expr *select(expr *x, name *field, location loc) {
    expr *e = make_expr(expr_kind::SELECT, loc);
    e->x = x;
    e->nm = field;
    return e;
}

expr *call(expr *x, expr_list *args, location loc) {
    expr *e = make_expr(expr_kind::CALL, loc);
    e->x = x;
    e->args = args;
    return e;
}

expr *set_expr(element_list *elems, location loc) {
    expr *e = make_expr(expr_kind::SET, loc);
    e->elems = elems;
    return e;
}

type_expr *type_name(name *n, location loc) {
    type_expr *t = make_type(texpr_kind::TYPENAME, loc);
    t->nm = n;
    return t;
}

type_expr *type_of(texpr_kind k, type_expr *base, location loc) {
    type_expr *t = make_type(k, loc);
    t->elem = base;
    return t;
}

// ARRAY m, n OF T is ARRAY m OF ARRAY n OF T.
type_expr *array_of(expr_list *lengths, type_expr *elem, location loc) {
    for (auto i = lengths->rbegin(); i != lengths->rend(); ++i) {
        type_expr *t = type_of(texpr_kind::ARRAY, elem, loc);
        t->length = *i;
        elem = t;
    }
    return elem;
}

type_expr *record_of(name *parent, decl_list *fields, location loc) {
    type_expr *t = make_type(texpr_kind::RECORD, loc);
    t->parent = parent;
    t->fields = fields;
    return t;
}

type_expr *proc_type(heading *h, location loc) {
    type_expr *t = make_type(texpr_kind::PROC, loc);
    t->head = h;
    return t;
}

}  // namespace tn
