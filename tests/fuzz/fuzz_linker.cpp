// libFuzzer target: the linker's passes (scan, data, code, image) over one or
// several assembly files taken from the input, linked in-process after the
// library's assembly to an image in a scratch folder.  A line "!file" or
// "!lib" starts another file, a program file or one given with -l (the text
// before the first such line is a program file); a line "!nolib" leaves the
// library out, and "!args ..." adds switches (never -o or -l).  Such lines are
// comments to the linker.  A link's clean ends (status 0, an error report
// with 1, a panic with 2) are returns; anything else is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "linker/tnlink.h"
#include "scratch.h"

namespace {

std::vector<std::string> library;  // the library's assembly files, in link order

void read_library() {
    std::ifstream list(TN_FUZZ_LIB "/libfiles.txt");
    for (std::string path; std::getline(list, path);)
        if (!path.empty()) library.push_back(path);
    if (library.empty()) {
        std::fprintf(stderr, "no library files in %s/libfiles.txt\n", TN_FUZZ_LIB);
        std::abort();
    }
}

constexpr int max_files = 16;  // further "!file" and "!lib" lines are comments
constexpr int max_switches = 16;

struct input_file {
    bool lib;          // given after -l
    std::string text;
};

struct link_input {
    std::vector<input_file> files{{false, ""}};
    std::vector<std::string> switches;
    bool with_library = true;
};

bool starts(const std::string &line, const char *word) {
    size_t n = std::strlen(word);
    return line.compare(0, n, word) == 0 && (line.size() == n || line[n] == ' ');
}

// The words of an "!args" line that are switches, or the operand of -k or -i
// before them; -o and -l would reach files outside the scratch folder.
void add_switches(const std::string &line, std::vector<std::string> &switches) {
    size_t at = std::strlen("!args");
    while (at < line.size() && switches.size() < size_t(max_switches)) {
        size_t from = line.find_first_not_of(' ', at);
        if (from == std::string::npos) break;
        at = line.find(' ', from);
        std::string word = line.substr(from, at - from);
        bool operand = !switches.empty() && (switches.back() == "-k" || switches.back() == "-i");
        if (word == "-o" || word == "-l" || (word[0] != '-' && !operand)) continue;
        switches.push_back(word);
    }
}

link_input split_input(const uint8_t *data, size_t size) {
    link_input in;
    const char *p = reinterpret_cast<const char *>(data), *end = p + size;
    while (p < end) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *next = nl ? nl + 1 : end;
        std::string line(p, size_t((nl ? nl : end) - p));
        bool file = starts(line, "!file"), lib = starts(line, "!lib");
        if ((file || lib) && in.files.size() < size_t(max_files))
            in.files.push_back({lib, ""});
        else if (line == "!nolib")
            in.with_library = false;
        else if (starts(line, "!args"))
            add_switches(line, in.switches);
        else
            in.files.back().text.append(p, size_t(next - p));
        p = next;
    }
    return in;
}

int run_link(const link_input &in) {
    const std::string &dir = scratch_dir();
    std::vector<std::string> args = {"tnlink", "-o", dir + "/out"};
    args.insert(args.end(), in.switches.begin(), in.switches.end());
    if (in.with_library)
        for (const std::string &path : library) args.insert(args.end(), {"-l", path});
    for (size_t k = 0; k < in.files.size(); k++) {
        std::string path = dir + "/f" + std::to_string(k) + ".s";
        const std::string &text = in.files[k].text;
        write_file(path.c_str(), reinterpret_cast<const uint8_t *>(text.data()), text.size());
        if (in.files[k].lib) args.push_back("-l");
        args.push_back(path);
    }
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    return tnlink_main(int(args.size()), argv.data());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    read_library();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    int status = run_link(split_input(data, size));
    if (status < 0 || status > 2) {
        std::fprintf(stderr, "tnlink ended with status %d\n", status);
        std::abort();
    }
    return 0;
}
