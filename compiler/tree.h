// The syntax tree: the parser's output, which the checker annotates in place
// and the code generator walks.  Plain records with a kind and the fields of
// each kind, carved out of arenas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <string>
#include <vector>

#include "error.h"
#include "eval.h"
#include "symtab.h"

namespace tn {

// An occurrence of a (possibly qualified) identifier.
struct name {
    symbol x_name;
    symbol x_module;        // the module before the dot, else the current one
    location x_loc;
    def *x_def = dummy_def;  // what the name denotes, set by the checker
};

// A name being declared, with its export mark.
struct defid {
    symbol id;
    export_mark mark;
    location loc;
};

struct expr;
struct stmt;
struct decl;
struct type_expr;

// Tree nodes are carved out of an arena (tree_alloc); there are two.  The
// module's arena lives for the whole compilation.  The procedure arena holds
// the inside of one top-level procedure at a time while the compiler keeps
// only one: it is reset when that procedure is done with, and its blocks are
// reused by the next.  Allocations go to the arena in use.
void *tree_alloc(size_t size, size_t align);
void use_procedure_arena(bool on);
void reset_procedure_arena();

// The lists of the tree take their room from the arena in use too; it is
// given back with the arena, never one list at a time.
template <typename T>
struct tree_allocator {
    using value_type = T;
    tree_allocator() = default;
    template <typename U>
    tree_allocator(const tree_allocator<U> &) {}
    T *allocate(size_t n) { return static_cast<T *>(tree_alloc(n * sizeof(T), alignof(T))); }
    void deallocate(T *, size_t) {}
    bool operator==(const tree_allocator &) const { return true; }
    bool operator!=(const tree_allocator &) const { return false; }
};
template <typename T>
using tree_vector = std::vector<T, tree_allocator<T>>;
using expr_list = tree_vector<expr *>;
using stmt_list = tree_vector<stmt *>;
using decl_list = tree_vector<decl *>;

// An element of a set constructor or of a CASE label list: one expression,
// or a range when `hi` is set.
struct element {
    expr *lo;
    expr *hi;
};
using element_list = tree_vector<element>;

enum class expr_kind : uint8_t {
    NAME, DEREF, SUB, SELECT, LITERAL, DECIMAL, STRING, NIL, CALL, METHCALL,
    CONVERT, MONOP, BINOP, SET, CAST, TYPETEST
};

// An expression.  Which fields are used depends on the kind:
//   NAME: nm                       DEREF, CONVERT: x
//   SUB: x[y]                      SELECT: x.nm (nm the field)
//   LITERAL: value, lit_type       DECIMAL: text (the digits)
//   STRING: text (label), length   NIL: -
//   CALL: x(args)                  METHCALL: x.nm(args)
//   MONOP: op x                    BINOP: x op y
//   SET: elems                     CAST, TYPETEST: x and the type name nm
// The fields are ordered to leave no padding: a large module has millions
// of expressions.
struct expr {
    expr_kind kind;
    oper op = oper::PLUS;
    int length = 0;
    location e_loc;
    type *e_type = err_type;  // the expression's type, set by the checker
    expr *x = nullptr, *y = nullptr;
    name *nm = nullptr;
    expr_list *args = nullptr;
    element_list *elems = nullptr;
    const_value value;
    type *lit_type = nullptr;
    const std::string *text = nullptr;  // lives as long as the tree
};

struct if_arm {
    expr *cond;
    stmt_list *body;
};
struct case_arm {
    element_list *labels;
    stmt_list *body;
};
struct with_branch {
    name *var;
    name *type_name;
    stmt_list *body;
};
using if_list = tree_vector<if_arm>;
using case_list = tree_vector<case_arm>;
using branch_list = tree_vector<with_branch>;
using defid_list = tree_vector<defid *>;

enum class stmt_kind : uint8_t {
    ASSIGN, PCALL, RETURN, IF, CASE, WHILE, REPEAT, LOOP, EXIT, FOR, WITH, ERRSTMT
};

// A statement.  Fields by kind:
//   ASSIGN: target := value        PCALL: value (a CALL)
//   RETURN: value or nullptr       IF: if_arms, else_part
//   CASE: value (the selector), case_arms, else_part
//   WHILE: value (condition), body REPEAT: body, value (condition)
//   LOOP: body                     EXIT, ERRSTMT: -
//   FOR: target (the control variable, a NAME), value (start), limit,
//        step or nullptr, body, limit_temp
//   WITH: branches, else_part
// An absent ELSE part is nullptr; an empty one is an empty list.
struct stmt {
    stmt_kind kind;
    int limit_temp = 0;  // slot of a non-constant FOR limit, set by the checker
    location loc;
    expr *target = nullptr, *value = nullptr, *limit = nullptr, *step = nullptr;
    stmt_list *body = nullptr;
    stmt_list *else_part = nullptr;
    if_list *if_arms = nullptr;
    case_list *case_arms = nullptr;
    branch_list *branches = nullptr;
};

// The formal parameters and result of a procedure or procedure type.
struct heading {
    decl_list *formals;
    name *result;  // nullptr for a proper procedure
};

enum class texpr_kind : uint8_t { TYPENAME, POINTER, ARRAY, FLEX, RECORD, PROC };

// A type expression.  Fields by kind:
//   TYPENAME: nm                   POINTER, FLEX: elem (the base)
//   ARRAY: length, elem            RECORD: parent (or nullptr), fields
//   PROC: head
struct type_expr {
    texpr_kind kind;
    location loc;
    name *nm = nullptr;
    type_expr *elem = nullptr;
    expr *length = nullptr;
    name *parent = nullptr;
    decl_list *fields = nullptr;
    heading *head = nullptr;
};

// The first node found beyond a nesting limit (see too_deep): no_loc when
// there is none; too_long when it is a run of operands beyond the chain
// limit, else nesting beyond the level limit.
struct nesting {
    location loc;
    bool too_long;
};

// A block: declarations, the body and the space of its local variables.
// The block of a top-level procedure may be dropped after the parse: its
// lists are then empty, and `span` is the procedure's declaration in the
// source (from PROCEDURE to the semicolon after its END), from which it is
// parsed again when it is needed; `deep` is what the nesting walk found in
// the dropped part.
struct block {
    decl_list *decls;
    stmt_list *body;
    int frame_size = 0;  // set by the checker
    bool dropped = false;
    location span = no_loc;
    nesting deep = {no_loc, false};
};

enum class decl_kind : uint8_t { CONST, VARDECL, TYPE, PROCDECL, LIBPROC, DUMMY, FORWARD };

// A declaration.  Fields by kind:
//   CONST: id = value              TYPE: id = texpr
//   VARDECL: vkind, ids : texpr
//   PROCDECL: is_method, nm, mark, head, body
//   LIBPROC: nm, mark, head, prim (the primitive's name)
//   FORWARD: is_method, nm, mark, head (a heading declared ahead of its
//            procedure, PROCEDURE ^; no body)
struct decl {
    decl_kind kind;
    bool is_method = false;
    def_kind vkind = def_kind::VAR;  // VAR, CPARAM, VPARAM or FIELD
    location loc;
    export_mark mark = export_mark::NONE;
    defid *id = nullptr;
    expr *value = nullptr;
    defid_list *ids = nullptr;
    type_expr *texpr = nullptr;
    name *nm = nullptr;
    heading *head = nullptr;
    block *body = nullptr;
    std::string prim;
};

struct import {
    symbol alias;
    symbol module;
    location loc;
};
using import_list = tree_vector<import>;

struct module {
    name *nm;
    import_list *imports;
    block *body;
    std::vector<def *> defs{};  // the outermost scope's definitions, set by the checker
};

// A node in the arena in use.
template <typename T, typename... A>
T *new_node(A &&...a) {
    return new (tree_alloc(sizeof(T), alignof(T))) T{std::forward<A>(a)...};
}

// Constructors used by the parser.
expr *make_expr(expr_kind kind, location loc);
stmt *make_stmt(stmt_kind kind, location loc);
type_expr *make_type(texpr_kind kind, location loc);
name *make_name(symbol module, symbol id, location loc);
defid *make_defid(symbol id, export_mark mark, location loc);
decl *make_decl(decl_kind kind, location loc);

// LITERALs: an integer of the type of integer constants, a character, a
// REAL or a LONGREAL.
expr *make_int_literal(int32_t value, location loc);
// Turns an expression node into an integer LITERAL in place.
void to_int_literal(expr *e, int32_t value);
expr *make_char_literal(int code, location loc);
expr *make_real_literal(double value, bool is_long, location loc);

// Dumps in the debugging form.
void dump_module(std::FILE *f, const module *m);
void dump_expr(std::FILE *f, const expr *e);

// The phases after the parser walk the tree recursively; a tree nested more
// deeply than this is refused by the parser, so that they cannot run out of
// stack.  Each expression, statement, type expression and declaration inside
// another is one level deeper; those of the module's block are at level 1.
// The left operand of a binary operator is not deeper (a+b+c is a list, not
// nesting), but the phases still recurse along it, so such a run of
// operands has a limit of its own, which the compiler's stack holds.
constexpr int max_nesting = 1000;
constexpr int max_chain = 100000;
// The first node found beyond a limit (too_long when it is a run of
// operands beyond `chain_limit`, else nesting beyond `limit`).  The walk
// itself does not recurse.  A dropped block counts with what was found in
// it before it was dropped.
nesting too_deep(const module *m, int limit, int chain_limit);
// The same walk over the inside of a top-level procedure's block (its
// declarations and statements at level 2), before the block is dropped;
// the block must be all that the procedure arena holds.
nesting too_deep_in(const block *b, int limit, int chain_limit);

// The internal failure that carries an expression, printed before the message.
[[noreturn]] void tree_failure(const std::string &msg, const expr *e);

}  // namespace tn
