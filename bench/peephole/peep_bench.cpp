// Emits one procedure of at least N intermediate instructions, made of the
// statements a code generator produces (assignments, indexed stores, IF,
// WHILE, CASE), through the optimising emitter into a module, and reports
// the time the emitter took from PROC to END.
//   peep_bench N OUTPUT.s
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "icode.h"
#include "settings.h"
#include "switch.h"
#include "symtab.h"

using namespace tn;

namespace {

const type_kind I = type_kind::INTEGER;
long count = 0;  // instructions emitted into the procedure

void put(std::initializer_list<inst> list) {
    count += static_cast<long>(list.size());
    emit(list);
}

// One statement of each kind in turn; x, y at -4, -8, a[10] at -48.
void statement(long k) {
    int line = static_cast<int>(k % 30000) + 1;
    put({LINE(line)});
    switch (k % 5) {
    case 0:  // x := y + 1
        put({LOCAL(-8), LOAD(4), CONST(1), BINOP(I, oper::PLUS), LOCAL(-4), STORE(4)});
        break;
    case 1:  // a[x] := y
        put({LOCAL(-8), LOAD(4), LOCAL(-48), LOCAL(-4), LOAD(4), CONST(10), BOUND(line), CONST(4),
             BINOP(I, oper::TIMES), BINOP(type_kind::ADDRESS, oper::PLUSA), STORE(4)});
        break;
    case 2: {  // IF x > 0 THEN Bench.g := x ELSE y := 0 END
        int l = new_number(), x = new_number();
        put({LOCAL(-4), LOAD(4), CONST(0), BINOP(I, oper::GT), JUMPF(l), LOCAL(-4), LOAD(4),
             DGLOBAL("Bench.g"), STORE(4), JUMP(x), LABEL(l), CONST(0), LOCAL(-8), STORE(4),
             LABEL(x)});
        break;
    }
    case 3: {  // WHILE x < 10 DO INC(x) END
        int top = new_number(), out = new_number();
        put({LABEL(top), LOCAL(-4), LOAD(4), CONST(10), BINOP(I, oper::LT), JUMPF(out), LOCAL(-4),
             DUP(0), LOAD(4), CONST(1), BINOP(I, oper::PLUS), SWAP(), STORE(4), JUMP(top),
             LABEL(out)});
        break;
    }
    case 4: {  // CASE x OF 1: y := 1 | 2..3: y := 2 | 100: END (no ELSE)
        int done = new_number(), deflt = new_number(), a = new_number(), b = new_number(),
            c = new_number();
        put({LOCAL(-4), LOAD(4)});
        gen_case({{1, 1, a}, {2, 3, b}, {100, 100, c}}, deflt);
        count += 10;  // DUP, CONST, JGT, CONST, CONST, JCASE, LABEL, CONST, JEQ, JUMP
        put({LABEL(a), CONST(1), LOCAL(-8), STORE(4), JUMP(done), LABEL(b), CONST(2), LOCAL(-8),
             STORE(4), JUMP(done), LABEL(c), JUMP(done), LABEL(deflt), ERROR(3, line),
             LABEL(done)});
        break;
    }
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: peep_bench N OUTPUT.s\n");
        return 2;
    }
    long n = std::atol(argv[1]);
    asm_out = std::fopen(argv[2], "w");
    if (!asm_out) {
        std::perror(argv[2]);
        return 1;
    }
    settings.optimise = true;
    emit({MODULE("Bench", 0), PROC("Bench.p"), FRAME(12)});
    auto start = std::chrono::steady_clock::now();
    long k = 0;
    while (count < n) statement(k++);
    put({RETURN(0)});
    emit(END());
    auto end = std::chrono::steady_clock::now();
    emit({GLOVAR("Bench.g", 4), MODEND()});
    std::fclose(asm_out);
    double ms = std::chrono::duration<double, std::milli>(end - start).count();
    std::printf("peephole: one procedure of %ld instructions (%ld statements): %.1f ms\n", count,
                k, ms);
    return 0;
}
