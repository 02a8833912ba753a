// The peephole rules, one case each, and the emitter around them: label
// aliases and counts, repeated passes, the trace, and -O-.
#include <gtest/gtest.h>

#include <algorithm>

#include "emit_fixture.h"
#include "peepopt.h"
#include "error.h"
#include "settings.h"

namespace tn {
namespace {

using K = type_kind;

// Kind INTEGER is fixed here because the rules depend on the kind. A comparison with CONST 0 turns
// into NOT or vanishes only for BOOLEAN, and a negated LT becomes GEQ for INTEGER but stays as it
// is for REAL. Cases that need another kind therefore call BINOP directly.
inst binop(oper op) { return BINOP(K::INTEGER, op); }
inst monop(oper op) { return MONOP(K::INTEGER, op); }
// Compares two operands and jumps to lab when the relation holds: CONST 1, CONST 2 and
// jc(oper::LT, 1) go to label 1. Like binop it is for INTEGER, so cases on BOOLEAN or REAL
// operands write JUMPC out.
inst jc(oper op, int lab) { return JUMPC(K::INTEGER, op, lab); }
// An instruction that no rule rewrites, as an operand or a statement.
inst var() { return LDL(4, -4); }

// The rules are shown on fragments of code, not whole procedures, so the
// emitter's stack depth checks are off for them.
class Peephole : public ::testing::Test {
protected:
    // The flag is global to the emitter, not part of the fixture. With the checks on, a fragment
    // such as "add chain", which starts with CONST 2; PLUS and has no left operand, would stop
    // with a stack underflow instead of reaching the rules.
    void SetUp() override { depth_checks = false; }
    // The StackDepth tests are plain TESTs without this fixture and expect depth faults to throw,
    // so the flag has to be on again after each Peephole test. It is set to true outright, not to
    // a value saved by SetUp.
    void TearDown() override { depth_checks = true; }
};

// One input fragment with the exact text it must become. The text shows the end result of all
// rules and passes together, not of a single rewriting, so a new rule can change the outcome of
// cases written for another one.
struct rule_case {
    const char *name;
    // Operands may be missing, and label numbers are free to choose, but a label that should
    // survive needs a jump to it in the same fragment: LABEL 1 is deleted in "unused label"
    // because nothing refers to it.
    std::vector<inst> in;
    // Instructions are joined by "; " with none after the last. A LINE shows as "! " with its
    // trailing space, so a line mark at the end leaves the text ending in "! ", and one in the
    // middle gives "! ; ".
    const char *out;
};

// Each case starts with an instruction that no rule touches when it helps
// to keep the window at the head of the input.
const rule_case rule_cases[] = {
    // Head CONST
    {"fold unary", {CONST(5), monop(oper::UMINUS)}, "CONST -5"},
    {"fold BITNOT", {CONST(0), monop(oper::BITNOT)}, "CONST -1"},
    {"fold BIT", {CONST(3), monop(oper::BIT)}, "CONST 8"},
    {"ABS is not folded", {CONST(-5), monop(oper::ABS)}, "CONST -5; ABS"},
    {"add chain", {CONST(2), binop(oper::PLUS), CONST(3), binop(oper::PLUS)}, "CONST 5; PLUS"},
    {"add 0", {var(), CONST(0), binop(oper::PLUS)}, "LDLW -4"},
    {"add 1", {var(), CONST(1), binop(oper::PLUS)}, "LDLW -4; INC"},
    {"add -1", {var(), CONST(-1), binop(oper::PLUS)}, "LDLW -4; DEC"},
    {"subtract", {var(), CONST(7), binop(oper::MINUS)}, "LDLW -4; CONST -7; PLUS"},
    {"subtract 1", {var(), CONST(-1), binop(oper::MINUS)}, "LDLW -4; INC"},
    {"subtract minimum", {var(), CONST(INT32_MIN), binop(oper::MINUS)},
     "LDLW -4; CONST -2147483648; PLUS"},
    {"times chain", {CONST(3), binop(oper::TIMES), CONST(5), binop(oper::TIMES)},
     "CONST 15; TIMES"},
    {"times 1", {var(), CONST(1), binop(oper::TIMES)}, "LDLW -4"},
    {"scaled index", {var(), CONST(8), binop(oper::TIMES), INDEX(1)}, "LDLW -4; INDEXD"},
    {"scaled word index then load",
     {var(), var(), CONST(4), binop(oper::TIMES), INDEX(1), LOAD(4)},
     "LDLW -4; LDLW -4; LDIW"},
    {"scale 12 for words", {var(), CONST(12), binop(oper::TIMES), INDEX(1), LOAD(4)},
     "LDLW -4; CONST 3; TIMES; LDIW"},
    {"scale 12 for stores", {var(), CONST(12), binop(oper::TIMES), INDEX(1), STORE(2)},
     "LDLW -4; CONST 6; TIMES; STIS"},
    {"scale 6 for bytes stays", {var(), CONST(6), binop(oper::TIMES), INDEX(1), LOAD(1)},
     "LDLW -4; CONST 6; TIMES; LDIC"},
    {"scale not a multiple", {var(), CONST(6), binop(oper::TIMES), INDEX(1), LOAD(4)},
     "LDLW -4; CONST 6; TIMES; INDEXC; LOADW"},
    {"and -1", {var(), CONST(-1), binop(oper::BITAND)}, "LDLW -4"},
    {"bool = FALSE", {var(), CONST(0), BINOP(K::BOOLEAN, oper::EQ)}, "LDLW -4; NOT"},
    {"bool # FALSE", {var(), CONST(0), BINOP(K::BOOLEAN, oper::NEQ)}, "LDLW -4"},
    {"bool = TRUE", {var(), CONST(1), BINOP(K::BOOLEAN, oper::EQ)}, "LDLW -4"},
    {"bool # TRUE", {var(), CONST(1), BINOP(K::BOOLEAN, oper::NEQ)}, "LDLW -4; NOT"},
    {"nonzero divisor", {var(), CONST(3), ZCHK(K::INTEGER, 9), binop(oper::DIV)},
     "LDLW -4; CONST 3; DIV"},
    {"zero divisor kept", {var(), CONST(0), ZCHK(K::INTEGER, 9), binop(oper::DIV)},
     "LDLW -4; CONST 0; ZCHK 9; DIV"},
    {"constant true, jump if true", {CONST(1), JUMPT(1), var(), RETURN(0), LABEL(1), RETURN(1)},
     "RETURN 1"},
    {"constant true, jump if false", {CONST(1), JUMPF(1), var(), LABEL(1), RETURN(1)},
     "LDLW -4; RETURN 1"},
    {"constant false, jump if false",
     {CONST(0), JUMPF(1), var(), RETURN(0), LABEL(1), RETURN(1)}, "RETURN 1"},
    {"compare with zero", {var(), CONST(0), jc(oper::LT, 1), var(), LABEL(1)},
     "LDLW -4; JLTZ 1; LDLW -4; LABEL 1"},
    {"bool compare with TRUE",
     {var(), CONST(1), JUMPC(K::BOOLEAN, oper::EQ, 1), var(), LABEL(1)},
     "LDLW -4; JUMPT 1; LDLW -4; LABEL 1"},
    {"bool differs from TRUE",
     {var(), CONST(1), JUMPC(K::BOOLEAN, oper::NEQ, 1), var(), LABEL(1)},
     "LDLW -4; JUMPF 1; LDLW -4; LABEL 1"},
    {"bool compare with FALSE",
     {var(), CONST(0), JUMPC(K::BOOLEAN, oper::EQ, 1), var(), LABEL(1)},
     "LDLW -4; JUMPF 1; LDLW -4; LABEL 1"},
    {"bound in range", {CONST(3), CONST(4), BOUND(7)}, "CONST 3"},
    {"bound at the limit", {CONST(4), CONST(4), BOUND(7)}, "CONST 4; CONST 4; BOUND 7"},
    {"bound negative", {CONST(-1), CONST(4), BOUND(7)}, "CONST -1; CONST 4; BOUND 7"},
    {"fold binary", {CONST(7), CONST(-2), binop(oper::DIV)}, "CONST -4"},
    {"fold MOD", {CONST(7), CONST(-2), binop(oper::MOD)}, "CONST -1"},
    {"fold relation", {CONST(7), CONST(2), binop(oper::GT)}, "CONST 1"},
    {"division by zero kept", {CONST(7), CONST(0), binop(oper::DIV)}, "CONST 7; CONST 0; DIV"},
    {"ASH is not folded", {CONST(1), CONST(3), binop(oper::ASH)}, "CONST 1; CONST 3; ASH"},
    {"constant compare true",
     {CONST(1), CONST(2), jc(oper::LT, 1), var(), RETURN(0), LABEL(1), RETURN(1)}, "RETURN 1"},
    {"constant compare false",
     {CONST(3), CONST(2), jc(oper::LT, 1), var(), LABEL(1), RETURN(1)},
     "LDLW -4; RETURN 1"},
    {"index 0", {var(), CONST(0), INDEX(4), LOAD(4)}, "LDLW -4; LOADW"},
    {"byte offset load", {var(), CONST(8), INDEX(1), LOAD(4)}, "LDLW -4; LDNW 8"},
    {"byte offset store", {var(), CONST(8), INDEX(1), STORE(4)}, "LDLW -4; STNW 8"},
    {"odd byte offset", {var(), CONST(6), INDEX(1), LOAD(4)},
     "LDLW -4; CONST 6; INDEXC; LOADW"},
    {"byte offset, two-byte load", {var(), CONST(6), INDEX(1), LOAD(2)},
     "LDLW -4; CONST 3; LDIS"},
    {"word index load", {var(), CONST(3), LDI(4)}, "LDLW -4; LDNW 12"},
    {"word index store", {var(), CONST(-1), STI(4)}, "LDLW -4; STNW -4"},
    // Head FCONST, DCONST
    {"real divisor", {FCONST(2.0), ZCHK(K::REAL, 3)}, "FCONST 0x40000000"},
    {"real zero divisor", {FCONST(0.0), ZCHK(K::REAL, 3)}, "FCONST 0x00000000; FZCHK 3"},
    {"longreal divisor", {DCONST(2.0), ZCHK(K::LONGREAL, 3)}, "DCONST 0x00000000 0x40000000"},
    {"longreal zero divisor", {DCONST(-0.0), ZCHK(K::LONGREAL, 3)},
     "DCONST 0x00000000 0x80000000; DZCHK 3"},
    {"kinds must agree", {FCONST(2.0), ZCHK(K::LONGREAL, 3)}, "FCONST 0x40000000; DZCHK 3"},
    // Head LOCAL
    {"local index", {LOCAL(-8), CONST(3), INDEX(4)}, "LOCAL 4"},
    {"local indexed load", {LOCAL(-40), CONST(2), LDI(4)}, "LDLW -32"},
    {"local indexed store", {CONST(0), LOCAL(-40), CONST(2), STI(4)}, "CONST 0; STLW -32"},
    {"local double load stays", {LOCAL(-8), LOAD(8)}, "LOCAL -8; LOADD"},
    {"local byte load", {LOCAL(-1), LOAD(1)}, "LDLC -1"},
    {"store and reload", {CONST(5), LOCAL(-4), STORE(4), LOCAL(-4), LOAD(4)},
     "CONST 5; DUP 0; STLW -4"},
    {"store and reload a double", {DCONST(1.0), LOCAL(-8), STORE(8), LOCAL(-8), LOAD(8)},
     "DCONST 0x00000000 0x3ff00000; DUP 1; DUP 1; LOCAL -8; STORED"},
    {"store and reload across a line",
     {CONST(5), LOCAL(-4), STORE(4), LINE(2), LOCAL(-4), LOAD(4)},
     "CONST 5; DUP 0; STLW -4; ! "},
    {"reload of another size", {CONST(5), LOCAL(-4), STORE(4), LOCAL(-4), LOAD(2)},
     "CONST 5; STLW -4; LDLS -4"},
    {"increment through the address",
     {LOCAL(-4), DUP(0), LOAD(4), monop(oper::INC), SWAP(), STORE(4)}, "LDLW -4; INC; STLW -4"},
    {"INC by 1 as generated",
     {LOCAL(-4), DUP(0), LOAD(4), CONST(1), binop(oper::PLUS), SWAP(), STORE(4)},
     "LDLW -4; INC; STLW -4"},
    {"DEC of a short", {LOCAL(-2), DUP(0), LOAD(2), CONST(1), binop(oper::MINUS), SWAP(), STORE(2)},
     "LDLS -2; DEC; STLS -2"},
    {"local offset load", {LOCAL(-12), LDNW(4)}, "LDLW -8"},
    {"local offset store", {CONST(1), LOCAL(-12), STNW(4)}, "CONST 1; STLW -8"},
    // Head DGLOBAL
    {"global index", {DGLOBAL("M.a"), CONST(3), INDEX(4)}, "DGLOBAL M.a+12"},
    {"global indexed load", {DGLOBAL("M.a", 4), CONST(-2), LDI(2)}, "LDGS M.a"},
    {"global indexed store", {CONST(0), DGLOBAL("M.a"), CONST(1), STI(8)}, "CONST 0; STGD M.a+8"},
    {"global double load", {DGLOBAL("M.d"), LOAD(8)}, "LDGD M.d"},
    {"global store and reload", {CONST(5), DGLOBAL("M.x"), STORE(4), DGLOBAL("M.x"), LOAD(4)},
     "CONST 5; DUP 0; STGW M.x"},
    {"global store and reload across a line",
     {CONST(5), DGLOBAL("M.x", 4), STORE(4), LINE(3), DGLOBAL("M.x", 4), LOAD(4)},
     "CONST 5; DUP 0; STGW M.x+4; ! "},
    // A short or a byte is reloaded: the store may have cut the value.
    {"short store and reload", {var(), LOCAL(-2), STORE(2), LOCAL(-2), LOAD(2)},
     "LDLW -4; STLS -2; LDLS -2"},
    {"byte store and reload across a line",
     {var(), DGLOBAL("M.c"), STORE(1), LINE(3), DGLOBAL("M.c"), LOAD(1)},
     "LDLW -4; STGC M.c; ! ; LDGC M.c"},
    {"other global reloaded", {CONST(5), DGLOBAL("M.x"), STORE(4), DGLOBAL("M.y"), LOAD(4)},
     "CONST 5; STGW M.x; LDGW M.y"},
    {"global offset load", {DGLOBAL("M.r"), LDNW(4)}, "LDGW M.r+4"},
    {"global offset store", {CONST(1), DGLOBAL("M.r", 4), STNW(-8)}, "CONST 1; STGW M.r-4"},
    // Other heads
    {"test greater", {var(), DUP(0), CONST(10), jc(oper::GT, 1), POP(), LABEL(1)},
     "LDLW -4; CONST 10; TESTGT 1; POP; LABEL 1"},
    {"code after RETURN", {var(), RETURN(1), CONST(1), CONST(2), RETURN(1)},
     "LDLW -4; RETURN 1"},
    {"NOT before a jump", {var(), MONOP(K::BOOLEAN, oper::NOT), JUMPT(1), var(),
                           LABEL(1)},
     "LDLW -4; JUMPF 1; LDLW -4; LABEL 1"},
    {"negated relation", {var(), var(), BINOP(K::INTEGER, oper::LT),
                          MONOP(K::BOOLEAN, oper::NOT)},
     "LDLW -4; LDLW -4; GEQ"},
    {"negated address relation", {var(), var(), BINOP(K::ADDRESS, oper::EQ),
                                  MONOP(K::BOOLEAN, oper::NOT)},
     "LDLW -4; LDLW -4; NEQ"},
    // With a NaN every relation of reals is false: none is negated.
    {"negated real relation", {var(), var(), BINOP(K::REAL, oper::LT),
                               MONOP(K::BOOLEAN, oper::NOT)},
     "LDLW -4; LDLW -4; FLT; NOT"},
    {"real relation and jump if false",
     {var(), var(), BINOP(K::LONGREAL, oper::LT), JUMPF(1), var(), LABEL(1)},
     "LDLW -4; LDLW -4; DLT; JUMPF 1; LDLW -4; LABEL 1"},
    {"real compare over a jump",
     {var(), var(), JUMPC(K::REAL, oper::EQ, 1), JUMP(2), LABEL(1), var(), LABEL(2)},
     "LDLW -4; LDLW -4; FJEQ 1; JUMP 2; LABEL 1; LDLW -4; LABEL 2"},
    {"PLUSA", {var(), var(), BINOP(K::ADDRESS, oper::PLUSA)},
     "LDLW -4; LDLW -4; INDEXC"},
    {"relation and jump if true",
     {var(), var(), BINOP(K::LONGREAL, oper::LEQ), JUMPT(1), var(), LABEL(1)},
     "LDLW -4; LDLW -4; DJLEQ 1; LDLW -4; LABEL 1"},
    {"relation and jump if false",
     {var(), var(), binop(oper::LEQ), JUMPF(1), var(), LABEL(1)},
     "LDLW -4; LDLW -4; JGT 1; LDLW -4; LABEL 1"},
    {"CHR into a byte local", {var(), CONVNC(), LOCAL(-1), STORE(1)}, "LDLW -4; STLC -1"},
    {"SHORT into a short global", {var(), CONVNS(), DGLOBAL("M.s"), STORE(2)},
     "LDLW -4; STGS M.s"},
    {"CHR into a word stays", {var(), CONVNC(), LOCAL(-4), STORE(4)},
     "LDLW -4; CONVNC; STLW -4"},
    {"two labels",
     {var(), JUMPT(1), var(), JUMPT(2), RETURN(0), LABEL(1), LABEL(2), RETURN(1)},
     "LDLW -4; JUMPT 1; LDLW -4; JUMPT 1; RETURN 0; LABEL 1; RETURN 1"},
    {"label before a jump", {JUMPT(1), RETURN(0), LABEL(1), JUMP(2), LABEL(3), LABEL(2), RETURN(0)},
     "JUMPT 3; RETURN 0; LABEL 3; RETURN 0"},
    {"unused label", {var(), LABEL(1), RETURN(0)}, "LDLW -4; RETURN 0"},
    {"jump to the next label",
     {LABEL(1), var(), JUMPT(1), var(), JUMP(2), LABEL(2), RETURN(0)},
     "LABEL 1; LDLW -4; JUMPT 1; LDLW -4; RETURN 0"},
    {"code after JUMP", {LABEL(1), var(), JUMP(1), var(), LABEL(2), RETURN(0)},
     "LABEL 1; LDLW -4; JUMP 1"},
    {"jump over a jump", {var(), JUMPT(1), JUMP(2), LABEL(1), var(), LABEL(2)},
     "LDLW -4; JUMPF 2; LDLW -4; LABEL 2"},
    {"compare over a jump",
     {var(), var(), jc(oper::EQ, 1), JUMP(2), LABEL(1), var(), LABEL(2)},
     "LDLW -4; LDLW -4; JNEQ 2; LDLW -4; LABEL 2"},
    {"line before a jump", {LABEL(1), var(), LINE(4), JUMP(1)}, "LABEL 1; LDLW -4; JUMP 1"},
    {"line before a line", {LINE(4), LINE(5), var()}, "! ; LDLW -4"},
    {"index then load", {var(), var(), INDEX(2), LOAD(2)}, "LDLW -4; LDLW -4; LDIS"},
    {"index then store", {var(), var(), INDEX(8), STORE(8)},
     "LDLW -4; LDLW -4; STID"},
    {"index then another size", {var(), var(), INDEX(2), LOAD(4)},
     "LDLW -4; LDLW -4; INDEXS; LOADW"},
    {"bool zero test", {var(), JUMPCZ(K::BOOLEAN, oper::EQ, 1), var(), LABEL(1)},
     "LDLW -4; JUMPF 1; LDLW -4; LABEL 1"},
    {"bool nonzero test", {var(), JUMPCZ(K::BOOLEAN, oper::NEQ, 1), var(), LABEL(1)},
     "LDLW -4; JUMPT 1; LDLW -4; LABEL 1"},
    {"zero test over a jump",
     {var(), JUMPCZ(K::INTEGER, oper::GT, 1), JUMP(2), LABEL(1), var(), LABEL(2)},
     "LDLW -4; JLEQZ 2; LDLW -4; LABEL 2"},
};

// Several cases need a chain of rules. In "constant true, jump if true", CONST 1; JUMPT 1 acts as
// JUMP 1, the load and RETURN 0 behind it are then dead, the jump leads to the very next label and
// goes, and the label, now without uses, goes too. Only RETURN 1 is left.
TEST_F(Peephole, EachRule) {
    // EXPECT lets the loop go on after a failure, and the name tells which case failed. The folded
    // numbers follow the language's arithmetic: 7 DIV -2 is -4, rounded down, and 7 MOD -2 is -1,
    // since -4 * -2 - 1 = 7. Subtracting INT32_MIN becomes adding the same constant, because its
    // negation wraps to itself in 32 bits. Scaling by 12 before a word load leaves 12 / 4 = 3,
    // while 6 is no multiple of 4 and keeps its INDEXC.
    for (const rule_case &c : rule_cases) EXPECT_EQ(body_text(c.in), c.out) << c.name;
}

// The examples the generator relies on.
TEST_F(Peephole, GeneratorIdioms) {
    // x := y + 1 for INTEGER locals.
    EXPECT_EQ(body_text({LOCAL(-8), LOAD(4), CONST(1), binop(oper::PLUS), LOCAL(-4), STORE(4)}),
              "LDLW -8; INC; STLW -4");
    // a[i] := 0 with a local array of 10 words at -40 and i at -44.
    EXPECT_EQ(body_text({CONST(0), LOCAL(-40), LOCAL(-44), LOAD(4), CONST(10), BOUND(7), CONST(4),
                         binop(oper::TIMES), BINOP(K::ADDRESS, oper::PLUSA), STORE(4)}),
              "CONST 0; LOCAL -40; LDLW -44; CONST 10; BOUND 7; STIW");
    // r.f := 1 through a pointer: the field offset joins the store.
    EXPECT_EQ(body_text({CONST(1), var(), NCHK(3), CONST(8),
                         BINOP(K::ADDRESS, oper::PLUSA), STORE(4)}),
              "CONST 1; LDLW -4; NCHK 3; STNW 8");
    // A WHILE TRUE loop.
    EXPECT_EQ(body_text({LABEL(1), CONST(1), JUMPF(2), var(), POP(), JUMP(1), LABEL(2),
                         RETURN(0)}),
              "LABEL 1; LDLW -4; POP; JUMP 1");
    // A function whose last statement returns still ends in ERROR 6, which
    // is dead code only without a label in between.
    EXPECT_EQ(body_text({var(), RETURN(1), ERROR(6, 9)}), "LDLW -4; RETURN 1");
    // LABEL 1 has a use and stays, so the code behind the first RETURN 1 is live. Nothing jumps to
    // LABEL 2; once it is deleted, ERROR 6 directly follows a RETURN and goes as dead code.
    EXPECT_EQ(body_text({var(), JUMPT(1), CONST(0), RETURN(1), LABEL(1), CONST(1),
                         RETURN(1), LABEL(2), ERROR(6, 9)}),
              "LDLW -4; JUMPT 1; CONST 0; RETURN 1; LABEL 1; CONST 1; RETURN 1");
}

// A label followed at once by a JUMP becomes an alias of the jump's target, and aliases are
// followed to the end of the chain. The uses move along: when JUMPT 1 becomes JUMPT 3, label 1
// loses its last use and is deleted, and the JUMP 2 behind it is dead after RETURN 0. In the case
// table, arms and default are replaced in the same way, but the JUMP 3 behind the table is kept
// although its label has gone.
TEST_F(Peephole, JumpsThreadThroughLabelChains) {
    // 1 -> 2 -> 3: every jump reaches the last label, the others disappear.
    EXPECT_EQ(body_text({var(), JUMPT(1), var(), JUMPT(2), RETURN(0), LABEL(1),
                         JUMP(2), LABEL(2), JUMP(3), LABEL(3), RETURN(1)}),
              "LDLW -4; JUMPT 3; LDLW -4; JUMPT 3; RETURN 0; LABEL 3; RETURN 1");
    // A label that jumps to itself is a loop and stays.
    EXPECT_EQ(body_text({LABEL(1), JUMP(1)}), "LABEL 1; JUMP 1");
    // Case tables are retargeted and count as uses.
    EXPECT_EQ(body_text({var(), JCASE({1, 2, 1}, 2), LABEL(1), JUMP(3), LABEL(2), RETURN(0),
                         LABEL(3), RETURN(1)}),
              "LDLW -4; JCASE 3 2; CASEL 3; CASEL 2; CASEL 3; JUMP 3; LABEL 2; RETURN 0; LABEL 3; "
              "RETURN 1");
}

// A rewriting can create a match for a head that the window has already passed. In the first case
// 3 * 4 gives CONST 12 while CONST 2 is behind it, and only the next pass sees CONST 2; CONST 12;
// PLUS and makes 14. Stopping after one pass would leave both constants and the PLUS in the
// output.
TEST_F(Peephole, PassesRepeatUntilNothingChanges) {
    // 2 + 3 * 4: the sum can be folded only in the second pass, after the
    // product has been folded behind its head.
    EXPECT_EQ(body_text({CONST(2), CONST(3), CONST(4), binop(oper::TIMES), binop(oper::PLUS),
                         LOCAL(-4), STORE(4)}),
              "CONST 14; STLW -4");
    // The RETURN 0 follows the JUMP only once the label between them has
    // gone, so the second pass removes it.
    EXPECT_EQ(body_text({LABEL(1), var(), JUMP(1), LABEL(2), RETURN(0)}), "LABEL 1; LDLW -4; JUMP 1");
}

// Random fragments of the shapes the rules look for: the optimiser gives
// the same code whether or not it skips the heads whose window has not
// changed since they matched nothing (a look beyond a head's declared
// reach is an internal error, which the comparison would also report).
TEST_F(Peephole, SkippingUnchangedHeadsChangesNothing) {
    // A fixed seed makes each run build the same fragments, so the round number in a failure
    // message is enough to find the fragment again.
    unsigned seed = 4242;
    // Returns a number from 0 to n - 1; n must not be 0. The multiplication wraps, which is well
    // defined for unsigned. The upper bits are used because the lowest bits of such a generator
    // repeat after very few steps: bit 0 just alternates, so a choice by next(2) would too.
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    // The draws below use the lengths of these tables as plain numbers, next(9), next(6) and
    // next(4), so adding or removing an entry means changing the matching call. 0, 1 and -1 lead
    // to the identity, INC and DEC rules, and 2, 4 and 8 also occur as operand sizes.
    const int32_t consts[] = {0, 1, -1, 2, 3, 4, 8, 12, 100};
    // The order matters: the last three are relations, and the compare-and-jump case below picks
    // from index 3 on. An arithmetic operator placed there would end up in a JUMPC.
    const oper ops[] = {oper::PLUS, oper::MINUS, oper::TIMES, oper::EQ, oper::LT, oper::GT};
    const int sizes[] = {1, 2, 4, 8};
    for (int round = 0; round < 3000; round++) {
        // Labels 1 to 6, each defined once: in the fragment, or at its end.
        std::vector<inst> body;
        // Indexed by the label number itself, so element 0 is not used.
        bool placed[7] = {};
        int len = 3 + static_cast<int>(next(50));
        for (int k = 0; k < len; k++) {
            int32_t c = consts[next(9)];
            int s = sizes[next(4)];
            int lab = 1 + static_cast<int>(next(6));
            // Numbers with several cases set the weights: a CONST comes up three times in 22 and a
            // binary operator twice, since many rules start from a constant followed by an
            // operator. The value 21 falls to the default.
            switch (next(22)) {
            case 0: case 1: case 2: body.push_back(CONST(c)); break;
            // Offsets are only 0, -4 and -8, and the globals below have just two names, so that a
            // store and a load of the same place meet often enough to try the reload rules.
            case 3: body.push_back(LOCAL(-4 * static_cast<int32_t>(next(3)))); break;
            case 4: body.push_back(DGLOBAL(next(2) ? "M.x" : "M.y", 4 * c)); break;
            case 5: body.push_back(LOAD(s)); break;
            case 6: body.push_back(STORE(s)); break;
            case 7: body.push_back(INDEX(s)); break;
            case 8: case 9: body.push_back(binop(ops[next(6)])); break;
            case 10: body.push_back(monop(next(2) ? oper::INC : oper::UMINUS)); break;
            case 11: body.push_back(next(2) ? DUP(0) : SWAP()); break;
            case 12:
                // Defining a label twice is an internal error, so when the number has been placed
                // already this step adds nothing and the fragment is one instruction shorter.
                if (!placed[lab]) body.push_back(LABEL(lab));
                placed[lab] = true;
                break;
            case 13: body.push_back(JUMP(lab)); break;
            case 14: body.push_back(JUMPB(next(2) == 1, lab)); break;
            case 15: body.push_back(jc(ops[3 + next(3)], lab)); break;
            case 16: body.push_back(LINE(static_cast<int32_t>(next(5)))); break;
            case 17: body.push_back(next(2) ? RETURN(1) : ERROR(6, 1)); break;
            case 18: body.push_back(next(2) ? LDNW(4 * c) : STNW(4 * c)); break;
            case 19: body.push_back(next(2) ? MONOP(K::BOOLEAN, oper::NOT) : ZCHK(K::INTEGER, 1)); break;
            case 20: body.push_back(next(2) ? LDI(s) : STI(s)); break;
            default: body.push_back(var()); break;
            }
        }
        // Jumps may name labels that were not drawn. Each of those is defined here, with a RETURN
        // behind it, so that every label from 1 to 6 exists exactly once before the optimiser
        // runs.
        for (int lab = 1; lab <= 6; lab++)
            if (!placed[lab]) body.insert(body.end(), {LABEL(lab), RETURN(0)});
        // The same fragment goes through the optimiser twice, first with every head tried again in
        // each pass, then with the shortcut. The plain result is the reference. The flag is a
        // global and is true again before the comparison, so an ASSERT that ends the test early
        // does not leave the shortcut off for later tests.
        skip_unchanged_heads = false;
        std::string plain = body_text(body);
        skip_unchanged_heads = true;
        ASSERT_EQ(body_text(body), plain) << "round " << round;
    }
}

// At level 2 each rewriting is reported as a comment line, the old instructions before the arrow
// and the new ones after it. A deletion has nothing after the arrow, so its line ends in a space.
// The trace comes out between PROC and the body because the body is held back until END, while the
// rewritings are reported as they happen.
TEST_F(Peephole, TraceAboveLevelOne) {
    std::vector<inst> code{PROC("M.p"), LOCAL(-4), LOAD(4), LABEL(1), RETURN(1), END()};
    EXPECT_EQ(emitted(code, true, 2),
              "PROC M.p\n"
              "! LOCAL -4, LOADW --> LDLW -4\n"
              "! LABEL 1 --> \n"
              "LDLW -4\nRETURN 1\nEND\n");
    // The same input at level 1 must give the same code without the trace lines.
    EXPECT_EQ(emitted(code, true, 1), "PROC M.p\nLDLW -4\nRETURN 1\nEND\n");
}

// The input holds several things the rules would change: CONST 0 before JUMPF 1 is a constant
// jump, and LOCAL -4 with LOAD 4 would join into LDLW -4. With optimisation off both must come
// through unchanged and in order, as must the module and global directives around the procedure.
TEST_F(Peephole, UnoptimisedOutputIsTheInputAsItStands) {
    std::vector<inst> code{MODULE("M", 0), PROC("M.p"), FRAME(1), CONST(0), JUMPF(1), LABEL(2),
                           LOCAL(-4), LOAD(4), JUMP(2), LABEL(1), RETURN(0), END(),
                           GLOVAR("M.g", 4), MODEND()};
    EXPECT_EQ(emitted(code, false),
              "MODULE M 0\nPROC M.p\nFRAME 1\nCONST 0\nJUMPF 1\nLABEL 2\nLOCAL -4\nLOADW\n"
              "JUMP 2\nLABEL 1\nRETURN 0\nEND\nGLOVAR M.g 4\nMODEND\n");
}

// The same pair of instructions stands before, inside and after a procedure. Only the pair between
// PROC and END is joined into LDLW -4; the others are written out as they come.
TEST_F(Peephole, OutsideProceduresNothingIsBuffered) {
    EXPECT_EQ(emitted({LOCAL(-4), LOAD(4), PROC("M.p"), LOCAL(-4), LOAD(4), END(), LOCAL(-4),
                       LOAD(4)}),
              "LOCAL -4\nLOADW\nPROC M.p\nLDLW -4\nEND\nLOCAL -4\nLOADW\n");
}

// In M.p label 1 becomes an alias of 2. Had the alias lived on, the jump in M.q would go to label
// 2, which M.q does not define. The load before LABEL 1 in M.q keeps the jump from leading
// straight to the next instruction. In M.p JUMPT 2 stays although its label follows at once,
// unlike a plain JUMP, because it also takes its operand off the stack.
TEST_F(Peephole, LabelTablesArePerProcedure) {
    // Label 1 aliased in the first procedure is a plain label in the second.
    EXPECT_EQ(emitted({PROC("M.p"), JUMPT(1), LABEL(1), JUMP(2), LABEL(2), RETURN(0), END(),
                       PROC("M.q"), JUMPT(1), var(), LABEL(1), RETURN(0), END()}),
              "PROC M.p\nJUMPT 2\nLABEL 2\nRETURN 0\nEND\n"
              "PROC M.q\nJUMPT 1\nLDLW -4\nLABEL 1\nRETURN 0\nEND\n");
}

// The random tests keep to this rule with their placed arrays.
TEST_F(Peephole, LabelDefinedTwiceIsAnInternalError) {
    EXPECT_THROW(body_text({JUMPT(1), LABEL(1), LABEL(1), RETURN(0)}), internal_failure);
}

}  // namespace
}  // namespace tn

