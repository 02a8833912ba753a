// Interned symbols, generated labels, the string pool and the operator table.
// Memory for symbols is never freed: a symbol lives for the whole run.
#include "symtab.h"

#include <deque>
#include <unordered_map>

namespace tn {

namespace {

unsigned text_hash(std::string_view text) {
    unsigned h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

struct sv_hash {
    size_t operator()(std::string_view s) const { return text_hash(s); }
};

// The intern table; a function-local static so that symbols can be made
// during static initialisation of other units.  Keys view the records' texts.
struct intern_table {
    std::deque<symbol_rec> records;  // stable addresses
    std::unordered_map<std::string_view, symbol_rec *, sv_hash> index;
};

intern_table &symbols() {
    static intern_table table;
    return table;
}

}  // namespace

symbol intern(std::string_view text) {
    intern_table &t = symbols();
    auto it = t.index.find(text);
    if (it != t.index.end()) return it->second;
    t.records.push_back({std::string(text), text_hash(text), int(t.records.size())});
    symbol_rec *s = &t.records.back();
    t.index.emplace(std::string_view(s->text), s);
    return s;
}

const std::string &name_of(symbol s) { return s->text; }

const symbol anon_sym = intern("*anon*");
symbol current_module = anon_sym;

// ---- generated labels and the string pool ----

namespace {

int label_counter = 0;  // the last number drawn for a generated label

struct string_pool_rec {
    std::unordered_map<std::string, std::string> label_of;  // text -> label
    std::vector<std::pair<std::string, std::string>> pairs;  // (label, text)
};
string_pool_rec pool;

}  // namespace

int new_number() { return ++label_counter; }

std::string new_label(char letter) {
    std::string label = "%";
    label += letter;
    return label + std::to_string(new_number());
}

const std::string &string_label(const std::string &text) {
    auto it = pool.label_of.find(text);
    if (it != pool.label_of.end()) return it->second;
    std::string label = name_of(current_module) + "." + new_label('S');
    pool.pairs.emplace_back(label, text);
    return pool.label_of.emplace(text, label).first->second;
}

const std::vector<std::pair<std::string, std::string>> &string_pool() { return pool.pairs; }

// ---- operators ----

namespace {

struct oper_row {
    const char *name;  // in messages
    const char *word;  // in instructions
};

const oper_row oper_table[oper_count] = {
    {"+", "PLUS"},          {"-", "MINUS"},         {"*", "TIMES"},
    {"/", "OVER"},          {"DIV", "DIV"},         {"MOD", "MOD"},
    {"=", "EQ"},            {"unary -", "UMINUS"},  {"unary +", nullptr},
    {"<", "LT"},            {">", "GT"},            {"<=", "LEQ"},
    {">=", "GEQ"},          {"#", "NEQ"},           {"&", "AND"},
    {"OR", "OR"},           {"~", "NOT"},           {"*PLUSA*", "PLUSA"},
    {"ABS", "ABS"},         {"ASH", "ASH"},         {"IN", nullptr},
    {"*BITAND*", "BITAND"}, {"*BITOR*", "BITOR"},   {"*BITNOT*", "BITNOT"},
    {"*BITXOR*", "BITXOR"}, {"*BITSUB*", "BITSUB"}, {"INC", "INC"},
    {"DEC", "DEC"},         {"*BIT*", "BIT"},       {"LSH", "LSH"},
    {"RSH", "RSH"},
};

}  // namespace

const char *oper_name(oper op) { return oper_table[static_cast<int>(op)].name; }
const char *oper_word(oper op) { return oper_table[static_cast<int>(op)].word; }

void reset_symtab() {
    current_module = anon_sym;
    label_counter = 0;
    pool = string_pool_rec();
}

}  // namespace tn
