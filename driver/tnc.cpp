// tnc.cpp: the one-command driver.  `tnc build`, `tnc run` and `tnc prof`
// compile a program's modules with tnc1 in dependency order (only those
// out of date), link them with the library by tnlink, and run the result
// under tnx or tnprof.  The tools and the library are found from tnc's own
// location, so that an installed tree can be moved as a whole.

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "listing.h"
#include "tnc.h"

namespace fs = std::filesystem;

driver_settings settings;
toolchain tools;

static const char *const version = "1.4p2";

static const char *const usage_text =
    "Usage: tnc build [options] Main.m\n"
    "       tnc run [options] Main.m [-- args...]\n"
    "       tnc prof [options] Main.m [-- args...]\n"
    "\n"
    "build  compiles Main.m and the modules it imports (only those out of\n"
    "       date) and links the program; run also runs it with the args;\n"
    "       prof runs it under the profiler (tnprof -g -l) and writes an\n"
    "       annotated listing of each module (NAME.m.cov, each line with its\n"
    "       count) and a heat map of the run (profile.html).\n"
    "\n"
    "Options:\n"
    "  -o FILE               the program (default: the module's name; for run\n"
    "                        and prof it stays in the build folder)\n"
    "  --standalone          the program is a copy of tnx with the image appended\n"
    "  --runtime=FILE        the runtime the program runs under, and that\n"
    "                        --standalone copies (default: tnx)\n"
    "  --custom-table=FILE   number the primitives for a runtime of one's own\n"
    "                        and write its primitive table, C source, to FILE;\n"
    "                        without --runtime, build writes only the table\n"
    "  -I DIR                look for imported modules' sources in DIR too\n"
    "  -O-  -b  -w           tnc1: no optimiser, no run-time checks, no warnings\n"
    "  -k BYTES              the program's stack size (tnlink -k)\n"
    "  --build-dir=DIR       intermediate files (default: .tnc beside Main.m)\n"
    "  --listing-dir=DIR     prof's listings and heat map (default: the build folder)\n"
    "  --diagnostics=gnu     messages as file:line:column: error: text\n"
    "  -v                    show each command run\n"
    "  --help, --version\n";

void fail(const std::string &message) {
    std::fprintf(stderr, "tnc: %s\n", message.c_str());
    std::exit(1);
}

[[noreturn]] static void usage_error(const std::string &message) {
    std::fprintf(stderr, "tnc: %s\n(tnc --help lists the commands and options)\n", message.c_str());
    std::exit(2);
}

// ---- The command line ----

static bool ends_in_m(const std::string &f) {
    return f.size() > 2 && f[f.size() - 2] == '.' && (f.back() == 'm' || f.back() == 'M');
}

[[noreturn]] static void show_help(const std::string &) {
    std::fputs(usage_text, stdout);
    std::exit(0);
}

[[noreturn]] static void show_version(const std::string &) {
    std::printf("Tarnwick Oberon-2 driver version %s\n", version);
    std::exit(0);
}

static void set_stack(const std::string &bytes) {
    if (bytes.empty() || bytes.find_first_not_of("0123456789") != std::string::npos)
        usage_error("-k needs a number of bytes, not '" + bytes + "'");
    settings.stack_bytes = bytes;
}

// The options: a name, whether it takes an argument (as the next word, or
// after "=" in the same word for the long ones, or joined for -I), and what
// it does.
struct option_row {
    const char *name;
    bool takes_argument;
    void (*apply)(const std::string &arg);
};

static const option_row options[] = {
    {"-O-", false, [](const std::string &) { settings.compiler_flags.push_back("-O-"); }},
    {"-b", false, [](const std::string &) { settings.compiler_flags.push_back("-b"); }},
    {"-w", false, [](const std::string &) { settings.compiler_flags.push_back("-w"); }},
    {"-O", false, [](const std::string &) {}},  // the compiler's default, beside -O-
    {"-v", false, [](const std::string &) { settings.verbose = true; }},
    {"--standalone", false, [](const std::string &) { settings.standalone = true; }},
    {"--diagnostics=gnu", false, [](const std::string &) { settings.gnu_diagnostics = true; }},
    {"--diagnostics=plain", false, [](const std::string &) { settings.gnu_diagnostics = false; }},
    {"--help", false, show_help},
    {"--version", false, show_version},
    {"-I", true, [](const std::string &d) { settings.include_dirs.push_back(d); }},
    {"-o", true, [](const std::string &f) { settings.output = f; }},
    {"-k", true, set_stack},
    {"--build-dir", true, [](const std::string &d) { settings.build_dir = d; }},
    {"--listing-dir", true, [](const std::string &d) { settings.listing_dir = d; }},
    {"--runtime", true,
     [](const std::string &f) { settings.runtime = fs::absolute(f).lexically_normal().string(); }},
    {"--custom-table", true, [](const std::string &f) { settings.custom_table = f; }},
};

