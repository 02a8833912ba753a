// libFuzzer target: the compiler's whole path, from source bytes through the
// parse, the check, the symbol file and code generation.  Each input is
// written as a module F.m (which may import the library's modules) and
// compiled as tnc1 would; errors in the source (status 1) are clean ends, an
// internal failure (status 3) or anything else is a finding.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "scratch.h"

int tnc1_main(int argc, char **argv);  // compiler/main.cpp's main, renamed

namespace {

int compile(const char *file) {
    const char *argv[] = {"tnc1", "-w", "-I", ".", "-I", TN_FUZZ_LIB, file, nullptr};
    return tnc1_main(7, const_cast<char **>(argv));
}

// Each compilation runs in the scratch folder, where its symbol files land,
// and the fuzzer gets its own folder back after it: libFuzzer reads its seed
// inputs one by one after a first empty input, and by the (perhaps relative)
// paths it was given.
int home_dir = -1;  // the fuzzer's own current folder, open

// The symbol files are named after whatever module an input declares; the
// scratch folder goes when the fuzzer ends, with whatever is left in it.
void enter_work_dir() {
    if (home_dir < 0) home_dir = open(".", O_RDONLY | O_DIRECTORY);
    if (home_dir < 0 || chdir(scratch_dir().c_str()) != 0) std::abort();
}

void leave_work_dir() {
    if (fchdir(home_dir) != 0) std::abort();
}

// A crash or a hang is written while the compilation is in the scratch
// folder, so the paths of the fuzzer's findings are made absolute first
// (the default being the folder the fuzzer was started in).
std::vector<std::string> args;  // the command line with those paths changed
std::vector<char *> arg_list;

void anchor_artifact_paths(int *argc, char ***argv) {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) std::abort();
    const std::string here = std::string(cwd) + "/";
    bool prefix_given = false;
    for (int i = 0; i < *argc; ++i) {
        std::string a = (*argv)[i];
        for (const char *flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
            size_t n = std::strlen(flag);
            if (a.compare(0, n, flag) != 0) continue;
            if (flag[1] == 'a') prefix_given = true;
            if (a.size() == n || a[n] != '/') a.insert(n, here);
        }
        args.push_back(a);
    }
    if (!prefix_given) args.push_back("-artifact_prefix=" + here);
    for (std::string &a : args) arg_list.push_back(&a[0]);
    arg_list.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = arg_list.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    anchor_artifact_paths(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    enter_work_dir();
    write_file("F.m", data, size);
    int status = compile("F.m");
    if (status != 0 && status != 1) {
        leave_work_dir();  // the fuzzer writes the input where it was told
        std::fprintf(stderr, "tnc1 ended with status %d\n", status);
        std::abort();
    }
    std::remove("F.i");
    leave_work_dir();
    return 0;
}
