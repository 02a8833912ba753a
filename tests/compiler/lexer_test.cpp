// The lexer: tokens with their values, longest match, comments, line
// directives, the errors that end the run, and reading a large file through
// a window that does not grow.
#include "lexer.h"
#include "parser.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

struct lexed {
    std::string tokens;  // token names and values, blank-separated
    int status = -1;     // the stop's status, -1 when lexing reached "END."
};

// Reads what the last call of token() left in lb->val, so it has to run before the next token is
// read. The token decides which member is used, and the angle brackets make an empty string
// visible.
std::string value_of(int tok, const tn::lexbuf *lb) {
    switch (tok) {
    case tn::T_IDENT: return "=" + tn::name_of(lb->val.sym);
    case tn::T_MULOP:
    case tn::T_ADDOP:
    case tn::T_RELOP: return std::string("=") + tn::oper_name(lb->val.op);
    case tn::T_NUMBER: return "=" + std::to_string(lb->val.num);
    case tn::T_FLOCON:
    case tn::T_DBLCON: return "=" + tn::real_text(lb->val.real);
    case tn::T_CHAR: return "=" + std::to_string(lb->val.ch);
    case tn::T_STRING:
    case tn::T_DECIMAL: return "=<" + *lb->val.text + ">";
    default: return "";
    }
}

// Lexes `text` up to a DOT token (or a stop), with stderr captured in `err`.
lexed lex(const std::string &text, std::string *err = nullptr) {
    std::FILE *in = std::tmpfile();
    std::fputs(text.c_str(), in);
    std::rewind(in);
    tn::lexbuf *lb = tn::make_lexbuf(in);
    tn::init_errors("t.m", in);
    lexed r;
    CaptureStderr();
    // A stop comes back from run_guarded as a status, so the capture of stderr is still ended and
    // the tokens read so far stay in r. Reaching the dot returns -1; a text without one runs into
    // the end of the file and gives 1.
    r.status = tn::run_guarded([&] {
        for (int tok; (tok = tn::token(lb)) != tn::T_DOT;) {
            if (!r.tokens.empty()) r.tokens += ' ';
            r.tokens += tn::token_name(tok) + value_of(tok, lb);
        }
        return -1;
    });
    std::string e = GetCapturedStderr();
    if (err) *err = e;
    std::fclose(in);
    return r;
}

TEST(Lexer, TokensAndValues) {
    // Many cases fix where a token ends. In 1..10 the first dot does not make the 1 a real, and
    // 4.E- 5 gives back the E and the minus because no digit follows directly. FFH is a name since
    // a hexadecimal number starts with a digit, and 0FFFFFFFFH wraps to -1 in 32 bits. A string of
    // one character becomes a CHAR.
    struct {
        const char *text, *tokens;
    } cases[] = {
        {"1..10", "DECIMAL=<1> DOTDOT DECIMAL=<10>"},
        {"1.5 1.5D3 1.E 2.e", "FLOCON=1.5 DBLCON=1500.0 FLOCON=1.0 IDENT=E FLOCON=2.0 IDENT=e"},
        {"1.5E+2 3.D-1 4.E- 5", "FLOCON=150.0 DBLCON=0.3 FLOCON=4.0 IDENT=E MINUS DECIMAL=<5>"},
        {"41X 0FFH FFH 80000000H 0FFFFFFFFH 12AB",
         "CHAR=65 NUMBER=255 IDENT=FFH NUMBER=-2147483648 NUMBER=-1 DECIMAL=<12> IDENT=AB"},
        {"\"a\" 'b' \"\" '\"q\"' \"it's\"",
         "CHAR=97 CHAR=98 STRING=<> STRING=<\"q\"> STRING=<it's>"},
        {"begin BEGIN PROCEDURE DIV MOD OR IN x1",
         "IDENT=begin BEGIN PROC MULOP=DIV MULOP=MOD ADDOP=OR RELOP=IN IDENT=x1"},
        {"a_b ? @", "IDENT=a BADTOK IDENT=b BADTOK BADTOK"},
        {"< <= > >= # = := : .. ^ | ~ & / * + - ; , ( ) [ ] { }",
         "RELOP=< RELOP=<= RELOP=> RELOP=>= RELOP=# EQUAL ASSIGN COLON DOTDOT UPARROW VBAR NOT "
         "MULOP=& MULOP=/ STAR PLUS MINUS SEMI COMMA LPAR RPAR SUB BUS LBRACE RBRACE"},
        {"x (* a (* nested *) comment *) y (**) z", "IDENT=x IDENT=y IDENT=z"},
        {"\"open", "BADTOK IDENT=open"},
        {"\x80 \t\r\n ! $", "BADTOK BADTOK BADTOK"},
    };
    for (auto &c : cases) {
        // The blank matters: a dot directly after the 10 of the first case would be read as part
        // of a real.
        lexed r = lex(std::string(c.text) + " .");
        EXPECT_EQ(r.tokens, c.tokens) << c.text;
        EXPECT_EQ(r.status, -1) << c.text;
    }
}