namespace tn {
namespace {

// The emitter follows the stack depth of the generator's code.
TEST(StackDepth, FollowsTheCode) {
    // Holds the depth after each instruction sent through at, starting with PROC. The final END is
    // emitted directly and so has no entry.
    std::vector<int> seen;
    emitted_by([&seen] {
        auto at = [&seen](const inst &i) {
            emit(i);
            seen.push_back(emitter_depth());
        };
        at(PROC("M.p"));
        at(LDL(4, -4));
        at(DCONST(1.0));
        at(DCONST(2.0));
        at(BINOP(type_kind::LONGREAL, oper::LT));
        at(JUMPF(1));
        at(IGLOBAL("M.f"));
        // The call takes the address word and leaves two result words: 2 - 1 + 2 = 3.
        at(CALL(0, 2));  // a LONGREAL function
        at(POP());
        // Without a result size the depth is unknown from here on and is reported as -1. The JUMP
        // that follows is accepted at label 1 all the same, as an unknown depth contradicts
        // nothing.
        at(CALL(0));     // results not given
        at(JUMP(1));
        // The depth is known again here, because JUMPF left 1 recorded for this label.
        at(LABEL(1));    // the depth of the JUMPF
        at(POP());
        at(RETURN(0));
        emit(END());
    });
    // A LONGREAL takes two words, so the constants raise the depth from 1 to 3 and 5, and the
    // comparison takes four words and leaves one: 5 - 4 + 1 = 2. After RETURN no code falls
    // through, and the depth is again -1.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3, 5, 2, 1, 2, 3, 2, -1, -1, 1, 0, -1}));
}

TEST(StackDepth, FaultsOfTheGeneratorAreInternalErrors) {
    // Each body must fail with the same message with and without optimisation. In the label
    // messages the depth recorded first comes first: in the first body JUMPT leaves 1 for label 1,
    // then POP brings the path that falls in to 0, hence "1 and 0". In the table case JCASE takes
    // selector and both bounds, 3 - 3 = 0, and the extra load before LABEL 2 makes it 1.
    auto fails = [](const std::vector<inst> &body, const std::string &msg) {
        for (bool optimise : {true, false}) {
            try {
                body_text(body, optimise);
                // Reached only when nothing was thrown. It records the failure without leaving the
                // lambda, so the remaining bodies are still tried.
                ADD_FAILURE() << "no failure: " << msg;
            } catch (const internal_failure &f) {
                EXPECT_EQ(std::string(f.what()), msg);
            }
        }
    };
    // A label reached with one word by a jump and with none by falling in.
    fails({LDL(4, -4), LDL(4, -8), JUMPT(1), POP(), LABEL(1), RETURN(0)},
          "stack depth 1 and 0 at label 1");
    // The same found at a backward jump.
    fails({LABEL(1), LDL(4, -4), JUMP(1)}, "stack depth 0 and 1 at label 1");
    // A case table whose arm is also reached with the selector left over.
    fails({LDL(4, -4), CONST(1), CONST(2), JCASE({2, 2}, 3), LABEL(3), LDL(4, -4), LABEL(2),
           RETURN(0)},
          "stack depth 0 and 1 at label 2");
    // A store needs an address and a value, and only one word is there. The depth in the message
    // is the one before the instruction. DUP 1 copies the word below the top, so it needs two
    // words as well.
    fails({LDL(4, -4), STORE(4)}, "stack underflow at STOREW (depth 1)");
    fails({LDL(4, -4), DUP(1)}, "stack underflow at DUP 1 (depth 1)");
    // The dispatch of a CASE statement keeps the depth at every arm.
    EXPECT_EQ(body_text({LDL(4, -4), DUP(0), CONST(5), JUMPC(type_kind::INTEGER, oper::GT, 1),
                         CONST(1), JUMPC(type_kind::INTEGER, oper::EQ, 2), JUMP(3), LABEL(1),
                         POP(), JUMP(2), LABEL(2), LABEL(3), RETURN(0)},
                        false),
              "LDLW -4; DUP 0; CONST 5; JGT 1; CONST 1; JEQ 2; JUMP 3; LABEL 1; POP; JUMP 2; "
              "LABEL 2; LABEL 3; RETURN 0");
}

}  // namespace
}  // namespace tn

