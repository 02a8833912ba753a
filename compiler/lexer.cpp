// The lexer: a longest-match scanner over a window onto the source file.
// The window holds the current token and the characters read ahead of it;
// it is refilled in blocks and grows only for a token longer than itself,
// up to a limit, so memory does not depend on the length of the file.
#include "lexer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace tn {

namespace {

constexpr int window_size = 2048;  // the window at first
constexpr int block_size = 1024;   // characters read per refill
constexpr int max_token = 65536;   // longest token (and longest line directive)

// The reserved words, marked in the name table with their index here plus
// one, so that one lookup tells a word from a name.
struct keyword {
    const char *text;
    int tok;
    oper op;  // MULOP, ADDOP, RELOP words
};
const keyword keywords[] = {
    {"ARRAY", T_ARRAY, oper::PLUS},     {"BEGIN", T_BEGIN, oper::PLUS},
    {"BY", T_BY, oper::PLUS},           {"CASE", T_CASE, oper::PLUS},
    {"CONST", T_CONST, oper::PLUS},     {"DIV", T_MULOP, oper::DIV},
    {"DO", T_DO, oper::PLUS},           {"ELSE", T_ELSE, oper::PLUS},
    {"ELSIF", T_ELSIF, oper::PLUS},     {"END", T_END, oper::PLUS},
    {"EXIT", T_EXIT, oper::PLUS},       {"FOR", T_FOR, oper::PLUS},
    {"IF", T_IF, oper::PLUS},           {"IMPORT", T_IMPORT, oper::PLUS},
    {"IS", T_IS, oper::PLUS},           {"LOOP", T_LOOP, oper::PLUS},
    {"MOD", T_MULOP, oper::MOD},        {"MODULE", T_MODULE, oper::PLUS},
    {"NIL", T_NIL, oper::PLUS},         {"OF", T_OF, oper::PLUS},
    {"OR", T_ADDOP, oper::OR},          {"POINTER", T_POINTER, oper::PLUS},
    {"PROCEDURE", T_PROC, oper::PLUS},  {"RECORD", T_RECORD, oper::PLUS},
    {"REPEAT", T_REPEAT, oper::PLUS},   {"RETURN", T_RETURN, oper::PLUS},
    {"THEN", T_THEN, oper::PLUS},       {"TO", T_TO, oper::PLUS},
    {"TYPE", T_TYPE, oper::PLUS},       {"UNTIL", T_UNTIL, oper::PLUS},
    {"VAR", T_VAR, oper::PLUS},         {"WHILE", T_WHILE, oper::PLUS},
    {"WITH", T_WITH, oper::PLUS},       {"IN", T_RELOP, oper::IN},
};
bool words_reserved = false;

void reserve_words() {
    for (size_t i = 0; i < std::size(keywords); i++)
        reserve_word(keywords[i].text, static_cast<int>(i) + 1);
    words_reserved = true;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'A' && c <= 'F'); }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The file position of window index i.
int position(const lexbuf *lb, int i) { return static_cast<int>(lb->base + i); }

// Makes the n characters from the token start the current token.
void set_token(lexbuf *lb, int n) {
    lb->text_at = lb->start;
    lb->text_len = n;
    lb->loc = {position(lb, lb->start), position(lb, lb->start + n)};
}

[[noreturn]] void too_long(lexbuf *lb, const char *what) {
    set_token(lb, 1);
    syn_error(lb->loc, "$ too long (more than $ characters)", {what, max_token});
    stop(1);
}