// These errors are reported but still deliver a token: <> and != both come out as #, and a code
// above 255, such as 100X, which is 256, becomes CHAR=0. The run goes on to the dot.
TEST(Lexer, ErrorsThatGoOn) {
    std::string err;
    lexed r = lex("a <> b != c 100X 0100X .", &err);
    EXPECT_EQ(r.tokens, "IDENT=a RELOP=# IDENT=b RELOP=# IDENT=c CHAR=0 CHAR=0");
    EXPECT_EQ(err,
              "\"t.m\", line 1: please use # for inequality\n> a <> b != c 100X 0100X .\n>   ^^\n"
              "\n\"t.m\", line 1: please use # for inequality\n> a <> b != c 100X 0100X .\n"
              ">        ^^\n"
              "\n\"t.m\", line 1: character code 100X is out of range (at most 0FFX)\n"
              "> a <> b != c 100X 0100X .\n>             ^^^^\n"
              "\n\"t.m\", line 1: character code 0100X is out of range (at most 0FFX)\n"
              "> a <> b != c 100X 0100X .\n>                  ^^^^^\n");
    EXPECT_EQ(r.status, -1);
    // The value is limited, not the number of digits: with its leading zeros dropped this is 41
    // hexadecimal, or 65.
    EXPECT_EQ(lex("00000041X .").tokens, "CHAR=65");
}

TEST(Lexer, ErrorsThatStop) {
    std::string err;
    // Comments nest. Two are opened and one is closed, so the outer one is still open at the end
    // of the file, and the carets mark its opening.
    EXPECT_EQ(lex("x (* (* *) y\n", &err).status, 1);
    EXPECT_EQ(err, "\"t.m\", line 1: end of file in comment\n> x (* (* *) y\n>   ^^\n");
    EXPECT_EQ(lex("x\ny", &err).status, 1);
    EXPECT_EQ(err, "\"t.m\", line 2: unexpected end of file\n> y\n>  ^\n");
    // A NUL byte in the middle of the file reads as its end.
    EXPECT_EQ(lex(std::string("x \0 .", 5), &err).status, 1);
    EXPECT_EQ(lex("\"" + std::string(70000, 's') + "\" .", &err).status, 1);
    // Only the first line is compared, as the echoed source line is more than 70000 characters
    // long.
    EXPECT_EQ(err.substr(0, err.find('\n')),
              "\"t.m\", line 1: string too long (more than 65536 characters)");
    EXPECT_EQ(lex(std::string(70000, 'i') + " .", &err).status, 1);
    EXPECT_EQ(err.substr(0, err.find('\n')),
              "\"t.m\", line 1: token too long (more than 65536 characters)");
}

