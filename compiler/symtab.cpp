// Interned symbols, generated labels, the string pool, the operator table,
// types and definitions with their relations and printing.  Nothing here is
// freed: symbols, types and definitions live for the whole run.
#include "symtab.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace tn {

namespace {

unsigned text_hash(std::string_view text) {
    // Uses the same hash_start and hash_step that the lexer can apply a character at a time, so
    // both routes give one text one hash and therefore one record.
    unsigned h = hash_start;
    for (char c : text) h = hash_step(h, c);
    return h;
}

// The name table: chained buckets, a power of two of them, doubled whenever
// the table holds more records than buckets, so that a lookup costs the
// same however many names a module declares.  A function-local static so
// that symbols can be made during the static initialisation of other units.
struct name_table {
    std::deque<symbol_rec> records;  // stable addresses, in interning order
    // The size must stay a power of two, because a bucket is picked with hash & (size - 1).
    std::vector<symbol_rec *> buckets = std::vector<symbol_rec *>(1024, nullptr);
};

name_table &names() {
    static name_table table;
    return table;
}

// Doubles the bucket array and relinks the existing records into it. No record is moved or copied,
// so symbols already handed out stay valid. With 1024 buckets a hash of 1029 falls in bucket 5;
// with 2048 it falls in bucket 1029.
void grow(name_table &t) {
    std::vector<symbol_rec *> old(2 * t.buckets.size(), nullptr);
    // After the swap the table has the larger, empty array, and `old` holds the chains still to be
    // redistributed.
    old.swap(t.buckets);
    size_t mask = t.buckets.size() - 1;
    for (symbol_rec *r : old) {
        while (r) {
            // The successor must be saved first, since r->next is about to be overwritten with the
            // head of the new chain.
            symbol_rec *next = r->next;
            symbol_rec *&b = t.buckets[r->hash & mask];
            r->next = b;
            b = r;
            r = next;
        }
    }
}

// Returns the one record for the text, adding it if there is none. The full text is compared only
// when the hashes agree.
symbol_rec *enter(std::string_view text, unsigned h) {
    name_table &t = names();
    symbol_rec *&head = t.buckets[h & (t.buckets.size() - 1)];
    for (symbol_rec *r = head; r; r = r->next)
        if (r->hash == h && r->text == text) return r;
    // The size is read before the record goes in, so serials count from 0. The new record links to
    // the old head and becomes the first of its chain.
    t.records.push_back({std::string(text), h, int(t.records.size()), 0, head});
    head = &t.records.back();
    // Copied out before growing: `head` refers into the bucket array that grow replaces, so it
    // must not be used afterwards. The first growth comes with record 1025.
    symbol_rec *s = head;
    if (t.records.size() > t.buckets.size()) grow(t);
    return s;
}

}  // namespace

symbol intern(std::string_view text) { return enter(text, text_hash(text)); }

// The hash must be the one text_hash would give. With another, the search could miss an existing
// record and add a second one for the same text, and symbols would no longer compare as pointers.
symbol intern(std::string_view text, unsigned hash) { return enter(text, hash); }

// A word already interned as a name keeps its record and is only marked, so symbols obtained
// earlier see the code too.
void reserve_word(std::string_view text, int code) { enter(text, text_hash(text))->reserved = code; }

const std::string &name_of(symbol s) { return s->text; }

arg to_arg(const symbol &s) { return arg(s->text); }

const symbol anon_sym = intern("*anon*");
// Must stay below anon_sym: the variables of a unit are initialised in the order of their
// definitions.
symbol current_module = anon_sym;

// ---- generated labels and the string pool ----

namespace {

int label_counter = 0;  // the last number drawn for a generated label

struct string_pool_rec {
    std::unordered_map<std::string, std::string> label_of;  // text -> label
    std::vector<std::pair<std::string, std::string>> pairs;  // (label, text)
};
string_pool_rec pool;

}  // namespace

int new_number() { return ++label_counter; }

// All letters draw on one counter, so a number is not repeated between kinds of label: after "%R4"
// a string gets "%S5".
std::string new_label(char letter) {
    std::string label = "%";
    label += letter;
    return label + std::to_string(new_number());
}