// Reads the next block into the window, first dropping what lies before the
// current token.  At the end of the file each refill delivers one NUL.
void refill(lexbuf *lb, const char *what) {
    if (lb->start > 0) {
        std::memmove(lb->win.data(), lb->win.data() + lb->start, lb->lim - lb->start);
        lb->base += lb->start;
        lb->lim -= lb->start;
        lb->start = 0;
    }
    // Everything left in the window has been read as part of the current
    // token, which needs still more: past the limit it is too long.
    if (lb->lim > max_token) too_long(lb, what);
    if (lb->lim + block_size > static_cast<int>(lb->win.size())) lb->win.resize(lb->win.size() * 2);
    size_t n = 0;
    if (!lb->at_eof) n = std::fread(lb->win.data() + lb->lim, 1, block_size, lb->in);
    if (n == 0) {
        if (std::ferror(lb->in)) source_failure(std::strerror(errno));
        lb->at_eof = true;
        lb->win[lb->lim++] = '\0';
    } else {
        lb->lim += static_cast<int>(n);
    }
    if (lb->base + lb->lim >= INT_MAX)
        source_failure("file too large (2 GiB or more)");
}

// The character k places after the start of the current token.
char peek(lexbuf *lb, int k, const char *what = "token") {
    while (lb->start + k >= lb->lim) refill(lb, what);
    return lb->win[lb->start + k];
}

// Takes the n characters from the token start as token tok.
int accept(lexbuf *lb, int n, int tok) {
    if (n > max_token) too_long(lb, tok == T_STRING ? "string" : "token");
    set_token(lb, n);
    lb->start += n;
    return tok;
}

int accept_op(lexbuf *lb, int n, int tok, oper op) {
    lb->val.op = op;
    return accept(lb, n, tok);
}

// A hexadecimal integer (suffix H) or character code (suffix X) of n hex
// digits.
int hex_number(lexbuf *lb, int n, char suffix) {
    uint32_t v = 0;
    for (int i = 0; i < n; i++) {
        char c = lb->win[lb->start + i];
        v = v * 16 + static_cast<uint32_t>(is_digit(c) ? c - '0' : c - 'A' + 10);
    }
    if (suffix == 'H') {
        lb->val.num = static_cast<int32_t>(v);
        return accept(lb, n + 1, T_NUMBER);
    }
    int tok = accept(lb, n + 1, T_CHAR);
    lb->val.ch = static_cast<int>(v & 0xFF);
    int lead = 0;
    while (lead < n && lb->win[lb->text_at + lead] == '0') lead++;
    if (n - lead > 2)
        syn_error(lb->loc, "character code $ is out of range (at most 0FFX)", {token_text(lb)});
    return tok;
}

// A real whose first n characters are digits and the point: the fraction,
// then an exponent with E (FLOCON) or D (DBLCON) if one follows.
int real_number(lexbuf *lb, int n) {
    while (is_digit(peek(lb, n))) n++;
    int tok = T_FLOCON;
    char e = peek(lb, n);
    if (e == 'E' || e == 'D') {
        int k = n + 1;
        if (peek(lb, k) == '+' || peek(lb, k) == '-') k++;
        if (is_digit(peek(lb, k))) {
            while (is_digit(peek(lb, k))) k++;
            n = k;
            if (e == 'D') tok = T_DBLCON;
        }
    }
    std::string text(&lb->win[lb->start], n);
    for (char &c : text)
        if (c == 'D') c = 'E';
    lb->val.real = std::strtod(text.c_str(), nullptr);
    return accept(lb, n, tok);
}

// A numeral: decimal, hexadecimal (H), character code (X) or real.
[[gnu::noinline]] int number(lexbuf *lb) {
    int hex = 0, dec = 0;
    while (is_hex(peek(lb, hex))) hex++;
    while (is_digit(peek(lb, dec))) dec++;
    char after = peek(lb, hex);
    if (after == 'H' || after == 'X') return hex_number(lb, hex, after);
    if (peek(lb, dec) == '.' && peek(lb, dec + 1) != '.') return real_number(lb, dec + 1);
    lb->val.text = new std::string(&lb->win[lb->start], dec);
    return accept(lb, dec, T_DECIMAL);
}

