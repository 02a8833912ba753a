// The declaration and statement checker: builds a module's scopes, lays out
// variables, fields, parameters and frames, checks procedure bodies, numbers
// methods and checks overrides, and checks every statement kind.
#pragma once

#include "dict.h"
#include "symtab.h"
#include "tree.h"

namespace tn {

// Where the variables of a declaration list are placed.
enum class alloc_kind {
    MODULE,  // module variables: addressed by their labels, no offset
    LOCAL,   // procedure locals: downward in the frame
    FIELD    // record fields: upward in the record
};

// An allocator: its kind and the running size it works on (the block's
// frame size or the record's running size; unused at module level).
struct allocator {
    alloc_kind kind = alloc_kind::MODULE;
    int *running = nullptr;
};

// Sets d_offset of a variable definition by the allocator's rule.
void allocate(const allocator &a, def *d);
// A hidden local of type t in the frame `a` works on (a LOCAL allocator);
// gives its offset.
int alloc_temp(const allocator &a, type *t);

// What the checker knows about the body being checked: one per module body
// and procedure body, linked to the enclosing one and passed first to every
// checking function.
struct check_ctx {
    check_ctx *parent = nullptr;  // the enclosing body, nullptr for the module
    int level = 0;                // nesting level of the declarations (0: module)
    allocator frame;              // the block's locals and hidden temporaries
    type *result_type = nullptr;  // RETURN's type; the void type for proper bodies
    stmt *loop = nullptr;         // the innermost LOOP around the statement
    int loop_depth = 0;           // LOOP statements around the statement
    scope *body_scope = nullptr;  // where undeclared names are entered
};

// The whole check of a module: imports, the block, method numbering and
// overrides, and the module's definition list for the symbol file.
void check_module(module *m);

// When set, called with each declaration of the module's block in order,
// once the bodies in it are checked, while no error has been found: code
// can then be generated along with the check, while the tree of a dropped
// procedure (parsed again for its check) is still there.
extern void (*checked_top_level)(decl *d);

// Declarations, nested procedure bodies, statements and warnings of one
// block; `loc` is the procedure's name (no_loc for the module body).
void check_block(check_ctx &cx, const allocator &alloc, type *result, scope *env, location loc,
                 block *b);


// The type a type expression denotes; `name` is the declared name when the
// expression is the whole right side of a TYPE declaration, else *anon*.
type *check_typexpr(check_ctx &cx, scope *env, symbol name, type_expr *te);

// The procedure type of a heading: parameters with their slots, copies of
// structured value parameters allocated in `frame` (a running frame size).
type *check_heading(check_ctx &cx, bool method, scope *env, heading *h, int *frame);

// Checks the statements in order; `alloc` places hidden temporaries.
void check_stmts(check_ctx &cx, const allocator &alloc, scope *env, stmt_list *ss);

}  // namespace tn
