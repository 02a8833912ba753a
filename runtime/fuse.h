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
#ifdef __SSE2__
#include <emmintrin.h>  // the fused handlers move doubles with it
#endif

// F2(A, B) ... F7(A, ..., G): one sequence of opcode rows (the names of
// common/mora_ops.h), tried at each position longest first, then in the
// order listed.
#define MORA_FUSIONS(F2, F3, F4, F5, F6, F7)                              \
  /* elements of arrays: base, index, bound check, load or store */      \
  F7(DGLOBAL_X, LDLW_NL, CONST_4, BOUND_2, LDIW, LDLW_NL, JGEQ_S)         \
  F7(DGLOBAL_X, LDLW_NL, CONST_4, BOUND_2, LDIW, LDLW_NL, JLEQ_S)         \
  F6(DGLOBAL_X, LDLW_NL, CONST_4, BOUND_2, LDIW, STLW_NL)                 \
  F6(DGLOBAL_X, LDGW_Y, CONST_4, BOUND_2, LDIC, JEQZ_S)                   \
  F6(DGLOBAL_Y, LDLW_NL, CONST_1, BOUND_2, LDIC, JEQZ_S)                  \
  F6(DGLOBAL_X, LDGW_X, CONST_1, BOUND_2, LDIW, STLW_NL)                  \
  F7(DGLOBAL_X, LDGW_X, INC, CONST_1, BOUND_2, LDIW, STLW_NL)             \
  F6(CONST_N, DGLOBAL_X, LDGW_Y, CONST_4, BOUND_2, STIC)                  \
  F5(DGLOBAL_X, LDLW_NL, CONST_2, BOUND_2, LDIW)                          \
  F5(DGLOBAL_X, LDLW_NL, CONST_4, BOUND_2, LDIW)                          \
  F5(DGLOBAL_X, LDLW_NL, CONST_N, BOUND_2, LDIW)                          \
  F5(DGLOBAL_X, LDLW_NL, CONST_4, BOUND_2, STIW)                          \
  F5(DGLOBAL_X, LDGW_Y, CONST_4, BOUND_2, LDIW)                           \
  F5(DGLOBAL_X, LDGW_Y, CONST_4, BOUND_2, STIC)                           \
  F5(DGLOBAL_X, LDGW_X, CONST_1, BOUND_2, LDIW)                           \
  F5(DGLOBAL_X, LDGW_X, CONST_1, BOUND_2, STIW)                           \
  F5(DGLOBAL_Y, LDLW_NL, CONST_1, BOUND_2, LDIC)                          \
  F5(DGLOBAL_Y, LDLW_NL, CONST_1, BOUND_2, STIC)                          \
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
  F3(CONST_1, BOUND_2, STIC)                                              \
  F3(BOUND_2, LDIC, JNEQ_S)                                               \
  F3(BOUND_2, STIW, JUMP_R)                                               \
  F3(BOUND_2, STIW, JUMP_S)                                               \
  /* rows of two-dimensional arrays and fields of array elements */     \
  F7(DGLOBAL_X, LDGW_Y, CONST_2, BOUND_2, CONST_2, TIMES, INDEXC)         \
  F7(DGLOBAL_Y, LDGW_Y, CONST_2, BOUND_2, CONST_2, TIMES, INDEXC)         \
  F7(DGLOBAL_X, LDLW_NA, CONST_2, BOUND_2, CONST_1, TIMES, INDEXC)        \
  F7(DGLOBAL_X, LDLW_NL, CONST_N, BOUND_2, CONST_1, TIMES, INDEXC)        \
  F7(DGLOBAL_X, LDLW_NL, CONST_2, BOUND_2, CONST_1, TIMES, INDEXC)        \
  F5(LDLW_NL, CONST_N, BOUND_2, CONST_1, TIMES)                           \
  F4(CONST_N, BOUND_2, CONST_1, TIMES)                                    \
  F4(CONST_2, BOUND_2, CONST_2, TIMES)                                    \
  F3(CONST_1, TIMES, INDEXC)                                              \
  F3(CONST_2, TIMES, INDEXC)                                              \
  F3(TIMES, INDEXC, LDIW)                                                 \
  F3(TIMES, INDEXC, LDIC)                                                 \
  F2(CONST_4, BOUND_2)                                                    \
  F2(CONST_2, BOUND_2)                                                    \
  F2(CONST_1, BOUND_2)                                                    \
  F2(CONST_N, BOUND_2)                                                    \
  F2(TIMES, INDEXC)                                                       \
  F2(BOUND_2, LDIW)                                                       \
  F2(BOUND_2, STIW)                                                       \
  F2(BOUND_2, LDIC)                                                       \
  F2(CONST_N, LDID)                                                       \
  F2(CONST_N, STID)                                                       \
  /* loop tests */                                                       \
  F4(FRAME_N, LDLW_NA, CONST_N, JGEQ_S)                                   \
  F3(LDLW_NA, CONST_N, JGEQ_S)                                            \
  F3(LDLW_NL, CONST_N, JGEQ_S)                                            \
  F3(LDLW_NL, CONST_N, JLEQ_S)                                            \
  F3(LDLW_NL, LDLW_NL, JGEQ_S)                                            \
  F3(LDLW_NL, LDLW_NL, JLEQ_S)                                            \
  F3(LDLW_NL, LDLW_NL, JGT_S)                                             \
  F3(LDLW_NL, LDLW_NA, JGT_S)                                             \
  F3(LDGW_Y, LDLW_NL, JGT_S)                                              \
  F3(LDGW_Y, LDLW_NL, JLEQ_S)                                             \
  F3(LDGW_Y, LDLW_1, JGT_S)                                               \
  F3(LDGW_X, LDLW_NL, JGT_S)                                              \
  F3(LDGW_X, LDLW_NL, JLEQ_S)                                             \
  F3(LDGW_Y, CONST_4, JGEQ_S)                                             \
  F3(LDGW_Y, CONST_4, JGT_S)                                              \
  F3(LDGW_X, CONST_1, JGEQ_S)                                             \
  F3(LDGW_X, CONST_1, JNEQ_S)                                             \
  F3(LDGW_X, CONST_2, JLEQ_S)                                             \
  F3(LDGW_Y, LDGW_Y, JGT_S)                                               \
  F3(LDGW_X, LDGW_X, JGT_S)                                               \
  F2(LDGW_X, JEQZ_S)                                                      \
  F2(LDLW_NA, JLEQZ_S)                                                    \
  F2(CONST_N, JGEQ_S)                                                     \
  /* counters and sums */                                                \
  F7(DGLOBAL_X, DUP_N, LDNW_N, INC, SWAP, STNW_N, JUMP_S)                 \
  F6(DGLOBAL_X, DUP_N, LDNW_N, INC, SWAP, STNW_N)                         \
  F6(DGLOBAL_X, DUP_N, LDNW_N, DEC, SWAP, STNW_N)                         \
  F6(DGLOBAL_Y, DUP_N, LDNW_N, INC, SWAP, STNW_N)                         \
  F5(LDGW_Y, LDGW_Y, PLUS, STGW_Y, JUMP_S)                                \
  F4(LDGW_Y, INC, STGW_Y, JUMP_S)                                         \
  F4(LDGW_X, INC, STGW_X, JUMP_S)                                         \
  F4(LDGW_X, INC, STGW_X, JUMP_R)                                         \
  F4(LDLW_NL, INC, STLW_NL, JUMP_S)                                       \
  F4(LDLW_NL, DEC, STLW_NL, JUMP_S)                                       \
  F4(LDLW_NL, LDLW_NL, PLUS, STLW_NL)                                     \
  F4(LDGW_Y, LDGW_Y, PLUS, STGW_Y)                                        \
  F4(PLUS, CONST_4, MOD, STLW_NL)                                         \
  F3(LDGW_Y, INC, STGW_Y)                                                 \
  F3(LDGW_X, INC, STGW_X)                                                 \
  F3(LDLW_NL, INC, STLW_NL)                                               \
  F3(LDLW_NL, DEC, STLW_NL)                                               \
  F3(INC, STLW_NL, JUMP_R)                                                \
  F3(TIMES, PLUS, STGW_Y)                                                 \
  F3(CONST_N, PLUS, STGW_X)                                               \
  F3(SWAP, STNW_N, JUMP_S)                                                \
  F2(STGW_Y, JUMP_S)                                                      \
  F2(STGW_X, JUMP_S)                                                      \
  F2(STLW_NL, JUMP_S)                                                     \
  F2(LDLW_NL, CONST_N)                                                    \
  F2(LDLW_NA, CONST_N)                                                    \
  F4(LDLW_NL, CONST_N, CONST_N, JCASE_1R)                                 \
  /* calls, frames, returns and pointers */                              \
  F7(LDGW_X, LDGW_X, NCHK_2, DUP_N, LDNW_N, LDNW_N, CALL_1)               \
  F6(STGW_X, LDGW_X, NCHK_2, LDNW_N, STGW_X, JUMP_S)                      \
  F5(FRAME_N, LDLW_NA, LDLW_NA, NCHK_2, LDNW_N)                           \
  F5(LDLW_NA, CONST_N, PLUS, IGLOBAL_X, CALL_1)                           \
  F4(LDLW_NA, DEC, IGLOBAL_X, CALL_1)                                     \
  F4(TIMES, CONST_4, MOD, RETURN_N)                                       \
  F4(PLUS, CONST_4, MOD, RETURN_N)                                        \
  F3(LDLW_NA, NCHK_2, LDNW_N)                                             \
  F3(LDGW_X, NCHK_2, LDNW_N)                                              \
  F3(LDLW_NL, NCHK_2, LDNW_N)                                             \
  F2(IGLOBAL_X, CALL_1)                                                   \
  F2(LDLW_NA, RETURN_N)                                                   \
  F2(LDLW_NL, RETURN_N)                                                   \
  F2(PLUS, RETURN_N)                                                      \
  F2(CONST_N, RETURN_N)                                                   \
  F2(FRAME_N, LDLW_NA)                                                    \
  F2(NCHK_2, LDNW_N)                                                      \
  F4(NCHK_2, DUP_N, LDNW_N, LDNW_N)                                       \
  F2(DUP_N, LDNW_N)                                                       \
  /* LONGREAL arithmetic on globals and locals */                        \
  F7(LDGD_X, LDGD_X, DTIMES, LDGD_X, LDGD_X, DTIMES, DPLUS)               \
  F7(LDGD_X, LDGD_X, DTIMES, LDGD_X, LDGD_X, DTIMES, DMINUS)              \
  F4(LDGD_X, LDGD_X, DTIMES, DPLUS)                                       \
  F4(LDGD_X, LDGD_X, DTIMES, DMINUS)                                      \
  F3(LDGD_X, LDGD_X, DTIMES)                                              \
  F3(LDGD_X, LDGD_X, DMINUS)                                              \
  F3(LDGD_X, LDGD_X, DPLUS)                                               \
  F3(LDGD_X, DPLUS, STGD_X)                                               \
  F3(LDGD_X, DCONST_FF, DTIMES)                                           \
  F3(DCONST_FF, DLEQ, JEQZ_S)                                             \
  F2(LDGD_X, DTIMES)                                                      \
  F2(LDGD_X, DPLUS)                                                       \
  F2(LDGD_X, DMINUS)                                                      \
  F2(LDGD_X, STGD_X)                                                      \
  F2(DPLUS, STGD_X)                                                       \
  F2(DMINUS, STGD_X)                                                      \
  F4(LOCAL_1, LOADD, DTIMES, DPLUS)                                       \
  F4(LOCAL_1, LOADD, DTIMES, DMINUS)                                      \
  F3(LOCAL_1, LOADD, DTIMES)                                              \
  F3(LOCAL_1, LOADD, DMINUS)                                              \
  F3(LOCAL_1, LOADD, DPLUS)                                               \
  F2(LOCAL_1, LOADD)                                                      \
  F2(LOCAL_1, STORED)                                                     \
  /* fields of records in arrays, LONGREAL */                            \
  F7(DGLOBAL_X, LDLW_NL, CONST_N, BOUND_2, CONST_N, TIMES, LDID)          \
  F7(DGLOBAL_X, LDLW_NL, CONST_N, BOUND_2, CONST_N, TIMES, STID)          \
  F5(CONST_N, LDID, DMINUS, LOCAL_1, STORED)                              \
  F4(CONST_N, LDID, LOCAL_1, LOADD)                                       \
  F3(CONST_N, LDID, DTIMES)                                               \
  F3(CONST_N, LDID, DPLUS)                                                \
  F3(CONST_N, LDID, DMINUS)                                               \
  F6(LOCAL_1, LOADD, LOCAL_1, LOADD, DTIMES, DPLUS)                       \
  F5(LOCAL_1, LOADD, LOCAL_1, LOADD, DTIMES)                              \
  F5(DTIMES, DZCHK_2, DDIV, LOCAL_1, STORED)                              \
  F2(DTIMES, DPLUS)                                                       \
  F2(DTIMES, DMINUS)                                                      \
  F4(LDLW_NL, INC, STLW_NL, JUMP_R)                                       \
  /* wrappers of primitives */                                           \
  F2(FRAME_N, LIB_P)                                                      \
  /* integer operations with a constant or a local operand */            \
  F3(LDLW_NL, CONST_1, TIMES)                                             \
  F3(DUP_N, STGW_Y, RETURN_N)                                             \
  F2(FRAME_N, LDGW_Y)                                                     \
  F3(LDLW_NA, LDLW_NA, JLT_S)                                             \
  F3(LDLW_NA, LDLW_NA, PLUS)                                              \
  F3(LDLW_NL, LDLW_NA, MINUS)                                             \
  F3(LDLW_NA, LDLW_NL, MINUS)                                             \
  F2(MINUS, JGEQ_S)                                                       \
  F2(CONST_N, PLUS) F2(CONST_1, PLUS) F2(CONST_2, PLUS) F2(CONST_4, PLUS) \
  F2(CONST_N, MINUS) F2(CONST_1, MINUS) F2(CONST_2, MINUS)                \
  F2(CONST_N, TIMES) F2(CONST_1, TIMES) F2(CONST_2, TIMES)                \
  F2(CONST_4, TIMES)                                                      \
  F2(CONST_N, DIV) F2(CONST_1, DIV) F2(CONST_2, DIV) F2(CONST_4, DIV)     \
  F2(CONST_N, MOD) F2(CONST_1, MOD) F2(CONST_2, MOD) F2(CONST_4, MOD)     \
  /* divisions by variables with their zero checks */                    \
  F5(LDLW_NA, LDLW_NL, ZCHK_2, MOD, JNEQZ_S)                              \
  F4(LDLW_NL, ZCHK_2, MOD, JNEQZ_S)                                       \
  F3(ZCHK_2, MOD, JNEQZ_S)                                                \
  F2(ZCHK_2, MOD)                                                         \
  F2(ZCHK_2, DIV)                                                         \
  /* stores through pointers, tests of globals */                        \
  F3(LDLW_NL, NCHK_2, STNW_N)                                             \
  F2(NCHK_2, STNW_N)                                                      \
  F3(LDGW_X, CONST_4, JGT_S)                                              \
  F2(LDLW_NA, LDLW_NL)

// Fills map[0 .. size-1], one handler per byte of the code area code:
// plain[opcode] everywhere, and fused[k] at each start of a sequence k of
// MORA_FUSIONS unless `fusion` is false.
void fuse_code(void **map, const uint8_t *code, uint32_t size,
               void *const plain[256], void *const *fused, bool fusion);

// False when the environment variable TNX_NOFUSE is set to anything but
// "" or "0": the program then runs without fused handlers.
bool fusion_wanted();

#endif
