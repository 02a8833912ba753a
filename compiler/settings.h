// The settings of a compiler run, fixed by the command line before the
// compilation starts and read by every phase (warnings, checks, the code
// generator's options, the tree dump and traces).
#pragma once

#include <string>
#include <vector>

namespace tn {

struct compiler_settings {
    bool optimise = true;          // -O / -O-: run the peephole optimiser
    bool run_checks = true;        // -b turns off the run-time checking code
    bool warnings = true;          // -w turns off warnings
    bool line_directives = false;  // -pl: LINE instructions and line count
    bool source_comments = true;   // source lines as comments in the output
    int debug_level = 0;           // -d n: tree dump, traces
    std::vector<std::string> search_path{"."};  // -I dir: symbol-file folders
};
inline compiler_settings settings;  // the settings of this run

}  // namespace tn
