// libFuzzer target: the symbol-file reader.  Each input is the body of a
// symbol file (what lies between its two magic numbers) for module M,
// decoded without its check sum, so that mutations reach every record and
// not only the sum.  A damaged body is a clean end; an internal failure (an
// exception escaping) or a signal is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dict.h"
#include "error.h"
#include "symfile.h"
#include "symtab.h"

using namespace tn;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string body(reinterpret_cast<const char *>(data), size);
    int status = run_guarded([&] {
        reset_scopes();
        decode_interface(body, intern("M"), false);
        return 0;
    });
    if (status != 0) {
        std::fprintf(stderr, "decoding ended with status %d\n", status);
        std::abort();
    }
    return 0;
}
