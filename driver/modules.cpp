// modules.cpp: the program's modules: the scan of a source's MODULE and
// IMPORT lines, the search for each imported module, the dependency order,
// and the compilation of the modules whose stamps are out of date.

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tnc.h"

namespace fs = std::filesystem;

bool read_file(const std::string &path, std::string *text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *text = s.str();
    return true;
}

// 64-bit FNV-1a, in hexadecimal: enough to tell a changed file.
std::string hash_text(const std::string &text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", (unsigned long long)h);
    return buf;
}

// ---- Scanning a source's header ----

// The words of the header: identifiers and the symbols ";", "," and ":=",
// with blanks and (nested) comments skipped.  Stops at the end of the text.
struct header_lexer {
    const std::string &text;
    size_t pos = 0;

    size_t start = 0;  // where the last word began

    std::string next() {
        for (;;) {
            while (pos < text.size() && std::isspace((unsigned char)text[pos])) pos++;
            if (text.compare(pos, 2, "(*") != 0) break;
            skip_comment();
        }
        start = pos;
        if (pos >= text.size()) return "";
        if (std::isalpha((unsigned char)text[pos])) {
            while (pos < text.size() && (std::isalnum((unsigned char)text[pos]) || text[pos] == '_'))
                pos++;
        } else if (text.compare(pos, 2, ":=") == 0) {
            pos += 2;
        } else {
            pos++;
        }
        return text.substr(start, pos - start);
    }

    // The line and column of the last word, counted on from the last call
    // (words are asked for in the order they are read).
    size_t counted = 0;
    place at{1, 1};
    place where() {
        for (; counted < start; counted++) {
            if (text[counted] == '\n') at = {at.line + 1, 1};
            else if (text[counted] == '\t') at.column = (at.column - 1) / 8 * 8 + 9;  // tab stops of 8
            else at.column++;
        }
        return at;
    }

    void skip_comment() {
        int depth = 0;
        while (pos < text.size()) {
            if (text.compare(pos, 2, "(*") == 0) {
                depth++;
                pos += 2;
            } else if (text.compare(pos, 2, "*)") == 0) {
                pos += 2;
                if (--depth == 0) return;
            } else {
                pos++;
            }
        }
    }
};

static bool is_ident(const std::string &w) {
    return !w.empty() && std::isalpha((unsigned char)w[0]);
}

// MODULE name ";" [IMPORT [alias ":="] name {"," [alias ":="] name} ";"].
// A header that does not read so gives what was read; the compiler will
// report the syntax error itself.
source_header scan_header(const std::string &text) {
    source_header h;
    header_lexer lex{text};
    if (lex.next() != "MODULE") return h;
    std::string w = lex.next();
    if (!is_ident(w)) return h;
    h.name = w;
    if (lex.next() != ";" || lex.next() != "IMPORT") return h;
    for (;;) {
        std::string name = lex.next();
        if (!is_ident(name)) return h;
        place at = lex.where();
        w = lex.next();
        if (w == ":=") {
            name = lex.next();
            if (!is_ident(name)) return h;
            at = lex.where();
            w = lex.next();
        }
        h.imports.push_back(name);
        h.import_places.push_back(at);
        if (w != ",") return h;
    }
}

// ---- Finding the modules ----

// The modules found so far, by name, and their dependency order.
static std::vector<module_info> found;
static std::map<std::string, size_t> index_of;
static std::vector<size_t> order;
static std::vector<size_t> visiting;  // the import chain being followed

// The folders searched for NAME.m, as the user named them: Main.m's own
// folder, then each -I folder.
static std::vector<std::string> source_dirs() {
    std::string main_dir = fs::path(settings.main_file).parent_path().string();
    std::vector<std::string> dirs{main_dir.empty() ? "." : main_dir};
    dirs.insert(dirs.end(), settings.include_dirs.begin(), settings.include_dirs.end());
    return dirs;
}

