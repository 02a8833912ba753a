/* tnx.h: the runtime's chief header.
 *
 * Declares the Mora value cell, the primitive table and what a primitive
 * routine may use of the runtime.  A primitive table printed by the linker
 * includes this header and makes a runtime with exactly those primitives:
 *   gcc -m32 -no-pie table.c -I build/include build/lib/libtnx.a -lgc -lm
 * (libtnx.a is not position-independent, for the interpreter's sake).  The
 * header is plain C so that such tables need no C++ compiler. */

#ifndef TNX_H
#define TNX_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One cell of the Mora machine: an integer, a boolean, a widened character
   or short, a single real's bit pattern, or a 32-bit address.  A double
   takes two cells, low half at the lower address. */
typedef union value {
  int32_t i;
  uint32_t u;
  float f;
  void *p;
} value;

/* A primitive routine; sp points at its first argument cell. */
typedef void primfun(value *sp);

/* One entry of a primitive table; a table ends with {NULL, NULL}. */
struct primitive {
  const char *p_name;
  primfun *p_prim;
};

/* The primitive table, in number order: a LIB operand indexes it. */
extern struct primitive primtab[];

/* Machine state, authoritative only while a primitive runs: the
   interpreter stores pc, sp and bp here before a LIB and reloads them
   after it, so a primitive may push results or switch coroutines. */
extern uint8_t *rpc;   /* pc after the LIB instruction */
extern value *rsp;     /* top of the evaluation stack */
extern value *rbp;     /* frame of the procedure that wraps the primitive */
extern value *stack;   /* lowest cell of the stack block in use */
extern int stack_size; /* cells in the main stack block */

extern uint8_t *imem;  /* base of the code area */
extern int code_size;  /* bytes in the code area */
extern uint8_t *dmem;  /* base of the data area: data, then bss */

extern int saved_argc;    /* arguments of the Mora program ... */
extern char **saved_argv; /* ... element 0 is the program's name */
extern int dflag;         /* debug level: one per -d flag */

/* The double stored in two cells, and storing one there. */
double get_double(value *v);
void put_double(value *v, double x);

/* Reports a runtime error at the LIB instruction that called the running
   primitive, with its traceback, and ends the program with status 2. */
void liberror(const char *msg) __attribute__((noreturn));

/* Writes "Panic: " and the message to standard error; exit status 2. */
void panic(const char *fmt, ...)
    __attribute__((noreturn, format(printf, 1, 2)));

/* A block from the collector, scanned for pointers unless atomic; panics
   with "can't allocate <name>" when none is available. */
void *alloc(size_t size, int atomic, const char *name);

#ifdef __cplusplus
}
#endif

#endif
