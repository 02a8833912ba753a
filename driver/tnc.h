// tnc.h: the one-command driver's shared state: its settings, the tools and
// library it found beside itself, and the modules of the program it builds.
// tnc.cpp reads the command line; modules.cpp finds, orders and compiles
// the modules; spawn.cpp runs the tools.

#ifndef TNC_H
#define TNC_H

#include <string>
#include <vector>

// The command line, as read by tnc.cpp.
struct driver_settings {
    std::string command;                    // "build", "run" or "prof"
    std::string main_file;                  // Main.m as the user named it
    std::vector<std::string> include_dirs;  // -I: further source folders, in order
    std::vector<std::string> compiler_flags; // passed to tnc1: -O-, -b, -w, -pl
    std::string stack_bytes;                // -k, passed to tnlink; empty: its default
    std::string output;                     // -o; empty: the module's name
    std::string build_dir;                  // --build-dir; empty: .tnc beside Main.m
    std::string listing_dir;                // --listing-dir: prof's listing; empty: the build folder
    std::string runtime;                    // --runtime: the runtime to run the program
                                            // under (and to copy for --standalone)
    std::string custom_table;               // --custom-table: link with the primitives
                                            // numbered in use order, their table here
    bool standalone = false;                // the output is a runtime with the image appended
    bool verbose = false;                   // -v: echo each command
    bool gnu_diagnostics = false;           // --diagnostics=gnu
    std::vector<std::string> program_args;  // after "--", for run and prof
};

// Where the tools and the compiled library are, found from tnc's own path.
struct toolchain {
    std::string bin_dir;   // the folder holding tnc itself
    std::string lib_dir;   // symbol files, assembly files and libfiles.txt
    std::string tnc1, tnlink, tnx, tnprof;
    std::string runtime;   // what the program runs under: tnx or --runtime
};

// A place in a source: line and column, both from 1.
struct place {
    int line, column;
};

// One module of the program: a source of the user's or a library module.
struct module_info {
    std::string name;
    std::string source;   // absolute path of NAME.m; empty for a library module
    std::string shown;    // the source's path as the user would write it
    bool library = false;
    std::vector<std::string> imports;  // imported module names (not aliases)
    std::vector<place> import_places;  // where each is named in the source
    int state = 0;        // search state: 0 new, 1 being visited, 2 done
};

extern driver_settings settings;
extern toolchain tools;

// Stops the driver: "tnc: " and the message on standard error, status 1.
[[noreturn]] void fail(const std::string &message);

// modules.cpp
struct source_header {
    std::string name;                  // after MODULE; empty when not found
    std::vector<std::string> imports;  // the imported modules, in order
    std::vector<place> import_places;  // where each is named
};
source_header scan_header(const std::string &text);
// The program's modules, each after the modules it imports (a library module
// is listed too, with no imports); stops with a message on a missing module,
// a cycle or a module whose name differs from its file.
std::vector<module_info> find_modules(const std::string &main_file);
// Compiles every module whose stamp is out of date; returns the assembly
// files of the user's modules in link order.  A failed compilation ends
// the driver with the compiler's status.
std::vector<std::string> compile_modules(const std::vector<module_info> &mods,
                                         const std::string &build_dir);
std::string hash_text(const std::string &text);
bool read_file(const std::string &path, std::string *text);

// spawn.cpp
struct command {
    std::vector<std::string> argv;  // argv[0] is the program's path
    std::string cwd;                // empty: the driver's own
    std::string stdout_file;        // empty: inherited
};
// Runs the command and waits; returns its exit status (128 + the signal
// when it was killed).  With filter_stderr the compiler's messages are
// collected and passed on through show_diagnostics.
int run_command(const command &c, bool filter_stderr = false,
                const std::string &compiled = "", const std::string &shown = "");
// Replaces the driver by the command (for run): the status is the program's.
[[noreturn]] void exec_command(const command &c);
void echo_command(const command &c);
// The compiler's messages with the source path `compiled` shown as
// `shown`; in GNU form when settings.gnu_diagnostics is set.
std::string rewrite_diagnostics(const std::string &text, const std::string &compiled,
                                const std::string &shown, bool gnu);

#endif
