// The parser's trees, dumped straight after the parse without the check:
// the cases of parse/ (NAME.m with NAME.expect, the messages, the dump when
// the first line asks for "-d 1", and the status, as tnc1 prints them), the
// forms that the numbered rules lack (forward declarations, empty
// declaration sections, empty CASE arms and a qualified variable in a WITH
// branch), and the messages for those forms written wrongly.
#include "parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dict.h"

namespace {

struct parsed {
    std::string tree;  // the dump, "" when the parse failed
    std::string err;   // the messages
};

std::string read_all(std::FILE *f) {
    std::string s;
    std::rewind(f);
    for (int c; (c = std::getc(f)) != EOF;) s += static_cast<char>(c);
    return s;
}

// Parses the channel as module `name` from file `file` and dumps the tree.
parsed parse_file(std::FILE *in, const std::string &name, const std::string &file) {
    tn::reset_scopes();
    tn::current_module = tn::intern(name);
    tn::lexbuf *lb = tn::make_lexbuf(in);
    tn::init_errors(file, in);
    parsed r;
    testing::internal::CaptureStderr();
    tn::module *m = nullptr;
    tn::run_guarded([&] {
        m = tn::parse(lb);
        return 0;
    });
    r.err = testing::internal::GetCapturedStderr();
    if (m && tn::err_count == 0) {
        std::FILE *out = std::tmpfile();
        tn::dump_module(out, m);
        r.tree = read_all(out);
        std::fclose(out);
    }
    return r;
}

// Parses `text` as module t.m.
parsed parse_text(const std::string &text) {
    std::FILE *in = std::tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    parsed r = parse_file(in, "t", "t.m");
    std::fclose(in);
    return r;
}

std::vector<std::string> parse_cases() {
    std::vector<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator(TN_PARSE_CASES))
        if (e.path().extension() == ".m") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct parse_golden : testing::TestWithParam<std::string> {};

TEST_P(parse_golden, MessagesTreeAndStatus) {
    std::string dir = TN_PARSE_CASES, name = GetParam();
    std::FILE *in = std::fopen((dir + "/" + name + ".m").c_str(), "rb");
    ASSERT_TRUE(in) << name;
    char first[200] = "";
    if (!std::fgets(first, sizeof first, in)) first[0] = '\0';
    std::rewind(in);
    bool dump = std::string(first).rfind("(* args: -d 1 *)", 0) == 0;
    parsed r = parse_file(in, name, name + ".m");
    std::fclose(in);
    std::string actual = r.err + (dump ? r.tree : "") +
                         "-- status " + (r.tree.empty() ? "1" : "0") + "\n";
    std::ifstream expect(dir + "/" + name + ".expect");
    std::stringstream text;
    text << expect.rdbuf();
    EXPECT_EQ(actual, text.str());
}

INSTANTIATE_TEST_SUITE_P(parse, parse_golden, testing::ValuesIn(parse_cases()),
                         [](const testing::TestParamInfo<std::string> &i) { return i.param; });

// The dump of the module's declarations and body, from the first
// declaration on (the part after "(DECLS").
std::string decls_and_body(const std::string &tree) {
    size_t at = tree.find("(DECLS");
    return at == std::string::npos ? tree : tree.substr(at + 6);
}

// Each source parses without a message to the given declarations and body.
TEST(ParserForms, TreesOfTheAddedForms) {
    struct {
        const char *what, *source, *tree;
    } cases[] = {
        {"forward declarations of a procedure and a method, and the procedure",
         "TYPE R = RECORD END;\n"
         "PROCEDURE ^P*(x: INTEGER; VAR s: ARRAY OF CHAR): INTEGER;\n"
         "PROCEDURE ^ (VAR r: R) M-(c: CHAR);\n"
         "PROCEDURE ^Q;\n"
         "PROCEDURE P*(x: INTEGER; VAR s: ARRAY OF CHAR): INTEGER; BEGIN RETURN x END P;\n",
         "\n  (TYPE R (RECORD NONE))"
         "\n  (FORWARD PROC_P* ((CPARAM x INTEGER) (VPARAM s (FLEX CHAR))) INTEGER)"
         "\n  (FORWARD METHOD_M- ((VPARAM r R) (CPARAM c CHAR)) NONE)"
         "\n  (FORWARD PROC_Q () NONE)"
         "\n  (PROC_P* ((CPARAM x INTEGER) (VPARAM s (FLEX CHAR))) INTEGER (BLOCK (DECLS) (STMTS"
         "\n    (RETURN x))))) (STMTS)))\n"},
        {"empty sections before others, before BEGIN and in a procedure",
         "CONST VAR i: INTEGER; TYPE CONST k = 1; VAR\n"
         "PROCEDURE P; CONST TYPE VAR BEGIN END P;\n"
         "VAR BEGIN i := k\n",
         "\n  (VAR i INTEGER)"
         "\n  (CONST k 1)"
         "\n  (PROC_P () NONE (BLOCK (DECLS) (STMTS)))) (STMTS"
         "\n  (ASSIGN i k))))\n"},
        {"empty arms first, between, last, alone and before ELSE",
         "BEGIN\n"
         "CASE i OF | 1: a | END;\n"
         "CASE i OF 1: a || 2, 3..4: b ||| END;\n"
         "CASE i OF END;\n"
         "CASE i OF | END;\n"
         "CASE i OF || ELSE c END;\n"
         "CASE i OF ELSE END\n",
         ") (STMTS"
         "\n  (CASE i (LABELS 1) (STMTS"
         "\n    (CALL a)))"
         "\n  (CASE i (LABELS 1) (STMTS"
         "\n    (CALL a)) (LABELS 2 (RANGE 3 4)) (STMTS"
         "\n    (CALL b)))"
         "\n  (CASE i)"
         "\n  (CASE i)"
         "\n  (CASE i ELSE (STMTS"
         "\n    (CALL c)))"
         "\n  (CASE i ELSE (STMTS)))))\n"},
        {"qualified and plain variables in WITH branches",
         "BEGIN WITH M.v: M.T DO a | v: T DO b | M.w: U DO END\n",
         ") (STMTS"
         "\n  (WITH M.v_M.T (STMTS"
         "\n    (CALL a)) v_T (STMTS"
         "\n    (CALL b)) M.w_U (STMTS)))))\n"},
    };
    for (auto &c : cases) {
        parsed r = parse_text(std::string("MODULE t;\n") + c.source + "END t.\n");
        EXPECT_EQ(r.err, "") << c.what;
        EXPECT_EQ(decls_and_body(r.tree), c.tree) << c.what;
    }
}

// The added forms written wrongly are reported as before they were added.
TEST(ParserForms, MessagesForWrongForms) {
    struct {
        const char *source, *err;
    } cases[] = {
        {"PROCEDURE ^Q\nPROCEDURE Q; END Q;\n",
         "\"t.m\", line 3: missing ';' detected at token 'PROCEDURE'\n"
         "> PROCEDURE Q; END Q;\n"
         "> ^^^^^^^^^\n"},
        {"PROCEDURE ^;\n",
         "\"t.m\", line 2: syntax error detected at token ';'\n"
         "> PROCEDURE ^;\n"
         ">            ^\n"
         "\n"
         "\"t.m\", line 4: unexpected end of file\n"
         "> \n"
         "> ^\n"},
        {"BEGIN WITH M.: T DO END\n",
         "\"t.m\", line 2: syntax error detected at token ':'\n"
         "> BEGIN WITH M.: T DO END\n"
         ">              ^\n"},
        // A label list without its colon is not taken for an empty arm.
        {"BEGIN CASE i OF 1 | 2: a END\n",
         "\"t.m\", line 2: syntax error detected at token '|'\n"
         "> BEGIN CASE i OF 1 | 2: a END\n"
         ">                   ^\n"},
    };
    for (auto &c : cases) {
        parsed r = parse_text(std::string("MODULE t;\n") + c.source + "END t.\n");
        EXPECT_EQ(r.err, c.err) << c.source;
    }
}

}  // namespace
