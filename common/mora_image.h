// mora_image.h: the program image's trailer, defined once for the linker,
// which writes it, the runtime's loader, which reads it, and the test
// tools that build and decode images.  Header only; no host-size
// dependence.
#pragma once

#include <stdint.h>

// MORA_TRAILER(F): F(NAME, "name", "short") for each 32-bit little-endian
// word of the trailer, in file order.  "name" is the field's name in the
// test images' descriptions, "short" its name in the linker's test
// expectations.  The five (size, offset) pairs from CODE_SIZE on are the
// segment table, in the order the segments follow each other.
#define MORA_TRAILER(F)                                         \
  F(SIGNATURE, "signature", "sig")            /* 05 04 01 00 */ \
  F(CODE_SIZE, "code_size", "code_size")                        \
  F(CODE_OFFSET, "code_offset", "code_off")   /* always 0 */    \
  F(DSEG_SIZE, "data_seg_size", "data_size")                    \
  F(DATA_OFFSET, "data_offset", "data_off")                     \
  F(RELOC_SIZE, "reloc_size", "reloc_size")                     \
  F(RELOC_OFFSET, "reloc_offset", "reloc_off")                  \
  F(MODTAB_SIZE, "modtab_size", "mod_size")                     \
  F(MODTAB_OFFSET, "modtab_offset", "mod_off")                  \
  F(PROCTAB_SIZE, "proctab_size", "proc_size")                  \
  F(PROCTAB_OFFSET, "proctab_offset", "proc_off")               \
  F(ENTRY, "entry", "entry")         /* code offset of Main */  \
  F(DATA_SIZE, "data_size", "data")  /* equals DSEG_SIZE */     \
  F(BSS_SIZE, "bss_size", "bss")                                \
  F(STACK_SIZE, "stack_size", "stack")                          \
  F(NMODS, "nmods", "nmods")                                    \
  F(NPROCS, "nprocs", "nprocs")                                 \
  F(IMAGE_LENGTH, "image_length", "length") /* trailer included */

namespace mora {

// T_NAME: the index of a trailer word; T_FIELDS: their number.
enum trailer_field {
#define MORA_TRAILER_ENUM(name, text, short_text) T_##name,
  MORA_TRAILER(MORA_TRAILER_ENUM)
#undef MORA_TRAILER_ENUM
  T_FIELDS
};

const uint32_t image_signature = 0x10405;  // the bytes 05 04 01 00
const int trailer_bytes = 4 * T_FIELDS;
const int image_segments = 5;  // code, data, relocation map, the two tables

static_assert(trailer_bytes == 72, "the trailer is 18 words");
static_assert(T_PROCTAB_OFFSET == T_CODE_SIZE + 2 * image_segments - 1,
              "the segment table is five (size, offset) pairs");

// The two names of each field, indexed by trailer_field.
const char *const trailer_names[T_FIELDS] = {
#define MORA_TRAILER_NAME(name, text, short_text) text,
    MORA_TRAILER(MORA_TRAILER_NAME)
#undef MORA_TRAILER_NAME
};
const char *const trailer_short_names[T_FIELDS] = {
#define MORA_TRAILER_SHORT(name, text, short_text) short_text,
    MORA_TRAILER(MORA_TRAILER_SHORT)
#undef MORA_TRAILER_SHORT
};

}  // namespace mora
