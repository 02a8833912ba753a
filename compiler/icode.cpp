// The intermediate code: the instruction table, the constructors, the printed
// form of each instruction and the output stage that turns instructions into
// lines of the assembly file.
#include "icode.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>

#include "error.h"
#include "int32.h"
#include "print.h"
#include "settings.h"

namespace tn {

const opcode_row opcode_table[] = {
#define TN_ICODE_ROW(name, form, operands, pops, pushes) \
    {#name, form, sizeof form - 1, operands, pops, pushes},
    TN_ICODE(TN_ICODE_ROW)
#undef TN_ICODE_ROW
};

std::FILE *asm_out = stdout;

// ---- kept texts and tables ----

const std::string inst::no_text;
const std::vector<int> inst::no_table;

// The name table keeps one copy of each text for the whole run; the texts
// are the module's symbol names and strings, which outlive every procedure.
const std::string *keep_text(const std::string &s) {
    if (s.empty()) return &inst::no_text;
    return &name_of(intern(s));
}

// The JCASE tables, each kept once; a deque keeps them where they are.
static const std::vector<int> *keep_table(std::vector<int> table) {
    static std::deque<std::vector<int>> tables;
    tables.push_back(std::move(table));
    return &tables.back();
}

// ---- constructors ----

static inst make(opcode c) {
    inst i;
    i.code = c;
    return i;
}
static inst with_n(opcode c, int32_t n) {
    inst i = make(c);
    i.n = n;
    return i;
}
static inst with_x(opcode c, const std::string &x) {
    inst i = make(c);
    i.x = keep_text(x);
    return i;
}
static inst with_size(opcode c, int s) {
    inst i = make(c);
    i.size = s;
    return i;
}
static inst with_lab(opcode c, int lab) {
    inst i = make(c);
    i.lab = lab;
    return i;
}
// The two-operand forms: a symbol and an offset or count, a size and an
// offset, two numbers.
static inst with_x_n(opcode c, const std::string &x, int32_t n) {
    inst i = with_x(c, x);
    i.n = n;
    return i;
}
static inst with_size_n(opcode c, int s, int32_t n) {
    inst i = with_size(c, s);
    i.n = n;
    return i;
}
static inst with_n_m(opcode c, int32_t n, int32_t m) {
    inst i = with_n(c, n);
    i.m = m;
    return i;
}
static inst structured(opcode c, type_kind k, oper op, int lab = 0) {
    inst i = make(c);
    i.kind = k;
    i.op = op;
    i.lab = lab;
    return i;
}

inst CONST(int32_t n) { return with_n(opcode::CONST, n); }
inst FCONST(double r) {
    inst i = make(opcode::FCONST);
    i.r = r;
    return i;
}
inst DCONST(double r) {
    inst i = make(opcode::DCONST);
    i.r = r;
    return i;
}
inst LOCAL(int32_t n) { return with_n(opcode::LOCAL, n); }
inst DGLOBAL(const std::string &x, int32_t o) { return with_x_n(opcode::DGLOBAL, x, o); }
inst IGLOBAL(const std::string &x) { return with_x(opcode::IGLOBAL, x); }
inst LOAD(int s) { return with_size(opcode::LOAD, s); }
inst STORE(int s) { return with_size(opcode::STORE, s); }
inst FIXCOPY(int32_t n) { return with_n(opcode::FIXCOPY, n); }
inst FLEXCOPY(int32_t n) { return with_n(opcode::FLEXCOPY, n); }
inst DUP(int32_t n) { return with_n(opcode::DUP, n); }
inst POP() { return make(opcode::POP); }
inst SWAP() { return make(opcode::SWAP); }
inst CALL(int32_t n, int32_t results) { return with_n_m(opcode::CALL, n, results); }
inst PROC(const std::string &x) { return with_x(opcode::PROC, x); }
inst FRAME(int32_t n) { return with_n(opcode::FRAME, n); }
inst RETURN(int32_t n) { return with_n(opcode::RETURN, n); }
inst END() { return make(opcode::END); }
inst MONOP(type_kind k, oper op) { return structured(opcode::MONOP, k, op); }
inst BINOP(type_kind k, oper op) { return structured(opcode::BINOP, k, op); }
inst CONVND() { return make(opcode::CONVND); }
inst CONVDN() { return make(opcode::CONVDN); }
inst CONVFD() { return make(opcode::CONVFD); }
inst CONVDF() { return make(opcode::CONVDF); }
inst CONVNC() { return make(opcode::CONVNC); }
inst CONVNS() { return make(opcode::CONVNS); }
inst ALIGNP(int s) { return with_size(opcode::ALIGNP, s); }
inst BOUND(int32_t line) { return with_n(opcode::BOUND, line); }
inst NCHK(int32_t line) { return with_n(opcode::NCHK, line); }
inst ZCHK(type_kind k, int32_t line) {
    inst i = with_n(opcode::ZCHK, line);
    i.kind = k;
    return i;
}
inst ERROR(int32_t code, int32_t line) { return with_n_m(opcode::ERROR, code, line); }
inst LIB(const std::string &x) { return with_x(opcode::LIB, x); }
inst LABEL(int lab) { return with_lab(opcode::LABEL, lab); }
inst JUMP(int lab) { return with_lab(opcode::JUMP, lab); }
inst JUMPB(bool sense, int lab) {
    inst i = with_lab(opcode::JUMPB, lab);
    i.sense = sense;
    return i;
}
inst JUMPT(int lab) { return JUMPB(true, lab); }
inst JUMPF(int lab) { return JUMPB(false, lab); }
inst JUMPC(type_kind k, oper op, int lab) { return structured(opcode::JUMPC, k, op, lab); }
inst JCASE(std::vector<int> table, int deflt) {
    inst i = with_lab(opcode::JCASE, deflt);
    i.table = keep_table(std::move(table));
    return i;
}
inst JRANGE(int lab) { return with_lab(opcode::JRANGE, lab); }
inst DEFINE(const std::string &x) { return with_x(opcode::DEFINE, x); }
inst STRING(const std::string &x, const std::string &bytes) {
    inst i = with_x(opcode::STRING, x);
    i.text = keep_text(bytes);
    return i;
}
inst GLOVAR(const std::string &x, int32_t n) { return with_x_n(opcode::GLOVAR, x, n); }
inst DSYMBOL(const std::string &x) { return with_x(opcode::DSYMBOL, x); }
inst ISYMBOL(const std::string &x) { return with_x(opcode::ISYMBOL, x); }
inst INTEGER(int32_t n) { return with_n(opcode::INTEGER, n); }
inst MODULE(const std::string &x, int32_t lines) { return with_x_n(opcode::MODULE, x, lines); }
inst MODEND() { return make(opcode::MODEND); }
inst IMPORT(const std::string &x) { return with_x(opcode::IMPORT, x); }
inst LINE(int32_t n) { return with_n(opcode::LINE, n); }
inst COMMENT(const std::string &text) {
    inst i = make(opcode::COMMENT);
    i.text = keep_text(text);
    return i;
}
inst INDEX(int s) { return with_size(opcode::INDEX, s); }
inst LDL(int s, int32_t n) { return with_size_n(opcode::LDL, s, n); }
inst STL(int s, int32_t n) { return with_size_n(opcode::STL, s, n); }
inst LDI(int s) { return with_size(opcode::LDI, s); }
inst STI(int s) { return with_size(opcode::STI, s); }
inst LDNW(int32_t n) { return with_n(opcode::LDNW, n); }
inst STNW(int32_t n) { return with_n(opcode::STNW, n); }
inst LDG(int s, const std::string &x, int32_t o) {
    inst i = with_size_n(opcode::LDG, s, o);
    i.x = keep_text(x);
    return i;
}
inst STG(int s, const std::string &x, int32_t o) {
    inst i = with_size_n(opcode::STG, s, o);
    i.x = keep_text(x);
    return i;
}
inst JUMPCZ(type_kind k, oper op, int lab) { return structured(opcode::JUMPCZ, k, op, lab); }
inst TESTGT(int lab) { return with_lab(opcode::TESTGT, lab); }

// ---- printed forms ----

const char *kind_letter(type_kind k) {
    switch (k) {
    case type_kind::REAL: return "F";
    case type_kind::LONGREAL: return "D";
    default: return "";
    }
}

std::string size_letter(int s) {
    switch (s) {
    case 1: return "C";
    case 2: return "S";
    case 4: return "W";
    case 8: return "D";
    default: return sprintf("*$*", {s});
    }
}

namespace {

char *put_int(char *p, int32_t v);

// Writes the bytes as pairs of upper-case hexadecimal digits, high digit
// first, at p and returns their end.
char *put_hex(char *p, const char *bytes, size_t n) {
    static const char digits[] = "0123456789ABCDEF";
    for (size_t k = 0; k < n; k++) {
        unsigned char c = static_cast<unsigned char>(bytes[k]);
        *p++ = digits[c >> 4];
        *p++ = digits[c & 15];
    }
    return p;
}

// Text being built: appends are inline stores, and the room, kept from one
// use to the next, grows by doubling.  Printing an instruction makes no
// library call but for its rare long or real operands.
class text_buf {
public:
    void add(char c) {
        if (len == cap) grow(1);
        data[len++] = c;
    }
    void add(const char *s, size_t n) {
        if (n > cap - len) grow(n);
        std::memcpy(data.get() + len, s, n);
        len += n;
    }
    void add(const char *s) { add(s, std::strlen(s)); }
    void add(const std::string &s) { add(s.data(), s.size()); }
    // A decimal integer.
    void add_int(int32_t v) { used(static_cast<size_t>(put_int(room(12), v) - (data.get() + len))); }
    // The bytes as pairs of upper-case hexadecimal digits, high digit first.
    void add_hex(const char *bytes, size_t n) { put_hex(room(2 * n), bytes, n); used(2 * n); }
    // Room for n more characters, written at the pointer returned; `used`
    // then counts those written.
    char *room(size_t n) {
        if (n > cap - len) grow(n);
        return data.get() + len;
    }
    void used(size_t n) { len += n; }
    const char *text() const { return data.get(); }
    size_t size() const { return len; }
    void clear() { len = 0; }
    std::string str() const { return std::string(data.get(), len); }

private:
    void grow(size_t n) {
        size_t want = std::max(2 * cap, std::max<size_t>(len + n, 256));
        std::unique_ptr<char[]> bigger(new char[want]);
        if (len > 0) std::memcpy(bigger.get(), data.get(), len);
        data = std::move(bigger);
        cap = want;
    }
    std::unique_ptr<char[]> data;
    size_t len = 0, cap = 0;
};

const char *oper_text(oper op) {
    const char *w = oper_word(op);
    if (!w) internal_error(sprintf("opcode $", {static_cast<int>(op)}));
    return w;
}

// The longest text of one operand, but for the symbols and texts, which
// are counted by their length: a number, an offset, a size or a real's bit
// pattern.
constexpr size_t operand_room = 24;

// Writes a decimal integer at p and returns its end; most are small, and
// one or two digits take a compare each.
char *put_int(char *p, int32_t v) {
    uint32_t u = v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
    if (v < 0) *p++ = '-';
    if (u < 10) {
        *p++ = static_cast<char>('0' + u);
        return p;
    }
    if (u < 100) {
        *p++ = static_cast<char>('0' + u / 10);
        *p++ = static_cast<char>('0' + u % 10);
        return p;
    }
    int digits = 3;
    for (uint32_t rest = u / 1000; rest != 0; rest /= 10) digits++;
    for (int k = digits - 1; k >= 0; k--) {
        p[k] = static_cast<char>('0' + u % 10);
        u /= 10;
    }
    return p + digits;
}

char *put_text(char *p, const char *s, size_t n) {
    std::memcpy(p, s, n);
    return p + n;
}

char *put_text(char *p, const std::string &s) { return put_text(p, s.data(), s.size()); }

char *put_text(char *p, const char *s) {
    while (*s) *p++ = *s++;
    return p;
}

// Writes the text of one operand letter of the instruction table at p and
// returns its end.
char *put_operand(char *p, const inst &i, char letter) {
    switch (letter) {
    case 'n': return put_int(p, i.n);
    case 'm': return put_int(p, i.m);
    case 'x': return put_text(p, *i.x);
    case '+':
        if (i.n > 0) *p++ = '+';
        return i.n != 0 ? put_int(p, i.n) : p;
    case 'k': return put_text(p, kind_letter(i.kind));
    case 'o': return put_text(p, oper_text(i.op));
    case 's':
        switch (i.size) {
        case 1: *p++ = 'C'; return p;
        case 2: *p++ = 'S'; return p;
        case 4: *p++ = 'W'; return p;
        case 8: *p++ = 'D'; return p;
        default: return put_text(p, size_letter(i.size));
        }
    case 'b': *p++ = i.sense ? 'T' : 'F'; return p;
    case 'L': return put_int(p, label_rep(i.lab));
    case 'f': return put_text(p, single_to_hex(i.r));
    case 'l': return put_text(p, double_to_hex(i.r).first);
    case 'h': return put_text(p, double_to_hex(i.r).second);
    case 't': return put_hex(p, i.text->data(), i.text->size());
    case 'c': return put_int(p, static_cast<int32_t>(i.table->size()));
    case 'r': return put_text(p, *i.text);
    default: internal_error(sprintf("operand letter $", {letter}));
    }
}

// The marking of numbers (see mark_numbers): where the marks go, the prefix
// of the module's own names, and the characters written since it began.
std::deque<number_mark> *marks = nullptr;
std::string own_prefix;
size_t written = 0;
size_t last_mark_end = 0;  // where the last mark's digits end

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Marks the len characters at `at` as number v (0: they give none in range).
void add_mark(size_t at, size_t len, int32_t v) {
    if (len > UINT8_MAX) len = UINT8_MAX, v = 0;
    for (; at - last_mark_end > UINT16_MAX; last_mark_end += UINT16_MAX)
        marks->push_back({UINT16_MAX, 0, 0});
    marks->push_back({static_cast<uint16_t>(at - last_mark_end), static_cast<uint8_t>(len), v});
    last_mark_end = at + len;
}

// Marks the number that the digits at p..end give; past the largest
// integer the value stops growing, which the renumbering reports.
void mark_number(size_t at, const char *p, const char *end) {
    int64_t v = 0;
    const char *q = p;
    while (q < end && is_digit(*q) && v <= int64_t(INT32_MAX)) v = v * 10 + (*q++ - '0');
    if (q != end || v > int64_t(INT32_MAX)) v = 0;
    add_mark(at, static_cast<size_t>(end - p), static_cast<int32_t>(v));
}

// Writes label number v at p, marked at `at`, and returns its end.  Only a
// positive number is a label that can be renumbered.
char *put_marked_label(char *p, size_t at, int32_t v) {
    char *q = put_int(p, v);
    add_mark(at, static_cast<size_t>(q - p), v > 0 ? v : 0);
    return q;
}

// Marks the number of name x written at `at` when it is one of the
// module's own: the prefix, P, R or S, then the digits up to a non-digit.
void mark_name(size_t at, const std::string &x) {
    const size_t n = own_prefix.size();
    if (x.size() <= n + 1 || x.compare(0, n, own_prefix) != 0) return;
    if ((x[n] != 'P' && x[n] != 'R' && x[n] != 'S') || !is_digit(x[n + 1])) return;
    size_t e = n + 1;
    while (e < x.size() && is_digit(x[e])) e++;
    mark_number(at + n + 1, x.data() + n + 1, x.data() + e);
}

// Appends the printed form of an instruction.  Room for all of it is made
// first, so the text is written with plain stores.  With `base`, the
// position of t's text in the output, its numbers are marked.
void add_inst(text_buf &t, const inst &i, const size_t *base = nullptr) {
    const opcode_row &row = opcode_table[static_cast<int>(i.code)];
    size_t room = row.form_len + 3 * operand_room + i.x->size() + 2 * i.text->size();
    char *start = t.room(room), *p = start;
    const char *letter = row.operands;
    for (const char *f = row.form; *f; f++) {
        if (*f != '$') {
            *p++ = *f;
        } else if (*letter) {
            if (!base) {
                p = put_operand(p, i, *letter);
            } else {
                const size_t at = *base + static_cast<size_t>(p - t.text());
                if (*letter == 'L') {
                    p = put_marked_label(p, at, label_rep(i.lab));
                } else {
                    if (*letter == 'x' && i.code != opcode::LIB) mark_name(at, *i.x);
                    p = put_operand(p, i, *letter);
                }
            }
            letter++;
        }
    }
    t.used(static_cast<size_t>(p - start));
}

}  // namespace

std::string print_inst(const inst &i) {
    text_buf t;
    add_inst(t, i);
    return t.str();
}

// ---- stack effects ----

// Words of a value of the kind on the evaluation stack.
static int kind_words(type_kind k) { return k == type_kind::LONGREAL ? 2 : 1; }
static int size_words(int s) { return s == 8 ? 2 : 1; }

static bool is_comparison(oper op) {
    switch (op) {
    case oper::EQ: case oper::NEQ: case oper::LT: case oper::GT: case oper::LEQ: case oper::GEQ:
        return true;
    default:
        return false;
    }
}

bool stack_effect(const inst &i, int &pops, int &pushes) {
    const opcode_row &row = opcode_table[static_cast<int>(i.code)];
    pops = row.pops;
    pushes = row.pushes;
    switch (i.code) {
    case opcode::LOAD: case opcode::LDL: case opcode::LDG: pushes = size_words(i.size); break;
    case opcode::LDI: pushes = size_words(i.size); break;
    case opcode::STORE: pops = size_words(i.size) + 1; break;
    case opcode::STL: case opcode::STG: pops = size_words(i.size); break;
    case opcode::STI: pops = size_words(i.size) + 2; break;
    case opcode::RETURN: pops = i.n; break;
    case opcode::ZCHK: pops = pushes = kind_words(i.kind); break;
    case opcode::MONOP: pops = pushes = kind_words(i.kind); break;
    case opcode::BINOP:
        pops = 2 * kind_words(i.kind);
        pushes = is_comparison(i.op) ? 1 : kind_words(i.kind);
        break;
    case opcode::JUMPC: pops = 2 * kind_words(i.kind); break;
    case opcode::JUMPCZ: pops = kind_words(i.kind); break;
    case opcode::CALL:
        if (i.m < 0) return false;
        pops = i.n + 1;  // the arguments and the procedure's address
        pushes = i.m;
        break;
    case opcode::LIB: return false;
    default: break;
    }
    return true;
}

// ---- output ----

namespace {

// The lines written so far and not yet handed to the file: a procedure's
// body goes out in one call, whatever it holds.
text_buf pending;

void flush_lines() {
    if (pending.size() > 0) fwrite_unlocked(pending.text(), 1, pending.size(), asm_out);
    written += pending.size();
    pending.clear();
}

// Where the end of the pending text stands in the output, for marking.
size_t pending_end() { return written + pending.size(); }

// What is pending reaches the file at the end of each writing call, also
// when an internal error ends it.
struct flushed_at_end {
    ~flushed_at_end() { flush_lines(); }
};

// The linker reads lines of at most 1022 characters and reads the rest of a
// longer comment as a line of its own, so a long text is written as several
// comment lines.
constexpr size_t comment_room = 1000;

void add_comment(const std::string &text) {
    size_t p = 0;
    do {
        pending.add("! ", 2);
        pending.add(text.data() + p, std::min(comment_room, text.size() - p));
        pending.add('\n');
        p += comment_room;
    } while (p < text.size());
}

// A string too long for one line is written as several STRING lines, each
// but the last holding a multiple of 4 bytes so that no padding falls
// between them; the later pieces are named after the string and their byte
// offset (names with "%" are the compiler's own, so they collide with none).
constexpr size_t line_room = 1022;

void add_long_string(const inst &i) {
    const std::string &x = *i.x, &text = *i.text;
    size_t room = line_room - (sizeof "STRING " + x.size() + 1 + 2 + 12);
    size_t piece = std::max<size_t>(4, room / 2 / 4 * 4);
    for (size_t p = 0; p == 0 || p < text.size(); p += piece) {
        pending.add("STRING ");
        if (marks) mark_name(pending_end(), x);
        pending.add(x);
        if (p > 0) {
            pending.add('.');
            pending.add_int(static_cast<int32_t>(p));
        }
        pending.add(' ');
        pending.add_hex(text.data() + p, std::min(piece, text.size() - p));
        if (p + piece >= text.size()) pending.add("00", 2);
        pending.add('\n');
    }
}

void add_line(const inst &i) {
    add_inst(pending, i, marks ? &written : nullptr);
    pending.add('\n');
}

void add_lines(const inst &i) {
    switch (i.code) {
    case opcode::STRING:
        if (sizeof "STRING " + i.x->size() + 2 * i.text->size() + 2 > line_room)
            add_long_string(i);
        else
            add_line(i);
        break;
    case opcode::JCASE:
        add_line(i);
        for (int l : *i.table) {
            pending.add("CASEL ", 6);
            if (marks) {
                const size_t at = pending_end();
                pending.used(static_cast<size_t>(put_marked_label(pending.room(12), at, label_rep(l)) -
                                                 (pending.text() + pending.size())));
            } else {
                pending.add_int(label_rep(l));
            }
            pending.add('\n');
        }
        break;
    case opcode::LINE:
        if (settings.source_comments) add_comment(line_text(i.n));
        if (settings.line_directives) add_line(i);
        break;
    case opcode::COMMENT:
        if (settings.source_comments) add_comment(*i.text);
        break;
    default:
        add_line(i);
        break;
    }
}

}  // namespace

void mark_numbers(std::deque<number_mark> *m, const std::string &own) {
    marks = m;
    own_prefix = own;
    written = 0;
    last_mark_end = 0;
}

void write_comment(const std::string &text) {
    flushed_at_end flush;
    add_comment(text);
}

void write_inst(const inst &i) {
    flushed_at_end flush;
    add_lines(i);
}

void write_insts(const std::vector<inst> &code) {
    flushed_at_end flush;
    for (const inst &i : code) add_lines(i);
}

}  // namespace tn
