// The Mora instruction set, defined once.
//
// The opcode rows say what each byte of the machine's code means; the
// interpreter builds its handler table from them.  The template rows say how
// the assembly language's mnemonics are encoded, shortest form first; the
// linker builds its template table from them.  Everything else (names,
// operand lengths, packed values, counts) is derived from these rows.
//
// Operand letters:
//   N  value folded into the opcode: opcode = base + (v - lo) / step
//   1  signed byte            2  signed 16-bit, little-endian
//   4  32-bit, little-endian  F  32-bit real bit pattern, little-endian
//   X  16-bit global offset   Y  32-bit global offset
//   S  8-bit jump displacement   R  16-bit jump displacement
//   P  primitive number, unsigned byte
// Stack effects are written [... a b] -> [... r], top of stack on the right;
// d stands for a double (two cells).  Displacements count from the first
// operand byte of the instruction that carries them.
//
// This header is used by 32-bit and 64-bit programs alike: it holds no
// host-size dependence.

#ifndef MORA_OPS_H
#define MORA_OPS_H

// MORA_OPCODES(OP, OPN)
//   OP(code, NAME, "pattern")          one opcode and its operand letters
//   OPN(code, NAME, lo, hi, step)      a packed range: opcodes code ..
//                                      code + (hi - lo) / step, value
//                                      lo + (opcode - code) * step
// NAME is the mnemonic followed by the form; it names the handler.
#define MORA_OPCODES(OP, OPN) \
  /* constants and addresses: [...] -> [... v] */ \
  OPN(1, CONST_N, -4, 10, 1) \
  OP(16, CONST_1, "1") \
  OP(17, CONST_2, "2") \
  OP(18, CONST_4, "4") \
  /* local words: LDLW [...] -> [... w]; STLW [... v] -> [...] */ \
  OPN(19, LDLW_NL, -24, -4, 4) \
  OPN(25, LDLW_NA, 8, 32, 4) \
  OP(32, LDLW_1, "1") \
  OP(33, LDLW_2, "2") \
  OP(34, LDLW_4, "4") \
  OPN(35, STLW_NL, -24, -4, 4) \
  OPN(41, STLW_NA, 8, 32, 4) \
  OP(48, STLW_1, "1") \
  OP(49, STLW_2, "2") \
  OP(50, STLW_4, "4") \
  /* indirect words: LDNW [... a] -> [... w]; STNW [... v a] -> [...] */ \
  OPN(51, LDNW_N, -16, 40, 4) \
  OP(66, LDNW_1, "1") \
  OP(67, LDNW_2, "2") \
  OP(68, LDNW_4, "4") \
  OPN(69, STNW_N, -16, 20, 4) \
  OP(79, STNW_1, "1") \
  OP(80, STNW_2, "2") \
  OP(81, STNW_4, "4") \
  /* [...] -> [... bp + o] */ \
  OP(82, LOCAL_1, "1") \
  OP(83, LOCAL_2, "2") \
  OP(84, LOCAL_4, "4") \
  /* [...] -> [... f] */ \
  OP(85, FCONST_F, "F") \
  /* [...] -> [... dmem + o] and [... imem + o] */ \
  OP(86, DGLOBAL_X, "X") \
  OP(87, DGLOBAL_Y, "Y") \
  OP(88, IGLOBAL_X, "X") \
  OP(89, IGLOBAL_Y, "Y") \
  /* globals: loads [...] -> [... v], stores [... v] -> [...] */ \
  OP(90, LDGW_X, "X") \
  OP(91, LDGW_Y, "Y") \
  OP(92, LDGS_X, "X") \
  OP(93, LDGS_Y, "Y") \
  OP(94, LDGC_X, "X") \
  OP(95, LDGC_Y, "Y") \
  OP(96, STGW_X, "X") \
  OP(97, STGW_Y, "Y") \
  OP(98, STGS_X, "X") \
  OP(99, STGS_Y, "Y") \
  OP(100, STGC_X, "X") \
  OP(101, STGC_Y, "Y") \
  /* loads [... a] -> [... v]; stores [... v a] -> [...] */ \
  OP(102, LOADS, "") \
  OP(103, LOADC, "") \
  OP(104, STORES, "") \
  OP(105, STOREC, "") \
  /* local shorts and chars */ \
  OP(106, LDLS_1, "1") \
  OP(107, LDLS_2, "2") \
  OP(108, LDLS_4, "4") \
  OP(109, LDLC_1, "1") \
  OP(110, LDLC_2, "2") \
  OP(111, LDLC_4, "4") \
  OP(112, STLS_1, "1") \
  OP(113, STLS_2, "2") \
  OP(114, STLS_4, "4") \
  OP(115, STLC_1, "1") \
  OP(116, STLC_2, "2") \
  OP(117, STLC_4, "4") \
  /* indexed: loads [... a i] -> [... v]; stores [... v a i] -> [...] */ \
  OP(118, LDIW, "") \
  OP(119, LDIS, "") \
  OP(120, LDIC, "") \
  OP(121, STIW, "") \
  OP(122, STIS, "") \
  OP(123, STIC, "") \
  /* [...] -> [... d]: the first word becomes the lower cell */ \
  OP(124, DCONST_FF, "FF") \
  /* [... a] -> [... d]; [... d a] -> [...] */ \
  OP(125, LOADD, "") \
  OP(126, STORED, "") \
  OP(127, LDGD_X, "X") \
  OP(128, LDGD_Y, "Y") \
  OP(129, STGD_X, "X") \
  OP(130, STGD_Y, "Y") \
  /* [... a i] -> [... d]; [... d a i] -> [...] */ \
  OP(131, LDID, "") \
  OP(132, STID, "") \
  /* stack: DUP n copies the cell n below the top */ \
  OPN(133, DUP_N, 0, 1, 1) \
  OP(135, SWAP, "") \
  OP(136, POP, "") \
  /* integers: [... a b] -> [... r], unary [... a] -> [... r] */ \
  OP(137, PLUS, "") \
  OP(138, MINUS, "") \
  OP(139, TIMES, "") \
  OP(140, DIV, "") \
  OP(141, MOD, "") \
  OP(142, UMINUS, "") \
  OP(143, AND, "") \
  OP(144, OR, "") \
  OP(145, ABS, "") \
  OP(146, NOT, "") \
  OP(147, ASH, "") \
  OP(148, LSH, "") \
  OP(149, RSH, "") \
  OP(150, BITAND, "") \
  OP(151, BITOR, "") \
  OP(152, BITXOR, "") \
  OP(153, BITSUB, "") \
  OP(154, BITNOT, "") \
  OP(155, BIT, "") \
  OP(156, EQ, "") \
  OP(157, LT, "") \
  OP(158, GT, "") \
  OP(159, LEQ, "") \
  OP(160, GEQ, "") \
  OP(161, NEQ, "") \
  /* compare and jump: [... a b] -> [...] */ \
  OP(162, JEQ_S, "S") \
  OP(163, JLT_S, "S") \
  OP(164, JGT_S, "S") \
  OP(165, JLEQ_S, "S") \
  OP(166, JGEQ_S, "S") \
  OP(167, JNEQ_S, "S") \
  /* test and jump: [... a] -> [...] */ \
  OP(168, JEQZ_S, "S") \
  OP(169, JLTZ_S, "S") \
  OP(170, JGTZ_S, "S") \
  OP(171, JLEQZ_S, "S") \
  OP(172, JGEQZ_S, "S") \
  OP(173, JNEQZ_S, "S") \
  OP(174, JUMP_S, "S") \
  OP(175, JUMP_R, "R") \
  /* [... x lo hi] -> [...]; the case table follows the operands */ \
  OP(176, JCASE_1R, "1R") \
  /* [... x lo hi] -> [...], jumps when lo <= x <= hi */ \
  OP(177, JRANGE_S, "S") \
  OP(178, JRANGE_R, "R") \
  /* [... a b] -> [... a], jumps when a > b */ \
  OP(179, TESTGT_S, "S") \
  OP(180, TESTGT_R, "R") \
  /* single reals: [... a b] -> [... r] */ \
  OP(181, FPLUS, "") \
  OP(182, FMINUS, "") \
  OP(183, FTIMES, "") \
  OP(184, FDIV, "") \
  OP(185, FUMINUS, "") \
  OP(186, FABS, "") \
  OP(187, FEQ, "") \
  OP(188, FLT, "") \
  OP(189, FGT, "") \
  OP(190, FLEQ, "") \
  OP(191, FGEQ, "") \
  OP(192, FNEQ, "") \
  /* doubles: [... d1 d2] -> [... d]; comparisons -> [... b] */ \
  OP(193, DPLUS, "") \
  OP(194, DMINUS, "") \
  OP(195, DTIMES, "") \
  OP(196, DDIV, "") \
  OP(197, DUMINUS, "") \
  OP(198, DABS, "") \
  OP(199, DEQ, "") \
  OP(200, DLT, "") \
  OP(201, DGT, "") \
  OP(202, DLEQ, "") \
  OP(203, DGEQ, "") \
  OP(204, DNEQ, "") \
  /* conversions */ \
  OP(205, CONVND, "") \
  OP(206, CONVDN, "") \
  OP(207, CONVFD, "") \
  OP(208, CONVDF, "") \
  OP(209, CONVNC, "") \
  OP(210, CONVNS, "") \
  /* checks, each with its source line: BOUND [... i n] -> [... i], */ \
  /* the others leave the tested cells */ \
  OP(211, BOUND_2, "2") \
  OP(212, NCHK_2, "2") \
  OP(213, ZCHK_2, "2") \
  OP(214, FZCHK_2, "2") \
  OP(215, DZCHK_2, "2") \
  OP(216, ERROR_12, "12") \
  /* address arithmetic: [... a i] -> [... a + size * i] */ \
  OP(217, INDEXC, "") \
  OP(218, INDEXS, "") \
  OP(219, INDEXW, "") \
  OP(220, INDEXD, "") \
  OP(221, INC, "") \
  OP(222, DEC, "") \
  OP(223, ALIGNPC, "") \
  OP(224, ALIGNPS, "") \
  /* procedures */ \
  OP(225, LIB_P, "P") \
  OP(226, FIXCOPY_4, "4") \
  OP(227, FLEXCOPY_4, "4") \
  OP(228, CALL_1, "1") \
  OPN(229, FRAME_N, 0, 0, 1) \
  OP(230, FRAME_1, "1") \
  OP(231, FRAME_4, "4") \
  OPN(232, RETURN_N, 0, 2, 1) \
  OP(235, LINE_2, "2")

