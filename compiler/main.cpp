// The compiler driver: reads the command line, then runs the phases in order,
// stopping after a phase that found errors, and turns every outcome into an
// exit status: 0 success, 1 errors in the source, 2 bad command line, 3
// internal failure.
#include <pthread.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "check.h"
#include "dict.h"
#include "error.h"
#include "heap.h"
#include "igen.h"
#include "lexer.h"
#include "parser.h"
#include "print.h"
#include "settings.h"
#include "symfile.h"
#include "symtab.h"
#include "tree.h"

using namespace tn;

namespace {

const char *const version = "1.4p2";

// The outcome of reading the command line: the source file, or an exit.
struct command_line {
    std::string file;
    int status = -1;  // >= 0: exit at once with this status
};

bool parse_int(const char *s, int &n) {
    char *end = nullptr;
    errno = 0;
    long v = std::strtol(s, &end, 10);
    if (*s == '\0' || *end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
    n = static_cast<int>(v);
    return true;
}

// `prog` is the program name for the messages.
command_line read_options(const char *prog, int argc, char **argv) {
    command_line cl;
    std::vector<std::string> files;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a.empty() || a[0] != '-') {
            files.push_back(a);
        } else if (a == "-O" || a == "-O-") {
            settings.optimise = (a == "-O");
        } else if (a == "-b") {
            settings.run_checks = false;
        } else if (a == "-w") {
            settings.warnings = false;
        } else if (a == "-pl") {
            settings.line_directives = true;
        } else if (a == "-v") {
            tn::fprintf(stderr, "Tarnwick Oberon-2 compiler version $\n", {version});
            return {"", 0};
        } else if (a == "-I" || a == "-d") {
            if (i + 1 >= argc) {
                tn::fprintf(stderr, "$: option \"$\" needs an argument.\n", {prog, a});
                return {"", 2};
            }
            const char *v = argv[++i];
            if (a == "-I") {
                settings.search_path.push_back(v);
            } else if (!parse_int(v, settings.debug_level)) {
                tn::fprintf(stderr, "$: wrong argument \"$\"; option \"$\" expects an integer.\n",
                            {prog, v, a});
                return {"", 2};
            }
        } else {
            tn::fprintf(stderr, "$: unknown option: \"$\".\n", {prog, a});
            return {"", 2};
        }
    }
    auto ends_in_m = [](const std::string &f) {
        return f.size() >= 2 && f[f.size() - 2] == '.' && (f.back() == 'm' || f.back() == 'M');
    };
    if (files.size() != 1 || !ends_in_m(files[0])) {
        tn::fprintf(stderr, "Usage: tnc1 [-O] file.m\n");
        return {"", 2};
    }
    cl.file = files[0];
    return cl;
}

// The module name: the file name without its folders and without ".m".
std::string module_name(const std::string &file) {
    size_t slash = file.find_last_of(":/\\");
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    return base.substr(0, base.size() - 2);
}

// The number of lines of the source, for the MODULE line of -pl: a last line
// without a newline counts too.
int count_lines(std::FILE *in) {
    std::rewind(in);
    int lines = 0, last = '\n';
    for (int c; (c = std::getc(in)) != EOF; last = c)
        if (c == '\n') lines++;
    return last == '\n' ? lines : lines + 1;
}

int compile(const std::string &file) {
    // The tables of a fresh compilation, for the module the file is named after.
    reset_scopes();
    current_module = intern(module_name(file));
    std::FILE *in = std::fopen(file.c_str(), "rb");
    if (!in) {
        tn::fprintf(stderr, "$: $\n", {file, std::strerror(errno)});
        return 1;
    }
    // Closed however the compilation ends (a stop or a failure is an
    // exception), so that repeated compilations in one process hold no
    // channels.
    struct closer {
        std::FILE *f;
        ~closer() { std::fclose(f); }
    } close_in{in};
    lexbuf *lb = make_lexbuf(in);
    init_errors(file, in);

    // With a debug level the whole tree is kept, for the dump after the
    // check.  Otherwise only the module's declarations stay in the tree: the
    // inside of each top-level procedure is dropped once parsed, parsed
    // again for its check, and its code generated at once, so that the
    // tree's memory is that of the largest procedure.
    // The insides are read again from the source, so a source that cannot
    // be read twice (a pipe) is kept whole as well.
    const bool whole_tree = settings.debug_level > 0 || std::fseek(in, 0, SEEK_CUR) != 0;

    // Parse: the syntax tree of the module; stop on syntax errors.
    module *m = parse(lb, !whole_tree);
    if (!m || err_count > 0) return 1;
    const int lines = settings.line_directives ? count_lines(in) : 0;

    // Check: the module against its imports, annotating the tree; stop on
    // errors.  Then write its symbol file.
    if (whole_tree) {
        check_module(m);
        if (err_count > 0) return 1;
        if (settings.debug_level > 0) dump_module(stderr, m);
        if (!write_symfile(name_of(current_module) + ".i", m)) return 1;
        // Generate: the module's assembly on standard output.
        gen_module(m, lines);
        return 0;
    }
    // The assembly is held back until the end, and only written when the
    // compilation has found no errors.
    struct held_code {
        held_code() { checked_top_level = gen_decl; }
        ~held_code() {
            checked_top_level = nullptr;
            gen_discard();
        }
    } held;
    gen_head(m, lines);
    check_module(m);
    if (err_count > 0) return 1;
    if (!write_symfile(name_of(current_module) + ".i", m)) return 1;
    gen_tail(m);
    return 0;
}

// Flushes both streams before the exit; output that could not be written
// turns success into failure.
int finish(const char *prog, int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        tn::fprintf(stderr, "$: error writing standard output\n", {prog});
        if (status == 0) status = 1;
    }
    std::fflush(stderr);
    return status;
}

// The phases recurse over the syntax tree, as deep as the parser's limits
// allow (tree.h); the compilation runs on a thread whose stack holds that
// depth.  The stack is only reserved: pages are used as the recursion
// reaches them.
constexpr size_t compile_stack = size_t(512) << 20;

struct compile_job {
    std::string file;
    int status;
};

void *compile_thread(void *p) {
    compile_job *job = static_cast<compile_job *>(p);
    job->status = run_guarded([job] { return compile(job->file); });
    return nullptr;
}

// Runs the compilation on the large stack, or on this thread's own stack
// when no such thread can be made.
int compile_on_large_stack(const std::string &file) {
    compile_job job{file, 3};
    pthread_attr_t attr;
    pthread_t thread;
    bool started = pthread_attr_init(&attr) == 0 &&
                   pthread_attr_setstacksize(&attr, compile_stack) == 0 &&
                   pthread_create(&thread, &attr, compile_thread, &job) == 0;
    pthread_attr_destroy(&attr);
    if (!started) return run_guarded([&] { return compile(file); });
    pthread_join(thread, nullptr);
    return job.status;
}

}  // namespace

int main(int argc, char **argv) {
    const char *prog = argc > 0 ? argv[0] : "(?)";  // the first word of the command line
    // The assembly leaves in blocks of 1 MB: a large module is a few writes.
    static char out_buffer[size_t(1) << 20];
    std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
    command_line cl = read_options(prog, argc, argv);
    int status = cl.status;
    if (status < 0) {
        prepare_heap();
        yytrace = settings.debug_level > 3;
        status = compile_on_large_stack(cl.file);
    }
    return finish(prog, status);
}
