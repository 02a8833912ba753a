// imagetext.cpp: a small assembler and image writer for test images.
// Instructions are encoded from the shared instruction table, choosing the
// shortest template whose operand fields hold the operands; jumps to labels
// grow to their long forms until the layout is stable.

#include "imagetext.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "common/mora_image.h"
#include "common/mora_ops.h"

namespace {

// Turns a textual description into the bytes of an image file. build_image drives a builder
// through three steps in a fixed order: parse collects code items, data words and labels, assemble
// settles the template of each instruction and with it the code offsets, and write emits the
// segments and the trailer. Code labels have their final values only after assemble, so write must
// not run earlier. Faults found in the text are thrown as a failure with their line number, and
// build_image turns them into an error string.
struct failure {
  int line;
  std::string msg;
};

[[noreturn]] void fail(int line, const std::string &msg) {
  throw failure{line, msg};
}

// Trailer fields by their names in descriptions.
const char *const *const field_names = mora::trailer_names;
const int n_fields = mora::T_FIELDS;

// Only INSTR and RAW take up code space. The other three are markers of size zero whose offset is
// that of whatever follows them.
enum item_kind { INSTR, RAW, LABEL, MODULE, PROC };

// One element of the code: an instruction, raw bytes, or a marker.
struct item {
  item_kind kind;
  int line;
  std::string name;               // mnemonic, label, module or procedure
  std::vector<std::string> args;  // operands; a module's line count
  std::vector<uint8_t> raw;
  // Empty means that any template of the mnemonic may be used.
  std::string form;  // operand letters asked for, e.g. "4"
  // Starts at the first matching template and only moves forward, which is what makes assemble
  // end.
  int choice = 0;    // template index (INSTR)
  // Set by layout and valid only until a template grows; displacements and the module and
  // procedure tables are computed from it.
  uint32_t offset = 0;
};

// One data word (or run of raw bytes) with its relocation code.
item make_item(item_kind kind, int line, const std::string &name,
               std::vector<std::string> args = {},
               std::vector<uint8_t> raw = {}) {
  item it;
  it.kind = kind;
  it.line = line;
  it.name = name;
  it.args = std::move(args);
  it.raw = std::move(raw);
  return it;
}

// Either one 4-byte word given by expr, or raw bytes with an empty expr and relocation code 0.
// data_bytes tells the two apart by expr alone.
struct datum {
  int line;
  int reloc;
  std::string expr;          // a word's value; empty for raw bytes
  std::vector<uint8_t> raw;  // raw bytes, a multiple of 4
};

// For a code label, at is 0 until layout fills it in. Data labels get their offset while parsing,
// and bss labels lie beyond the data in the same numbering.
struct label {
  bool code;
  uint32_t at;
};

// Looks only at the sign and first digit, so "12ab" counts as a number and is then refused by
// parse_int.
bool is_number(const std::string &s) {
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  return i < s.size() && isdigit((unsigned char)s[i]);
}

int64_t parse_int(const std::string &s, int line) {
  const char *p = s.c_str();
  bool neg = *p == '-';
  if (*p == '-' || *p == '+') p++;
  // The base is chosen here because strtoull with base 0 would read a leading zero as octal; "010"
  // is ten.
  int base = (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) ? 16 : 10;
  char *end;
  unsigned long long v = strtoull(p, &end, base);
  // The first test catches trailing characters, the second a text without digits, such as a lone
  // sign.
  if (*end != '\0' || end == p) fail(line, "bad number " + s);
  return neg ? -(int64_t)v : (int64_t)v;
}

// A word may hold several bytes, and words are joined: "0x0aff 10" gives 0a, ff, 10. An odd number
// of digits is an error, not a half byte.
std::vector<uint8_t> parse_hex(const std::vector<std::string> &args,
                               size_t from, int line) {
  std::vector<uint8_t> out;
  for (size_t i = from; i < args.size(); i++) {
    std::string h = args[i];
    if (h.size() > 2 && h[0] == '0' && (h[1] == 'x' || h[1] == 'X'))
      h = h.substr(2);
    if (h.empty() || h.size() % 2 != 0) fail(line, "bad hex bytes " + args[i]);
    for (size_t k = 0; k < h.size(); k += 2) {
      char *end;
      std::string two = h.substr(k, 2);
      unsigned long b = strtoul(two.c_str(), &end, 16);
      if (*end != '\0') fail(line, "bad hex bytes " + args[i]);
      out.push_back((uint8_t)b);
    }
  }
  return out;
}

// Low-order byte first: 0x01020304 becomes 04 03 02 01.
void put32(std::vector<uint8_t> &out, uint32_t v) {
  for (int k = 0; k < 4; k++) out.push_back((uint8_t)(v >> (8 * k)));
}

void pad4(std::vector<uint8_t> &v) {
  while (v.size() % 4 != 0) v.push_back(0);
}

// Splits a statement into words; a double-quoted string with C escapes is
// one word, kept with its opening quote.
std::vector<std::string> words_of(const std::string &s, int line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    if (isspace((unsigned char)s[i])) {
      i++;
      continue;
    }
    std::string w;
    if (s[i] == '"') {
      // The kept quote lets the string directive tell a quoted text from a bare word; the closing
      // one is dropped.
      w = "\"";
      for (i++; i < s.size() && s[i] != '"'; i++) {
        char c = s[i];
        if (c == '\\' && i + 1 < s.size()) {
          c = s[++i];
          // A character with no special meaning stands for itself, which is how a quote or a
          // backslash gets into a string.
          c = c == 'n' ? '\n' : c == 't' ? '\t' : c == '0' ? '\0' : c;
        }
        w += c;
      }
      if (i >= s.size()) fail(line, "unterminated string");
      i++;
    } else {
      while (i < s.size() && !isspace((unsigned char)s[i])) w += s[i++];
    }
    out.push_back(w);
  }
  return out;
}