// The pool is searched by text alone, so the label keeps the module that was current at the first
// request. The returned reference points into the pool and lasts until reset_symtab replaces it.
const std::string &string_label(const std::string &text) {
    auto it = pool.label_of.find(text);
    if (it != pool.label_of.end()) return it->second;
    std::string label = name_of(current_module) + "." + new_label('S');
    pool.pairs.emplace_back(label, text);
    // Elements of an unordered_map stay in place when it rehashes, so references returned earlier
    // survive later insertions.
    return pool.label_of.emplace(text, label).first->second;
}

const std::vector<std::pair<std::string, std::string>> &string_pool() { return pool.pairs; }

// ---- types ----

type *numeric_type, *shortint_type, *integer_type, *real_type, *longreal_type, *char_type,
    *boolean_type, *set_type, *void_type, *nil_type, *err_type;

namespace {

int type_counter = 0;              // the last serial number given to a type
std::vector<type *> record_list;   // every record type, in creation order

type_guts guts_of(guts_kind kind) {
    type_guts g;
    g.kind = kind;
    return g;
}

}  // namespace

type *new_type(type_guts guts, metrics rep) {
    type *t = new type();
    t->t_id = ++type_counter;
    t->t_module = current_module;
    t->t_guts = std::move(guts);
    t->t_rep = rep;
    return t;
}

// The element's size is read here, once, so it must be final by now; a later change to elem->t_rep
// does not reach the array.
type *array_type(int32_t length, type *elem) {
    type_guts g = guts_of(guts_kind::ARRAY);
    g.length = length;
    g.elem = elem;
    // A negative length holds no elements; a size beyond the address space
    // is held at the size limit.
    int64_t size = int64_t(std::max(length, 0)) * elem->t_rep.size;
    return new_type(g, {int(std::min<int64_t>(size, size_limit)), 4});
}

type *flex_type(type *elem) {
    type_guts g = guts_of(guts_kind::FLEX);
    g.elem = elem;
    return new_type(g, void_rep);
}

// Only the definition is stored and its type is not looked at, so a pointer can be built before
// its base type is known.
type *pointer_type(def *base) {
    type_guts g = guts_of(guts_kind::POINTER);
    g.base = base;
    return new_type(g, address_rep);
}

type *record_type(symbol name, type *parent, std::vector<def *> fields, int size) {
    type_guts g = guts_of(guts_kind::RECORD);
    // A reference into g, so the descriptor has to be complete before g is moved into new_type.
    record_desc &r = g.rec;
    r.r_text = name == anon_sym ? new_label('R') : name_of(name);
    // The parent is dereferenced, so it must be the void type and not null when there is none. A
    // root record has depth 0, its extension 1, the next extension 2; extends relies on this to
    // know when a parent record exists.
    r.r_depth = is_record(parent) ? parent->t_guts.rec.r_depth + 1 : 0;
    r.r_desc = name_of(current_module) + "." + r.r_text;
    r.r_parent = parent;
    r.r_fields = std::move(fields);
    type *t = new_type(std::move(g), {align_up(size, 4), 4});
    t->t_name = name;
    record_list.push_back(t);
    return t;
}

type *proc_type(proc_desc desc) {
    type_guts g = guts_of(guts_kind::PROC);
    g.proc = std::move(desc);
    return new_type(std::move(g), address_rep);
}

type *builtin_type(builtin_desc desc) {
    type_guts g = guts_of(guts_kind::BUILTIN);
    g.builtin = std::move(desc);
    return new_type(std::move(g), void_rep);
}

type *placeholder_type() { return new_type(guts_of(guts_kind::PLACEHOLDER), void_rep); }

const std::vector<type *> &all_records() { return record_list; }

