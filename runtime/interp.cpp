// interp.cpp: the Mora interpreter.  One handler per opcode row of the
// shared instruction table, reached through a 256-entry table of label
// addresses; every handler ends by fetching and dispatching the next opcode
// itself.  pc, sp and bp live in locals of `run` for the whole run and are
// copied to rpc, rsp and rbp only around a primitive call.
//
// The profiling build compiles this file with TNPROF defined; its hooks
// sit in the dispatch macro and at calls, returns, LINE and the
// instructions whose cost grows with an operand.  In tnx they are empty.

#include "runtime.h"
#include "fuse.h"

#include "common/mora_arith.h"
#include "common/mora_ops.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#ifdef TNPROF
#include "prof_hooks.h"
#else
#define PROF_LOCALS          // the interpreter's tick counter
#define PROF_INIT(pc)        // before the first instruction
#define PROF_TICK()          // at every dispatch
#define PROF_EXTRA(n)        // n more ticks for a long instruction
#define PROF_ENTER(pc)       // after CALL, pc at the callee
#define PROF_EXIT(pc)        // at RETURN, pc the return address
#define PROF_LINE(pc, n)     // at LINE n, pc at its opcode
#endif

#define unlikely(x) __builtin_expect(!!(x), 0)

namespace {

using namespace mora;

// The values of each packed row: lo_NAME, hi_NAME and step_NAME.
#define ROW_NONE(code, name, pattern)
#define ROW_VALUES(code, name, lo, hi, step) \
  constexpr int lo_##name = lo, hi_##name = hi, step_##name = step;
MORA_OPCODES(ROW_NONE, ROW_VALUES)
#undef ROW_NONE
#undef ROW_VALUES

// The value folded into the opcode just fetched, for a packed row (a
// constant for a row of one opcode).
#define PACKED(name)                                                 \
  (lo_##name == hi_##name ? lo_##name                                \
                          : lo_##name + (pc[-1] - op::name) * step_##name)

// Operands, little-endian, assembled byte by byte; 1 and 2 bytes signed.
inline int32_t get1(const uint8_t *p) { return (int8_t)p[0]; }
inline int32_t get2(const uint8_t *p) { return (int16_t)(p[0] | p[1] << 8); }
inline uint32_t get4(const uint8_t *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
}

// The next operand of 1, 2 or 4 bytes; pc moves past it.
#define ARG1 (pc += 1, get1(pc - 1))
#define ARG2 (pc += 2, get2(pc - 2))
#define ARG4 (pc += 4, (int32_t)get4(pc - 4))

// Machine addresses: a base plus a byte offset, wrapping at 32 bits.
inline uint8_t *at(const void *base, uint32_t off) {
  return (uint8_t *)((uintptr_t)base + off);
}

// Memory of the program, at any alignment.
inline uint32_t load_w(const uint8_t *a) {
  uint32_t v;
  memcpy(&v, a, 4);
  return v;
}
inline void store_w(uint8_t *a, uint32_t v) { memcpy(a, &v, 4); }
inline int32_t load_s(const uint8_t *a) {
  int16_t v;
  memcpy(&v, a, 2);
  return v;
}
inline void store_s(uint8_t *a, uint32_t v) {
  uint16_t s = (uint16_t)v;
  memcpy(a, &s, 2);
}
inline uint32_t load_c(const uint8_t *a) { return *a; }
inline void store_c(uint8_t *a, uint32_t v) { *a = (uint8_t)v; }

// True when fewer than `cells` cells plus the 256-byte margin lie between
// sp and the bottom of the stack block in use.  Unchecked pushes (a call's
// arguments, deep expressions) can leave sp below the bottom, in the stack
// guard: that is no room at all, not a difference that wraps around.
inline bool no_room(const value *sp, uint64_t cells) {
  if ((uintptr_t)sp < (uintptr_t)stack + 256) return true;
  uintptr_t avail = (uintptr_t)sp - (uintptr_t)stack;
  return cells > (avail - 256) / sizeof(value);
}

const char *const message[] = {
    "the impossible has happened",
    "dynamic type error in cast",
    "dynamic type error in record assignment",
    "no matching label in case statement",
    "no matching type guard in with statement",
    "assertion failed",
    "function failed to return a result",
};

// ---- Rare work, kept out of the handlers ----

[[noreturn]] __attribute__((cold, noinline)) void error_code(int code,
                                                             int line,
                                                             uint8_t *pc,
                                                             value *bp) {
  static char unknown[40];
  const char *msg = unknown;
  if (code < (int)(sizeof message / sizeof message[0]))
    msg = message[code];
  else
    snprintf(unknown, sizeof unknown, "unknown error code %d", code);
  error(msg, line, pc, bp);
}

[[noreturn]] __attribute__((cold, noinline)) void stack_overflow(uint8_t *pc,
                                                                 value *bp) {
  error("stack overflow", 0, pc, bp);
}

[[noreturn]] __attribute__((cold, noinline)) void coroutine_returned() {
  error("coroutine returned unexpectedly", 0, nullptr, nullptr);
}

[[noreturn]] __attribute__((cold, noinline)) void illegal(int opcode) {
  panic("Illegal instruction %d", opcode);
}

[[noreturn]] __attribute__((cold, noinline)) void bad_primitive(int p) {
  panic("primitive %d is not in the primitive table", p);
}

// FLEXCOPY: copies the open array whose descriptor address is on top onto
// the stack, points the descriptor at the copy and returns the new sp.
__attribute__((noinline)) value *flexcopy(value *sp, uint32_t elsize,
                                          uint8_t *pc, value *bp) {
  value *d = (value *)sp[0].p;
  uint64_t size = (uint64_t)d[1].u * elsize;
  uint64_t cells = (size + 3) / 4;
  sp++;
  if (no_room(sp, cells)) stack_overflow(pc, bp);
  sp -= cells;
  memmove(sp, d[0].p, size);
  d[0].p = sp;
  return sp;
}

int nprims;  // entries of primtab before its {NULL, NULL} end

}  // namespace

void run(uint8_t *start) {
  static void *jtable[256];
  if (jtable[0] == nullptr) {
    for (void *&h : jtable) h = &&op_ILLEGAL;
#define FILL(code, name, pattern) jtable[code] = &&op_##name;
#define FILL_PACKED(code, name, lo, hi, step) \
  for (int k = 0; k <= (hi - lo) / step; k++) jtable[code + k] = &&op_##name;
    MORA_OPCODES(FILL, FILL_PACKED)
#undef FILL
#undef FILL_PACKED
    static_assert(lo_RETURN_N == 0 && hi_RETURN_N == 2 && step_RETURN_N == 1,
                  "RETURN 0, 1, 2");
    jtable[op::RETURN_N + 1] = &&op_RETURN_1;
    jtable[op::RETURN_N + 2] = &&op_RETURN_2;
  }
  nprims = 0;
  while (primtab[nprims].p_name != nullptr || primtab[nprims].p_prim != nullptr)
    nprims++;

#ifndef TNPROF
  // The handler map (fuse.h): one handler per byte of the code area and of
  // the zero bytes that guard its end, fused ones at the sequences it
  // lists unless TNX_NOFUSE says otherwise.  The profiler keeps the plain
  // dispatch on the opcode, so that it counts the ticks of the program as
  // compiled.
#define FUSED_LABEL2(a, b) &&fz_##a##__##b,
#define FUSED_LABEL3(a, b, c) &&fz_##a##__##b##__##c,
#define FUSED_LABEL4(a, b, c, d) &&fz_##a##__##b##__##c##__##d,
#define FUSED_LABEL5(a, b, c, d, e) &&fz_##a##__##b##__##c##__##d##__##e,
#define FUSED_LABEL6(a, b, c, d, e, f) \
  &&fz_##a##__##b##__##c##__##d##__##e##__##f,
#define FUSED_LABEL7(a, b, c, d, e, f, g) \
  &&fz_##a##__##b##__##c##__##d##__##e##__##f##__##g,
  static void *const fused[] = {MORA_FUSIONS(FUSED_LABEL2, FUSED_LABEL3,
      FUSED_LABEL4, FUSED_LABEL5, FUSED_LABEL6, FUSED_LABEL7)};
#undef FUSED_LABEL2
#undef FUSED_LABEL3
#undef FUSED_LABEL4
#undef FUSED_LABEL5
#undef FUSED_LABEL6
#undef FUSED_LABEL7
  static void **map;
  uint32_t mapped = (uint32_t)code_size + 16;
  free(map);
  map = (void **)malloc(mapped * sizeof(void *));
  if (map == nullptr) panic("can't allocate %s", "handler map");
  fuse_code(map, imem, mapped, jtable, fused, fusion_wanted());
  // map[pc - imem] as one indexed load: the map's address less imem's,
  // in 32-bit arithmetic.
  const uintptr_t hmap = (uintptr_t)map - (uintptr_t)imem * sizeof(void *);
#endif

  uint8_t *pc = start;
  value *sp = stack + stack_size - 1;
  value *bp = nullptr;
  sp[0].i = 0;  // the entry procedure's return address
  PROF_LOCALS;
  PROF_INIT(pc);

#ifdef TNPROF
#define NEXT                 \
  do {                       \
    PROF_TICK();             \
    goto *jtable[*pc++];     \
  } while (0)
#else
#define NEXT                                                  \
  do {                                                        \
    void *h = *(void **)(hmap + (uintptr_t)pc * sizeof(void *)); \
    pc++;                                                     \
    goto *h;                                                  \
  } while (0)
#endif
#define PUSH(v) (sp--, sp[0].u = (uint32_t)(v))

  NEXT;

op_ILLEGAL:
  illegal(pc[-1]);

  // ---- Constants and addresses ----
op_CONST_N: PUSH(PACKED(CONST_N)); NEXT;
op_CONST_1: PUSH(ARG1); NEXT;
op_CONST_2: PUSH(ARG2); NEXT;
op_CONST_4: PUSH(ARG4); NEXT;
op_LOCAL_1: { uint8_t *a = at(bp, ARG1); PUSH((uintptr_t)a); NEXT; }
op_LOCAL_2: { uint8_t *a = at(bp, ARG2); PUSH((uintptr_t)a); NEXT; }
op_LOCAL_4: { uint8_t *a = at(bp, ARG4); PUSH((uintptr_t)a); NEXT; }
op_FCONST_F: PUSH(ARG4); NEXT;
op_DCONST_FF:
  sp -= 2;
  sp[0].u = get4(pc);      // the first word becomes the lower cell
  sp[1].u = get4(pc + 4);
  pc += 8;
  NEXT;
op_DGLOBAL_X: { uint8_t *a = at(dmem, ARG2); PUSH((uintptr_t)a); NEXT; }
op_DGLOBAL_Y: { uint8_t *a = at(dmem, ARG4); PUSH((uintptr_t)a); NEXT; }
op_IGLOBAL_X: { uint8_t *a = at(imem, ARG2); PUSH((uintptr_t)a); NEXT; }
op_IGLOBAL_Y: { uint8_t *a = at(imem, ARG4); PUSH((uintptr_t)a); NEXT; }

  // ---- Frame slots ----
#define LDL(load, off) { uint32_t v = load(at(bp, off)); PUSH(v); NEXT; }
#define STL(store, off) \
  { uint8_t *a = at(bp, off); store(a, sp[0].u); sp++; NEXT; }
op_LDLW_NL: LDL(load_w, PACKED(LDLW_NL))
op_LDLW_NA: LDL(load_w, PACKED(LDLW_NA))
op_LDLW_1: LDL(load_w, ARG1)
op_LDLW_2: LDL(load_w, ARG2)
op_LDLW_4: LDL(load_w, ARG4)
op_STLW_NL: STL(store_w, PACKED(STLW_NL))
op_STLW_NA: STL(store_w, PACKED(STLW_NA))
op_STLW_1: STL(store_w, ARG1)
op_STLW_2: STL(store_w, ARG2)
op_STLW_4: STL(store_w, ARG4)
op_LDLS_1: LDL(load_s, ARG1)
op_LDLS_2: LDL(load_s, ARG2)
op_LDLS_4: LDL(load_s, ARG4)
op_LDLC_1: LDL(load_c, ARG1)
op_LDLC_2: LDL(load_c, ARG2)
op_LDLC_4: LDL(load_c, ARG4)
op_STLS_1: STL(store_s, ARG1)
op_STLS_2: STL(store_s, ARG2)
op_STLS_4: STL(store_s, ARG4)
op_STLC_1: STL(store_c, ARG1)
op_STLC_2: STL(store_c, ARG2)
op_STLC_4: STL(store_c, ARG4)

  // ---- Through an address on the stack ----
#define LDN(load, off) \
  { int32_t o = off; sp[0].u = load(at(sp[0].p, o)); NEXT; }
#define STN(store, off) \
  { int32_t o = off; store(at(sp[0].p, o), sp[1].u); sp += 2; NEXT; }
op_LDNW_N: LDN(load_w, PACKED(LDNW_N))
op_LDNW_1: LDN(load_w, ARG1)
op_LDNW_2: LDN(load_w, ARG2)
op_LDNW_4: LDN(load_w, ARG4)
op_STNW_N: STN(store_w, PACKED(STNW_N))
op_STNW_1: STN(store_w, ARG1)
op_STNW_2: STN(store_w, ARG2)
op_STNW_4: STN(store_w, ARG4)
op_LOADS: LDN(load_s, 0)
op_LOADC: LDN(load_c, 0)
op_STORES: STN(store_s, 0)
op_STOREC: STN(store_c, 0)
op_LOADD: {
  uint8_t *a = (uint8_t *)sp[0].p;
  sp--;
  sp[0].u = load_w(a);
  sp[1].u = load_w(a + 4);
  NEXT;
}
op_STORED: {
  uint8_t *a = (uint8_t *)sp[0].p;
  store_w(a, sp[1].u);
  store_w(a + 4, sp[2].u);
  sp += 3;
  NEXT;
}

  // ---- Globals ----
#define LDG(load, off) { uint32_t v = load(at(dmem, off)); PUSH(v); NEXT; }
#define STG(store, off) \
  { uint8_t *a = at(dmem, off); store(a, sp[0].u); sp++; NEXT; }
op_LDGW_X: LDG(load_w, ARG2)
op_LDGW_Y: LDG(load_w, ARG4)
op_LDGS_X: LDG(load_s, ARG2)
op_LDGS_Y: LDG(load_s, ARG4)
op_LDGC_X: LDG(load_c, ARG2)
op_LDGC_Y: LDG(load_c, ARG4)
op_STGW_X: STG(store_w, ARG2)
op_STGW_Y: STG(store_w, ARG4)
op_STGS_X: STG(store_s, ARG2)
op_STGS_Y: STG(store_s, ARG4)
op_STGC_X: STG(store_c, ARG2)
op_STGC_Y: STG(store_c, ARG4)
#define LDGD(off) {                         \
    uint8_t *a = at(dmem, off);             \
    sp -= 2;                                \
    sp[0].u = load_w(a);                    \
    sp[1].u = load_w(a + 4);                \
    NEXT;                                   \
  }
#define STGD(off) {                         \
    uint8_t *a = at(dmem, off);             \
    store_w(a, sp[0].u);                    \
    store_w(a + 4, sp[1].u);                \
    sp += 2;                                \
    NEXT;                                   \
  }
