// The linker symbol table: every global name of the program with its value,
// the chains of data words that refer to each symbol, the procedures in the
// order of their definition, and the labels of the module being assembled.

#ifndef LINKER_SYMTAB_H
#define LINKER_SYMTAB_H

#include <cstdint>

enum symbol_kind { S_PROC = 0, S_DATA = 1, S_BSS = 2, S_UNDEF = 3 };

struct symbol {
  char *name;          // the full name, any "+n" or "-n" suffix included
  uint32_t key;        // index key of the name, compared before the text
  int kind;            // a symbol_kind
  int32_t value;       // value; for a derived symbol its offset
  symbol *base;        // for a derived symbol, the base entry
  symbol *hlink;       // next entry of the same bucket
  symbol *plink;       // next entry of the procedure list
  int32_t uses;        // data offset of the latest word referring to it, or -1
};

extern int32_t n_procs;  // entries of the procedure list

// Empties the table, the procedure list and the labels, freeing the
// entries: each link of tnlink_main starts here.
void reset_symtab();

// The entry with exactly this name; with create, a new undefined one if
// there is none, else nullptr.
symbol *find_symbol(const char *name, bool create);

// The entry for a name, created if need be; a name with "+" or "-" is a
// derived symbol (base plus offset).  S_UNDEF asks for a reference; the
// other kinds define the name and stop the linker on a second definition.
symbol *get_symbol(const char *name, int kind);

// True when the name is defined; creates nothing.
bool known(const char *name);

void add_proc(symbol *s);
inline void def_global(symbol *s, int32_t value) { s->value = value; }

// Links the data word at offset into the symbol's chain of uses.
void use_global(symbol *s, uint8_t *data, int32_t offset);

// Moves every bss symbol behind the data segment of data_size bytes.
void fix_data(int32_t data_size);

// The symbol's value; stops the linker when it has none.
int32_t get_global(const symbol *s);

// Writes every symbol's final value into the data words that refer to it.
void do_globals(uint8_t *data);

// The procedure table of the image: each name, a NUL and its value.
void write_procs();

// Labels of the current module.
void init_locals();
void def_local(int32_t label, int32_t index);
void sort_locals();
int32_t find_local(int32_t label);

#endif
