// Machine parameters of the Mora target: the kinds of values with their size
// and alignment, frame and descriptor offsets, the ranges of the basic types,
// and the layout rules for locals, record fields and parameters.
#pragma once

#include <cstdint>

namespace tn {

// The kinds of values the machine knows, in this order (also the basic kinds
// of types; a pointer type has the ADDRESS kind, like NIL).
enum class type_kind {
    NUMERIC,   // integer literals before they are given a type
    SHORTINT,  // 16-bit integers
    INTEGER,   // 32-bit integers
    REAL,      // single precision
    LONGREAL,  // double precision
    CHAR,
    BOOLEAN,
    SET,       // sets of 0 to 31
    VOID,      // no value
    ADDRESS,   // pointers and NIL
    ERROR      // erroneous expressions
};
constexpr int type_kind_count = static_cast<int>(type_kind::ERROR) + 1;

// A representation: size and alignment in bytes.
struct metrics {
    int size;
    int align;
};

metrics kind_metrics(type_kind k);

constexpr metrics void_rep = {0, 4};
constexpr metrics address_rep = {4, 4};
constexpr metrics param_word_rep = {4, 4};  // the unit of parameter sizes

constexpr int address_size = 4;     // pointers, VAR parameters, hidden words
constexpr int frame_align = 4;      // frames and parameter blocks are whole words
constexpr int set_size = 32;        // set elements are 0 .. set_size - 1
constexpr int static_link_offset = 8;
constexpr int ancestor_slots = 6;   // words of a descriptor's ancestor table
// The word in front of a heap block: a record's dynamic type descriptor, an
// open array's length, 0 for a fixed array.
constexpr int block_header_offset = -4;
// Byte offsets in a type descriptor of the ancestor at an extension level and
// of a method slot (the method table follows the ancestor table).
constexpr int ancestor_offset(int level) { return 4 * level; }
constexpr int method_offset(int slot) { return 4 * (ancestor_slots + slot); }

// Frame offset of the first parameter of a procedure declared at `level`
// (0 = module level); nested procedures have a static link first.
int param_base(int level);

constexpr int32_t char_min = 0, char_max = 255;
extern const int32_t shortint_min, shortint_max;
extern const int32_t integer_min, integer_max;
extern const double real_max;      // the largest single-precision value
extern const double longreal_max;  // the largest double-precision value

// Sizes and running sizes never exceed size_limit: a type or frame that would
// be larger is held at the limit, which no object of the 32-bit machine can
// reach, so that the checker can recognise it and report it.
constexpr int size_limit = INT32_MAX;

// n raised to the next multiple of a (a > 0), at most size_limit.
int align_up(int n, int a);
// Downward allocation in a frame: raise `running` to the alignment, add the
// size; the offset is minus the new running size.
int alloc_local(int &running, metrics m);
// Upward allocation of a record field: the offset is `running` raised to the
// alignment; the size is then added.
int alloc_field(int &running, metrics m);

// How a parameter's type is passed.
enum class param_form {
    SCALAR,       // basic, pointer and procedure types: the value itself
    OPEN_ARRAY,   // address and length
    FIXED_ARRAY,  // value: the caller's address; VAR: the address
    RECORD        // value: the caller's address; VAR: address and descriptor
};
// Bytes a parameter takes in the parameter block; `size` is its type's size.
int param_size(bool var_param, param_form form, int size);

}  // namespace tn