op_LDGD_X: LDGD(ARG2)
op_LDGD_Y: LDGD(ARG4)
op_STGD_X: STGD(ARG2)
op_STGD_Y: STGD(ARG4)

  // ---- Indexed: [... a i] ----
#define LDI(load, size) \
  { sp[1].u = load(at(sp[1].p, sp[0].u * size)); sp++; NEXT; }
#define STI(store, size) \
  { store(at(sp[1].p, sp[0].u * size), sp[2].u); sp += 3; NEXT; }
op_LDIW: LDI(load_w, 4)
op_LDIS: LDI(load_s, 2)
op_LDIC: LDI(load_c, 1)
op_STIW: STI(store_w, 4)
op_STIS: STI(store_s, 2)
op_STIC: STI(store_c, 1)
op_LDID: {
  uint8_t *a = at(sp[1].p, sp[0].u * 8);
  sp[0].u = load_w(a);
  sp[1].u = load_w(a + 4);
  NEXT;
}
op_STID: {
  uint8_t *a = at(sp[1].p, sp[0].u * 8);
  store_w(a, sp[2].u);
  store_w(a + 4, sp[3].u);
  sp += 4;
  NEXT;
}
#define INDEX(size) { sp[1].u += sp[0].u * size; sp++; NEXT; }
op_INDEXC: INDEX(1)
op_INDEXS: INDEX(2)
op_INDEXW: INDEX(4)
op_INDEXD: INDEX(8)

  // ---- Stack ----