// MORA_TEMPLATES(T, TX): the encodings of each mnemonic, shortest first.
//   T(MNEMONIC, NAME)             the encoding is opcode row NAME itself
//   TX(MNEMONIC, "pattern", ...)  fixed bytes (listed) followed by the
//                                 operands of the pattern
// A long conditional jump is the opposite short jump over 4 bytes followed
// by JUMP R; a real compare-and-jump is the comparison followed by JNEQZ
// (or its long form).
#define MORA_TEMPLATES(T, TX) \
  T(CONST, CONST_N) T(CONST, CONST_1) T(CONST, CONST_2) T(CONST, CONST_4) \
  T(LDLW, LDLW_NL) T(LDLW, LDLW_NA) T(LDLW, LDLW_1) T(LDLW, LDLW_2) \
  T(LDLW, LDLW_4) \
  T(STLW, STLW_NL) T(STLW, STLW_NA) T(STLW, STLW_1) T(STLW, STLW_2) \
  T(STLW, STLW_4) \
  T(LDNW, LDNW_N) T(LDNW, LDNW_1) T(LDNW, LDNW_2) T(LDNW, LDNW_4) \
  T(STNW, STNW_N) T(STNW, STNW_1) T(STNW, STNW_2) T(STNW, STNW_4) \
  T(LOCAL, LOCAL_1) T(LOCAL, LOCAL_2) T(LOCAL, LOCAL_4) \
  T(FCONST, FCONST_F) \
  T(DGLOBAL, DGLOBAL_X) T(DGLOBAL, DGLOBAL_Y) \
  T(IGLOBAL, IGLOBAL_X) T(IGLOBAL, IGLOBAL_Y) \
  T(LDGW, LDGW_X) T(LDGW, LDGW_Y) T(LDGS, LDGS_X) T(LDGS, LDGS_Y) \
  T(LDGC, LDGC_X) T(LDGC, LDGC_Y) T(STGW, STGW_X) T(STGW, STGW_Y) \
  T(STGS, STGS_X) T(STGS, STGS_Y) T(STGC, STGC_X) T(STGC, STGC_Y) \
  /* LOADW and STOREW are the packed LDNW 0 and STNW 0 */ \
  TX(LOADW, "", 55) TX(STOREW, "", 73) \
  T(LOADS, LOADS) T(LOADC, LOADC) T(STORES, STORES) T(STOREC, STOREC) \
  T(LDLS, LDLS_1) T(LDLS, LDLS_2) T(LDLS, LDLS_4) \
  T(LDLC, LDLC_1) T(LDLC, LDLC_2) T(LDLC, LDLC_4) \
  T(STLS, STLS_1) T(STLS, STLS_2) T(STLS, STLS_4) \
  T(STLC, STLC_1) T(STLC, STLC_2) T(STLC, STLC_4) \
  T(LDIW, LDIW) T(LDIS, LDIS) T(LDIC, LDIC) \
  T(STIW, STIW) T(STIS, STIS) T(STIC, STIC) \
  T(DCONST, DCONST_FF) \
  T(LOADD, LOADD) T(STORED, STORED) \
  T(LDGD, LDGD_X) T(LDGD, LDGD_Y) T(STGD, STGD_X) T(STGD, STGD_Y) \
  T(LDID, LDID) T(STID, STID) \
  T(DUP, DUP_N) T(SWAP, SWAP) T(POP, POP) \
  T(PLUS, PLUS) T(MINUS, MINUS) T(TIMES, TIMES) T(DIV, DIV) T(MOD, MOD) \
  T(UMINUS, UMINUS) T(AND, AND) T(OR, OR) T(ABS, ABS) T(NOT, NOT) \
  T(ASH, ASH) T(LSH, LSH) T(RSH, RSH) T(BITAND, BITAND) T(BITOR, BITOR) \
  T(BITXOR, BITXOR) T(BITSUB, BITSUB) T(BITNOT, BITNOT) T(BIT, BIT) \
  T(EQ, EQ) T(LT, LT) T(GT, GT) T(LEQ, LEQ) T(GEQ, GEQ) T(NEQ, NEQ) \
  T(JEQ, JEQ_S) TX(JEQ, "R", 167, 4, 175) \
  T(JLT, JLT_S) TX(JLT, "R", 166, 4, 175) \
  T(JGT, JGT_S) TX(JGT, "R", 165, 4, 175) \
  T(JLEQ, JLEQ_S) TX(JLEQ, "R", 164, 4, 175) \
  T(JGEQ, JGEQ_S) TX(JGEQ, "R", 163, 4, 175) \
  T(JNEQ, JNEQ_S) TX(JNEQ, "R", 162, 4, 175) \
  T(JEQZ, JEQZ_S) TX(JEQZ, "R", 173, 4, 175) \
  T(JLTZ, JLTZ_S) TX(JLTZ, "R", 172, 4, 175) \
  T(JGTZ, JGTZ_S) TX(JGTZ, "R", 171, 4, 175) \
  T(JLEQZ, JLEQZ_S) TX(JLEQZ, "R", 170, 4, 175) \
  T(JGEQZ, JGEQZ_S) TX(JGEQZ, "R", 169, 4, 175) \
  T(JNEQZ, JNEQZ_S) TX(JNEQZ, "R", 168, 4, 175) \
  /* JUMPT and JUMPF are JNEQZ and JEQZ */ \
  T(JUMPT, JNEQZ_S) TX(JUMPT, "R", 168, 4, 175) \
  T(JUMPF, JEQZ_S) TX(JUMPF, "R", 173, 4, 175) \
  T(JUMP, JUMP_S) T(JUMP, JUMP_R) \
  T(JCASE, JCASE_1R) \
  T(JRANGE, JRANGE_S) T(JRANGE, JRANGE_R) \
  T(TESTGT, TESTGT_S) T(TESTGT, TESTGT_R) \
  /* a case table entry: no fixed byte, the displacement counts from */ \
  /* the entry itself */ \
  TX(CASEL, "R") \
  T(FPLUS, FPLUS) T(FMINUS, FMINUS) T(FTIMES, FTIMES) T(FDIV, FDIV) \
  T(FUMINUS, FUMINUS) T(FABS, FABS) T(FEQ, FEQ) T(FLT, FLT) T(FGT, FGT) \
  T(FLEQ, FLEQ) T(FGEQ, FGEQ) T(FNEQ, FNEQ) \
  T(DPLUS, DPLUS) T(DMINUS, DMINUS) T(DTIMES, DTIMES) T(DDIV, DDIV) \
  T(DUMINUS, DUMINUS) T(DABS, DABS) T(DEQ, DEQ) T(DLT, DLT) T(DGT, DGT) \
  T(DLEQ, DLEQ) T(DGEQ, DGEQ) T(DNEQ, DNEQ) \
  TX(FJEQ, "S", 187, 173) TX(FJEQ, "R", 187, 168, 4, 175) \
  TX(FJLT, "S", 188, 173) TX(FJLT, "R", 188, 168, 4, 175) \
  TX(FJGT, "S", 189, 173) TX(FJGT, "R", 189, 168, 4, 175) \
  TX(FJLEQ, "S", 190, 173) TX(FJLEQ, "R", 190, 168, 4, 175) \
  TX(FJGEQ, "S", 191, 173) TX(FJGEQ, "R", 191, 168, 4, 175) \
  TX(FJNEQ, "S", 192, 173) TX(FJNEQ, "R", 192, 168, 4, 175) \
  TX(DJEQ, "S", 199, 173) TX(DJEQ, "R", 199, 168, 4, 175) \
  TX(DJLT, "S", 200, 173) TX(DJLT, "R", 200, 168, 4, 175) \
  TX(DJGT, "S", 201, 173) TX(DJGT, "R", 201, 168, 4, 175) \
  TX(DJLEQ, "S", 202, 173) TX(DJLEQ, "R", 202, 168, 4, 175) \
  TX(DJGEQ, "S", 203, 173) TX(DJGEQ, "R", 203, 168, 4, 175) \
  TX(DJNEQ, "S", 204, 173) TX(DJNEQ, "R", 204, 168, 4, 175) \
  T(CONVND, CONVND) T(CONVDN, CONVDN) T(CONVFD, CONVFD) \
  T(CONVDF, CONVDF) T(CONVNC, CONVNC) T(CONVNS, CONVNS) \
  T(BOUND, BOUND_2) T(NCHK, NCHK_2) T(ZCHK, ZCHK_2) T(FZCHK, FZCHK_2) \
  T(DZCHK, DZCHK_2) T(ERROR, ERROR_12) \
  T(INDEXC, INDEXC) T(INDEXS, INDEXS) T(INDEXW, INDEXW) T(INDEXD, INDEXD) \
  /* PLUSA is INDEXC */ \
  T(PLUSA, INDEXC) \
  T(INC, INC) T(DEC, DEC) T(ALIGNPC, ALIGNPC) T(ALIGNPS, ALIGNPS) \
  T(LIB, LIB_P) T(FIXCOPY, FIXCOPY_4) T(FLEXCOPY, FLEXCOPY_4) \
  T(CALL, CALL_1) \
  T(FRAME, FRAME_N) T(FRAME, FRAME_1) T(FRAME, FRAME_4) \
  T(RETURN, RETURN_N) T(LINE, LINE_2)

