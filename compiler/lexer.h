// The lexer: turns the source file into tokens, reading it through a small
// window that is refilled in blocks, so that memory stays constant however
// long the file is.  It also keeps the line table of the diagnostics.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "error.h"
#include "parser_tokens.h"
#include "symtab.h"

namespace tn {

// The value of a token, by its kind: IDENT sym; MULOP, ADDOP and RELOP op;
// NUMBER num; FLOCON and DBLCON real; CHAR ch; STRING and DECIMAL text (a
// new string handed over to the parser).
union token_value {
    symbol sym;
    oper op;
    int32_t num;
    double real;
    int ch;
    std::string *text;
};

// The source being read and the current token.
struct lexbuf {
    std::FILE *in;
    std::vector<char> win;  // the window onto the file
    long base = 0;          // file position of win[0]
    int lim = 0;            // characters in the window
    int start = 0;          // window index where the current token starts
    bool at_eof = false;    // the file is exhausted; refills give NUL
    location loc;           // the current token's location
    int text_at = 0;        // window index of the current token's text,
    int text_len = 0;       // and its length (see token_text)
    token_value val{};      // the current token's value
    bool again = false;     // reading a stretch a second time: the line
                            // table is complete and stays as it is
};

// A buffer reading from `in`.
lexbuf *make_lexbuf(std::FILE *in);

// Makes the buffer read again from file position `pos` (the start of a
// token read before), leaving the line table as it is.
void restart_lexbuf(lexbuf *lb, long pos);

// The current token's text.  It stays in the window until the next token
// is read, so it is only made into a string when a message needs it.
std::string token_text(const lexbuf *lb);

// The next token of the buffer (its number; value, location and text are
// in the buffer).
int token(lexbuf *lb);

}  // namespace tn