op_DUP_N: { value v = sp[PACKED(DUP_N)]; sp--; sp[0] = v; NEXT; }
op_SWAP: { value v = sp[0]; sp[0] = sp[1]; sp[1] = v; NEXT; }
op_POP: sp++; NEXT;

  // ---- Integers: [... a b] -> [... r], computed without signed overflow;
  // DIV, MOD, the shifts and BIT as common/mora_arith.h defines them ----
#define BINARY(expr) {                                 \
    uint32_t b = sp[0].u, a = sp[1].u;                 \
    sp++;                                              \
    sp[0].u = (uint32_t)(expr);                        \
    NEXT;                                              \
  }
#define SIGNED(expr) {                                 \
    int32_t b = sp[0].i, a = sp[1].i;                  \
    sp++;                                              \
    sp[0].u = (uint32_t)(expr);                        \
    NEXT;                                              \
  }
#define UNARY(expr) { uint32_t a = sp[0].u; sp[0].u = (uint32_t)(expr); NEXT; }
op_PLUS: BINARY(a + b)
op_MINUS: BINARY(a - b)
op_TIMES: BINARY(a * b)
op_DIV: SIGNED(floor_div(a, b))
op_MOD: SIGNED(floor_mod(a, b))
op_UMINUS: UNARY(0u - a)
op_AND: BINARY(a != 0 && b != 0)
op_OR: BINARY(a != 0 || b != 0)
op_ABS: UNARY((int32_t)a < 0 ? 0u - a : a)
op_NOT: UNARY(a == 0)
op_ASH: SIGNED(ash(a, b))
op_LSH: SIGNED(shift_left(a, b))
op_RSH: SIGNED(shift_right(a, b))
op_BITAND: BINARY(a & b)
op_BITOR: BINARY(a | b)
op_BITXOR: BINARY(a ^ b)
op_BITSUB: BINARY(a & ~b)
op_BITNOT: UNARY(~a)
op_BIT: UNARY(bit(a))
op_INC: UNARY(a + 1)
op_DEC: UNARY(a - 1)
op_EQ: SIGNED(a == b)
op_LT: SIGNED(a < b)
op_GT: SIGNED(a > b)
op_LEQ: SIGNED(a <= b)
op_GEQ: SIGNED(a >= b)
op_NEQ: SIGNED(a != b)

  // ---- Jumps: displacements count from the first operand byte ----