// Applies the option at argv[*i], taking its argument; false when the word
// is no option of the table.
static bool apply_option(int argc, char **argv, int *i) {
    std::string w = argv[*i];
    for (const option_row &o : options) {
        std::string name = o.name;
        if (w == name && !o.takes_argument) {
            o.apply("");
            return true;
        }
        if (!o.takes_argument || w.compare(0, name.size(), name) != 0) continue;
        if (w == name) {
            if (*i + 1 >= argc) usage_error("option " + name + " needs an argument");
            o.apply(argv[++*i]);
        } else if (w[name.size()] == '=') {
            o.apply(w.substr(name.size() + 1));
        } else if (name == "-I") {
            o.apply(w.substr(2));
        } else {
            continue;
        }
        return true;
    }
    return false;
}

static void read_command_line(int argc, char **argv) {
    if (argc < 2) usage_error("no command given");
    std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") show_help("");
    if (cmd == "--version") show_version("");
    if (cmd != "build" && cmd != "run" && cmd != "prof")
        usage_error("unknown command '" + cmd + "'");
    settings.command = cmd;
    for (int i = 2; i < argc; i++) {
        std::string w = argv[i];
        if (w == "--") {
            if (cmd == "build") usage_error("tnc build takes no program arguments");
            settings.program_args.assign(argv + i + 1, argv + argc);
            break;
        }
        if (apply_option(argc, argv, &i)) continue;
        if (!w.empty() && w[0] == '-')
            usage_error("unknown option '" + w + "'");
        else if (!settings.main_file.empty())
            usage_error("unexpected argument '" + w + "' (program arguments go after --)");
        else if (!ends_in_m(w))
            usage_error("the main module's source must end in .m: '" + w + "'");
        settings.main_file = w;
    }
    if (settings.main_file.empty()) usage_error("no main module given");
    if (cmd == "prof") settings.compiler_flags.push_back("-pl");
}

// ---- Finding the toolchain ----

// The tools sit beside tnc; the library is ../lib/tarnwick in an installed
// tree and ../lib in the build tree.
static void find_toolchain() {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) fail("cannot find my own location (/proc/self/exe)");
    self[n] = 0;
    fs::path bin = fs::path(self).parent_path();
    tools.bin_dir = bin.string();
    tools.tnc1 = (bin / "tnc1").string();
    tools.tnlink = (bin / "tnlink").string();
    tools.tnx = (bin / "tnx").string();
    tools.tnprof = (bin / "tnprof").string();
    for (const char *rel : {"../lib/tarnwick", "../lib"}) {
        fs::path lib = (bin / rel).lexically_normal();
        if (fs::is_regular_file(lib / "libfiles.txt")) {
            tools.lib_dir = lib.string();
            break;
        }
    }
    if (tools.lib_dir.empty())
        fail("cannot find the library (libfiles.txt in " + (bin / "../lib/tarnwick").lexically_normal().string() +
             " or " + (bin / "../lib").lexically_normal().string() + ")");
    for (const std::string *t : {&tools.tnc1, &tools.tnlink, &tools.tnx})
        if (access(t->c_str(), X_OK) != 0) fail("cannot find " + *t);
}

// The library's assembly files in link order.  libfiles.txt may name them
// by absolute paths of the tree it was written in: only the file names
// count, taken from the library folder found, so that a moved tree works.
static std::vector<std::string> library_files() {
    std::ifstream in(tools.lib_dir + "/libfiles.txt");
    std::vector<std::string> files;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        std::string f = tools.lib_dir + "/" + fs::path(line).filename().string();
        if (!fs::is_regular_file(f)) fail("the library is incomplete: " + f + " is missing");
        files.push_back(f);
    }
    return files;
}

// ---- Building ----

static std::string build_folder() {
    fs::path dir = settings.build_dir.empty()
                       ? fs::path(settings.main_file).parent_path() / ".tnc"
                       : fs::path(settings.build_dir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) fail("cannot make the build folder " + dir.string() + ": " + ec.message());
    return fs::absolute(dir).lexically_normal().string();
}

static void copy_into(std::ofstream &out, const std::string &path) {
    std::string bytes;
    if (!read_file(path, &bytes)) fail("cannot read " + path);
    out << bytes;
}

