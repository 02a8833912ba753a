// Scopes as persistent AVL trees keyed by symbol: an insertion copies only
// the path from the root to the new leaf, so every older table (an outer
// scope's) stays as it was.  Nodes live for the whole run.  Also the built-in
// environment.
#include "dict.h"

#include <algorithm>
#include <memory>

namespace tn {

struct map_node {
    symbol key;
    def *value;
    const scope *owner;  // the scope whose own list holds value
    const map_node *left, *right;
    int height;
};

namespace {

// Nodes are carved out of large blocks that are never freed.
map_node *alloc_node() {
    constexpr size_t block_size = 4096;
    static map_node *block = nullptr;
    static size_t used = block_size;
    if (used == block_size) {
        block = new map_node[block_size];
        used = 0;
    }
    return &block[used++];
}

int height(const map_node *n) { return n ? n->height : 0; }

const map_node *make_node(const map_node &fields, const map_node *left, const map_node *right) {
    map_node *n = alloc_node();
    *n = fields;
    n->left = left;
    n->right = right;
    n->height = 1 + std::max(height(left), height(right));
    return n;
}

// A node with the fields of n over new children, rebalanced when one side is
// two levels deeper than the other.
const map_node *balance(const map_node *n, const map_node *l, const map_node *r) {
    if (height(l) > height(r) + 1) {
        if (height(l->left) >= height(l->right))
            return make_node(*l, l->left, make_node(*n, l->right, r));
        const map_node *lr = l->right;
        return make_node(*lr, make_node(*l, l->left, lr->left), make_node(*n, lr->right, r));
    }
    if (height(r) > height(l) + 1) {
        if (height(r->right) >= height(r->left))
            return make_node(*r, make_node(*n, l, r->left), r->right);
        const map_node *rl = r->left;
        return make_node(*rl, make_node(*n, l, rl->left), make_node(*r, rl->right, r->right));
    }
    return make_node(*n, l, r);
}

const map_node *insert(const map_node *t, const map_node &entry) {
    if (!t) return make_node(entry, nullptr, nullptr);
    if (entry.key->serial < t->key->serial) return balance(t, insert(t->left, entry), t->right);
    if (entry.key->serial > t->key->serial) return balance(t, t->left, insert(t->right, entry));
    return make_node(entry, t->left, t->right);  // the new definition shadows
}

const map_node *find_node(const map_node *t, symbol key) {
    while (t && t->key != key) t = key->serial < t->key->serial ? t->left : t->right;
    return t;
}

void enter(scope *s, def *d) {
    s->defs.push_back(d);
    s->table = insert(s->table, map_node{d->d_tag, d, s, nullptr, nullptr, 0});
}

}  // namespace

scope *new_scope() { return new scope(); }

scope *open_scope(const scope *outer) {
    scope *s = new scope();
    s->table = outer->table;
    return s;
}

scope *scope_with(const scope *outer, const std::vector<def *> &defs) {
    scope *s = open_scope(outer);
    for (def *d : defs) enter(s, d);
    return s;
}

const std::vector<def *> &scope_defs(const scope *s) { return s->defs; }

def *define(scope *s, def *d) {
    // The table holds the newest definition of the name; if it is one of the
    // scope's own, no older own one can be visible (it would have refused
    // this one's predecessor).
    const map_node *n = find_node(s->table, d->d_tag);
    if (n && n->owner == s && is_visible(n->value)) return n->value;
    enter(s, d);
    return nullptr;
}

def *find_def(const scope *s, symbol name) {
    const map_node *n = find_node(s->table, name);
    return n ? n->value : nullptr;
}

def *lookup_exported(const std::vector<def *> &defs, symbol name) {
    for (def *d : defs)
        if (d->d_tag == name && is_visible(d)) return d;
    return nullptr;
}

// ---- the built-in environment ----

scope *builtin_scope = nullptr;

// The built-in names are all distinct, so they are entered without the
// check of define.
namespace {

def *param(const char *name, def_kind kind, type *t, int slot) {
    def *d = new_def(intern(name), kind, t, export_mark::NONE, no_loc, 1);
    d->d_param = d->d_offset = slot;
    return d;
}

// A built-in procedure implemented by the runtime, called like any other.
void define_proc(const char *name, std::vector<def *> params, int words, type *result) {
    proc_desc desc;
    desc.p_params = std::move(params);
    desc.p_pcount = words;
    desc.p_result = result;
    def *d = new_def(intern(name), def_kind::PROC, proc_type(desc), export_mark::NONE, no_loc, 0);
    d->d_label = name;
    enter(builtin_scope, d);
}

void define_prim(const char *name, builtin_code code, int nargs, std::vector<type *> args) {
    type *t = builtin_type({name, code, nargs, std::move(args)});
    enter(builtin_scope, new_def(intern(name), def_kind::PRIM, t, export_mark::NONE, no_loc, 0));
}

void define_const(const char *name, int32_t v) {
    def *d = new_def(intern(name), def_kind::CONST, boolean_type, export_mark::NONE, no_loc, 0);
    d->c_value = int_value(v);
    enter(builtin_scope, d);
}

void define_type(const char *name, type *t) {
    enter(builtin_scope, new_def(intern(name), def_kind::TYPE, t, export_mark::NONE, no_loc, 0));
}

}  // namespace

void reset_scopes() {
    reset_symtab();
    builtin_scope = new_scope();
    int base = param_base(0);
    // The parameter slots follow the layout of ordinary procedures: an open
    // array takes two words.
    define_proc("COPY",
                {param("x", def_kind::CPARAM, flex_type(char_type), base),
                 param("v", def_kind::VPARAM, flex_type(char_type), base + 8)},
                4, void_type);
    define_proc("CAP", {param("c", def_kind::CPARAM, char_type, base)}, 1, char_type);
    define_proc("HALT", {param("n", def_kind::CPARAM, integer_type, base)}, 1, void_type);
    define_prim("EXCL", B_EXCL, 2, {set_type, integer_type});
    define_prim("INCL", B_INCL, 2, {set_type, integer_type});
    define_prim("ASH", B_ASH, 2, {integer_type, integer_type});
    const std::pair<const char *, builtin_code> special[] = {
        {"SIZE", B_SIZE}, {"MAX", B_MAX},       {"MIN", B_MIN}, {"LONG", B_LONG},
        {"SHORT", B_SHORT}, {"ENTIER", B_ENTIER}, {"ABS", B_ABS}, {"LEN", B_LEN}};
    for (auto [name, code] : special) define_prim(name, code, 1, {});
    define_prim("ASSERT", B_ASSERT, 1, {boolean_type});
    define_prim("DEC", B_DEC, -1, {});
    define_prim("INC", B_INC, -1, {});
    define_prim("NEW", B_NEW, -1, {});
    define_prim("ODD", B_ODD, 1, {integer_type});
    define_prim("ORD", B_ORD, 1, {char_type});
    define_prim("CHR", B_CHR, 1, {integer_type});
    define_const("FALSE", 0);
    define_const("TRUE", 1);
    define_type("SET", set_type);
    define_type("LONGREAL", longreal_type);
    define_type("REAL", real_type);
    define_type("BOOLEAN", boolean_type);
    define_type("CHAR", char_type);
    define_type("SHORTINT", shortint_type);
    define_type("INTEGER", integer_type);
}

bool declare(scope *env, def *d) {
    if (!define(env, d)) return true;
    sem_error("'$' has already been declared", {d->d_tag}, d->d_loc);
    return false;
}

}  // namespace tn