#define JUMP2(cond) {                                  \
    int32_t b = sp[0].i, a = sp[1].i;                  \
    sp += 2;                                           \
    if (cond) pc += get1(pc); else pc++;               \
    NEXT;                                              \
  }
#define JUMP1(cond) {                                  \
    int32_t a = sp[0].i;                               \
    sp++;                                              \
    if (cond) pc += get1(pc); else pc++;               \
    NEXT;                                              \
  }
op_JEQ_S: JUMP2(a == b)
op_JLT_S: JUMP2(a < b)
op_JGT_S: JUMP2(a > b)
op_JLEQ_S: JUMP2(a <= b)
op_JGEQ_S: JUMP2(a >= b)
op_JNEQ_S: JUMP2(a != b)
op_JEQZ_S: JUMP1(a == 0)
op_JLTZ_S: JUMP1(a < 0)
op_JGTZ_S: JUMP1(a > 0)
op_JLEQZ_S: JUMP1(a <= 0)
op_JGEQZ_S: JUMP1(a >= 0)
op_JNEQZ_S: JUMP1(a != 0)
op_JUMP_S: pc += get1(pc); NEXT;
op_JUMP_R: pc += get2(pc); NEXT;
#define JRANGE(get, len) {                             \
    int32_t hi = sp[0].i, lo = sp[1].i, x = sp[2].i;   \
    sp += 3;                                           \
    if (lo <= x && x <= hi) pc += get(pc); else pc += len; \
    NEXT;                                              \
  }