namespace {

type *basic_type(type_kind k, const char *name) {
    type_guts g = guts_of(guts_kind::BASIC);
    g.basic = k;
    type *t = new_type(g, kind_metrics(k));
    t->t_name = intern(name);
    return t;
}

// In this order in every compilation, so that the serial numbers agree.
void make_basic_types() {
    // Shares its printed name with integer_type; only the serial number and the kind tell the two
    // apart.
    numeric_type = basic_type(type_kind::NUMERIC, "INTEGER");
    shortint_type = basic_type(type_kind::SHORTINT, "SHORTINT");
    integer_type = basic_type(type_kind::INTEGER, "INTEGER");
    real_type = basic_type(type_kind::REAL, "REAL");
    longreal_type = basic_type(type_kind::LONGREAL, "LONGREAL");
    char_type = basic_type(type_kind::CHAR, "CHAR");
    boolean_type = basic_type(type_kind::BOOLEAN, "BOOLEAN");
    set_type = basic_type(type_kind::SET, "SET");
    void_type = basic_type(type_kind::VOID, "*void*");
    nil_type = basic_type(type_kind::ADDRESS, "POINTER");
    err_type = basic_type(type_kind::ERROR, "*errtype*");
}

}  // namespace

// ---- definitions ----

def *dummy_def = nullptr;

const char *def_kind_name(def_kind k) {
    // Indexed by the enumerator's value, so the order must match def_kind exactly; a new kind
    // needs its name at the same position.
    static const char *const names[] = {"CONST", "STRING", "TYPE",   "VAR",  "CPARAM", "VPARAM",
                                        "FIELD", "PROC",   "METHOD", "PRIM", "MODULE", "DUMMY"};
    return names[static_cast<int>(k)];
}

def *new_def(symbol tag, def_kind kind, type *t, export_mark mark, location loc, int level) {
    def *d = new def();
    d->d_tag = tag;
    d->d_module = current_module;
    d->d_kind = kind;
    d->d_type = t;
    d->d_export = mark;
    d->d_loc = loc;
    d->d_used = mark != export_mark::NONE;
    d->d_level = level;
    return d;
}

bool is_visible(const def *d) {
    return d->d_module == current_module || d->d_export != export_mark::NONE;
}

// ---- type relations ----

namespace {

guts_kind con(const type *t) { return t->t_guts.kind; }

bool has_kind(const type *t, type_kind k) {
    // The constructor has to be tested as well: `basic` defaults to ERROR in every type_guts, so
    // without the test a record or an array would pass for the error type.
    return con(t) == guts_kind::BASIC && t->t_guts.basic == k;
}

// The base type of a pointer (its base definition's type).
const type *pointee(const type *t) { return t->t_guts.base->d_type; }

}  // namespace

bool is_error(const type *t) { return has_kind(t, type_kind::ERROR); }
bool is_pointer(const type *t) { return con(t) == guts_kind::POINTER; }
bool is_record(const type *t) { return con(t) == guts_kind::RECORD; }
bool is_flex(const type *t) { return con(t) == guts_kind::FLEX; }
bool is_proc(const type *t) { return con(t) == guts_kind::PROC; }

// Every BASIC type counts, including the void and error types.
bool is_scalar(const type *t) {
    guts_kind c = con(t);
    return c == guts_kind::BASIC || c == guts_kind::POINTER || c == guts_kind::PROC;
}

// Types are compared by identity, not structure: two calls of array_type with the same arguments
// give different types. The relation is not transitive, since NIL's type matches two pointer types
// that do not match each other.
bool same_type(const type *a, const type *b) {
    // The error type matches everything, so that one mistake does not set off further mismatches.
    if (is_error(a) || is_error(b)) return true;
    if (has_kind(a, type_kind::ADDRESS) && (is_pointer(b) || is_proc(b))) return true;
    if (has_kind(b, type_kind::ADDRESS) && (is_pointer(a) || is_proc(a))) return true;
    // Serial numbers start again at each reset, so a number identifies a type only together with
    // its module.
    return a->t_module == b->t_module && a->t_id == b->t_id;
}

// Strips one open dimension at a time. ARRAY 3 OF ARRAY 4 OF CHAR matches the formal ARRAY OF
// ARRAY OF CHAR: both dimensions are dropped and CHAR is compared with CHAR. A formal of fixed
// length accepts only the same type.
bool array_match(const type *actual, const type *formal) {
    if (is_flex(formal) && (con(actual) == guts_kind::ARRAY || is_flex(actual)))
        return array_match(actual->t_guts.elem, formal->t_guts.elem);
    return same_type(actual, formal);
}

