// fuse.h: instruction fusion.  At load time the interpreter's handler map
// gets, at the first byte of each instruction sequence listed in
// MORA_FUSIONS, a handler that does the whole sequence in one dispatch;
// every other byte keeps the plain handler of its opcode, so a jump into
// the middle of a sequence runs the plain instructions from there.  The
// code area itself is never changed.
//
// The sequences are the ones the compiler emits most, counted over the
// benchmark suite and the end-to-end tests.  Only the last instruction of
// a sequence may transfer control.

#ifndef FUSE_H
#define FUSE_H

#include <stdint.h>

// F2(A, B) ... F5(A, B, C, D, E): one sequence of opcode rows (the names
// of common/mora_ops.h), tried at each position longest first, then in
// the order listed.
#define MORA_FUSIONS(F2, F3, F4, F5)                                      \
  /* indexed loads and stores of arrays of words and characters */      \
  F5(DGLOBAL_X, LDLW_NL, CONST_2, BOUND_2, LDIW)                          \
  F5(DGLOBAL_X, LDLW_NL, CONST_4, BOUND_2, LDIW)                          \
  F5(DGLOBAL_X, LDGW_Y, CONST_4, BOUND_2, LDIW)                           \
  F5(DGLOBAL_X, LDGW_Y, CONST_4, BOUND_2, STIC)                           \
  F5(DGLOBAL_Y, LDLW_NL, CONST_1, BOUND_2, LDIC)                          \
  F4(LDLW_NL, CONST_4, BOUND_2, LDIW)                                     \
  F4(LDLW_NL, CONST_2, BOUND_2, LDIW)                                     \
  F4(LDLW_NL, CONST_1, BOUND_2, LDIW)                                     \
  F4(LDLW_NL, CONST_N, BOUND_2, LDIW)                                     \
  F4(LDLW_NL, CONST_1, BOUND_2, LDIC)                                     \
  F4(LDGW_Y, CONST_2, BOUND_2, LDIW)                                      \
  F4(LDGW_Y, CONST_4, BOUND_2, LDIW)                                      \
  F4(LDGW_Y, CONST_4, BOUND_2, STIC)                                      \
  F4(LDGW_X, CONST_1, BOUND_2, LDIW)                                      \
  F4(LDGW_X, CONST_N, BOUND_2, LDIW)                                      \
  F3(CONST_4, BOUND_2, LDIW)                                              \
  F3(CONST_2, BOUND_2, LDIW)                                              \
  F3(CONST_1, BOUND_2, LDIW)                                              \
  F3(CONST_N, BOUND_2, LDIW)                                              \
  F3(CONST_4, BOUND_2, STIW)                                              \
  F3(CONST_2, BOUND_2, STIW)                                              \
  F3(CONST_1, BOUND_2, STIW)                                              \
  F3(CONST_4, BOUND_2, STIC)                                              \
  F3(CONST_1, BOUND_2, LDIC)                                              \
  /* rows of two-dimensional arrays and fields of array elements */     \
  F5(LDLW_NL, CONST_N, BOUND_2, CONST_1, TIMES)                           \
  F4(CONST_N, BOUND_2, CONST_1, TIMES)                                    \
  F3(CONST_1, TIMES, INDEXC)                                              \
  F3(CONST_2, TIMES, INDEXC)                                              \
  F4(CONST_2, BOUND_2, CONST_2, TIMES)                                    \
  F4(LDGW_Y, CONST_2, BOUND_2, CONST_2)                                   \
  F2(CONST_4, BOUND_2)                                                    \
  F2(CONST_2, BOUND_2)                                                    \
  F2(CONST_1, BOUND_2)                                                    \
  F2(CONST_N, BOUND_2)                                                    \
  F2(TIMES, INDEXC)                                                       \
  F2(BOUND_2, LDIW)                                                       \
  /* loop tests and counters */                                          \
  F3(LDLW_NA, CONST_N, JGEQ_S)                                            \
  F3(LDLW_NL, CONST_N, JGEQ_S)                                            \
  F3(LDLW_NL, LDLW_NL, JGEQ_S)                                            \
  F3(LDGW_Y, LDGW_Y, JGT_S)                                               \
  F3(LDGW_X, LDGW_X, JGT_S)                                               \
  F3(LDLW_NL, LDLW_NL, JGT_S)                                             \
  F3(LDLW_NL, LDLW_NA, JGT_S)                                             \
  F4(LDGW_Y, INC, STGW_Y, JUMP_S)                                         \
  F4(LDGW_X, INC, STGW_X, JUMP_S)                                         \
  F4(LDLW_NL, INC, STLW_NL, JUMP_S)                                       \
  F3(LDGW_Y, INC, STGW_Y)                                                 \
  F3(LDGW_X, INC, STGW_X)                                                 \
  F3(LDLW_NL, INC, STLW_NL)                                               \
  F3(LDLW_NL, DEC, STLW_NL)                                               \
  F4(LDLW_NL, LDLW_NL, PLUS, STLW_NL)                                     \
  F4(LDGW_Y, LDGW_Y, PLUS, STGW_Y)                                        \
  F2(STGW_Y, JUMP_S)                                                      \
  F2(STLW_NL, JUMP_S)                                                     \
  F2(CONST_N, JGEQ_S)                                                     \
  F2(LDLW_NL, CONST_N)                                                    \
  F2(LDLW_NA, CONST_N)                                                    \
  /* calls, frames and pointers */                                       \
  F2(IGLOBAL_X, CALL_1)                                                   \
  F3(LDLW_NA, DEC, IGLOBAL_X)                                             \
  F3(FRAME_N, LDLW_NA, CONST_N)                                           \
  F2(FRAME_N, LDLW_NA)                                                    \
  F3(LDLW_NA, NCHK_2, LDNW_N)                                             \
  F3(LDGW_X, NCHK_2, LDNW_N)                                              \
  F3(LDLW_NL, NCHK_2, LDNW_N)                                             \
  F2(NCHK_2, LDNW_N)                                                      \
  F4(NCHK_2, DUP_N, LDNW_N, LDNW_N)                                       \
  F2(DUP_N, LDNW_N)                                                       \
  F2(LDNW_N, LDNW_N)                                                      \
  F3(LDNW_N, PLUS, CONST_4)                                               \
  /* LONGREAL arithmetic on globals */                                   \
  F3(LDGD_X, LDGD_X, DTIMES)                                              \
  F3(LDGD_X, LDGD_X, DMINUS)                                              \
  F3(LDGD_X, LDGD_X, DPLUS)                                               \
  F2(LDGD_X, DTIMES)                                                      \
  F2(LDGD_X, DPLUS)                                                       \
  F2(LDGD_X, DMINUS)                                                      \
  F2(DPLUS, STGD_X)                                                       \
  F2(DMINUS, STGD_X)

// Fills map[0 .. size-1], one handler per byte of the code area code:
// plain[opcode] everywhere, and fused[k] at each start of a sequence k of
// MORA_FUSIONS unless `fusion` is false.
void fuse_code(void **map, const uint8_t *code, uint32_t size,
               void *const plain[256], void *const *fused, bool fusion);

// False when the environment variable TNX_NOFUSE is set to anything but
// "" or "0": the program then runs without fused handlers.
bool fusion_wanted();

#endif