op_JRANGE_S: JRANGE(get1, 1)
op_JRANGE_R: JRANGE(get2, 2)
#define TESTGT(get, len) {                             \
    int32_t b = sp[0].i, a = sp[1].i;                  \
    sp++;                                              \
    if (a > b) pc += get(pc); else pc += len;          \
    NEXT;                                              \
  }
op_TESTGT_S: TESTGT(get1, 1)
op_TESTGT_R: TESTGT(get2, 2)
op_JCASE_1R: {
  int32_t hi = sp[0].i, lo = sp[1].i, x = sp[2].i;
  sp += 3;
  if (x < lo || x > hi) {
    pc += get2(pc + 1);  // the default, counted from the first operand
  } else {
    uint8_t *e = pc + 3 + 2 * ((uint32_t)x - (uint32_t)lo);
    pc = e + get2(e);   // an entry counts from itself
  }
  NEXT;
}

  // ---- Single reals ----
#define FBINARY(expr) \
  { float b = sp[0].f, a = sp[1].f; sp++; sp[0].f = expr; NEXT; }
#define FCOMPARE(expr) \
  { float b = sp[0].f, a = sp[1].f; sp++; sp[0].u = expr; NEXT; }
op_FPLUS: FBINARY(a + b)
op_FMINUS: FBINARY(a - b)
op_FTIMES: FBINARY(a * b)
op_FDIV: FBINARY(a / b)
op_FUMINUS: sp[0].u ^= 0x80000000u; NEXT;
op_FABS: sp[0].u &= 0x7fffffffu; NEXT;
op_FEQ: FCOMPARE(a == b)
op_FLT: FCOMPARE(a < b)
op_FGT: FCOMPARE(a > b)
op_FLEQ: FCOMPARE(a <= b)
op_FGEQ: FCOMPARE(a >= b)
op_FNEQ: FCOMPARE(a != b)

  // ---- Double reals: the high half is the cell at the higher address ----
