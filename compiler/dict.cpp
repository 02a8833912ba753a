// Scopes as lists of own definitions that see the outer scope's list up to
// its length when they were opened.  A lookup goes out scope by scope: a
// small scope's list is searched from its end, a large one's through an
// index from names to their newest definitions, each of which links the
// one of the same name before it.  Also the built-in environment.
#include "dict.h"

#include <algorithm>

namespace tn {

// A hash table from symbols to the position of their newest definition in
// the scope's list, with the link from each position to the previous one of
// the same name (-1: none).
struct name_index {
    std::vector<symbol> keys;  // open addressing; nullptr marks a free slot
    std::vector<int> newest;
    std::vector<int> previous;  // per position in the scope's list
    size_t used = 0;
};

scope::scope() = default;
scope::~scope() = default;

namespace {

// Scopes of a few definitions are searched without an index.
constexpr size_t index_from = 16;

size_t slot_of(const name_index &x, symbol name) {
    size_t mask = x.keys.size() - 1;
    size_t k = (static_cast<size_t>(name->serial) * 0x9E3779B97F4A7C15ull >> 20) & mask;
    while (x.keys[k] && x.keys[k] != name) k = (k + 1) & mask;
    return k;
}

void index_entry(name_index &x, symbol name, int pos) {
    if (2 * (x.used + 1) > x.keys.size()) {
        // Twice the room, the entries placed again.
        std::vector<symbol> keys(std::max<size_t>(64, 2 * x.keys.size()), nullptr);
        std::vector<int> newest(keys.size(), -1);
        keys.swap(x.keys);
        newest.swap(x.newest);
        for (size_t k = 0; k < keys.size(); k++) {
            if (!keys[k]) continue;
            size_t to = slot_of(x, keys[k]);
            x.keys[to] = keys[k];
            x.newest[to] = newest[k];
        }
    }
    size_t k = slot_of(x, name);
    if (!x.keys[k]) {
        x.keys[k] = name;
        x.newest[k] = -1;
        x.used++;
    }
    x.previous.push_back(x.newest[k]);
    x.newest[k] = pos;
}

void enter(scope *s, def *d) {
    s->defs.push_back(d);
    int pos = static_cast<int>(s->defs.size()) - 1;
    if (s->index) {
        index_entry(*s->index, d->d_tag, pos);
    } else if (s->defs.size() > index_from) {
        s->index = std::make_unique<name_index>();
        for (size_t k = 0; k < s->defs.size(); k++)
            index_entry(*s->index, s->defs[k]->d_tag, static_cast<int>(k));
    }
}

// The newest of the first `seen` own definitions of s with the name, or nullptr.
def *own_def(const scope *s, symbol name, size_t seen) {
    if (!s->index) {
        for (size_t k = seen; k-- > 0;)
            if (s->defs[k]->d_tag == name) return s->defs[k];
        return nullptr;
    }
    const name_index &x = *s->index;
    size_t slot = slot_of(x, name);
    if (!x.keys[slot]) return nullptr;
    int pos = x.newest[slot];
    while (pos >= 0 && static_cast<size_t>(pos) >= seen) pos = x.previous[pos];
    return pos >= 0 ? s->defs[pos] : nullptr;
}

}  // namespace

scope *new_scope() { return new scope(); }

scope *open_scope(const scope *outer) {
    scope *s = new scope();
    s->outer = outer;
    s->outer_seen = outer->defs.size();
    return s;
}

scope *scope_with(const scope *outer, const std::vector<def *> &defs) {
    scope *s = open_scope(outer);
    for (def *d : defs) enter(s, d);
    return s;
}

const std::vector<def *> &scope_defs(const scope *s) { return s->defs; }

def *define(scope *s, def *d) {
    // The newest own definition of the name is the one visible here; if it
    // is not visible to the module (an import's hidden one), d shadows it,
    // as it shadows any outer one.
    def *own = own_def(s, d->d_tag, s->defs.size());
    if (own && is_visible(own)) return own;
    enter(s, d);
    return nullptr;
}

def *find_def(const scope *s, symbol name) {
    size_t seen = s->defs.size();
    for (; s; seen = s->outer_seen, s = s->outer)
        if (def *d = own_def(s, name, seen)) return d;
    return nullptr;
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