// Compares procedure types by structure, parameter by parameter; parameter names play no part.
bool proc_match(const type *a, const type *b) {
    // Each open array in a heading may be a separate type object with its own serial number, so
    // the elements are compared instead.
    if (is_flex(a) && is_flex(b)) return proc_match(a->t_guts.elem, b->t_guts.elem);
    if (!is_proc(a) || !is_proc(b)) return same_type(a, b);
    const proc_desc &p = a->t_guts.proc, &q = b->t_guts.proc;
    if (p.p_method != q.p_method || p.p_params.size() != q.p_params.size()) return false;
    for (size_t i = 0; i < p.p_params.size(); i++) {
        const def *x = p.p_params[i], *y = q.p_params[i];
        // The kind is compared too, so a CPARAM does not match a VPARAM of the same type.
        if (x->d_kind != y->d_kind || !proc_match(x->d_type, y->d_type)) return false;
    }
    return same_type(p.p_result, q.p_result);
}

// True when a is b or descends from it; two pointers are related as their base types are. For an
// unrelated b, a record of depth 2 is tried at depths 2, 1 and 0 before the answer is false.
bool extends(const type *a, const type *b) {
    if (same_type(a, b)) return true;
    if (is_pointer(a) && is_pointer(b)) {
        const type *x = pointee(a), *y = pointee(b);
        // A pointer to a pointer only comes from an erroneous declaration,
        // which may be cyclic (P = POINTER TO P): no search through it.
        if (is_pointer(x) || is_pointer(y)) return same_type(x, y);
        return extends(x, y);
    }
    // The depth test guarantees that the parent is a record; at depth 0 there is none to climb to.
    if (is_record(a) && a->t_guts.rec.r_depth > 0) return extends(a->t_guts.rec.r_parent, b);
    return false;
}

bool is_string_type(const type *t) {
    return (con(t) == guts_kind::ARRAY || is_flex(t)) && has_kind(t->t_guts.elem, type_kind::CHAR);
}

bool is_numeric(const type *t) {
    if (con(t) != guts_kind::BASIC) return false;
    switch (t->t_guts.basic) {
    case type_kind::NUMERIC: case type_kind::SHORTINT: case type_kind::INTEGER:
    // ERROR counts as numeric here and as an integer in is_integer, so an operand already found
    // wrong is not rejected again.
    case type_kind::REAL: case type_kind::LONGREAL: case type_kind::ERROR: return true;
    default: return false;
    }
}

bool is_integer(const type *t) {
    if (con(t) != guts_kind::BASIC) return false;
    switch (t->t_guts.basic) {
    case type_kind::NUMERIC: case type_kind::SHORTINT: case type_kind::INTEGER:
    case type_kind::ERROR: return true;
    default: return false;
    }
}

// Narrower than is_scalar: a procedure type is scalar but ends in the internal error here.
type_kind kind_of(const type *t) {
    if (con(t) == guts_kind::BASIC) return t->t_guts.basic;
    if (is_pointer(t)) return type_kind::ADDRESS;
    internal_error("kind_of");
}

int32_t bound(const type *t) {
    if (con(t) != guts_kind::ARRAY) internal_error("bound");
    // The length is returned as declared, so a negative one comes back negative although
    // array_type gave the array size 0.
    return t->t_guts.length;
}

type *base_type(const type *t) {
    if (con(t) == guts_kind::ARRAY || is_flex(t)) return t->t_guts.elem;
    if (is_pointer(t)) return t->t_guts.base->d_type;
    internal_error("base_type");
}

record_desc *get_record(const type *t) {
    // Follow pointers to their bases; a cycle of pointers ends the walk.
    std::vector<const type *> seen;
    // With P = POINTER TO P the first round records P and arrives at P again; the search finds it,
    // the loop stops, and the record test below fails.
    while (is_pointer(t) && std::find(seen.begin(), seen.end(), t) == seen.end()) {
        seen.push_back(t);
        t = pointee(t);
    }
    if (!is_record(t)) internal_error("get_record");
    // Types are created as non-const objects by new_type, so the cast is well defined, and callers
    // can fill in the descriptor through the result.
    return &const_cast<type *>(t)->t_guts.rec;
}