#define DBINARY(expr) {                                \
    double b = load_double(sp), a = load_double(sp + 2); \
    sp += 2;                                           \
    store_double(sp, expr);                            \
    NEXT;                                              \
  }
#define DCOMPARE(expr) {                               \
    double b = load_double(sp), a = load_double(sp + 2); \
    sp += 3;                                           \
    sp[0].u = expr;                                    \
    NEXT;                                              \
  }
op_DPLUS: DBINARY(a + b)
op_DMINUS: DBINARY(a - b)
op_DTIMES: DBINARY(a * b)
op_DDIV: DBINARY(a / b)
op_DUMINUS: sp[1].u ^= 0x80000000u; NEXT;
op_DABS: sp[1].u &= 0x7fffffffu; NEXT;
op_DEQ: DCOMPARE(a == b)
op_DLT: DCOMPARE(a < b)
op_DGT: DCOMPARE(a > b)
op_DLEQ: DCOMPARE(a <= b)
op_DGEQ: DCOMPARE(a >= b)
op_DNEQ: DCOMPARE(a != b)

  // ---- Conversions ----
op_CONVND: { int32_t n = sp[0].i; sp--; store_double(sp, n); NEXT; }
op_CONVDN: {
  double x = load_double(sp);
  sp++;
  sp[0].i = double_to_int(x);
  NEXT;
}
op_CONVFD: { float f = sp[0].f; sp--; store_double(sp, f); NEXT; }
op_CONVDF: { double x = load_double(sp); sp++; sp[0].f = (float)x; NEXT; }
op_CONVNC: sp[0].u &= 0xffu; NEXT;
op_CONVNS: sp[0].i = sign_extend16(sp[0].i); NEXT;

  // ---- Checks: the operand is the source line ----
