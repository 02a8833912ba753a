// The expression checker: gives every expression and designator its type,
// resolves names to definitions, rewrites nodes into the forms the code
// generator expects, and folds constant subexpressions.  Errors are reported
// and leave the error type behind; checking always goes on.
#pragma once

#include <utility>

#include "dict.h"
#include "eval.h"
#include "print.h"
#include "symtab.h"
#include "tree.h"

namespace tn {

// The scope of the module or procedure whose declarations and statements are
// being checked; the declaration checker sets it (and restores it after a
// nested procedure).  Undeclared names are entered here, so that each is
// reported once per body.
extern scope *body_scope;

// Checks any expression, records its type in e_type and applies the rule
// against local and built-in procedures used as values.
type *check_expr(scope *env, expr *e);
// Checks a designator: a name, dereference, subscript or selection, or a call
// that turns out to be a type guard.
type *check_desig(scope *env, expr *e);
// Checks e and its assignment compatibility with the target type t; a
// mismatch is reported at loc, completed by the context phrase ("in this
// procedure argument", "on the RHS of this assignment").
void check_assign(const char *context, scope *env, type *t, expr *e, location loc);
// Checks the call of f with the arguments; `node` is the CALL expression,
// which may be rewritten: a type guard becomes CAST (f, type name); a folded
// built-in a LITERAL; ENTIER, SHORT and LONG their converted argument.  A
// method call that is dispatched at run time becomes METHCALL (object,
// method name, arguments), the object of the record type (a DEREF when it
// is reached through a pointer); one bound at compile time (a super call,
// a record variable) becomes a CALL of a NAME denoting the method with the
// receiver first: the pointer for a pointer receiver, the record for a VAR
// receiver.  Gives the result type (void for a proper procedure).
type *check_call(scope *env, expr *f, expr_list *args, expr *node, bool as_function);

// A constant expression: its value and type.  A non-constant is reported as
// "<what> must be a constant" and gives the integer 0 with e's type.
std::pair<const_value, type *> const_expr(scope *env, const char *what, expr *e);
// A constant of type t (numeric constants of a smaller kind are widened);
// otherwise reported, giving the integer 0.
const_value const_of_type(scope *env, type *t, const char *what, expr *e);

// Whether a checked expression denotes a variable that may be assigned.
bool is_variable(const expr *e);

// The definition a name denotes, marked used and stored in x_def; nullptr
// after the message when there is none.
def *lookup_name(scope *env, name *n);
// The same, and the definition must be a TYPE.
def *lookup_type_name(scope *env, name *n);

// Widening of e to t: a literal is retyped (a SHORTINT out of range warns and
// is narrowed), anything else is wrapped in CONVERT.
void coerce(type *t, expr *e);
// coerce when e's type is of a lower numeric kind than t.
void promote(type *t, expr *e);

// The rule shared by x IS T and the guard x(T): e must be a record pointer
// or a record VAR parameter (or a dereference) and t an extension of e's type.
void check_typetest(expr *e, type *t, location loc);

// The continuation line "this expression has <verbose type of e>".
void expr_line(const expr *e);
// An error at e, followed by e's expr_line.
void expr_error(const char *fmt, args list, const expr *e);
// Two types that differ only by name: arrays of the same length whose
// element types look alike, or two anonymous record types, and never the
// same type.
bool looks_alike(const type *a, const type *b);
// A member of a record type found as a selection finds it: the record's own
// fields, then its own methods, then the same in its ancestors, counting
// only members of the current module or exported ones; nullptr if none.
def *find_member(const type *rec, symbol name);

}  // namespace tn