// A string literal between quotes q; a quote without its partner is BADTOK.
[[gnu::noinline]] int string_literal(lexbuf *lb, char q) {
    int n = 1;
    char c;
    while ((c = peek(lb, n, "string")) != q && c != '\0') n++;
    if (c == '\0') return accept(lb, 1, T_BADTOK);
    int tok = accept(lb, n + 1, n == 2 ? T_CHAR : T_STRING);
    const char *body = &lb->win[lb->text_at] + 1;
    for (int i = 0; i < n - 1; i++)
        if (body[i] == '\n' && !lb->again) note_line(lb->loc.start + 1 + i + 1);
    if (tok == T_CHAR)
        lb->val.ch = static_cast<unsigned char>(body[0]);
    else
        lb->val.text = new std::string(body, n - 1);
    return tok;
}

// Skips a comment whose "(*" is the current token; comments nest.
[[gnu::noinline]] void comment(lexbuf *lb) {
    int depth = 1;
    lb->start += 2;
    for (;;) {
        char c = peek(lb, 0);
        if (c == '\0') {
            syn_error(lb->loc, "end of file in comment");
            stop(1);
        }
        if (c == '(' && peek(lb, 1) == '*') {
            depth++;
            lb->start += 2;
        } else if (c == '*' && peek(lb, 1) == ')') {
            lb->start += 2;
            if (--depth == 0) return;
        } else {
            lb->start++;
            if (c == '\n' && !lb->again) note_line(position(lb, lb->start));
        }
    }
}

// A "#line" directive of n characters, its newline included: renumbers the
// following lines when it names a line and a file.
void line_directive(lexbuf *lb, int n) {
    if (n - 1 > max_token) too_long(lb, "line directive");
    // The directive's text ends before its newline (and the carriage return
    // in front of it, in a file with CRLF line ends).
    int len = n - 1;
    if (len > 0 && lb->win[lb->start + len - 1] == '\r') len--;
    set_token(lb, len);
    std::vector<std::string> words;
    std::string w;
    for (char c : token_text(lb) + "\n") {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!w.empty()) words.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    lb->start += n;
    if (lb->again) return;
    if (words.size() >= 3 && words[2].size() >= 2) {
        const std::string &num = words[1];
        char *end = nullptr;
        errno = 0;
        long line = std::strtol(num.c_str(), &end, 10);
        if (num.empty() || *end != '\0' || !is_digit(num[0]) || errno || line > INT_MAX)
            syn_error(lb->loc, "line number expected in #line directive, found '$'", {num});
        else
            set_line(static_cast<int>(line), words[2].substr(1, words[2].size() - 2));
    }
    note_line(position(lb, lb->start));
}

// "#": inequality, or a line directive when "line" follows and a newline
// ends the directive.
[[gnu::noinline]] int hash_sign(lexbuf *lb) {
    if (peek(lb, 1) == 'l' && peek(lb, 2) == 'i' && peek(lb, 3) == 'n' && peek(lb, 4) == 'e') {
        int n = 5;
        char c;
        while ((c = peek(lb, n, "line directive")) != '\n' && c != '\0') n++;
        if (c == '\n') {
            line_directive(lb, n + 1);
            return -1;
        }
    }
    return accept_op(lb, 1, T_RELOP, oper::NEQ);
}

// "<>" and "!=" are read as "#" after a complaint.
int wrong_inequality(lexbuf *lb) {
    int tok = accept_op(lb, 2, T_RELOP, oper::NEQ);
    syn_error(lb->loc, "please use # for inequality");
    return tok;
}