namespace mora {

// Opcode row names as numbers: op::CONST_N == 1, op::LINE_2 == 235.
namespace op {
enum : unsigned char {
#define MORA_OP_ENUM(code, name, pattern) name = code,
#define MORA_OPN_ENUM(code, name, lo, hi, step) name = code,
  MORA_OPCODES(MORA_OP_ENUM, MORA_OPN_ENUM)
#undef MORA_OP_ENUM
#undef MORA_OPN_ENUM
};
}  // namespace op

constexpr int first_opcode = 1;
constexpr int last_opcode = 235;

// Bytes that an operand letter occupies after the fixed bytes.
constexpr int operand_bytes(char letter) {
  switch (letter) {
  case 'N': return 0;
  case '1': case 'S': case 'P': return 1;
  case '2': case 'X': case 'R': return 2;
  case '4': case 'Y': case 'F': return 4;
  default: return -1;
  }
}

// Bytes of all operands of a pattern.
constexpr int pattern_bytes(const char *pattern) {
  int n = 0;
  for (; *pattern != '\0'; pattern++) n += operand_bytes(*pattern);
  return n;
}

// One opcode row: a single opcode, or a packed range when packed is set.
struct opcode_row {
  int code;          // the first opcode of the row
  const char *name;  // row name: mnemonic and form, e.g. "LDLW_NL"
  const char *pattern;  // operand letters ("N" for a packed range)
  bool packed;
  int lo, hi, step;  // packed values (packed rows only)
};

// Number of opcodes that a row claims.
constexpr int row_count(const opcode_row &r) {
  return r.packed ? (r.hi - r.lo) / r.step + 1 : 1;
}

// Length in bytes of an instruction whose opcode belongs to the row.
constexpr int row_size(const opcode_row &r) {
  return 1 + pattern_bytes(r.pattern);
}

constexpr opcode_row opcode_rows[] = {
#define MORA_OP_ROW(code, name, pattern) {code, #name, pattern, false, 0, 0, 0},
#define MORA_OPN_ROW(code, name, lo, hi, step) {code, #name, "N", true, lo, hi, step},
  MORA_OPCODES(MORA_OP_ROW, MORA_OPN_ROW)
#undef MORA_OP_ROW
#undef MORA_OPN_ROW
};

constexpr int n_opcode_rows = sizeof opcode_rows / sizeof opcode_rows[0];

// Index in opcode_rows of the row with this code (its first opcode).
constexpr int row_index(int code) {
  for (int i = 0; i < n_opcode_rows; i++)
    if (opcode_rows[i].code == code) return i;
  return -1;
}

// Index in opcode_rows of the row that claims an opcode, or -1.
constexpr int row_of_opcode(int opcode) {
  for (int i = 0; i < n_opcode_rows; i++) {
    const opcode_row &r = opcode_rows[i];
    if (opcode >= r.code && opcode < r.code + row_count(r)) return i;
  }
  return -1;
}

// One instruction template: an encoding of a mnemonic.  Operand values of
// a packed template are folded into its single fixed byte.
struct instr_template {
  const char *mnemonic;
  const char *pattern;
  int lo, hi, step;         // packed values (pattern "N" only)
  int nbytes;               // fixed bytes before the operand fields
  unsigned char bytes[4];   // the fixed bytes
  int size;                 // total length in bytes
};

// Builds the template that is exactly an opcode row.
constexpr instr_template row_template(const char *mnemonic, int code) {
  const opcode_row &r = opcode_rows[row_index(code)];
  return {mnemonic, r.pattern, r.lo, r.hi, r.step, 1,
          {(unsigned char)code, 0, 0, 0}, row_size(r)};
}

// Builds a template from explicit fixed bytes.
template <typename... B>
constexpr instr_template fixed_template(const char *mnemonic,
                                        const char *pattern, B... bytes) {
  return {mnemonic, pattern, 0, 0, 0, (int)sizeof...(bytes),
          {(unsigned char)bytes...},
          (int)sizeof...(bytes) + pattern_bytes(pattern)};
}

constexpr instr_template instr_templates[] = {
#define MORA_T(mnemonic, name) row_template(#mnemonic, op::name),
#define MORA_TX(mnemonic, pattern, ...) \
  fixed_template(#mnemonic, pattern, ##__VA_ARGS__),
  MORA_TEMPLATES(MORA_T, MORA_TX)
#undef MORA_T
#undef MORA_TX
};

constexpr int n_instr_templates =
    sizeof instr_templates / sizeof instr_templates[0];

constexpr bool same_text(const char *a, const char *b) {
  while (*a != '\0' && *a == *b) a++, b++;
  return *a == *b;
}

// Number of distinct mnemonics (the templates of one are consecutive).
constexpr int count_mnemonics() {
  int n = 0;
  for (int i = 0; i < n_instr_templates; i++)
    if (i == 0 || !same_text(instr_templates[i].mnemonic,
                             instr_templates[i - 1].mnemonic))
      n++;
  return n;
}

// True when every opcode from first_opcode to last_opcode is claimed by
// exactly one row, and no row reaches outside that range.
constexpr bool opcodes_claimed_once() {
  int owner[256] = {};
  for (int i = 0; i < n_opcode_rows; i++) {
    const opcode_row &r = opcode_rows[i];
    for (int k = 0; k < row_count(r); k++) {
      int c = r.code + k;
      if (c < first_opcode || c > last_opcode || owner[c] != 0) return false;
      owner[c] = i + 1;
    }
  }
  for (int c = first_opcode; c <= last_opcode; c++)
    if (owner[c] == 0) return false;
  return true;
}

static_assert(opcodes_claimed_once(), "every opcode 1-235 in one row");
static_assert(n_instr_templates == 217, "217 instruction templates");
static_assert(count_mnemonics() == 149, "149 instruction mnemonics");

}  // namespace mora

#endif