// Splits a line at ";" outside strings and drops a "#" comment.
std::vector<std::string> statements_of(const std::string &line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); i++) {
    char c = line[i];
    if (c == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
    // The # must start the line or follow white space, so one inside a word is kept.
    if (!quoted && c == '#' && (i == 0 || isspace((unsigned char)line[i - 1])))
      break;
    if (!quoted && c == ';')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// Holds the state of one image. Call parse, assemble and write once each in that order, since
// every step builds on what the one before left in the fields.
class builder {
 public:
  void parse(const std::string &text);
  void assemble();
  std::vector<uint8_t> write(bool *executable);
  // First bytes of the encoded instructions, gathered while write runs; bytes given by the code
  // directive are not included.
  std::set<int> opcodes;

 private:
  void statement(std::vector<std::string> w, int line);
  void directive(const std::vector<std::string> &w, int line);
  void add_instruction(const std::vector<std::string> &w, int line);
  void layout();
  bool encode(const item &in, const mora::instr_template &t,
              std::vector<uint8_t> *out) const;
  int64_t value_of(const std::string &expr, int line, bool *code) const;
  std::vector<uint8_t> code_bytes();
  std::vector<uint8_t> data_bytes(std::vector<uint8_t> *map) const;
  std::vector<uint8_t> tables(uint32_t *nmods, uint32_t *nprocs,
                              std::vector<uint8_t> *proctab) const;

  std::vector<item> code_;
  std::vector<datum> data_;
  // Grows along with data_ so that a dlabel gets its offset at once; padding keeps it a multiple
  // of 4.
  uint32_t data_size_ = 0;
  uint32_t bss_size_ = 0;
  std::map<std::string, label> labels_;
  // Offsets within the bss, kept apart because the size of the data before it is not known until
  // parsing ends.
  std::vector<std::pair<std::string, uint32_t>> bss_labels_;
  uint32_t code_size_ = 0;
  uint32_t stack_size_ = 1 << 20;
  bool strip_ = false;
  bool has_shebang_ = false;
  std::string shebang_;
  std::vector<uint8_t> prefix_, modtab_extra_, proctab_extra_;
  std::string entry_;
  int entry_line_ = 0;
  // Field index and value, applied after the computed trailer values so that a test can spoil any
  // field.
  std::vector<std::pair<int, uint32_t>> overrides_;
  int64_t truncate_ = -1;
};

void builder::parse(const std::string &text) {
  std::istringstream in(text);
  std::string line;
  for (int n = 1; std::getline(in, line); n++)
    for (const std::string &s : statements_of(line)) {
      std::vector<std::string> w = words_of(s, n);
      if (!w.empty()) statement(w, n);
    }
  // The bss follows the data: with 8 bytes of data, a bss label at 4 becomes 12. Clashes with
  // other labels can only be seen now.
  for (auto &b : bss_labels_) {
    if (labels_.count(b.first)) fail(0, "label " + b.first + " defined twice");
    labels_[b.first] = label{false, data_size_ + b.second};
  }
}

void builder::statement(std::vector<std::string> w, int line) {
  const std::string &first = w[0];
  // A label may stand before another statement on the same line; it is recorded and the remaining
  // words are handled by a recursive call. Otherwise an upper-case first letter means an
  // instruction and anything else a directive.
  if (first.size() > 1 && first.back() == ':') {
    item it = make_item(LABEL, line, first.substr(0, first.size() - 1));
    if (labels_.count(it.name))
      fail(line, "label " + it.name + " defined twice");
    labels_[it.name] = label{true, 0};
    code_.push_back(it);
    // first refers into w, so it must not be used after this.
    w.erase(w.begin());
    if (!w.empty()) statement(w, line);
    return;
  }
  if (isupper((unsigned char)first[0]))
    add_instruction(w, line);
  else
    directive(w, line);
}

// True when template i encodes the instruction's mnemonic in its form.
bool matches(const item &it, int i) {
  const mora::instr_template &t = mora::instr_templates[i];
  return it.name == t.mnemonic && (it.form.empty() || it.form == t.pattern);
}

// MNEMONIC or MNEMONIC.FORM, where FORM is the operand letters of one
// encoding ("LDLW.4", "JUMP.R"), which is then the only one used.
void builder::add_instruction(const std::vector<std::string> &w, int line) {
  item it = make_item(INSTR, line, w[0], {w.begin() + 1, w.end()});
  size_t dot = w[0].find('.');
  if (dot != std::string::npos) {
    it.name = w[0].substr(0, dot);
    it.form = w[0].substr(dot + 1);
  }
  // The first match in table order is tried first and assemble looks only at later entries, so the
  // table must keep the templates of a mnemonic together, with the preferred short ones in front.
  it.choice = 0;
  while (it.choice < mora::n_instr_templates && !matches(it, it.choice))
    it.choice++;
  if (it.choice == mora::n_instr_templates)
    fail(line, "unknown instruction " + w[0]);
  code_.push_back(it);
}

void builder::directive(const std::vector<std::string> &w, int line) {
  const std::string &d = w[0];
  size_t n = w.size() - 1;
  // Checks only the minimum number of operands; those beyond it are not reported here.
  auto need = [&](size_t k) {
    if (n < k) fail(line, d + " needs " + std::to_string(k) + " operand(s)");
  };
  if (d == "stack") {
    need(1);
    stack_size_ = (uint32_t)parse_int(w[1], line);
  } else if (d == "bss") {
    need(1);
    // With a name, the label takes the offset before the space is added; with a size alone, the
    // space is reserved without a label.
    if (n >= 2) {
      bss_labels_.push_back({w[1], bss_size_});
      bss_size_ += (uint32_t)parse_int(w[2], line);
    } else {
      bss_size_ += (uint32_t)parse_int(w[1], line);
    }
  } else if (d == "shebang") {
    need(1);
    has_shebang_ = true;
    shebang_ = w[1];
  } else if (d == "prefix") {
    std::vector<uint8_t> b = parse_hex(w, 1, line);
    prefix_.insert(prefix_.end(), b.begin(), b.end());
  } else if (d == "strip") {
    strip_ = true;
  } else if (d == "entry") {
    need(1);
    entry_ = w[1];
    entry_line_ = line;
  } else if (d == "trailer") {
    need(2);
    int f = 0;
    while (f < n_fields && w[1] != field_names[f]) f++;
    if (f == n_fields) fail(line, "unknown trailer field " + w[1]);
    overrides_.push_back({f, (uint32_t)parse_int(w[2], line)});
  } else if (d == "truncate") {
    need(1);
    truncate_ = parse_int(w[1], line);
  } else if (d == "module" || d == "proc") {
    need(1);
    item it = make_item(d == "module" ? MODULE : PROC, line, w[1],
                        {w.begin() + 2, w.end()});
    // Only procedures define a label, so a module may bear the same name as one.
    if (it.kind == PROC) {
      if (labels_.count(w[1])) fail(line, "label " + w[1] + " defined twice");
      labels_[w[1]] = label{true, 0};
    }
    code_.push_back(it);
  } else if (d == "code") {
    item it = make_item(RAW, line, "", {}, parse_hex(w, 1, line));
    code_.push_back(it);
  } else if (d == "word" || d == "raw" || d == "isym" || d == "dsym") {
    // The code fits in two bits, as data_bytes packs four of them into a map byte. One statement
    // may give several words, each with the same code.
    int reloc = d == "raw" ? 0 : d == "word" ? 1 : d == "isym" ? 2 : 3;
    for (size_t i = 1; i < w.size(); i++) {
      data_.push_back(datum{line, reloc, w[i], {}});
      data_size_ += 4;
    }
  } else if (d == "bytes" || d == "string") {
    std::vector<uint8_t> b;
    if (d == "bytes") {
      b = parse_hex(w, 1, line);
    } else {
      need(1);
      if (w[1][0] != '"') fail(line, "string needs a quoted text");
      // Skips the kept quote. With the closing zero and the padding below, "abc" takes 4 bytes and
      // "abcd" takes 8.
      b.assign(w[1].begin() + 1, w[1].end());
      b.push_back(0);
    }
    pad4(b);
    data_size_ += b.size();
    data_.push_back(datum{line, 0, "", b});
  } else if (d == "dlabel") {
    need(1);
    if (labels_.count(w[1])) fail(line, "label " + w[1] + " defined twice");
    labels_[w[1]] = label{false, data_size_};
  } else if (d == "modtab" || d == "proctab") {
    std::vector<uint8_t> b = parse_hex(w, 1, line);
    // These bytes go after the generated entries and do not raise the entry counts, so they can
    // form malformed tables.
    std::vector<uint8_t> &to = d == "modtab" ? modtab_extra_ : proctab_extra_;
    to.insert(to.end(), b.begin(), b.end());
  } else {
    fail(line, "unknown directive " + d);
  }
}

// A number, or a label with an optional +N or -N; *code tells whether it
// named a code label.
int64_t builder::value_of(const std::string &expr, int line, bool *code) const {
  *code = false;
  if (is_number(expr)) return parse_int(expr, line);
  // Only a last sign followed by a digit starts an offset: "Tab+8" is Tab plus 8, while "a-b" is
  // looked up whole.
  size_t cut = expr.find_last_of("+-");
  std::string name = expr;
  int64_t add = 0;
  if (cut != std::string::npos && cut > 0 && is_number(expr.substr(cut))) {
    name = expr.substr(0, cut);
    add = parse_int(expr.substr(cut), line);
  }
  auto l = labels_.find(name);
  if (l == labels_.end()) fail(line, "undefined label " + name);
  *code = l->second.code;
  // The sum is done in 64 bits, so a label at 4 with -8 gives -4 and does not wrap.
  return l->second.at + add;
}

// Decides whether assemble must try a longer template. The default accepts both signed and
// unsigned 32-bit values, so -1 and 0xffffffff are both allowed.
bool fits(char letter, int64_t v) {
  switch (letter) {
    case '1':
    case 'S': return v >= -128 && v <= 127;
    case 'P': return v >= 0 && v <= 255;
    case '2':
    case 'X':
    case 'R': return v >= -32768 && v <= 32767;
    default: return v >= INT32_MIN && v <= UINT32_MAX;
  }
}

// Gives the bit pattern of a float, or one half of a double's. For 1.0 the float is 0x3f800000,
// the high half 0x3ff00000 and the low half 0.
uint32_t real_bits(const std::string &s, int line, bool dbl_high,
                   bool dbl_low) {
  char *end;
  if (dbl_high || dbl_low) {
    double d = strtod(s.c_str(), &end);
    if (*end != '\0') fail(line, "bad real " + s);
    uint64_t b;
    memcpy(&b, &d, 8);
    return dbl_high ? (uint32_t)(b >> 32) : (uint32_t)b;
  }
  float f = strtof(s.c_str(), &end);
  if (*end != '\0') fail(line, "bad real " + s);
  uint32_t b;
  memcpy(&b, &f, 4);
  return b;
}

// The bytes of an instruction in a template, or false when an operand does
// not fit it.
bool builder::encode(const item &in, const mora::instr_template &t,
                     std::vector<uint8_t> *out) const {
  std::string pat = t.pattern;
  // A single real written for the pattern FF fills both fields, low half first; with two operands
  // each gives one word.
  bool one_double = pat == "FF" && in.args.size() == 1;
  size_t want = pat == "N" ? 1 : one_double ? 1 : pat.size();
  if (in.args.size() != want)
    fail(in.line, in.name + " needs " + std::to_string(want) + " operand(s)");
  out->assign(t.bytes, t.bytes + t.nbytes);
  // The operand is folded into the first byte and has no bytes of its own. With lo 0, hi 28 and
  // step 4, operand 8 adds 2 to that byte, while 6 does not fit.
  if (pat == "N") {
    bool code;
    int64_t v = value_of(in.args[0], in.line, &code);
    if (v < t.lo || v > t.hi || (v - t.lo) % t.step != 0) return false;
    (*out)[0] = (uint8_t)(t.bytes[0] + (v - t.lo) / t.step);
    return true;
  }
  for (size_t k = 0; k < pat.size(); k++) {
    char letter = pat[k];
    const std::string &arg = in.args[one_double ? 0 : k];
    int64_t v;
    if (letter == 'F' && (pat == "F" || one_double)) {
      v = real_bits(arg, in.line, one_double && k == 1, one_double && k == 0);
    } else {  // DCONST with two operands takes the two words
      bool code;
      // A plain number is used as the displacement itself; a code label is converted. With the
      // label at 20, the instruction at 10 and one fixed byte, the result is 20 - 11 = 9.
      v = value_of(arg, in.line, &code);
      // A displacement counts from the first operand byte of the machine
      // instruction that carries it, which follows the template's fixed
      // bytes.
      if ((letter == 'S' || letter == 'R') && code) v -= in.offset + t.nbytes;
    }
    // On failure out is left partly filled; the next attempt assigns it afresh.
    if (!fits(letter, v)) return false;
    for (int b = 0; b < mora::operand_bytes(letter); b++)
      out->push_back((uint8_t)((uint64_t)v >> (8 * b)));
  }
  return true;
}

void builder::layout() {
  uint32_t at = 0;
  for (item &it : code_) {
    it.offset = at;
    if (it.kind == LABEL || it.kind == PROC) labels_[it.name].at = at;
    // The size in the table must equal the number of bytes encode emits, or the labels after this
    // instruction would be wrong.
    if (it.kind == INSTR) at += mora::instr_templates[it.choice].size;
    if (it.kind == RAW) at += it.raw.size();
  }
  code_size_ = at;
}

// Grows instructions to longer templates until every operand fits.
void builder::assemble() {
  // A longer instruction moves the labels behind it, which can push another displacement out of
  // range, so the whole code is checked again. Templates never shrink, so this ends, and the last
  // pass changes nothing: offsets and choices then agree.
  for (bool changed = true; changed;) {
    layout();
    changed = false;
    for (item &it : code_) {
      if (it.kind != INSTR) continue;
      std::vector<uint8_t> bytes;
      while (!encode(it, mora::instr_templates[it.choice], &bytes)) {
        int next = it.choice + 1;
        // Steps over templates of the same mnemonic that a requested form rules out.
        while (next < mora::n_instr_templates &&
               it.name == mora::instr_templates[next].mnemonic &&
               !matches(it, next))
          next++;
        if (next == mora::n_instr_templates || !matches(it, next))
          fail(it.line, "operand out of range for " + it.name);
        it.choice = next;
        changed = true;
      }
    }
  }
}

std::vector<uint8_t> builder::code_bytes() {
  std::vector<uint8_t> out;
  for (const item &it : code_) {
    if (it.kind == RAW) out.insert(out.end(), it.raw.begin(), it.raw.end());
    if (it.kind != INSTR) continue;
    std::vector<uint8_t> bytes;
    const mora::instr_template &t = mora::instr_templates[it.choice];
    // The result can be ignored because the last pass of assemble encoded this same item with the
    // same offsets.
    encode(it, t, &bytes);
    if (t.nbytes > 0) opcodes.insert(bytes[0]);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

std::vector<uint8_t> builder::data_bytes(std::vector<uint8_t> *map) const {
  std::vector<uint8_t> out;
  // Two bits per word make one map byte for 16 bytes of data, rounded up: 20 bytes need 2.
  map->assign((data_size_ + 15) / 16, 0);
  for (const datum &d : data_) {
    if (d.expr.empty()) {
      out.insert(out.end(), d.raw.begin(), d.raw.end());
      continue;
    }
    bool code;
    int64_t v = value_of(d.expr, d.line, &code);
    // Padded raw bytes keep this index exact. Word 5 with code 2 sets 2 << 2, that is 8, in map
    // byte 1.
    uint32_t w = out.size() / 4;
    (*map)[w / 4] |= d.reloc << (2 * (w % 4));
    put32(out, (uint32_t)v);
  }
  return out;
}

void put_name(std::vector<uint8_t> &out, const std::string &name) {
  out.insert(out.end(), name.begin(), name.end());
  out.push_back(0);
}

std::vector<uint8_t> builder::tables(uint32_t *nmods, uint32_t *nprocs,
                                     std::vector<uint8_t> *proctab) const {
  std::vector<uint8_t> modtab;
  *nmods = *nprocs = 0;
  for (size_t i = 0; i < code_.size(); i++) {
    const item &it = code_[i];
    if (it.kind == PROC) {
      put_name(*proctab, it.name);
      put32(*proctab, it.offset);
      ++*nprocs;
    }
    if (it.kind != MODULE) continue;
    // A module reaches to the next module marker or the end of the code: markers at 0 and 40 in
    // 100 bytes of code give lengths 40 and 60.
    uint32_t end = code_size_;
    for (size_t k = i + 1; k < code_.size(); k++)
      if (code_[k].kind == MODULE) {
        end = code_[k].offset;
        break;
      }
    put_name(modtab, it.name);
    put32(modtab, it.offset);
    put32(modtab, end - it.offset);
    put32(modtab,
          it.args.empty() ? 0 : (uint32_t)parse_int(it.args[0], it.line));
    ++*nmods;
  }
  modtab.insert(modtab.end(), modtab_extra_.begin(), modtab_extra_.end());
  proctab->insert(proctab->end(), proctab_extra_.begin(), proctab_extra_.end());
  return modtab;
}

std::vector<uint8_t> builder::write(bool *executable) {
  std::vector<uint8_t> file = prefix_;
  if (has_shebang_) {
    std::string line = "#! " + shebang_ + "\n";
    file.insert(file.end(), line.begin(), line.end());
  }
  *executable = file.size() >= 2 && file[0] == '#' && file[1] == '!';
  // Segment offsets and the image length count from here, so a prefix or shebang line does not
  // change them.
  size_t start = file.size();
  uint32_t t[n_fields] = {};
  std::vector<uint8_t> pieces[mora::image_segments];
  pieces[0] = code_bytes();
  pieces[1] = data_bytes(&pieces[2]);
  uint32_t nmods, nprocs;
  pieces[3] = tables(&nmods, &nprocs, &pieces[4]);
  // Stripping also drops the extra table bytes, which are already part of these pieces.
  if (strip_) pieces[3].clear(), pieces[4].clear(), nmods = nprocs = 0;
  for (int p = 0; p < mora::image_segments; p++) {
    // Relies on the trailer keeping each segment's size and offset two fields from the next one's,
    // in the order of pieces.
    t[mora::T_CODE_SIZE + 2 * p] = pieces[p].size();
    t[mora::T_CODE_OFFSET + 2 * p] = file.size() - start;
    file.insert(file.end(), pieces[p].begin(), pieces[p].end());
  }
  t[mora::T_SIGNATURE] = mora::image_signature;
  bool code = true;
  // An entry statement wins over a label Main; with neither, no entry value is stored.
  if (!entry_.empty())
    t[mora::T_ENTRY] = (uint32_t)value_of(entry_, entry_line_, &code);
  else if (labels_.count("Main"))
    t[mora::T_ENTRY] = labels_.at("Main").at;
  t[mora::T_DATA_SIZE] = data_size_;
  t[mora::T_BSS_SIZE] = bss_size_;
  t[mora::T_STACK_SIZE] = stack_size_;
  t[mora::T_NMODS] = nmods;
  t[mora::T_NPROCS] = nprocs;
  // The trailer is not written yet, so its size is added.
  t[mora::T_IMAGE_LENGTH] = file.size() - start + mora::trailer_bytes;
  // Later overrides of the same field win. This must follow the computed values, or they would
  // overwrite the overrides.
  for (auto &o : overrides_) t[o.first] = o.second;
  for (uint32_t v : t) put32(file, v);
  // Counts from the very start of the file, prefix included, and can only shorten it.
  if (truncate_ >= 0 && (size_t)truncate_ < file.size()) file.resize(truncate_);
  return file;
}

}  // namespace

image_result build_image(const std::string &text) {
  image_result r;
  try {
    builder b;
    b.parse(text);
    b.assemble();
    r.file = b.write(&r.executable);
    // Copied after write because write collects them; when a failure is thrown, file and opcodes
    // stay empty.
    r.opcodes = b.opcodes;
  } catch (const failure &f) {
    r.error = "line " + std::to_string(f.line) + ": " + f.msg;
  }
  return r;
}