static std::string join_path(const std::string &dir, const std::string &file) {
    if (dir == ".") return file;
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

// A module from its source: reads the header and checks the name.  The
// linker would refuse a second module of a library module's name; that is
// said before anything is compiled.
static module_info source_module(const std::string &name, const std::string &shown) {
    if (fs::is_regular_file(tools.lib_dir + "/" + name + ".i"))
        fail(shown + " has the name of the library module " + name);
    module_info m;
    m.name = name;
    m.shown = shown;
    m.source = fs::absolute(shown).lexically_normal().string();
    std::string text;
    if (!read_file(m.source, &text)) fail("cannot read " + shown);
    source_header h = scan_header(text);
    if (!h.name.empty() && h.name != name)
        fail(shown + " holds module " + h.name + ", not " + name +
             " (a module's file is named after it)");
    m.imports = h.imports;
    m.import_places = h.import_places;
    return m;
}

// A missing module, reported at its name in the importer's IMPORT list, in
// the compiler's form (or the GNU form when asked).
[[noreturn]] static void not_found(const std::string &message, const module_info &importer,
                                   place at) {
    if (settings.gnu_diagnostics) {
        std::fprintf(stderr, "%s:%d:%d: error: %s\n", importer.shown.c_str(), at.line, at.column,
                     message.c_str());
        std::exit(1);
    }
    fail("\"" + importer.shown + "\", line " + std::to_string(at.line) + ": " + message);
}

// The module NAME imported by IMPORTER at AT: NAME.m in the source folders,
// else the library's symbol file NAME.i.
static module_info locate(const std::string &name, const module_info &importer, place at) {
    std::vector<std::string> dirs = source_dirs();
    for (const std::string &d : dirs) {
        std::string path = join_path(d, name + ".m");
        if (fs::is_regular_file(path)) return source_module(name, path);
    }
    if (fs::is_regular_file(tools.lib_dir + "/" + name + ".i")) {
        module_info m;
        m.name = name;
        m.library = true;
        return m;
    }
    std::string searched;
    for (const std::string &d : dirs) searched += d + ", ";
    not_found("module " + name + " not found (searched " + searched + "the library " +
                  tools.lib_dir + ")", importer, at);
}

// Depth first: a module enters the order after everything it imports.
static void visit(size_t k) {
    found[k].state = 1;
    visiting.push_back(k);
    std::vector<std::string> imports = found[k].imports;
    for (size_t i = 0; i < imports.size(); i++) {
        const std::string &imp = imports[i];
        auto it = index_of.find(imp);
        size_t j;
        if (it == index_of.end()) {
            j = found.size();
            module_info m = locate(imp, found[k], found[k].import_places[i]);
            found.push_back(m);
            index_of[imp] = j;
        } else {
            j = it->second;
        }
        if (found[j].state == 1) {
            std::string cycle;
            size_t from = 0;
            while (visiting[from] != j) from++;
            for (size_t i = from; i < visiting.size(); i++) cycle += found[visiting[i]].name + " -> ";
            fail("import cycle: " + cycle + imp);
        }
        if (found[j].state == 0) visit(j);
    }
    visiting.pop_back();
    found[k].state = 2;
    order.push_back(k);
}

std::vector<module_info> find_modules(const std::string &main_file) {
    found.clear();
    index_of.clear();
    order.clear();
    std::string stem = fs::path(main_file).filename().string();
    stem = stem.substr(0, stem.size() - 2);
    if (!fs::is_regular_file(main_file)) fail("cannot find " + main_file);
    found.push_back(source_module(stem, main_file));
    index_of[stem] = 0;
    visit(0);
    std::vector<module_info> result;
    for (size_t k : order) result.push_back(found[k]);
    return result;
}

// ---- Compiling ----

// The stamp of a module: what its compilation depends on.  The module is
// compiled again when the stamp written after its last compilation differs.
static std::string make_stamp(const module_info &m, const std::string &text,
                              const std::string &build_dir,
                              const std::map<std::string, bool> &is_library) {
    std::string s = "source " + m.source + " " + hash_text(text) + "\noptions";
    for (const std::string &f : settings.compiler_flags) s += " " + f;
    struct stat st;
    if (stat(tools.tnc1.c_str(), &st) == 0)
        s += "\ncompiler " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtime);
    s += "\n";
    for (const std::string &imp : m.imports) {
        auto lib = is_library.find(imp);
        std::string dir = lib != is_library.end() && lib->second ? tools.lib_dir : build_dir;
        std::string iface;
        s += "import " + imp + " " +
             (read_file(dir + "/" + imp + ".i", &iface) ? hash_text(iface) : "none") + "\n";
    }
    return s;
}

static void write_file(const std::string &path, const std::string &text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) fail("cannot write " + path);
}

// Compiles one module in the build folder, where tnc1 leaves its symbol
// file and finds those of the modules compiled before it.  The old symbol
// file goes first: a module that no longer exports anything writes none,
// and its importers must not read the stale one.
static void compile_one(const module_info &m, const std::string &build_dir) {
    std::string base = build_dir + "/" + m.name;
    std::remove((base + ".stamp").c_str());
    std::remove((base + ".i").c_str());
    command c;
    c.argv.push_back(tools.tnc1);
    c.argv.insert(c.argv.end(), settings.compiler_flags.begin(), settings.compiler_flags.end());
    c.argv.insert(c.argv.end(), {"-I", tools.lib_dir, m.source});
    c.cwd = build_dir;
    c.stdout_file = base + ".s.tmp";
    int status = run_command(c, true, m.source, m.shown);
    if (status != 0) {
        std::remove(c.stdout_file.c_str());
        std::exit(status);
    }
    if (std::rename(c.stdout_file.c_str(), (base + ".s").c_str()) != 0)
        fail("cannot write " + base + ".s");
}

static std::string own_interface(const std::string &base) {
    std::string iface;
    return "interface " + (read_file(base + ".i", &iface) ? hash_text(iface) : "none") + "\n";
}

std::vector<std::string> compile_modules(const std::vector<module_info> &mods,
                                         const std::string &build_dir) {
    std::map<std::string, bool> is_library;
    for (const module_info &m : mods) is_library[m.name] = m.library;
    std::vector<std::string> assembly;
    for (const module_info &m : mods) {
        if (m.library) continue;
        std::string text, old;
        if (!read_file(m.source, &text)) fail("cannot read " + m.shown);
        std::string base = build_dir + "/" + m.name;
        // Hashes of the imports' symbol files as they are now, after the
        // imports themselves were brought up to date.
        // The module's own symbol file is part of its stamp, so that one
        // deleted or changed since is written again.
        std::string stamp = make_stamp(m, text, build_dir, is_library);
        if (!read_file(base + ".stamp", &old) || old != stamp + own_interface(base) ||
            !fs::exists(base + ".s")) {
            compile_one(m, build_dir);
            write_file(base + ".stamp", stamp + own_interface(base));
        }
        assembly.push_back(base + ".s");
    }
    return assembly;
}