// Writes the program: the image (which names tnx on its "#!" line), or the
// runtime with the image appended.  Written beside the output and renamed,
// so that a failure leaves no half-written program.
static void write_program(const std::string &image, const std::string &output) {
    const std::string &runtime = tools.runtime;
    if (settings.verbose) {
        if (settings.standalone)
            std::fprintf(stderr, "cat %s %s > %s\n", runtime.c_str(), image.c_str(), output.c_str());
        else
            std::fprintf(stderr, "cp %s %s\n", image.c_str(), output.c_str());
    }
    std::string tmp = output + ".tnc-tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) fail("cannot write " + output);
        if (settings.standalone) copy_into(out, runtime);
        copy_into(out, image);
        if (!out.flush()) {
            std::remove(tmp.c_str());
            fail("cannot write " + output);
        }
    }
    chmod(tmp.c_str(), 0755);
    if (std::rename(tmp.c_str(), output.c_str()) != 0) {
        std::remove(tmp.c_str());
        fail("cannot write " + output + ": " + std::strerror(errno));
    }
}

// The program must not take the place of one of its sources.
static void check_output(const std::vector<module_info> &mods) {
    std::string out = settings.output.empty() ? mods.back().name : settings.output;
    std::error_code ec;
    for (const module_info &m : mods)
        if (!m.library && fs::equivalent(out, m.source, ec))
            fail("the program " + out + " would overwrite the source " + m.shown);
}

// What a build leaves: the image, and for prof's listing the modules and
// the build folder that holds their assembly files.
struct built_program {
    std::string image, main_name, dir;
    std::vector<module_info> mods;
};

// Compiles what is out of date and links.
static built_program build_program() {
    built_program b;
    b.mods = find_modules(settings.main_file);
    if (settings.command == "build" || !settings.output.empty()) check_output(b.mods);
    b.dir = build_folder();
    std::vector<std::string> assembly = compile_modules(b.mods, b.dir);
    b.main_name = b.mods.back().name;

    std::string &image = b.image;
    image = b.dir + "/" + b.main_name + ".img";
    command link;
    link.argv = {tools.tnlink};
    if (!settings.standalone) link.argv.insert(link.argv.end(), {"-i", tools.runtime});
    if (!settings.custom_table.empty()) {
        // The table goes where the user named it, for the C compiler.
        link.argv.push_back("-custom");
        link.stdout_file = fs::absolute(settings.custom_table).string();
    }
    if (!settings.stack_bytes.empty()) link.argv.insert(link.argv.end(), {"-k", settings.stack_bytes});
    link.argv.insert(link.argv.end(), {"-o", image + ".tmp"});
    for (const std::string &f : library_files()) link.argv.insert(link.argv.end(), {"-l", f});
    link.argv.insert(link.argv.end(), assembly.begin(), assembly.end());
    int status = run_command(link);
    if (status != 0) {
        std::remove((image + ".tmp").c_str());
        std::exit(status);
    }
    if (std::rename((image + ".tmp").c_str(), image.c_str()) != 0) fail("cannot write " + image);
    return b;
}

// ---- Profiling ----

// A path as the user would write it: relative to the current folder when
// that is shorter.
static std::string shown_path(const std::string &path) {
    std::error_code ec;
    std::string rel = fs::relative(path, fs::current_path(ec), ec).string();
    return ec || rel.empty() || rel.size() >= path.size() ? path : rel;
}

// Written beside its place and renamed, so that no half-written file stays.
static void write_text(const std::string &path, const std::string &text) {
    std::string tmp = path + ".tnc-tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) {
            std::remove(tmp.c_str());
            fail("cannot write " + path);
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        fail("cannot write " + path + ": " + std::strerror(errno));
    }
}

static std::string listing_path(const std::string &dir, const module_info &m) {
    return dir + "/" + fs::path(m.source).filename().string() + ".cov";
}