TEST(Lexer, LongTokensUpToTheLimit) {
    // The limit is 65536 characters, quotes included, wherever the token
    // falls in the blocks read.
    struct {
        std::string token;
        bool accepted;
    } cases[] = {
        {"'" + std::string(65534, 's') + "'", true},
        {"'" + std::string(65535, 's') + "'", false},
        {std::string(65536, 'i'), true},
        {std::string(65537, 'i'), false},
        {"  " + std::string(65537, 'i'), false},
    };
    // The quotes count towards the limit: 65534 characters between two quotes make 65536 and pass,
    // while one more makes 65537 and stops with status 1.
    for (auto &c : cases) {
        std::string err;
        lexed r = lex(c.token + " .", &err);
        EXPECT_EQ(r.status, c.accepted ? -1 : 1) << c.token.size();
        if (!c.accepted) {
            EXPECT_NE(err.find("too long (more than 65536 characters)"), err.npos);
        }
    }
}

TEST(Lexer, KeywordsSurviveTheGrowthOfTheNameTable) {
    std::string text;
    for (int i = 0; i < 5000; i++) text += "x" + std::to_string(i) + " ";
    lexed r = lex(text + "BEGIN x7 DIV .");
    // Compares only from the last of the 5000 names on. BEGIN and DIV must still be found as
    // keywords there, and x7, entered long before, as a plain name.
    EXPECT_EQ(r.tokens.substr(r.tokens.rfind("IDENT=x4999")), "IDENT=x4999 BEGIN IDENT=x7 MULOP=DIV");
}

TEST(Lexer, LinesStringsAndDirectives) {
    std::string err;
    // A string over two lines, a directive renumbering, a directive that is
    // only a line, and a directive without a number.
    lex("'a\nb'\n#line 100 \"x.m\"\n\n<>\n#line 7\n<>\n#line x \"y.m\"\n#\n.", &err);
    // The number in a directive belongs to the line after it, so the empty line is 100 and the
    // first <> is on 101. The directive with 7 names no file and renumbers nothing, which leaves
    // the second <> on 103.
    EXPECT_EQ(err,
              "\"x.m\", line 101: please use # for inequality\n> <>\n> ^^\n"
              "\n\"x.m\", line 103: please use # for inequality\n> <>\n> ^^\n"
              "\n\"x.m\", line 104: line number expected in #line directive, found 'x'\n"
              "> #line x \"y.m\"\n> ^^^^^^^^^^^^^\n");
    // With CRLF line ends the carriage return belongs to neither word.
    lex("#line 200 \"z.m\"\r\n<>\r\n#line q \"z.m\"\r\n.", &err);
    EXPECT_EQ(err,
              "\"z.m\", line 200: please use # for inequality\n> <>\n> ^^\n"
              "\n\"z.m\", line 201: line number expected in #line directive, found 'q'\n"
              "> #line q \"z.m\"\n> ^^^^^^^^^^^^^\n");
    // Here no line end follows, and the text comes out as ordinary tokens.
    EXPECT_EQ(lex("#line .").tokens, "RELOP=# IDENT=line");
}

TEST(Lexer, StreamsThroughASmallWindow) {
    std::FILE *in = std::tmpfile();
    const int lines = 100000;
    for (int i = 0; i < lines; i++) std::fputs("x := y + 12345 (* comment *)\n", in);
    std::fputs(".", in);
    std::rewind(in);
    tn::lexbuf *lb = tn::make_lexbuf(in);
    tn::init_errors("big.m", in);
    int count = 0;
    while (tn::token(lb) != tn::T_DOT) count++;
    // A line gives IDENT, ASSIGN, IDENT, PLUS and DECIMAL; its comment gives no token.
    EXPECT_EQ(count, 5 * lines);
    // At 29 characters a line some 2.9 million have passed through by now, and the window must
    // still measure 2048.
    EXPECT_EQ(lb->win.size(), 2048u);
    EXPECT_EQ(tn::line_num(lb->loc), lines + 1);
    std::fclose(in);
}

}  // namespace
