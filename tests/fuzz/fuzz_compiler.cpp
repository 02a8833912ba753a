// libFuzzer target: the compiler's whole path, from source bytes through the
// parse, the check, the symbol file and code generation.  Each input is
// written as a module F.m (which may import the library's modules) and
// compiled as tnc1 would; errors in the source (status 1) are clean ends, an
// internal failure (status 3) or anything else is a finding.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int tnc1_main(int argc, char **argv);  // compiler/main.cpp's main, renamed

namespace {

std::string work_dir;  // a scratch folder, the compilations' current one

void write_file(const char *name, const uint8_t *data, size_t size) {
    std::FILE *f = std::fopen(name, "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

int compile(const char *file) {
    const char *argv[] = {"tnc1", "-w", "-I", ".", "-I", TN_FUZZ_LIB, file, nullptr};
    return tnc1_main(7, const_cast<char **>(argv));
}

// Moves into the scratch folder at the first input, not at start-up: the
// fuzzer still reads its corpus and starts its workers by the paths it was
// given.
void enter_work_dir() {
    if (!work_dir.empty()) return;
    char tmpl[] = "/tmp/tn-fuzz-XXXXXX";
    if (!mkdtemp(tmpl) || chdir(tmpl) != 0) std::abort();
    work_dir = tmpl;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    enter_work_dir();
    write_file("F.m", data, size);
    int status = compile("F.m");
    if (status != 0 && status != 1) {
        std::fprintf(stderr, "tnc1 ended with status %d\n", status);
        std::abort();
    }
    std::remove("F.i");
    return 0;
}