proc_desc *get_proc(const type *t) {
    if (!is_proc(t)) internal_error("get_proc");
    return &const_cast<type *>(t)->t_guts.proc;
}

int method_slot(const def *d) {
    if (d->d_kind != def_kind::METHOD) internal_error("method_slot");
    return d->m_slot;
}

// ---- printing ----

printer print_qualified(symbol module, symbol name) {
    // The current module is read when the printer runs, not when it is made, so the same printer
    // can give a different text after current_module changes.
    return [module, name](out &o) {
        if (module == current_module || module == anon_sym)
            o.put(name_of(name));
        else
            o("$.$", {module, name});
    };
}

namespace {

bool named(const type *t) { return t->t_name != anon_sym; }

void write_type(out &o, const type *t, bool verbose, std::vector<const type *> &active);

// A component of a structured type, printed plainly.  A type that is being
// printed already (only a named type can lead back to itself) is shown by
// its name.
void write_part(out &o, const type *t, std::vector<const type *> &active) {
    if (std::find(active.begin(), active.end(), t) != active.end()) {
        if (named(t))
            print_qualified(t->t_module, t->t_name)(o);
        else
            o.put("...");
        return;
    }
    write_type(o, t, false, active);
}

// Records and procedure types are shown by name, never by structure.
void write_by_name(out &o, const type *t, bool verbose, bool rec) {
    if (verbose && named(t))
        o(rec ? "record type '$'" : "procedure type '$'", {print_qualified(t->t_module, t->t_name)});
    else if (verbose)
        o.put(rec ? "an anonymous record type" : "an anonymous procedure type");
    else if (named(t))
        print_qualified(t->t_module, t->t_name)(o);
    else
        o.put(rec ? "RECORD ..." : "PROCEDURE ...");
}

void write_type(out &o, const type *t, bool verbose, std::vector<const type *> &active) {
    const type_guts &g = t->t_guts;
    const bool prefix = verbose && named(t);
    // `active` holds the path from the outermost type down to this one. Each case leaves the
    // switch by break, so the pop at the end is always reached; a type left behind would be cut
    // short when it occurs again beside this one.
    active.push_back(t);
    switch (g.kind) {
    case guts_kind::BASIC:
        if (verbose) o.put("type ");
        o.put(name_of(t->t_name));
        break;
    case guts_kind::POINTER:
    case guts_kind::ARRAY:
    case guts_kind::FLEX:
        if (prefix) o("type $ = ", {print_qualified(t->t_module, t->t_name)});
        if (g.kind == guts_kind::POINTER) {
            o.put("POINTER TO ");
            write_part(o, g.base->d_type, active);
        } else {
            if (g.kind == guts_kind::ARRAY)
                o("ARRAY $ OF ", {g.length});
            else
                o.put("ARRAY OF ");
            write_part(o, g.elem, active);
        }
        break;
    case guts_kind::RECORD:
    case guts_kind::PROC:
        write_by_name(o, t, verbose, g.kind == guts_kind::RECORD);
        break;
    case guts_kind::BUILTIN:
    case guts_kind::PLACEHOLDER:
        o.put("[a secret internal type]");
        break;
    }
    active.pop_back();
}

}  // namespace

printer print_type(const type *t) {
    return [t](out &o) {
        // A fresh path for each run, so a printer can be used more than once.
        std::vector<const type *> active;
        write_type(o, t, false, active);
    };
}

printer print_type_verbose(const type *t) {
    return [t](out &o) {
        std::vector<const type *> active;
        write_type(o, t, true, active);
    };
}

// ---- the state of a compilation ----

void reset_symtab() {
    // The module and the counter must be reset before make_basic_types, because new_type stamps
    // both into the basic types.
    current_module = anon_sym;
    label_counter = 0;
    pool = string_pool_rec();
    type_counter = 0;
    // Empties only the list; the record types themselves stay allocated.
    record_list.clear();
    make_basic_types();
    // Has to follow make_basic_types, since it takes the err_type of this compilation.
    dummy_def = new_def(intern("*dummy*"), def_kind::DUMMY, err_type, export_mark::NONE, no_loc, 0);
    dummy_def->d_module = intern("");
}

}  // namespace tn
