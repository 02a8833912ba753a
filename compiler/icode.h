// The intermediate code: the instructions that the code generator and the
// case translator make, almost one for one the lines of the assembly file,
// with their printed forms and the output stage that writes them.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "mach.h"
#include "symtab.h"

namespace tn {

// The instruction set, one row per kind: X(name, printed form, operands,
// pops, pushes).  Each "$" of the printed form takes the next operand letter:
//   n  the integer n            m  the integer m          x  the symbol x
//   +  n as a symbol offset ("+8", "-4", nothing for 0)
//   k  the kind letter ("F" REAL, "D" LONGREAL, else nothing)
//   o  the operator's word      s  the access-size letter (C, S, W, D)
//   b  "T" or "F" for the sense of JUMPB     L  the label (its representative)
//   f  the REAL's bit pattern   l, h  the low and high words of a LONGREAL
//   t  the text as hexadecimal digits        c  the JCASE table's length
//   r  the COMMENT's text as it stands
// Stack effects count words of the evaluation stack; -1 marks an effect
// that depends on the operands (see stack_effect).
#define TN_ICODE(X)                                          \
    X(CONST, "CONST $", "n", 0, 1)                           \
    X(FCONST, "FCONST $", "f", 0, 1)                         \
    X(DCONST, "DCONST $ $", "lh", 0, 2)                      \
    X(LOCAL, "LOCAL $", "n", 0, 1)                           \
    X(DGLOBAL, "DGLOBAL $$", "x+", 0, 1)                     \
    X(IGLOBAL, "IGLOBAL $", "x", 0, 1)                       \
    X(LOAD, "LOAD$", "s", 1, -1)                             \
    X(STORE, "STORE$", "s", -1, 0)                           \
    X(FIXCOPY, "FIXCOPY $", "n", 2, 0)                       \
    X(FLEXCOPY, "FLEXCOPY $", "n", 1, 0)                     \
    X(DUP, "DUP $", "n", 0, 1)                               \
    X(POP, "POP", "", 1, 0)                                  \
    X(SWAP, "SWAP", "", 2, 2)                                \
    X(CALL, "CALL $", "n", -1, -1)                           \
    X(PROC, "PROC $", "x", 0, 0)                             \
    X(FRAME, "FRAME $", "n", 0, 0)                           \
    X(RETURN, "RETURN $", "n", -1, 0)                        \
    X(END, "END", "", 0, 0)                                  \
    X(MONOP, "$$", "ko", -1, -1)                             \
    X(BINOP, "$$", "ko", -1, -1)                             \
    X(CONVND, "CONVND", "", 1, 2)                            \
    X(CONVDN, "CONVDN", "", 2, 1)                            \
    X(CONVFD, "CONVFD", "", 1, 2)                            \
    X(CONVDF, "CONVDF", "", 2, 1)                            \
    X(CONVNC, "CONVNC", "", 1, 1)                            \
    X(CONVNS, "CONVNS", "", 1, 1)                            \
    X(ALIGNP, "ALIGNP$", "s", 1, 1)                          \
    X(BOUND, "BOUND $", "n", 2, 1)                           \
    X(NCHK, "NCHK $", "n", 1, 1)                             \
    X(ZCHK, "$ZCHK $", "kn", -1, -1)                         \
    X(ERROR, "ERROR $ $", "nm", 0, 0)                        \
    X(LIB, "LIB $", "x", -1, -1)                             \
    X(LABEL, "LABEL $", "L", 0, 0)                           \
    X(JUMP, "JUMP $", "L", 0, 0)                             \
    X(JUMPB, "JUMP$ $", "bL", 1, 0)                          \
    X(JUMPC, "$J$ $", "koL", -1, 0)                          \
    X(JCASE, "JCASE $ $", "cL", 3, 0)                        \
    X(JRANGE, "JRANGE $", "L", 3, 0)                         \
    X(DEFINE, "DEFINE $", "x", 0, 0)                         \
    X(STRING, "STRING $ $00", "xt", 0, 0)                    \
    X(GLOVAR, "GLOVAR $ $", "xn", 0, 0)                      \
    X(DSYMBOL, "DSYMBOL $", "x", 0, 0)                       \
    X(ISYMBOL, "ISYMBOL $", "x", 0, 0)                       \
    X(INTEGER, "INTEGER $", "n", 0, 0)                       \
    X(MODULE, "MODULE $ $", "xn", 0, 0)                      \
    X(MODEND, "MODEND", "", 0, 0)                            \
    X(IMPORT, "IMPORT $", "x", 0, 0)                         \
    X(LINE, "LINE $", "n", 0, 0)                             \
    X(COMMENT, "$", "r", 0, 0)                               \
    X(INDEX, "INDEX$", "s", 2, 1)                            \
    X(LDL, "LDL$ $", "sn", 0, -1)                            \
    X(STL, "STL$ $", "sn", -1, 0)                            \
    X(LDI, "LDI$", "s", 2, -1)                               \
    X(STI, "STI$", "s", -1, 0)                               \
    X(LDNW, "LDNW $", "n", 1, 1)                             \
    X(STNW, "STNW $", "n", 2, 0)                             \
    X(LDG, "LDG$ $$", "sx+", 0, -1)                          \
    X(STG, "STG$ $$", "sx+", -1, 0)                          \
    X(JUMPCZ, "$J$Z $", "koL", -1, 0)                        \
    X(TESTGT, "TESTGT $", "L", 2, 1)

enum class opcode : uint8_t {
#define TN_ICODE_ENUM(name, form, operands, pops, pushes) name,
    TN_ICODE(TN_ICODE_ENUM)
#undef TN_ICODE_ENUM
};

struct opcode_row {
    const char *name;      // the instruction's name, for traces and messages
    const char *form;      // the printed form
    size_t form_len;       // and its length
    const char *operands;  // one letter per "$" of the form
    int pops, pushes;      // stack effect, -1 when it depends on the operands
};
extern const opcode_row opcode_table[];
constexpr int opcode_count = 0
#define TN_ICODE_COUNT(name, form, operands, pops, pushes) +1
    TN_ICODE(TN_ICODE_COUNT)
#undef TN_ICODE_COUNT
    ;

// One instruction.  Which fields are used is given by the opcode:
//   n     CONST, LOCAL, DUP, CALL, FRAME, RETURN, FIXCOPY, FLEXCOPY, LDNW,
//         STNW, INTEGER, GLOVAR (size), MODULE (lines), LINE, the line of
//         BOUND, NCHK and ZCHK, the error code of ERROR, the frame offset of
//         LDL and STL, the symbol offset of DGLOBAL, LDG and STG
//   m     the line of ERROR; the result words of CALL (-1: not given)
//   size  the access size of LOAD, STORE, ALIGNP, INDEX, LDL, STL, LDI,
//         STI, LDG, STG (1, 2, 4 or 8 bytes)
//   kind  MONOP, BINOP, ZCHK, JUMPC, JUMPCZ
//   op    MONOP, BINOP, JUMPC, JUMPCZ
//   sense JUMPB (jump when the boolean is true)
//   lab   the target of jumps, TESTGT, JRANGE, the default of JCASE, LABEL
//   r     FCONST, DCONST
//   x     the symbol of DGLOBAL, IGLOBAL, PROC, LIB, LDG, STG, DEFINE,
//         STRING, GLOVAR, DSYMBOL, ISYMBOL, MODULE, IMPORT
//   text  the bytes of STRING, the text of COMMENT
//   table the labels of a JCASE's entries, in order
// The texts and tables are kept for the whole run and named by pointer, so
// that an instruction is a few words that copy without allocating; equal
// texts share one copy, so equal pointers mean equal texts.
struct inst {
    opcode code = opcode::POP;
    oper op = oper::PLUS;
    bool sense = false;
    type_kind kind = type_kind::INTEGER;
    int size = 4;
    int32_t n = 0;
    int32_t m = 0;
    int lab = 0;
    // The optimiser's times: of the last change of the code here, and of
    // the last time the rules were tried at this instruction (0: never).
    int stamp = 0, tried = 0;
    double r = 0;
    const std::string *x = &no_text;
    const std::string *text = &no_text;
    const std::vector<int> *table = &no_table;

