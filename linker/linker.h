// The assembler core and the image writer: directives and instructions from
// the driver, the layout and encoding of each module, the data segment with
// its relocation map, the primitive list, and the program image itself.

#ifndef LINKER_LINKER_H
#define LINKER_LINKER_H

#include <cstdint>
#include <cstdio>

// Settings from the command line.
extern int32_t stack_size;  // Mora stack bytes recorded in the image
extern bool sflag;          // -s: no module and procedure tables
extern bool custom;         // -custom: primitives numbered by first use
extern bool dump;           // -dump: print the primitive table at the end

extern int phase;      // 1 data pass, 2 code pass, 3 image written
extern int32_t iloc;   // code address where the current module starts
extern int32_t dloc;   // bytes of initialised data so far
extern int32_t bloc;   // bytes of bss so far

// One line of the data or code pass: the keyword and its operand words.
void put_inst(const char *keyword, char *const *operands, int count);

// Closes the data pass (bss behind the data) or the code pass (the rest of
// the image written and the output closed).
void end_phase();

// Opens the output, writes the interpreter line if there is one, and
// starts the data pass.
void init_linker(const char *outname, const char *interp);

// Back to the state before the first line, settings and primitive list
// included, with every buffer freed and an output left open by a stopped
// link closed: each link of tnlink_main starts here.
void reset_linker();

// Primitive list: make_prim appends a name and returns its number;
// find_prim gives the number of a listed name (appending it with -custom).
int make_prim(const char *name);
int find_prim(const char *name);
void dump_prims(FILE *out);

// Image output, little-endian whatever the host.
void write4(int32_t v);
void write_string(const char *s);

// Operand text: a decimal integer (optional sign, digits up to the first
// other character, 0 without digits), and an unsigned 32-bit word in
// decimal, "0x" hexadecimal or leading-0 octal.  Numbers outside 32 bits
// stop the linker.
int32_t read_int(const char *text);
uint32_t read_word(const char *text);

#endif
