// The parser: reads the lexer's tokens and builds the module's syntax tree,
// checking the module name and the names after END on the way.
#pragma once

#include <algorithm>

#include "lexer.h"
#include "tree.h"
#include "yyparse.h"

namespace tn {

// The value of a grammar symbol on the parser's stack.  Lists of the
// right-recursive rules are kept last element first, and put in source
// order by the rule that uses them (so that building them stays linear).
union yystype {
    symbol sym;
    oper op;
    int32_t num;
    double real;
    int ch;
    std::string *text;
    export_mark mark;
    name *nm;
    defid *did;
    defid_list *dids;
    expr *e;
    expr_list *es;
    element el;
    element_list *els;
    stmt *s;
    stmt_list *ss;
    if_list *ifs;
    case_arm *carm;
    case_list *carms;
    with_branch *wb;
    branch_list *wbs;
    decl *d;
    decl_list *ds;
    type_expr *t;
    heading *h;
    block *b;
    import_list *imps;
    module *m;
};

extern const parse_tables parser_tables;
bool parser_action(int rule, stack_entry<yystype> *sp, yystype &val, location &loc);

// Parses the module from the lexer's buffer; nullptr when a syntax error
// could not be recovered from (it has been reported).  With `drop_bodies`,
// the inside of each top-level procedure is dropped as soon as it has been
// parsed (when no error has been found so far), so that the tree stays as
// small as its largest procedure; reparse() gives it back.
module *parse(lexbuf *lb, bool drop_bodies = false);

// A dropped top-level procedure parsed again from its span in the source,
// into the arena in use: its declaration, with a fresh heading and block.
// The source has been parsed once without errors, so this one finds none
// and leaves the line table as it is.
decl *reparse(const block *b);

// The name of a token number as the parser's trace shows it.
const char *token_name(int tok);

// Helpers of the grammar's actions (one per kind of node they build).  The
// texts of STRING and DECIMAL tokens are handed over to the node.  A parse
// error is reported at the token just read.
void parse_error(const char *msg);
void check_module_name(const name *n);
void check_end_name(symbol expected, symbol found);
module *make_module(name *n, import_list *imports, block *b);
import_list *one_import(symbol alias, symbol module, location loc);
import_list *append_rev(import_list *rest, import_list *one);
// The start of a block (its empty declaration list) and the block.
decl_list *open_block();
block *make_block(decl_list *decls, stmt_list *body);
decl_list *concat(decl_list *a, decl_list *b);
decl *const_decl(defid *id, expr *value, location loc);
decl *type_decl(defid *id, type_expr *t, location loc);
decl *var_decl(def_kind k, defid_list *ids, type_expr *t, location loc);
decl *proc_decl(bool method, name *n, export_mark mark, heading *h, block *b, location loc);
decl *forward_decl(bool method, name *n, export_mark mark, heading *h, location loc);
decl *lib_proc(name *n, export_mark mark, heading *h, std::string *prim, location loc);
heading *with_receiver(decl *receiver, heading *h);
heading *make_heading(decl_list *formals, name *result);
stmt *assign_stmt(expr *target, expr *value, location loc);
stmt *call_stmt(expr *desig, location loc);
stmt *return_stmt(expr *value, location loc);
stmt *if_stmt(if_list *arms, stmt_list *else_part, location loc);
stmt *case_stmt(expr *sel, case_list *arms, stmt_list *else_part, location loc);
stmt *loop_stmt(stmt_kind k, expr *cond, stmt_list *body, location loc);
stmt *for_stmt(expr *var, expr *from, expr *to, expr *by, stmt_list *body, location loc);
stmt *with_stmt(branch_list *branches, stmt_list *else_part, location loc);
expr *operand(expr *e);
expr *negation(expr *e, location loc);
expr *monop(oper op, expr *x, location loc);
expr *binop(oper op, expr *x, expr *y, location loc);
expr *type_test(expr *x, name *t, location loc);
expr *decimal(std::string *digits, location loc);
expr *string_expr(std::string *text, location loc);
expr *name_expr(name *n, location loc);
expr *deref(expr *x, location loc);
expr *subscripts(expr *x, expr_list *indexes, location loc);
expr *select(expr *x, name *field, location loc);
expr *call(expr *x, expr_list *args, location loc);
expr *set_expr(element_list *elems, location loc);
type_expr *type_name(name *n, location loc);
type_expr *type_of(texpr_kind k, type_expr *base, location loc);
type_expr *array_of(expr_list *lengths, type_expr *elem, location loc);
type_expr *record_of(name *parent, decl_list *fields, location loc);
type_expr *proc_type(heading *h, location loc);

// A new list of the tree holding the given elements.
template <typename L, typename... T>
L *new_list(T &&...x) {
    L *list = new_node<L>();
    (list->push_back(std::forward<T>(x)), ...);
    return list;
}

// Lists of right-recursive rules are built last element first.
template <typename L, typename T>
L *push(L *list, T x) {
    list->push_back(x);
    return list;
}
template <typename L>
L *in_order(L *list) {
    std::reverse(list->begin(), list->end());
    return list;
}

}  // namespace tn
