// Scopes: each scope has its own definitions in declaration order and a
// lookup table from symbols to the innermost visible definitions.  The tables
// are persistent balanced trees, so opening an inner scope copies nothing.
// Also the built-in environment that every module's scope starts from.
#pragma once

#include <exception>
#include <vector>

#include "symtab.h"

namespace tn {

struct map_node;

struct scope {
    std::vector<def *> defs;           // own definitions, in declaration order
    const map_node *table = nullptr;   // all definitions visible here
};

// The signals of define and the lookups.
struct already_defined : std::exception {
    explicit already_defined(def *earlier) : earlier(earlier) {}
    const char *what() const noexcept override { return "already defined"; }
    def *earlier;  // the visible definition of the same name in the scope
};
// A lookup that fails where the caller expected a definition is an internal
// failure, reported as such if nothing catches it.
struct not_found : internal_failure {
    not_found() : internal_failure("Not_found exception") {}
};

// An empty outermost scope.
scope *new_scope();
// An inner scope that sees everything visible in `outer`.
scope *open_scope(const scope *outer);
// An inner scope preloaded with the given definitions (a procedure's
// parameters, already free of duplicates).
scope *scope_with(const scope *outer, const std::vector<def *> &defs);
const std::vector<def *> &scope_defs(const scope *s);

// Adds d to the scope; throws already_defined when the scope's own
// definitions hold a visible one of the same name.  An outer definition of
// the name is shadowed.
void define(scope *s, def *d);
// The innermost definition of the name, or nullptr.
def *find_def(const scope *s, symbol name);
// The same, throwing not_found when there is none.
def *lookup(const scope *s, symbol name);
// The first definition of the name in a module's list that is visible
// (of the current module or exported); throws not_found otherwise.
def *lookup_exported(const std::vector<def *> &defs, symbol name);

// The outermost scope holding the built-in procedures, constants and types,
// made by reset_symtab.
extern scope *builtin_scope;
// Creates builtin_scope; called by reset_symtab after the basic types.
void make_builtin_scope();

}  // namespace tn
