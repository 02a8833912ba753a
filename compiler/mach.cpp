// Machine parameters of the Mora target and the data-layout rules built on
// them.  The limits are derived from bit patterns so that they are exact.
#include "mach.h"

#include "int32.h"

namespace tn {

namespace {

const metrics kind_table[type_kind_count] = {
    {0, 4},  // NUMERIC
    {2, 2},  // SHORTINT
    {4, 4},  // INTEGER
    {4, 4},  // REAL
    {8, 4},  // LONGREAL
    {1, 1},  // CHAR
    {1, 1},  // BOOLEAN
    {4, 4},  // SET
    {0, 4},  // VOID
    {4, 4},  // ADDRESS
    {4, 4},  // ERROR
};

}  // namespace

metrics kind_metrics(type_kind k) { return kind_table[static_cast<int>(k)]; }

int param_base(int level) { return level == 0 ? 8 : 12; }

const int32_t shortint_min = i32_lsl(-1, 15);
const int32_t shortint_max = i32_lsr(-1, 17);
const int32_t integer_min = i32_lsl(-1, 31);
const int32_t integer_max = i32_lsr(-1, 1);
const double real_max = single_from_hex("0x7f7fffff");
const double longreal_max = double_from_hex("0x7fefffffffffffff");

namespace {

int limited(int64_t n) { return n > size_limit ? size_limit : int(n); }

}  // namespace

int align_up(int n, int a) { return limited((int64_t(n) + a - 1) / a * a); }

int alloc_local(int &running, metrics m) {
    running = limited(int64_t(align_up(running, m.align)) + m.size);
    return -running;
}

int alloc_field(int &running, metrics m) {
    int offset = align_up(running, m.align);
    running = limited(int64_t(offset) + m.size);
    return offset;
}

int param_size(bool var_param, param_form form, int size) {
    switch (form) {
    case param_form::SCALAR:
        return var_param ? address_size : (size > param_word_rep.size ? size : param_word_rep.size);
    case param_form::OPEN_ARRAY:
        return 2 * address_size;
    case param_form::FIXED_ARRAY:
        return address_size;
    case param_form::RECORD:
        return var_param ? 2 * address_size : address_size;
    }
    return address_size;
}

}  // namespace tn
