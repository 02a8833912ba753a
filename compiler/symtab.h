// The compiler's semantic data model: interned symbols, the shared counter of
// generated labels, the pool of string constants, types, definitions, the type relations and the printing of types.  Scopes
// (persistent maps from symbols to definitions) and the built-in environment
// live in dict, above this unit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "error.h"
#include "int32.h"
#include "mach.h"
#include "oper.h"
#include "print.h"

namespace tn {

// An interned identifier.  Two symbols are equal exactly when their texts are
// equal, so symbols compare as pointers.  The one name table of the compiler
// holds the reserved words too, marked with the lexer's code for them, so
// that the lexer finds a word or a name with one lookup.
struct symbol_rec {
    std::string text;
    unsigned hash;      // of the text
    int serial;         // order of interning, a stable key for ordered maps
    int reserved;       // a reserved word's code (> 0), 0 for a name
    symbol_rec *next;   // the next record of the same bucket
};
using symbol = const symbol_rec *;

symbol intern(std::string_view text);
// The hash of a text that the name table uses (FNV-1a), a character at a
// time, so that the lexer can compute it as it reads a name; intern with
// the hash of the text.
constexpr unsigned hash_start = 2166136261u;
inline unsigned hash_step(unsigned h, char c) { return (h ^ static_cast<unsigned char>(c)) * 16777619u; }
symbol intern(std::string_view text, unsigned hash);
// Marks the word as reserved with the code the lexer gives it (> 0).
void reserve_word(std::string_view text, int code);
const std::string &name_of(symbol s);
// A symbol as a formatter argument: its text.
arg to_arg(const symbol &s);

// The name of anonymous things and the initial current module.
extern const symbol anon_sym;
// The module being compiled; every new type and definition records it.
extern symbol current_module;

// Generated labels: "%" and a letter followed by the incremented counter
// ("%R" anonymous records, "%P" nested procedures, "%S" strings).
std::string new_label(char letter);
// The same counter drawn as a plain number (the code generator's labels).
int new_number();

// The pooled label of a string constant, "module.%Sn"; a repeated text gets
// the label it was first given.
const std::string &string_label(const std::string &text);
// The (label, text) pairs of the pool in creation order.
const std::vector<std::pair<std::string, std::string>> &string_pool();

// ---- types ----

struct type;
struct def;
struct scope;

// The constructor of a type.
enum class guts_kind { BASIC, POINTER, ARRAY, FLEX, RECORD, PROC, BUILTIN, PLACEHOLDER };

// A record type: its own fields and methods; methods are numbered into slots
// of the type descriptor after the module's declarations.
struct record_desc {
    std::string r_text;  // the type's name, or a generated "%R" label
    int r_depth = 0;     // extension level: 0 without a record parent
    std::string r_desc;  // label of the run-time type descriptor
    type *r_parent = nullptr;  // the parent type, the void type when none
    int r_nmeth = 0;           // number of method slots
    std::vector<def *> r_fields;   // FIELD definitions in declaration order
    std::vector<def *> r_methods;  // METHOD definitions
};

// A procedure heading or procedure type.
struct proc_desc {
    bool p_method = false;        // the heading of a method
    std::vector<def *> p_params;  // in order, the receiver first
    int p_pcount = 0;             // size of the parameters in 4-byte words
    type *p_result = nullptr;     // the void type for a proper procedure
};

// The codes of the built-in procedures.
enum builtin_code {
    B_CHR, B_ORD, B_ODD, B_NEW, B_LEN, B_ABS, B_INC, B_DEC, B_ASSERT, B_ENTIER,
    B_SHORT, B_LONG, B_MIN, B_MAX, B_ASH, B_SIZE, B_INCL, B_EXCL
};

struct builtin_desc {
    std::string name;
    builtin_code code = B_CHR;
    int nargs = 0;            // -1 when the count varies
    std::vector<type *> args; // argument types for the generic check; empty
                              // when the checker has a rule of its own
};

// The constructor and its fields; only those of `kind` are meaningful.
struct type_guts {
    guts_kind kind = guts_kind::BASIC;
    type_kind basic = type_kind::ERROR;  // BASIC
    def *base = nullptr;     // POINTER: the base type's (TYPE) definition,
                             // whose type may be filled in later
    int32_t length = 0;      // ARRAY
    type *elem = nullptr;    // ARRAY, FLEX
    record_desc rec;         // RECORD
    proc_desc proc;          // PROC
    builtin_desc builtin;    // BUILTIN
    bool named_by_pointer = false;  // PLACEHOLDER: a POINTER TO names it,
    location pointer_base = no_loc; // with its base at this location
};

struct type {
    int t_id = 0;                   // serial number in this compilation
    symbol t_name = anon_sym;       // *anon* until a TYPE declaration names it
    symbol t_module = anon_sym;     // the module that created it
    type_guts t_guts;
    metrics t_rep = void_rep;       // size and alignment
};

// A new type with the next serial number, no name and the current module.
type *new_type(type_guts guts, metrics rep);
type *array_type(int32_t length, type *elem);
type *flex_type(type *elem);
type *pointer_type(def *base);
// A record named `name` (or *anon*, which gives it a "%R" label), with the
// parent (a record type or the void type), the fields in order and the size
// of their layout; it is appended to the list of all records.
type *record_type(symbol name, type *parent, std::vector<def *> fields, int size);
type *proc_type(proc_desc desc);
type *builtin_type(builtin_desc desc);
type *placeholder_type();
// The record types of the compilation in creation order.
const std::vector<type *> &all_records();

// The basic types, created first in every compilation.
extern type *numeric_type;   // integer constants, printed "INTEGER"
extern type *shortint_type;
extern type *integer_type;
extern type *real_type;
extern type *longreal_type;
extern type *char_type;
extern type *boolean_type;
extern type *set_type;
extern type *void_type;      // "*void*"
extern type *nil_type;       // the type of NIL, "POINTER"
extern type *err_type;       // "*errtype*", compatible with everything

// ---- definitions ----

enum class def_kind {
    CONST, STRING, TYPE, VAR, CPARAM, VPARAM, FIELD, PROC, METHOD, PRIM, MODULE, DUMMY
};
const char *def_kind_name(def_kind k);

enum class export_mark { NONE, READ_ONLY, EXPORTED };

// Everything a name can denote.
struct def {
    symbol d_tag = anon_sym;     // the name
    symbol d_module = anon_sym;  // the defining module
    def_kind d_kind = def_kind::DUMMY;
    type *d_type = nullptr;
    export_mark d_export = export_mark::NONE;
    location d_loc = no_loc;     // none for built-ins and imports
    bool d_used = false;         // starts true for exported definitions
    int d_level = 0;             // procedure nesting level, 0 = module level
    int d_offset = 0;            // address offset assigned by the layout
    int d_param = 0;             // a parameter's slot offset
    // Data of the kind:
    const_value c_value;         // CONST
    std::string d_label;         // STRING, PROC, METHOD
    int s_length = 0;            // STRING
    int m_slot = 0;              // METHOD: slot in the method table
    int m_depth = 0;             // METHOD: extension level of its record
    scope *m_scope = nullptr;    // MODULE: the imported definitions
};

// A definition of the current module; it is used from the start when it is
// exported.
def *new_def(symbol tag, def_kind kind, type *t, export_mark mark, location loc, int level);
// The definition of a name not yet resolved ("*dummy*").
extern def *dummy_def;

// A definition may be referred to from another module's point of view when
// it belongs to the current module or is exported.
bool is_visible(const def *d);

// ---- type relations and queries ----

bool same_type(const type *a, const type *b);
bool array_match(const type *actual, const type *formal);
bool proc_match(const type *a, const type *b);
bool extends(const type *a, const type *b);
bool is_string_type(const type *t);
bool is_numeric(const type *t);
bool is_integer(const type *t);
bool is_pointer(const type *t);
bool is_record(const type *t);
bool is_flex(const type *t);
bool is_proc(const type *t);
bool is_scalar(const type *t);
bool is_error(const type *t);
// These are called only on types the checker has verified; any other type is
// an internal failure named after the query.
type_kind kind_of(const type *t);
int32_t bound(const type *t);
type *base_type(const type *t);
record_desc *get_record(const type *t);
proc_desc *get_proc(const type *t);
int method_slot(const def *d);

// ---- printing ----

// A symbol as messages show it: "module.name", or only the name when the
// module is the current one or *anon*.
printer print_qualified(symbol module, symbol name);
// A type in a message, plainly ("POINTER TO T") or verbosely ("type INTEGER",
// "record type 'M.T'").
printer print_type(const type *t);
printer print_type_verbose(const type *t);

// Back to the state of a fresh compilation: the current module is *anon*, the
// label and type counters are 0, the string pool and the record list are
// empty; then the basic types and the dummy definition are created, in a
// fixed order, so that they have the same serial numbers in every
// compilation.  Interned symbols are kept.  The driver calls it (through
// reset_scopes, which also makes the built-in environment) before anything
// else, and so do unit tests.
void reset_symtab();

}  // namespace tn
