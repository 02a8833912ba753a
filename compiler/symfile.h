// Symbol files: the interface of a compiled module (its exported definitions
// and everything reachable from them) written after a successful check, and
// read back for each IMPORT of a later compilation.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dict.h"
#include "error.h"
#include "symtab.h"
#include "tree.h"

namespace tn {

// The 32-bit number at both ends of every symbol file, most significant byte
// first: 00 01 04 05.
constexpr uint32_t symfile_magic = 0x00010405;

// Writes the exported definitions of m (its definition list, set by the
// checker) to `file_name` in the current directory.  Nothing is written when
// nothing is exported.  The file is written under a temporary name beside it
// and renamed, so an earlier file is never left half-replaced.  A file that
// cannot be written is reported on standard error and counted as an error;
// the result is false then.
bool write_symfile(const std::string &file_name, const module *m);

// Reads the symbol file of imp.module and declares in env a MODULE definition
// named imp.alias whose scope holds the imported definitions.  Every failure
// is reported at imp.loc and leaves no definition behind.
void import_module(scope *env, const import &imp);

// Opens file_name in the first directory of the search path where it is a
// readable file ("." means the name itself).  `path`, when given, receives
// the path opened.  None found: "the interface file '$' cannot be found" at
// loc, and nullptr.
std::FILE *find_file(location loc, const std::string &file_name,
                     const std::vector<std::string> &search_path, std::string *path = nullptr);

// ---- the body, between the two magic numbers (also for unit tests) ----

// The encoded interface of `module_name` holding `exports` in order.
std::string encode_interface(symbol module_name, const std::vector<def *> &exports);

// What decoding a body found.
enum class decode_status {
    OK,
    DAMAGED,       // cut short, a wrong checksum, or contents no check makes
    VERSION,       // written by another version of the body's format
    WRONG_MODULE,  // the interface of another module (`other`)
    STALE,         // describes a type of module `other` otherwise than an
                   // earlier import did: compiled against another version
    CYCLE          // refers to the module being compiled, which the
                   // imported module therefore imports
};

struct decoded_interface {
    decode_status status = decode_status::DAMAGED;
    std::vector<def *> exports;  // OK: the definitions in order
    symbol other = nullptr;      // WRONG_MODULE, STALE: the module concerned
};

// Decodes a body that should be the interface of `module_name`.  Types that
// earlier imports of this compilation brought in are shared, so a type
// reached through two symbol files is one object.  `check_sum` off skips the
// checksum (for tests of the decoder's own checks).
decoded_interface decode_interface(const std::string &body, symbol module_name,
                                   bool check_sum = true);

}  // namespace tn
