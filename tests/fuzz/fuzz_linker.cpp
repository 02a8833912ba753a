// libFuzzer target: the linker's passes (scan, data, code, image) over one or
// several assembly files taken from the input, linked in-process after the
// library's assembly to an image in a scratch folder.  A line "!file" or
// "!lib" starts another file, a program file or one given with -l (the text
// before the first such line is a program file); a line "!nolib" leaves the
// library out, and "!args ..." adds switches (never -o or -l).  Such lines are
// comments to the linker.  A link's clean ends (status 0, an error report
// with 1, a panic with 2) are returns; anything else is a finding, and so
// is a second link of the same input that ends otherwise than the first.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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

// Writes the input's files into the scratch folder, named from the stem;
// the command line that links them to its "out".
std::vector<std::string> command_line(const link_input &in, const char *stem) {
    const std::string &dir = scratch_dir();
    std::vector<std::string> args = {"tnlink", "-o", dir + "/out"};
    args.insert(args.end(), in.switches.begin(), in.switches.end());
    if (in.with_library)
        for (const std::string &path : library) args.insert(args.end(), {"-l", path});
    for (size_t k = 0; k < in.files.size(); k++) {
        std::string path = dir + "/" + stem + std::to_string(k) + ".s";
        const std::string &text = in.files[k].text;
        write_file(path.c_str(), reinterpret_cast<const uint8_t *>(text.data()), text.size());
        if (in.files[k].lib) args.push_back("-l");
        args.push_back(path);
    }
    return args;
}

struct link_result {
    int status;
    std::string image;  // what the link wrote to its output by its return
};

link_result run_link(std::vector<std::string> args) {
    const std::string out = scratch_dir() + "/out";
    std::remove(out.c_str());
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    int status = tnlink_main(int(args.size()), argv.data());
    std::ifstream image(out, std::ios::binary);
    return {status, std::string(std::istreambuf_iterator<char>(image), {})};
}

// What one link leaves behind in the process must not change the next, or
// the fuzzer would no longer test what tnlink does: after each input a
// small plain program is linked, which must give the image it gave first,
// and then the input again, which must end as it did the first time (a
// stopped link's output compared as far as it was written).
const char *const plain_program =
    "!nolib\nMODULE Plain 1\nPROC Plain.%main\nCONST 1\nRETURN 0\nEND\n"
    "STRING Plain.s 41\nGLOVAR Plain.g 4\nDSYMBOL Plain.g\nMODEND\n";
std::vector<std::string> plain_args;
link_result plain_result;

bool same(const link_result &a, const link_result &b) {
    return a.status == b.status && a.image == b.image;
}

[[noreturn]] void differs(const char *what, const link_result &got, const link_result &want) {
    std::fprintf(stderr, "%s ended with status %d and %zu bytes, not %d and %zu\n", what,
                 got.status, got.image.size(), want.status, want.image.size());
    std::abort();
}

link_input input_of(const char *text) {
    return split_input(reinterpret_cast<const uint8_t *>(text), std::strlen(text));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    read_library();
    plain_args = command_line(input_of(plain_program), "plain");
    plain_result = run_link(plain_args);
    if (plain_result.status != 0) differs("the plain program", plain_result, {0, ""});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::vector<std::string> args = command_line(split_input(data, size), "f");
    link_result first = run_link(args);
    if (first.status < 0 || first.status > 2) {
        std::fprintf(stderr, "tnlink ended with status %d\n", first.status);
        std::abort();
    }
    link_result plain = run_link(plain_args);
    if (!same(plain, plain_result)) differs("the plain program after the input", plain, plain_result);
    link_result again = run_link(args);
    if (!same(again, first)) differs("a second link of the input", again, first);
    return 0;
}