    static const std::string no_text;
    static const std::vector<int> no_table;
};

// The kept copy of a text: the same pointer for equal texts.
const std::string *keep_text(const std::string &s);

// Constructors, named after the instructions.
inst CONST(int32_t n);
inst FCONST(double r);
inst DCONST(double r);
inst LOCAL(int32_t n);
inst DGLOBAL(const std::string &x, int32_t o = 0);
inst IGLOBAL(const std::string &x);
inst LOAD(int s);
inst STORE(int s);
inst FIXCOPY(int32_t n);
inst FLEXCOPY(int32_t n);
inst DUP(int32_t n);
inst POP();
inst SWAP();
// `results`, when given, is the number of result words the callee returns;
// it is not printed, but lets the emitter follow the stack depth.
inst CALL(int32_t n, int32_t results = -1);
inst PROC(const std::string &x);
inst FRAME(int32_t n);
inst RETURN(int32_t n);
inst END();
inst MONOP(type_kind k, oper op);
inst BINOP(type_kind k, oper op);
inst CONVND();
inst CONVDN();
inst CONVFD();
inst CONVDF();
inst CONVNC();
inst CONVNS();
inst ALIGNP(int s);
inst BOUND(int32_t line);
inst NCHK(int32_t line);
inst ZCHK(type_kind k, int32_t line);
inst ERROR(int32_t code, int32_t line);
inst LIB(const std::string &x);
inst LABEL(int lab);
inst JUMP(int lab);
inst JUMPB(bool sense, int lab);
inst JUMPT(int lab);  // JUMPB(true, lab)
inst JUMPF(int lab);  // JUMPB(false, lab)
inst JUMPC(type_kind k, oper op, int lab);
inst JCASE(std::vector<int> table, int deflt);
inst JRANGE(int lab);
inst DEFINE(const std::string &x);
inst STRING(const std::string &x, const std::string &bytes);
inst GLOVAR(const std::string &x, int32_t n);
inst DSYMBOL(const std::string &x);
inst ISYMBOL(const std::string &x);
inst INTEGER(int32_t n);
inst MODULE(const std::string &x, int32_t lines);
inst MODEND();
inst IMPORT(const std::string &x);
inst LINE(int32_t n);
inst COMMENT(const std::string &text);
inst INDEX(int s);
inst LDL(int s, int32_t n);
inst STL(int s, int32_t n);
inst LDI(int s);
inst STI(int s);
inst LDNW(int32_t n);
inst STNW(int32_t n);
inst LDG(int s, const std::string &x, int32_t o = 0);
inst STG(int s, const std::string &x, int32_t o = 0);
inst JUMPCZ(type_kind k, oper op, int lab);
inst TESTGT(int lab);

// The kind letter: "F" for REAL, "D" for LONGREAL, "" for the others.
const char *kind_letter(type_kind k);
// The access-size letter: C, S, W, D for 1, 2, 4, 8; "*n*" for another size.
std::string size_letter(int s);

// Whether instructions of the opcode name jump targets (a LABEL names none).
inline bool names_targets(opcode c) {
    switch (c) {
    case opcode::JUMP: case opcode::JUMPB: case opcode::JUMPC: case opcode::JUMPCZ:
    case opcode::JRANGE: case opcode::TESTGT: case opcode::JCASE:
        return true;
    default:
        return false;
    }
}

// The labels an instruction names as jump targets, each occurrence once:
// its label, then a JCASE's table (the others have an empty one).
template <typename F>
void for_each_target(const inst &i, F f) {
    if (!names_targets(i.code)) return;
    f(i.lab);
    for (int l : *i.table) f(l);
}

// The words an instruction pops and pushes.  Depends on the kind for
// MONOP, BINOP, ZCHK and JUMPC, on the size for loads and stores, and on n
// for RETURN.  LIB, and CALL without its result count, give false.
bool stack_effect(const inst &i, int &pops, int &pushes);

// The text of an instruction without newline, labels printed as their
// representatives in the emitter's label table.
std::string print_inst(const inst &i);

// The output stage: writes an instruction as its lines of the assembly file
// (JCASE with its CASEL lines, LINE as the source comment and, with -pl,
// the LINE line; COMMENT as a comment line).
void write_inst(const inst &i);
// write_inst of each instruction in turn, the lines handed to the file at once.
void write_insts(const std::vector<inst> &code);

// A comment line "! text", split into several where the text is too long
// for one line of the assembly file.
void write_comment(const std::string &text);

// Where the assembly goes: standard output unless a test redirects it.
extern std::FILE *asm_out;

// A number in the written text that is renumbered before the text goes out:
// a label, or the number of one of the module's own generated names.  Kept
// small, as there are a few per line: a mark with no digits only moves on
// over a gap too long for one mark.
struct number_mark {
    uint16_t gap;   // the characters from the end of the last mark to its digits
    uint8_t len;    // how many digits there are
    int32_t value;  // the number they give; 0 when they give none in range
};
// From now on, the labels written and the numbers of the names starting
// with `own` (followed by P, R or S and the number) are marked in `marks`,
// in the order of the text (a deque, which grows without copying what it
// holds); nullptr stops the marking.  Comments and the
// names of primitives (LIB) are left as they are.
void mark_numbers(std::deque<number_mark> *marks, const std::string &own = "");

// The emitter, the one entry point of every instruction (peepopt.cpp):
// buffers a procedure's body between PROC and END and optimises it there;
// writes everything else at once.
void emit(const inst &i);
void emit(std::initializer_list<inst> list);

// Forgets the emitter's state (for unit tests and repeated runs).
void reset_emitter();

// The representative of a label in the emitter's table of the current
// procedure (the label itself when the table does not know it); printed
// instructions name labels by it.
int label_rep(int lab);

}  // namespace tn
