// Scopes: each scope has its own definitions in declaration order and sees
// those of the scope it was opened in as they were at that moment, so
// opening an inner scope copies nothing and a scope kept for later
// lookups does not change when its outer scope grows.  Also the built-in
// environment that every module's scope starts from.
#pragma once

#include <memory>
#include <vector>

#include "symtab.h"

namespace tn {

struct name_index;

struct scope {
    std::vector<def *> defs;        // own definitions, in declaration order
    const scope *outer = nullptr;   // the scope this one was opened in
    size_t outer_seen = 0;          // how many of outer's own definitions it sees
    // A large scope's own definitions by name (see dict.cpp).
    std::unique_ptr<name_index> index;
    scope();
    ~scope();
};

// An empty outermost scope.
scope *new_scope();
// An inner scope that sees everything visible in `outer`.
scope *open_scope(const scope *outer);
// An inner scope preloaded with the given definitions (a procedure's
// parameters, already free of duplicates).
scope *scope_with(const scope *outer, const std::vector<def *> &defs);
const std::vector<def *> &scope_defs(const scope *s);

// Adds d to the scope and returns nullptr; when the scope's own definitions
// already hold a visible one of the same name, d is not added and that
// earlier definition is returned.  An outer definition of the name is
// shadowed.
[[nodiscard]] def *define(scope *s, def *d);
// define for the checker and the importer: a name already declared in the
// scope gives "'$' has already been declared" and d is dropped.  True when
// d was added.
bool declare(scope *env, def *d);
// The innermost definition of the name, or nullptr.
def *find_def(const scope *s, symbol name);
// The first definition of the name in a module's list that is visible
// (of the current module or exported), or nullptr.
def *lookup_exported(const std::vector<def *> &defs, symbol name);

// The outermost scope holding the built-in procedures, constants and types,
// made by reset_scopes.
extern scope *builtin_scope;
// Back to the state of a fresh compilation: reset_symtab, then a new
// builtin_scope (whose definitions belong to the current module, *anon*).
void reset_scopes();

}  // namespace tn