// The listing of each of the user's modules and the heat map, from the
// report, the line counts that tnprof left in the current folder, and the
// modules' sources and assembly files.
static void write_listings(const built_program &b, const std::string &dir,
                           const std::string &report_file, const std::string &report_text) {
    profile_report report;
    std::string err = parse_report(report_text, &report);
    if (!err.empty()) fail("cannot read the profile report " + report_file + ": " + err);
    std::string counts_text;
    if (!read_file("tnprof.out", &counts_text)) fail("cannot read the line counts in tnprof.out");
    line_counts counts;
    err = parse_line_counts(counts_text, &counts);
    if (!err.empty()) fail("cannot read the line counts in tnprof.out: " + err);

    std::vector<listed_module> mods;
    std::string written;
    for (const module_info &m : b.mods) {
        if (m.library) continue;
        listed_module l;
        l.name = m.name;
        l.shown = m.shown;
        std::string assembly, path = listing_path(dir, m);
        if (!read_file(m.source, &l.source)) fail("cannot read " + m.shown);
        if (!read_file(b.dir + "/" + m.name + ".s", &assembly))
            fail("cannot read " + b.dir + "/" + m.name + ".s");
        l.code = read_module_code(assembly);
        write_text(path, format_listing(l, report, counts));
        written += (written.empty() ? "" : ", ") + shown_path(path);
        mods.push_back(std::move(l));
    }
    std::string html = dir + "/profile.html";
    write_text(html, format_html(mods, report, counts, b.main_name));
    std::fprintf(stderr, "tnc: annotated listing%s in %s\ntnc: heat map in %s\n",
                 mods.size() == 1 ? "" : "s", written.c_str(), shown_path(html).c_str());
}

// Runs the program under tnprof -g -l with the report in a file of the
// listing folder, shows the report as tnprof would have, then writes the
// listings.  The status is tnprof's: the program's, when it did not end
// normally, since then there is no report.
static int profile_program(const built_program &b) {
    std::string dir = b.dir;
    if (!settings.listing_dir.empty()) {
        std::error_code ec;
        fs::create_directories(settings.listing_dir, ec);
        if (ec) fail("cannot make the listing folder " + settings.listing_dir + ": " + ec.message());
        dir = fs::absolute(settings.listing_dir).lexically_normal().string();
    }
    // The report exists afterwards only if this run wrote it: tnprof writes
    // none when the program ends by HALT or an error.  The listings of an
    // earlier run go too, so that none is taken for this run's.
    std::string report_file = dir + "/profile.txt";
    std::remove(report_file.c_str());
    std::remove((dir + "/profile.html").c_str());
    for (const module_info &m : b.mods)
        if (!m.library) std::remove(listing_path(dir, m).c_str());
    command c;
    c.argv = {tools.tnprof, "-g", "-l", "-o", report_file, "--", b.image};
    c.argv.insert(c.argv.end(), settings.program_args.begin(), settings.program_args.end());
    int status = run_command(c);
    std::string report;
    if (!read_file(report_file, &report)) {
        if (status == 0)
            std::fprintf(stderr, "tnc: the program stopped before its end: no profile\n");
        return status;
    }
    std::string shown = report.substr(report_start(report));
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    if (status != 0) {
        std::fprintf(stderr, "tnc: no listing without the line counts\n");
        return status;
    }
    write_listings(b, dir, shown_path(report_file), report);
    return 0;
}

int main(int argc, char **argv) {
    read_command_line(argc, argv);
    find_toolchain();
    tools.runtime = settings.runtime.empty() ? tools.tnx : settings.runtime;
    if (access(tools.runtime.c_str(), X_OK) != 0) fail("cannot find the runtime " + tools.runtime);
    if (settings.command == "prof" && access(tools.tnprof.c_str(), X_OK) != 0)
        fail("tnc prof needs the profiler, " + tools.tnprof + ", which is not built or installed");
    if (settings.command == "prof" && !settings.custom_table.empty())
        fail("tnc prof runs the standard primitives only: no --custom-table");

    // An image numbered for a runtime of one's own runs under that runtime
    // only; without it a build makes just the table, to build it from.
    bool table_only = !settings.custom_table.empty() && settings.runtime.empty();
    if (table_only && settings.command == "run")
        fail("tnc run --custom-table needs the runtime built from the table (--runtime)");

    built_program b = build_program();
    const std::string &name = b.main_name, &image = b.image;
    if (table_only) return 0;
    if (settings.command == "build") {
        // The kernel reads a "#!" line up to its first blank and only so far.
        if (!settings.standalone &&
            (tools.runtime.find_first_of(" \t") != std::string::npos || tools.runtime.size() > 250))
            std::fprintf(stderr,
                         "tnc: warning: the runtime's path %s cannot stand on the program's "
                         "#! line: run the program as tnx PROGRAM, or build it --standalone\n",
                         tools.runtime.c_str());
        write_program(image, settings.output.empty() ? name : settings.output);
        return 0;
    }
    if (!settings.output.empty()) write_program(image, settings.output);

    // The program's standard streams are the driver's own.
    command c;
    if (settings.command == "run") {
        c.argv = {tools.runtime, "--", image};
        c.argv.insert(c.argv.end(), settings.program_args.begin(), settings.program_args.end());
        exec_command(c);
    }
    return profile_program(b);
}