#define CHECK(failed, msg)                             \
  if (unlikely(failed)) error(msg, get2(pc), pc, bp);  \
  pc += 2;                                             \
  NEXT;
op_BOUND_2: {
  uint32_t n = sp[0].u;  // i < 0 or i >= n, as one unsigned comparison
  sp++;
  CHECK(sp[0].u >= n, "array bound error")
}
op_NCHK_2: CHECK(sp[0].p == nullptr, "null pointer error")
op_ZCHK_2: CHECK(sp[0].i == 0, "DIV or MOD by zero")
op_FZCHK_2: CHECK(sp[0].f == 0.0f, "division by zero")
op_DZCHK_2: CHECK(load_double(sp) == 0.0, "division by zero")
op_ERROR_12:
  error_code(pc[0], get2(pc + 1), pc, bp);

op_ALIGNPC: NEXT;
op_ALIGNPS: NEXT;

  // ---- Procedures ----
op_LIB_P: {
  int p = *pc++;
  if (unlikely(p >= nprims)) bad_primitive(p);
  rpc = pc, rsp = sp, rbp = bp;
  primtab[p].p_prim(bp + 2);
  pc = rpc, sp = rsp, bp = rbp;
  NEXT;
}
op_FIXCOPY_4: {
  uint32_t n = get4(pc);
  pc += 4;
  memmove(sp[1].p, sp[0].p, n);
  sp += 2;
  PROF_EXTRA(n / 4);
  NEXT;
}
op_FLEXCOPY_4: {
  value *nsp = flexcopy(sp, get4(pc), pc, bp);
  PROF_EXTRA(sp + 1 - nsp);
  sp = nsp;
  pc += 4;
  NEXT;
}
op_CALL_1: {
  uint8_t *callee = (uint8_t *)sp[0].p;
  sp[0].p = pc;  // the return address is the operand byte
  pc = callee;
  PROF_ENTER(pc);
  NEXT;
}
  // Pushes bp, checks room for m locals and the margin, zeroes the locals.
#define FRAME(m) {                                     \
    uint32_t cells = (uint32_t)(m);                    \
    sp--;                                              \
    sp[0].p = bp;                                      \
    bp = sp;                                           \
    if (unlikely(no_room(sp, cells))) stack_overflow(pc, bp); \
    for (uint32_t k = 0; k < cells; k++) (--sp)->u = 0; \
    PROF_EXTRA(cells);                                 \
    NEXT;                                              \
  }
op_FRAME_N: FRAME(PACKED(FRAME_N))
op_FRAME_1: FRAME(ARG1)
op_FRAME_4: FRAME(ARG4)
  // RETURN k: one handler for each k, so that none tests k at run time.
#define RETURN(k) {                                    \
    value *r = sp;  /* the k result cells */           \
    sp = bp;                                           \
    bp = (value *)sp[0].p;                             \
    pc = (uint8_t *)sp[1].p;                           \
    PROF_EXIT(pc);                                     \
    if (unlikely((uintptr_t)pc + 1 <= 1)) { /* 0 or -1 */ \
      if (pc == nullptr) return;                       \
      coroutine_returned();                            \
    }                                                  \
    sp += 2 + get1(pc) - (k);                          \
    pc++;                                              \
    if ((k) > 1) sp[1] = r[1];                         \
    if ((k) > 0) sp[0] = r[0];                         \
    NEXT;                                              \
  }
op_RETURN_N: RETURN(0)
op_RETURN_1: RETURN(1)
op_RETURN_2: RETURN(2)
op_LINE_2:
  PROF_LINE(pc - 1, get2(pc));
  pc += 2;
  NEXT;

#ifndef TNPROF
#include "fuse_ops.inc"
#endif
}
