// Every instruction form the compiler prints is accepted by the linker: a
// hand-made module holding each kind, in each of its kind and size
// variants, links into an image.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "emit_fixture.h"
#include "peepopt.h"
#include "settings.h"

namespace tn {
namespace {

using K = type_kind;

// The list has the outline of a module, since the linker has to accept it whole: MODULE, one
// procedure closed by END, the data definitions, MODEND. What stands inside the procedure is in no
// meaningful order and is never run.
std::vector<inst> every_form() {
    std::vector<inst> v{MODULE("Asm", 0), PROC("Asm.p"), FRAME(2), CONST(40000), FCONST(1.5),
                        DCONST(2.5), LOCAL(-8), DGLOBAL("Asm.g", 4), IGLOBAL("Asm.p")};
    for (int s : {1, 2, 4, 8}) {
        for (inst i : {LOAD(s), STORE(s), INDEX(s), LDI(s), STI(s), LDG(s, "Asm.g"),
                       STG(s, "Asm.g", 4)})
            v.push_back(i);
        // Not every form exists in all four sizes here: LDL and STL are listed up to 4 bytes,
        // ALIGNP for 1 and 2 only.
        if (s <= 4) v.insert(v.end(), {LDL(s, -8), STL(s, 12)});
        if (s <= 2) v.push_back(ALIGNP(s));
    }
    // All jumps and case entries in the list go to label 1, so the single LABEL(1) resolves them.
    // A jump added with another number needs its own label, or the link stops. The 3000-character
    // comment is longer than one output line may be and so exercises the splitting.
    v.insert(v.end(), {FIXCOPY(8), FLEXCOPY(4), DUP(0), DUP(1), POP(), SWAP(), CALL(2), CONVND(),
                       CONVDN(), CONVFD(), CONVDF(), CONVNC(), CONVNS(), BOUND(3), NCHK(3),
                       ERROR(1, 3), LIB("WriteInt"), LABEL(1), JUMP(1), JUMPT(1), JUMPF(1),
                       JCASE({1, 1}, 1), JRANGE(1), LDNW(4), STNW(4), TESTGT(1), LINE(3),
                       COMMENT("a comment"), COMMENT(std::string(3000, 'x'))});
    for (oper op : {oper::UMINUS, oper::ABS, oper::BITNOT, oper::INC, oper::DEC, oper::BIT})
        v.push_back(MONOP(K::INTEGER, op));
    v.push_back(MONOP(K::BOOLEAN, oper::NOT));
    for (K k : {K::REAL, K::LONGREAL}) {
        v.insert(v.end(), {MONOP(k, oper::UMINUS), MONOP(k, oper::ABS), ZCHK(k, 3)});
        for (oper op : {oper::PLUS, oper::MINUS, oper::TIMES, oper::DIV}) v.push_back(BINOP(k, op));
    }
    v.push_back(ZCHK(K::INTEGER, 3));
    for (oper op : {oper::PLUS, oper::MINUS, oper::TIMES, oper::DIV, oper::MOD, oper::AND,
                    oper::OR, oper::ASH, oper::BITAND, oper::BITOR, oper::BITXOR, oper::BITSUB,
                    oper::LSH, oper::RSH})
        v.push_back(BINOP(K::INTEGER, op));
    v.push_back(BINOP(K::ADDRESS, oper::PLUSA));
    // Six operators, each compared and jumped on for three kinds and once against zero, give 6 *
    // (3 * 2 + 1) = 42 forms.
    for (oper op : {oper::EQ, oper::LT, oper::GT, oper::LEQ, oper::GEQ, oper::NEQ}) {
        for (K k : {K::INTEGER, K::REAL, K::LONGREAL})
            v.insert(v.end(), {BINOP(k, op), JUMPC(k, op, 1)});
        v.push_back(JUMPCZ(K::INTEGER, op, 1));
    }
    // Asm.g is defined only here, after the instructions that name it, so the link also depends on
    // forward references being resolved.
    v.insert(v.end(), {RETURN(0), END(), DEFINE("Asm.d"), STRING("Asm.s", "Hi"), INTEGER(7),
                       DSYMBOL("Asm.d"), ISYMBOL("Asm.p"), GLOVAR("Asm.g", 8), MODEND()});
    return v;
}

TEST(Assemble, EveryFormLinks) {
    // The forms are not a program: the stack depth is not followed.
    depth_checks = false;
    // Without this a LINE instruction would leave only a comment line. It needs no undoing,
    // because emitted puts all settings back to their defaults.
    settings.line_directives = true;
    // Optimisation is off so that the peephole rules cannot merge or drop any of the forms before
    // they are printed.
    std::string text = emitted(every_form(), false);
    // This flag is global, so it is put back by hand for the tests that run later in the same
    // process.
    depth_checks = true;
    std::string dir = ::testing::TempDir();
    std::string src = dir + "peephole_forms.s", image = dir + "peephole_forms.img";
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before the linker opens it.
    std::ofstream(src) << text;
    std::string cmd = std::string(TNLINK) + " -o " + image + " " + src;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << text;
    std::remove(src.c_str());
    std::remove(image.c_str());
}

}  // namespace
}  // namespace tn
