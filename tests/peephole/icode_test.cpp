// Printed forms of the intermediate instructions and the lines the output
// stage writes for them.
#include <gtest/gtest.h>

#include <cmath>

#include "emit_fixture.h"
#include "error.h"
#include "settings.h"

namespace tn {
namespace {

using K = type_kind;

struct printed_case {
    inst i;
    const char *text;
};

// The table fixes the spelling rules as well as the names. Sizes 1, 2, 4 and 8 become the suffixes
// C, S, W and D, and a size without a letter prints as *3*. REAL and LONGREAL put F or D in front
// of the operator. A zero offset is not printed.
TEST(Icode, PrintedFormOfEveryKind) {
    // Constants print as the bits of their IEEE form, a double with its low word first: 1.0 is
    // 0x3ff0000000000000 and gives 0x00000000 0x3ff00000. STRING prints two hex digits for each
    // byte and adds a zero byte, so "AB" gives 414200 and the empty string 00.
    const printed_case cases[] = {
        {CONST(-7), "CONST -7"},
        {CONST(INT32_MIN), "CONST -2147483648"},
        {FCONST(1.0), "FCONST 0x3f800000"},
        {FCONST(-2.5), "FCONST 0xc0200000"},
        {DCONST(1.0), "DCONST 0x00000000 0x3ff00000"},
        {LOCAL(-8), "LOCAL -8"},
        {DGLOBAL("Mod.x"), "DGLOBAL Mod.x"},
        {DGLOBAL("Mod.x", 8), "DGLOBAL Mod.x+8"},
        {DGLOBAL("Mod.x", -4), "DGLOBAL Mod.x-4"},
        {IGLOBAL("Mod.p"), "IGLOBAL Mod.p"},
        {LOAD(1), "LOADC"},
        {LOAD(2), "LOADS"},
        {LOAD(4), "LOADW"},
        {LOAD(8), "LOADD"},
        {LOAD(3), "LOAD*3*"},
        {STORE(8), "STORED"},
        {FIXCOPY(12), "FIXCOPY 12"},
        {FLEXCOPY(4), "FLEXCOPY 4"},
        {DUP(1), "DUP 1"},
        {POP(), "POP"},
        {SWAP(), "SWAP"},
        {CALL(3), "CALL 3"},
        {PROC("Mod.p"), "PROC Mod.p"},
        {FRAME(2), "FRAME 2"},
        {RETURN(1), "RETURN 1"},
        {END(), "END"},
        {MONOP(K::INTEGER, oper::UMINUS), "UMINUS"},
        {MONOP(K::REAL, oper::UMINUS), "FUMINUS"},
        {MONOP(K::LONGREAL, oper::ABS), "DABS"},
        {MONOP(K::BOOLEAN, oper::NOT), "NOT"},
        {MONOP(K::INTEGER, oper::INC), "INC"},
        {BINOP(K::INTEGER, oper::PLUS), "PLUS"},
        {BINOP(K::REAL, oper::TIMES), "FTIMES"},
        {BINOP(K::LONGREAL, oper::DIV), "DDIV"},
        {BINOP(K::ADDRESS, oper::EQ), "EQ"},
        {BINOP(K::ADDRESS, oper::PLUSA), "PLUSA"},
        {BINOP(K::INTEGER, oper::BITSUB), "BITSUB"},
        {CONVND(), "CONVND"},
        {CONVDN(), "CONVDN"},
        {CONVFD(), "CONVFD"},
        {CONVDF(), "CONVDF"},
        {CONVNC(), "CONVNC"},
        {CONVNS(), "CONVNS"},
        {ALIGNP(1), "ALIGNPC"},
        {ALIGNP(2), "ALIGNPS"},
        {BOUND(12), "BOUND 12"},
        {NCHK(13), "NCHK 13"},
        {ZCHK(K::INTEGER, 14), "ZCHK 14"},
        {ZCHK(K::REAL, 15), "FZCHK 15"},
        {ZCHK(K::LONGREAL, 16), "DZCHK 16"},
        {ERROR(3, 17), "ERROR 3 17"},
        {LIB("Out.Int"), "LIB Out.Int"},
        {LABEL(5), "LABEL 5"},
        {JUMP(6), "JUMP 6"},
        {JUMPT(7), "JUMPT 7"},
        {JUMPF(8), "JUMPF 8"},
        {JUMPC(K::INTEGER, oper::EQ, 9), "JEQ 9"},
        {JUMPC(K::LONGREAL, oper::GEQ, 9), "DJGEQ 9"},
        {JUMPC(K::REAL, oper::LT, 9), "FJLT 9"},
        {JCASE({1, 2, 3}, 4), "JCASE 3 4"},
        {JRANGE(10), "JRANGE 10"},
        {DEFINE("Mod.T"), "DEFINE Mod.T"},
        {STRING("Mod.%S1", "AB"), "STRING Mod.%S1 414200"},
        {STRING("Mod.%S2", ""), "STRING Mod.%S2 00"},
        {STRING("Mod.%S3", std::string("\n\xff\x7f", 3)), "STRING Mod.%S3 0AFF7F00"},
        {GLOVAR("Mod.g", 5), "GLOVAR Mod.g 5"},
        {DSYMBOL("Mod.T"), "DSYMBOL Mod.T"},
        {ISYMBOL("Mod.T.m"), "ISYMBOL Mod.T.m"},
        {INTEGER(-1), "INTEGER -1"},
        {MODULE("Mod", 0), "MODULE Mod 0"},
        {MODEND(), "MODEND"},
        {IMPORT("Out"), "IMPORT Out"},
        {LINE(40), "LINE 40"},
        {INDEX(1), "INDEXC"},
        {INDEX(8), "INDEXD"},
        {LDL(2, -6), "LDLS -6"},
        {STL(1, 12), "STLC 12"},
        {LDI(4), "LDIW"},
        {STI(8), "STID"},
        {LDNW(-4), "LDNW -4"},
        {STNW(24), "STNW 24"},
        {LDG(4, "Mod.x", 4), "LDGW Mod.x+4"},
        {STG(2, "Mod.y", -2), "STGS Mod.y-2"},
        {JUMPCZ(K::INTEGER, oper::NEQ, 11), "JNEQZ 11"},
        {JUMPCZ(K::INTEGER, oper::LT, 11), "JLTZ 11"},
        {TESTGT(12), "TESTGT 12"},
    };
    // The expected text labels a failure, because the instruction itself has no readable form in
    // the message.
    for (const printed_case &c : cases) EXPECT_EQ(print_inst(c.i), c.text) << c.text;
}

// The table is indexed by the opcode's value, so a row that is missing or out of place would put
// the names after it out of step. A new instruction kind has to raise the count here.
TEST(Icode, TableCoversEveryKindOnce) {
    EXPECT_EQ(opcode_count, 60);
    EXPECT_STREQ(opcode_table[static_cast<int>(opcode::TESTGT)].name, "TESTGT");
    EXPECT_STREQ(opcode_table[static_cast<int>(opcode::CONST)].name, "CONST");
}

// UPLUS and IN have no printed word, so printing them must end in internal_failure, whose text
// carries the operator's number. An exception of another type is not caught here and fails the
// test.
TEST(Icode, OperatorsWithoutAWordAreInternalErrors) {
    for (oper op : {oper::UPLUS, oper::IN}) {
        try {
            print_inst(MONOP(K::INTEGER, op));
            ADD_FAILURE() << "no failure";
        } catch (const internal_failure &f) {
            EXPECT_EQ(std::string(f.what()), "opcode " + std::to_string(static_cast<int>(op)));
        }
    }
}

TEST(Icode, OutputLines) {
    // JCASE is followed by its table; COMMENT and LINE become comment lines,
    // and only -pl adds the LINE line itself.
    EXPECT_EQ(emitted({JCASE({7, 8, 7}, 9)}), "JCASE 3 9\nCASEL 7\nCASEL 8\nCASEL 7\n");
    // The default debug level is 0, so comments are written even then.
    EXPECT_EQ(emitted({COMMENT("descriptor of T")}), "! descriptor of T\n");
    EXPECT_EQ(emitted({LINE(1)}), "! \n");
    // Must be set after the calls above, since each call to emitted returns the settings to their
    // defaults. For the same reason it need not be cleared at the end.
    settings.line_directives = true;
    std::string with_pl = emitted({LINE(1)});
    EXPECT_EQ(with_pl, "! \nLINE 1\n");
}

// A line may have 1023 characters with its newline. "! " and the newline take three of them, which
// leaves 1020 for the text. Two lines would hold 2040, so 2500 characters need three.
TEST(Icode, LongCommentsAreSplitIntoLinesTheLinkerReads) {
    std::string text;
    // The running alphabet makes a piece that is lost, repeated or moved at a split visible in the
    // joined text.
    for (int k = 0; k < 2500; k++) text += static_cast<char>('a' + k % 26);
    std::string out = emitted({COMMENT(text)});
    std::string joined;
    size_t lines = 0;
    for (size_t p = 0; p < out.size(); lines++) {
        size_t nl = out.find('\n', p);
        // This has to stop the test: with no newline found, nl + 1 would wrap to 0 and the loop
        // would start again from the beginning.
        ASSERT_NE(nl, std::string::npos);
        ASSERT_EQ(out.compare(p, 2, "! "), 0);
        EXPECT_LE(nl - p + 1, 1023u);
        // Drops the two characters of "! " and the newline, so that the pieces join up to exactly
        // the original comment.
        joined += out.substr(p + 2, nl - p - 2);
        p = nl + 1;
    }
    EXPECT_EQ(lines, 3u);
    EXPECT_EQ(joined, text);
}

// Effects are counted in stack slots of four bytes, so an 8-byte value takes two. STORE(8) pops a
// value of two slots and an address, 3 in all, while STORE(2) pops 1 + 1 = 2. A LONGREAL
// comparison pops 2 + 2 = 4 and pushes a truth value of one slot.
TEST(Icode, StackEffects) {
    struct effect_case {
        inst i;
        int pops, pushes;
    };
    // The indexed forms take a base and an index in place of one address: LDI(8) pops these 2 and
    // pushes 2, and STI(4) pops them with a value, 3 in all. Checks such as ZCHK leave their
    // operand in place, which counts as popping and pushing it.
    const effect_case cases[] = {
        {CONST(1), 0, 1},
        {LOAD(8), 1, 2},
        {STORE(8), 3, 0},
        {STORE(2), 2, 0},
        {STI(4), 3, 0},
        {LDI(8), 2, 2},
        {STL(8, -8), 2, 0},
        {BINOP(K::LONGREAL, oper::PLUS), 4, 2},
        {BINOP(K::LONGREAL, oper::LT), 4, 1},
        {BINOP(K::INTEGER, oper::TIMES), 2, 1},
        {MONOP(K::LONGREAL, oper::UMINUS), 2, 2},
        {JUMPC(K::LONGREAL, oper::EQ, 1), 4, 0},
        {JUMPCZ(K::INTEGER, oper::EQ, 1), 1, 0},
        {ZCHK(K::LONGREAL, 1), 2, 2},
        {RETURN(2), 2, 0},
        {TESTGT(1), 2, 1},
        {JCASE({1}, 2), 3, 0},
        {JRANGE(1), 3, 0},
        {CONVND(), 1, 2},
        {CONVDN(), 2, 1},
    };
    for (const effect_case &c : cases) {
        // No case expects -9, so a count that stack_effect failed to set is noticed.
        int pops = -9, pushes = -9;
        EXPECT_TRUE(stack_effect(c.i, pops, pushes));
        EXPECT_EQ(pops, c.pops) << print_inst(c.i);
        EXPECT_EQ(pushes, c.pushes) << print_inst(c.i);
    }
    int p, q;
    // For CALL the function reports that it gives no effect. The two variables start without a
    // value and must not be read after this.
    EXPECT_FALSE(stack_effect(CALL(2), p, q));
}

}  // namespace
}  // namespace tn