namespace tn {
namespace {

// Random tangles of labels, jumps, case tables and dead code: whatever the
// rules delete, every jump target left in the output must still be defined,
// or the linker would stop with an undefined label.
TEST_F(Peephole, NoJumpLosesItsLabel) {
    unsigned seed = 12345;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    // The tangles need not balance the stack: operands are pushed for the jumps but leftovers
    // stay, which works because the fixture has the depth checks off.
    for (int round = 0; round < 2000; round++) {
        // Labels 1 to 8, each defined once: in the tangle, or at its end.
        std::vector<inst> body;
        bool placed[9] = {};
        int len = 5 + static_cast<int>(next(40));
        for (int k = 0; k < len; k++) {
            int lab = 1 + static_cast<int>(next(8));
            switch (next(9)) {
            case 0:
            case 1:
                if (!placed[lab]) body.push_back(LABEL(lab));
                placed[lab] = true;
                break;
            case 2: body.push_back(JUMP(lab)); break;
            case 3: body.insert(body.end(), {var(), JUMPB(next(2) == 1, lab)}); break;
            // A constant makes the jump decidable. CONST 0 turns JUMPF into a plain jump and makes
            // the code behind it dead, while CONST 1 removes the jump and with it one use of the
            // label. Both put the use counts to the test.
            case 4: body.insert(body.end(), {CONST(int32_t(next(2))), JUMPF(lab)}); break;
            // LT is the only relation used, and turning the jump around gives GEQ, so JLT and JGEQ
            // are the only compare jumps the scan below knows. Another relation here needs its two
            // mnemonics added there, or its targets go unchecked.
            case 5: body.insert(body.end(), {var(), var(), jc(oper::LT, lab)}); break;
            case 6: body.push_back(RETURN(0)); break;
            case 7:
                // Both arms and the default may be the same label, so one table can count as
                // several uses of it.
                body.insert(body.end(), {var(), JCASE({lab, 1 + int(next(8))}, 1 + int(next(8)))});
                break;
            default: body.push_back(var()); break;
            }
        }
        // With every label from 1 to 8 defined in the input, a target without a label in the
        // output can only come from the rules.
        for (int lab = 1; lab <= 8; lab++)
            if (!placed[lab]) body.insert(body.end(), {LABEL(lab), RETURN(0)});
        std::string out = body_text(body);
        std::vector<std::string> defined, used;
        // The added separator ends the last instruction like the others, so the find in the loop
        // has a match each time and p can step past it by two.
        std::string text = out + "; ";
        for (size_t p = 0; p < text.size();) {
            size_t e = text.find("; ", p);
            std::string line = text.substr(p, e - p);
            p = e + 2;
            // The label is the last word of an instruction: in "JCASE 2 5" this takes the default
            // 5 and skips the count 2, and the arms follow as CASEL lines of their own.
            // Instructions without an operand have no space and are passed over.
            size_t sp = line.rfind(' ');
            if (sp == std::string::npos) continue;
            std::string word = line.substr(0, line.find(' ')), arg = line.substr(sp + 1);
            if (word == "LABEL")
                defined.push_back(arg);
            else if (word == "JUMP" || word == "JUMPT" || word == "JUMPF" || word == "JLT" ||
                     word == "JGEQ" || word == "CASEL" || word == "JCASE")
                used.push_back(arg);
        }
        // Labels are compared as text. The first one missing ends the test and prints the whole
        // output, since later rounds would add little.
        for (const std::string &u : used)
            ASSERT_NE(std::find(defined.begin(), defined.end(), u), defined.end())
                << "label " << u << " lost in: " << out;
    }
}

}  // namespace
}  // namespace tn