// The token starting with punctuation c, or -1 when c starts none.
int punctuation(lexbuf *lb, char c) {
    char d = peek(lb, 1);
    switch (c) {
    case ';': return accept(lb, 1, T_SEMI);
    case '.': return d == '.' ? accept(lb, 2, T_DOTDOT) : accept(lb, 1, T_DOT);
    case ':': return d == '=' ? accept(lb, 2, T_ASSIGN) : accept(lb, 1, T_COLON);
    case '(': return accept(lb, 1, T_LPAR);
    case ')': return accept(lb, 1, T_RPAR);
    case ',': return accept(lb, 1, T_COMMA);
    case '[': return accept(lb, 1, T_SUB);
    case ']': return accept(lb, 1, T_BUS);
    case '{': return accept(lb, 1, T_LBRACE);
    case '}': return accept(lb, 1, T_RBRACE);
    case '*': return accept(lb, 1, T_STAR);
    case '^': return accept(lb, 1, T_UPARROW);
    case '=': return accept(lb, 1, T_EQUAL);
    case '-': return accept(lb, 1, T_MINUS);
    case '+': return accept(lb, 1, T_PLUS);
    case '|': return accept(lb, 1, T_VBAR);
    case '~': return accept(lb, 1, T_NOT);
    case '/': return accept_op(lb, 1, T_MULOP, oper::OVER);
    case '&': return accept_op(lb, 1, T_MULOP, oper::AND);
    case '<':
        if (d == '=') return accept_op(lb, 2, T_RELOP, oper::LEQ);
        if (d == '>') return wrong_inequality(lb);
        return accept_op(lb, 1, T_RELOP, oper::LT);
    case '>':
        return d == '=' ? accept_op(lb, 2, T_RELOP, oper::GEQ) : accept_op(lb, 1, T_RELOP, oper::GT);
    case '!': return d == '=' ? wrong_inequality(lb) : accept(lb, 1, T_BADTOK);
    default: return accept(lb, 1, T_BADTOK);
    }
}

// Blanks other than newlines, skipped within the window without a refill
// check per character.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void skip_blanks(lexbuf *lb) {
    const char *w = lb->win.data();
    int i = lb->start;
    while (i < lb->lim && is_blank(w[i])) i++;
    lb->start = i;
}

// The length of the name or word starting at the current token, whose
// first character is a letter, and the hash of its text.
int word_length(lexbuf *lb, unsigned &hash) {
    int n = 1;
    unsigned h = hash_step(hash_start, lb->win[lb->start]);
    for (;;) {
        const char *w = lb->win.data() + lb->start;
        const int room = lb->lim - lb->start;
        while (n < room && (is_letter(w[n]) || is_digit(w[n]))) h = hash_step(h, w[n++]);
        if (n < room) break;
        char c = peek(lb, n);  // refills
        if (!is_letter(c) && !is_digit(c)) break;
        h = hash_step(h, c);
        n++;
    }
    hash = h;
    return n;
}

}  // namespace

lexbuf *make_lexbuf(std::FILE *in) {
    if (!words_reserved) reserve_words();
    lexbuf *lb = new lexbuf;
    lb->in = in;
    lb->win.resize(window_size);
    return lb;
}

std::string token_text(const lexbuf *lb) { return std::string(&lb->win[lb->text_at], lb->text_len); }

void restart_lexbuf(lexbuf *lb, long pos) {
    if (std::fseek(lb->in, pos, SEEK_SET) != 0) source_failure(std::strerror(errno));
    lb->base = pos;
    lb->lim = 0;
    lb->start = 0;
    lb->at_eof = false;
    lb->again = true;
}

int token(lexbuf *lb) {
    for (;;) {
        char c = peek(lb, 0);
        if (is_blank(c)) {
            lb->start++;
            skip_blanks(lb);
        } else if (c == '\n') {
            lb->start++;
            if (!lb->again) note_line(position(lb, lb->start));
        } else if (c == '\0') {
            set_token(lb, 1);
            lb->text_len = 0;
            syn_error(lb->loc, "unexpected end of file");
            stop(1);
        } else if (is_letter(c)) {
            unsigned hash;
            int n = word_length(lb, hash);
            symbol s = intern(std::string_view(&lb->win[lb->start], n), hash);
            if (s->reserved == 0) {
                lb->val.sym = s;
                return accept(lb, n, T_IDENT);
            }
            const keyword &k = keywords[s->reserved - 1];
            lb->val.op = k.op;
            return accept(lb, n, k.tok);
        } else if (is_digit(c)) {
            return number(lb);
        } else if (c == '"' || c == '\'') {
            return string_literal(lb, c);
        } else if (c == '(' && peek(lb, 1) == '*') {
            set_token(lb, 2);
            comment(lb);
        } else if (c == '#') {
            int tok = hash_sign(lb);
            if (tok >= 0) return tok;
        } else {
            return punctuation(lb, c);
        }
    }
}

}  // namespace tn
