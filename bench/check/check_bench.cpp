// Times the compiler's front end on one source file: lexing, parsing and
// checking (no code generation), and prints lines per second and the
// process's peak memory.  Fails when the module does not check silently.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "check.h"
#include "dict.h"
#include "error.h"
#include "lexer.h"
#include "parser.h"
#include "symtab.h"

using namespace tn;

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_bench Module.m\n");
        return 2;
    }
    std::string file = argv[1];
    std::string base = file.substr(file.find_last_of('/') + 1);
    std::FILE *in = std::fopen(file.c_str(), "rb");
    if (!in) {
        std::perror(file.c_str());
        return 1;
    }
    reset_scopes();
    current_module = intern(base.substr(0, base.size() - 2));
    auto start = std::chrono::steady_clock::now();
    lexbuf *lb = make_lexbuf(in);
    init_errors(file, in);
    int status = run_guarded([&] {
        module *m = parse(lb);
        if (!m || err_count > 0) return 1;
        check_module(m);
        return err_count > 0 ? 1 : 0;
    });
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (status != 0) return status;
    int lines = 0;
    std::rewind(in);
    for (int c; (c = std::getc(in)) != EOF;) lines += c == '\n';
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    std::printf("check: %d lines in %.3f s (%.0f lines/s), %ld KiB peak\n", lines, secs,
                lines / secs, ru.ru_maxrss);
    return 0;
}
