// Symbol files: writing a module's interface and reading the interfaces of
// imported modules.  The body is a table of every type and definition
// reachable from the exports, written once each and referred to by index, so
// sharing and cycles come back as they were; a checksum and a bound on every
// count make a damaged file an error message, never a crash.
#include "symfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "settings.h"

namespace tn {

namespace {

// The format of the body; a reader refuses any other.
constexpr unsigned body_version = 1;

// Both steps can be undone: the exclusive or with a given byte, and the product with an odd
// constant modulo 2^32. Two different values of h therefore stay different through equal following
// bytes, which is why one changed byte shows in the result. No bytes at all give the starting
// value.
uint32_t checksum(const unsigned char *p, size_t n) {
    uint32_t h = 2166136261u;  // FNV-1a: any single changed byte changes it
    for (size_t i = 0; i < n; i++) h = (h ^ p[i]) * 16777619u;
    return h;
}

// The components of a type that the body stores by reference, and that the
// registry of built-in types follows.
template <typename T, typename D>
void for_each_part(const type *t, T on_type, D on_def) {
    // The callbacks get the references as they stand, null included, so a callback must test
    // before it follows one. A kind with a new reference to a type or definition needs a case
    // here, or the encoder will not number what it refers to.
    const type_guts &g = t->t_guts;
    switch (g.kind) {
    case guts_kind::BASIC:
    case guts_kind::PLACEHOLDER: break;
    case guts_kind::POINTER: on_def(g.base); break;
    case guts_kind::ARRAY:
    case guts_kind::FLEX: on_type(g.elem); break;
    case guts_kind::RECORD:
        on_type(g.rec.r_parent);
        for (def *f : g.rec.r_fields) on_def(f);
        for (def *m : g.rec.r_methods) on_def(m);
        break;
    case guts_kind::PROC:
        for (def *p : g.proc.p_params) on_def(p);
        on_type(g.proc.p_result);
        break;
    case guts_kind::BUILTIN:
        for (type *a : g.builtin.args) on_type(a);
        break;
    }
}

// ---- the registry of types brought in by imports ----

// Types are identified by their module and serial number; the registry maps
// that pair to the one object standing for the type in this compilation.
// It starts with the built-in types, which every compilation creates alike,
// and is begun again when a new compilation has made new built-in types.
struct type_key {
    symbol module;
    int id;
    // Orders by the module's serial number first and by id within a module. Comparing serials
    // rather than symbol pointers keeps the order independent of where symbols were allocated.
    bool operator<(const type_key &o) const {
        return module->serial != o.module->serial ? module->serial < o.module->serial : id < o.id;
    }
};

std::map<type_key, type *> registry;
const type *registry_epoch = nullptr;  // numeric_type when it was begun

// The key goes in before the parts are followed, so a type that leads back to itself finds its own
// entry and the recursion stops. Null and types of other modules stop it too.
void register_builtin(type *t) {
    if (!t || t->t_module != anon_sym || !registry.emplace(type_key{anon_sym, t->t_id}, t).second)
        return;
    for_each_part(t, register_builtin, [](def *d) {
        if (d) register_builtin(d->d_type);
    });
}

// Callers go through this function rather than the map itself, because the map may still hold
// types of an earlier compilation. A changed numeric_type pointer is the sign of that: the map is
// emptied and filled with the new built-in types.
std::map<type_key, type *> &types_known() {
    if (registry_epoch != numeric_type) {
        registry.clear();
        registry_epoch = numeric_type;
        for (type *t : {numeric_type, shortint_type, integer_type, real_type, longreal_type,
                        char_type, boolean_type, set_type, void_type, nil_type, err_type})
            register_builtin(t);
        // Types that occur only in the built-in definitions, such as those of built-in procedures,
        // are not in the list above and are reached from here.
        for (def *d : scope_defs(builtin_scope)) register_builtin(d->d_type);
    }
    return registry;
}

// ---- encoding ----

class encoder {
public:
    // Works in two passes: the walk gives every reachable object its index, then the records are
    // written with those indices. Records collect in `rec` while the text table fills up, and only
    // then is the body put together with the table in front. The order of items here is the order
    // in which decoder::decode reads them.
    std::string encode(symbol module_name, const std::vector<def *> &exports) {
        for (def *d : exports) note(d);
        // Everything reachable, breadth first; each object once.
        for (size_t ti = 0, di = 0; ti < types.size() || di < defs.size();) {
            if (ti < types.size()) {
                for_each_part(types[ti++], [this](const type *t) { note(t); },
                              [this](const def *d) { note(d); });
            } else {
                note(defs[di++]->d_type);
            }
        }
        put_text(module_name);
        uv(types.size());
        uv(defs.size());
        // All module and serial number pairs come before the first type record, so the reader can
        // find or create every type object before it meets a reference to one.
        for (const type *t : types) {
            put_text(t->t_module);
            uv(t->t_id);
        }
        for (const type *t : types) put_type(t);
        for (const def *d : defs) put_def(d);
        uv(exports.size());
        for (const def *d : exports) ref(d);

        std::string body;
        // The version leads the body, so a reader can recognise another format before it relies on
        // anything that follows.
        put_uv(body, body_version);
        put_uv(body, texts.size());
        for (const std::string *s : texts) {
            put_uv(body, s->size());
            body += *s;
        }
        body += rec;
        // The sum is taken over version, texts and records, then appended least significant byte
        // first; sum_ok puts it together in the same order.
        uint32_t sum = checksum(reinterpret_cast<const unsigned char *>(body.data()), body.size());
        for (int i = 0; i < 4; i++) body += char(sum >> (8 * i));
        return body;
    }

private:
    std::string rec;  // everything after the text table
    // Points at the keys of text_index. Those keys stay put when the map grows, since an
    // unordered_map does not move its elements on a rehash.
    std::vector<const std::string *> texts;
    std::unordered_map<std::string, unsigned> text_index;
    std::unordered_map<symbol, unsigned> symbol_index;
    std::vector<const type *> types;
    std::unordered_map<const type *, unsigned> type_index;
    std::vector<const def *> defs;
    std::unordered_map<const def *, unsigned> def_index;

    // The index given is the length of the vector before the object is appended, so type_index and
    // types agree. Null gets no index; ref writes it as 0.
    void note(const type *t) {
        if (t && type_index.emplace(t, types.size()).second) types.push_back(t);
    }
    void note(const def *d) {
        if (d && def_index.emplace(d, defs.size()).second) defs.push_back(d);
    }

    // Seven bits to a byte, lowest first, with the top bit set while more follow. 300 becomes AC
    // 02: the low seven bits are 2C, marked with 80, and 2 is left over. The loop tests at the end
    // so that zero still takes one byte.
    static void put_uv(std::string &out, uint64_t v) {
        do {
            unsigned char b = v & 0x7f;
            v >>= 7;
            out += char(v ? b | 0x80 : b);
        } while (v);
    }
    void uv(uint64_t v) { put_uv(rec, v); }
    // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3. Written plainly as unsigned, -1 would take five bytes.
    void zz(int32_t v) { uv((uint32_t(v) << 1) ^ uint32_t(v >> 31)); }
    void flag(bool b) { rec += char(b); }
    // Numbers follow the order of first use, and equal texts share one number whether they come
    // from a symbol or a plain string.
    unsigned text_number(const std::string &s) {
        auto it = text_index.find(s);
        if (it == text_index.end()) {
            it = text_index.emplace(s, texts.size()).first;
            texts.push_back(&it->first);
        }
        return it->second;
    }
    void put_text(const std::string &s) { uv(text_number(s)); }
    // Most texts are symbols: each is looked up by its text once.
    void put_text(symbol s) {
        auto it = symbol_index.find(s);
        if (it == symbol_index.end()) it = symbol_index.emplace(s, text_number(name_of(s))).first;
        uv(it->second);
    }
    // 0 for none, else the index plus one.
    void ref(const type *t) { uv(t ? type_index.at(t) + 1 : 0); }
    // The shift by one leaves 0 free for null: the first definition is written as 1. `at` throws
    // for an object that was not noted, so an omission in for_each_part shows up while writing.
    void ref(const def *d) { uv(d ? def_index.at(d) + 1 : 0); }
    template <typename T>
    void refs(const std::vector<T *> &v) {
        uv(v.size());
        for (const T *x : v) ref(x);
    }

    // Nothing in the record tells one field from the next, so read_type must read the same fields
    // in the same order and with the same number forms. A change to either is a change of format
    // and calls for a new body_version.
    void put_type(const type *t) {
        const type_guts &g = t->t_guts;
        put_text(t->t_name);
        zz(t->t_rep.size);
        uv(t->t_rep.align);
        uv(unsigned(g.kind));
        switch (g.kind) {
        case guts_kind::BASIC: uv(unsigned(g.basic)); break;
        case guts_kind::POINTER: ref(g.base); break;
        case guts_kind::ARRAY:
            zz(g.length);
            ref(g.elem);
            break;
        case guts_kind::FLEX: ref(g.elem); break;
        case guts_kind::RECORD:
            put_text(g.rec.r_text);
            uv(g.rec.r_depth);
            put_text(g.rec.r_desc);
            ref(g.rec.r_parent);
            uv(g.rec.r_nmeth);
            refs(g.rec.r_fields);
            refs(g.rec.r_methods);
            break;
        case guts_kind::PROC:
            flag(g.proc.p_method);
            refs(g.proc.p_params);
            uv(g.proc.p_pcount);
            ref(g.proc.p_result);
            break;
        case guts_kind::BUILTIN:
            put_text(g.builtin.name);
            uv(g.builtin.code);
            zz(g.builtin.nargs);
            refs(g.builtin.args);
            break;
        case guts_kind::PLACEHOLDER:
            flag(g.named_by_pointer);
            uv(g.pointer_base.start);
            uv(g.pointer_base.end);
            break;
        }
    }

    // Must match read_def field for field. The part common to all kinds comes first, with the kind
    // inside it, so the reader knows which tail to expect.
    void put_def(const def *d) {
        put_text(d->d_tag);
        put_text(d->d_module);
        uv(unsigned(d->d_kind));
        ref(d->d_type);
        uv(unsigned(d->d_export));
        uv(d->d_loc.start);
        uv(d->d_loc.end);
        flag(d->d_used);
        zz(d->d_level);
        zz(d->d_offset);
        zz(d->d_param);
        put_text(d->d_label);
        switch (d->d_kind) {
        case def_kind::CONST:
            flag(d->c_value.is_float);
            if (d->c_value.is_float) {
                uint64_t bits;
                // The bit pattern is stored, not a decimal form, so the value comes back exactly.
                // Shifting the bytes out makes the file the same whatever the byte order of the
                // machine.
                std::memcpy(&bits, &d->c_value.f, 8);
                for (int i = 0; i < 8; i++) rec += char(bits >> (8 * i));
            } else {
                zz(d->c_value.i);
            }
            break;
        case def_kind::STRING: zz(d->s_length); break;
        case def_kind::METHOD:
            zz(d->m_slot);
            zz(d->m_depth);
            break;
        // The other kinds have nothing beyond the common part; the reader expects no tail for them
        // either.
        default: break;
        }
    }
};

// ---- decoding ----

// Reads the body's numbers; past the end or on a malformed number it sets
// `bad` and gives zeros from then on, so every loop still ends.
struct reader {
    // The unread bytes are those from p up to end, and p does not pass end. The decoder pulls end
    // back once, to keep the checksum out of reach of the reads.
    const unsigned char *p, *end;
    bool bad = false;

    size_t left() const { return size_t(end - p); }
    unsigned u8() {
        if (p == end) {
            bad = true;
            return 0;
        }
        return *p++;
    }
    uint32_t uv() {
        uint64_t v = 0;
        // Takes at most five bytes, which carry 35 bits; a value above 32 bits, or a fifth byte
        // that still announces another, is malformed. AC 02 gives 2C + (2 << 7) = 300.
        for (int shift = 0; shift < 35; shift += 7) {
            unsigned b = u8();
            v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) {
                if (v > 0xffffffffu) break;
                return uint32_t(v);
            }
        }
        bad = true;
        return 0;
    }
    int32_t zz() {
        uint32_t v = uv();
        // Undoes the encoder's zz: an odd number flips all bits of its half. 3 gives 1 with every
        // bit inverted, which is -2.
        return int32_t((v >> 1) ^ (0u - (v & 1)));
    }
    // An unsigned number that must fit an int.
    int nat() {
        uint32_t v = uv();
        if (v > uint32_t(i32_max)) bad = true;
        return bad ? 0 : int(v);
    }
    bool flag() {
        unsigned b = u8();
        // Only the two bytes the encoder writes for a bool are accepted.
        if (b > 1) bad = true;
        return b == 1;
    }
    // A count of items that take at least `each` bytes apiece.
    size_t count(size_t each) {
        size_t n = uv();
        // Dividing what is left, instead of multiplying n, cannot overflow. With 10 bytes left and
        // 4 bytes to an item, a count of 3 is refused since 10 / 4 is 2. Loops and vectors driven
        // by a count thus stay in proportion to the size of the file.
        if (n > left() / each) bad = true;
        return bad ? 0 : n;
    }
    // An enumeration value below `limit`.
    unsigned choice(unsigned limit) {
        unsigned v = uv();
        // Callers cast the result straight to an enumeration, so a number with no enumerator must
        // be stopped here.
        if (v >= limit) bad = true;
        return bad ? 0 : v;
    }
};

// The least number of bytes a type (header and body) and a definition take.
constexpr size_t type_bytes = 7, def_bytes = 12;

// Serves for one body and one call of run. Objects are created empty first and filled in
// afterwards, which lets references point forwards or round a cycle; the graph is checked as a
// whole only when it is complete.
class decoder {
public:
    decoder(const std::string &body, symbol module_name, bool check_sum)
        : module_name(module_name), check_sum(check_sum) {
        // Only pointers into the body are kept, so the string must outlive the decoder and stay
        // unchanged.
        in.p = reinterpret_cast<const unsigned char *>(body.data());
        in.end = in.p + body.size();
        begin = in.p;
        // A body of 1000 bytes may have 8096 bytes of text copied out of it; the constant leaves
        // room for small bodies that repeat a label often.
        copy_budget = 4 * body.size() + 4096;
    }

    decoded_interface run() {
        decoded_interface result;
        result.status = decode();
        if (result.status == decode_status::OK) {
            // New types enter the registry only after every check has passed, so a refused file
            // cannot influence later imports. Those not fresh are there already.
            for (size_t i = 0; i < types.size(); i++)
                if (fresh[i]) types_known().emplace(type_key{types[i]->t_module, types[i]->t_id}, types[i]);
            result.exports = std::move(exports);
        }
        result.other = other;
        return result;
    }

private:
    reader in;
    const unsigned char *begin;
    symbol module_name;
    bool check_sum;
    symbol other = nullptr;
    std::vector<std::string> texts;
    std::vector<symbol> symbols;  // of texts, interned when first needed
    // Texts are copied into labels; a small body must not make huge copies
    // by naming one long text many times.
    size_t copy_budget;
    std::vector<type *> types;   // by index: a new type, or one known already
    std::vector<bool> fresh;     // types[i] is made by this file
    std::vector<def *> defs;
    std::vector<def *> exports;

    decode_status decode() {
        if (in.left() < 4) return decode_status::DAMAGED;
        // Moving the end back makes the four checksum bytes unreadable as content, while in.end
        // still points at the first of them for sum_ok.
        in.end -= 4;  // the checksum
        unsigned version = in.uv();
        if (in.bad) return decode_status::DAMAGED;
        if (version != body_version) return decode_status::VERSION;
        // Comes after the version test, so that a body in another format is reported as such and
        // not as damage.
        if (check_sum && !sum_ok()) return decode_status::DAMAGED;
        read_texts();
        symbol mod = symbol_text();
        if (in.bad) return decode_status::DAMAGED;
        // Texts become symbols through intern, so comparing pointers is enough. The test precedes
        // the types, and a file for the wrong module is named before any object is made.
        if (mod != module_name) {
            other = mod;
            return decode_status::WRONG_MODULE;
        }
        size_t ntypes = in.uv(), ndefs = in.uv();
        // A type takes at least seven bytes, two in its header and five in its body, and a
        // definition at least twelve. With 100 bytes left, 10 types need 70, and the other 30
        // allow at most 2 definitions. The first test must pass before the subtraction, which
        // could otherwise wrap round.
        if (in.bad || ntypes > in.left() / type_bytes ||
            ndefs > (in.left() - ntypes * type_bytes) / def_bytes)
            return decode_status::DAMAGED;
        // All definitions exist, still blank, before any record is read, so def_ref can hand out a
        // pointer to one that is filled in later.
        for (size_t i = 0; i < ndefs; i++) defs.push_back(new def());
        if (decode_status s = read_headers(ntypes); s != decode_status::OK) return s;
        for (size_t i = 0; i < ntypes; i++) {
            if (fresh[i]) {
                read_type(types[i]);
                continue;
            }
            // A type known already is read into a scratch copy, which must
            // describe the same type, and dropped.
            type scratch;
            // The record has to be read even though the type is known, because that is what moves
            // the reader on to the next one. Its references lead to this file's own copies of
            // definitions; the known type keeps those it had.
            read_type(&scratch);
            if (!in.bad && !agrees(types[i], &scratch)) {
                other = types[i]->t_module;
                return decode_status::STALE;
            }
        }
        // Definitions follow the types in the body, in index order. Their contents are not looked
        // at before this point, only their addresses.
        for (def *d : defs) read_def(d);
        for (size_t i = 0, n = in.count(1); i < n; i++) exports.push_back(def_ref());
        // Bytes left over mean that the counts and the contents disagree, so they are refused like
        // missing ones. Only a body that was read in full goes on to sound.
        if (in.bad || in.left() != 0) return decode_status::DAMAGED;
        // Types of the module being compiled were caught in read_headers; this finds its
        // definitions, for instance a constant whose type is built in.
        for (def *d : defs)
            if (d->d_module == current_module) return decode_status::CYCLE;
        return sound() ? decode_status::OK : decode_status::DAMAGED;
    }

    // Two files that were compiled against different versions of a module
    // may give one serial number to two different types of it.
    static bool agrees(const type *known, const type *copy) {
        // Name, kind and size are compared, and for records r_desc as well. Names are interned
        // symbols, so pointer comparison does; r_desc is compared as text.
        const type_guts &g = known->t_guts, &h = copy->t_guts;
        return known->t_name == copy->t_name && g.kind == h.kind &&
               known->t_rep.size == copy->t_rep.size &&
               (g.kind != guts_kind::RECORD || g.rec.r_desc == h.rec.r_desc);
    }

    // The checksum covers everything before it, the version included.
    bool sum_ok() const {
        uint32_t stored = 0;
        // Bytes 78 56 34 12 give 12345678 in hexadecimal, the reverse of the loop at the end of
        // encode.
        for (int i = 0; i < 4; i++) stored |= uint32_t(in.end[i]) << (8 * i);
        return checksum(begin, size_t(in.end - begin)) == stored;
    }

    // ---- reading ----

    void read_texts() {
        for (size_t i = 0, n = in.count(1); i < n && !in.bad; i++) {
            size_t len = in.uv();
            // The length is tested before the bytes are touched, as it is a number from the file
            // and could reach past the end.
            if (len > in.left()) {
                in.bad = true;
                break;
            }
            texts.emplace_back(reinterpret_cast<const char *>(in.p), len);
            in.p += len;
        }
        // Runs parallel to texts; null marks a text that has not been needed as a symbol yet.
        symbols.assign(texts.size(), nullptr);
    }
    // The index of a text, or -1 (and bad) for none.
    long text_index() {
        uint32_t i = in.uv();
        if (i < texts.size()) return long(i);
        in.bad = true;
        return -1;
    }
    // A text to be copied.
    std::string text() {
        long i = text_index();
        if (i < 0) return {};
        // Each copy is paid for before it is made, so the texts copied from one body cannot exceed
        // the budget however often one is named.
        if (texts[i].size() > copy_budget) {
            in.bad = true;
            return {};
        }
        copy_budget -= texts[i].size();
        return texts[i];
    }
    symbol symbol_text() {
        long i = text_index();
        // A failed read still yields a symbol and not null; `bad` tells the caller that it means
        // nothing.
        if (i < 0) return anon_sym;
        if (!symbols[i]) symbols[i] = intern(texts[i]);
        return symbols[i];
    }

    type *type_ref() {
        uint32_t i = in.uv();
        // An index equal to the size is valid because of the shift by one: with 3 types, 3 means
        // types[2], 0 means none, and 4 is refused.
        if (i > types.size()) in.bad = true;
        return in.bad || i == 0 ? nullptr : types[i - 1];
    }
    def *def_ref() {
        uint32_t i = in.uv();
        if (i > defs.size()) in.bad = true;
        return in.bad || i == 0 ? nullptr : defs[i - 1];
    }
    template <typename T, typename F>
    void read_refs(std::vector<T *> &v, F one) {
        // The count is read once, before the items, and limited by the bytes left, as a reference
        // takes at least one. A read that fails midway adds nulls until the count is reached.
        for (size_t i = 0, n = in.count(1); i < n; i++) v.push_back(one());
    }

    // Each type's module and serial number: a type known already (built in,
    // or brought in by an earlier import) is that object.
    decode_status read_headers(size_t n) {
        // Detects two headers with the same key in one file, which would make two indices stand
        // for a single type.
        std::map<type_key, size_t> here;
        for (size_t i = 0; i < n; i++) {
            // The braces fix the order of evaluation, so the module is read before the serial
            // number, as written.
            type_key k{symbol_text(), in.nat()};
            if (in.bad || !here.emplace(k, i).second) return decode_status::DAMAGED;
            if (k.module == current_module) return decode_status::CYCLE;
            auto known = types_known().find(k);
            if (known != types_known().end()) {
                types.push_back(known->second);
                fresh.push_back(false);
            } else if (k.module == anon_sym) {
                return decode_status::DAMAGED;  // not a built-in type
            } else {
                // Only the key is set now; read_type supplies the rest once every header has been
                // read, so types may refer to later ones.
                type *t = new type();
                t->t_module = k.module;
                t->t_id = k.id;
                types.push_back(t);
                fresh.push_back(true);
            }
        }
        return decode_status::OK;
    }

    void read_type(type *t) {
        type_guts &g = t->t_guts;
        t->t_name = symbol_text();
        t->t_rep.size = in.zz();
        t->t_rep.align = in.nat();
        // PLACEHOLDER serves as the last enumerator here. A kind added after it would be refused
        // until this limit is moved; the limits on B_EXCL, DUMMY and EXPORTED work the same way.
        g.kind = guts_kind(in.choice(unsigned(guts_kind::PLACEHOLDER) + 1));
        switch (g.kind) {
        case guts_kind::BASIC: g.basic = type_kind(in.choice(type_kind_count)); break;
        case guts_kind::POINTER: g.base = def_ref(); break;
        case guts_kind::ARRAY:
            g.length = in.zz();
            g.elem = type_ref();
            break;
        case guts_kind::FLEX: g.elem = type_ref(); break;
        case guts_kind::RECORD:
            g.rec.r_text = text();
            g.rec.r_depth = in.nat();
            g.rec.r_desc = text();
            g.rec.r_parent = type_ref();
            g.rec.r_nmeth = in.nat();
            read_refs(g.rec.r_fields, [this] { return def_ref(); });
            read_refs(g.rec.r_methods, [this] { return def_ref(); });
            break;
        case guts_kind::PROC:
            g.proc.p_method = in.flag();
            read_refs(g.proc.p_params, [this] { return def_ref(); });
            g.proc.p_pcount = in.nat();
            g.proc.p_result = type_ref();
            break;
        case guts_kind::BUILTIN:
            g.builtin.name = text();
            g.builtin.code = builtin_code(in.choice(B_EXCL + 1));
            g.builtin.nargs = in.zz();
            read_refs(g.builtin.args, [this] { return type_ref(); });
            break;
        case guts_kind::PLACEHOLDER:
            g.named_by_pointer = in.flag();
            g.pointer_base.start = in.nat();
            g.pointer_base.end = in.nat();
            break;
        }
    }

    void read_def(def *d) {
        d->d_tag = symbol_text();
        d->d_module = symbol_text();
        d->d_kind = def_kind(in.choice(unsigned(def_kind::DUMMY) + 1));
        d->d_type = type_ref();
        d->d_export = export_mark(in.choice(unsigned(export_mark::EXPORTED) + 1));
        d->d_loc.start = in.nat();
        d->d_loc.end = in.nat();
        d->d_used = in.flag();
        d->d_level = in.zz();
        d->d_offset = in.zz();
        d->d_param = in.zz();
        d->d_label = text();
        switch (d->d_kind) {
        case def_kind::CONST:
            d->c_value.is_float = in.flag();
            if (d->c_value.is_float) {
                uint64_t bits = 0;
                // Each byte is widened to 64 bits before it is shifted, and the pattern is then
                // copied into the number unchanged.
                for (int i = 0; i < 8; i++) bits |= uint64_t(in.u8()) << (8 * i);
                std::memcpy(&d->c_value.f, &bits, 8);
            } else {
                d->c_value.i = in.zz();
            }
            break;
        case def_kind::STRING: d->s_length = in.zz(); break;
        case def_kind::METHOD:
            d->m_slot = in.zz();
            d->m_depth = in.zz();
            break;
        default: break;
        }
    }

    // ---- the checks that make the graph safe to use ----

    static bool kind_in(const def *d, std::initializer_list<def_kind> kinds) {
        // Null counts as the wrong kind, so a single call covers both a missing reference and an
        // unsuitable one.
        if (!d) return false;
        for (def_kind k : kinds)
            if (d->d_kind == k) return true;
        return false;
    }

    bool sound_type(const type *t) {
        const type_guts &g = t->t_guts;
        int a = t->t_rep.align;
        if (t->t_rep.size < 0 || (a != 1 && a != 2 && a != 4 && a != 8)) return false;
        // Held in 64 bits so that the products and sums compared with it cannot overflow.
        int64_t size = t->t_rep.size;
        switch (g.kind) {
        case guts_kind::BASIC:
        case guts_kind::BUILTIN:
        case guts_kind::PLACEHOLDER:
            // Basic and built-in types are the built-in environment's, and
            // no placeholder survives a check.
            return false;
        case guts_kind::POINTER: return size == address_size && kind_in(g.base, {def_kind::TYPE});
        case guts_kind::ARRAY:
            // The size must follow from length and element: 10 elements of 4 bytes give 40. A
            // negative length counts as 0, and the product is capped at size_limit.
            return g.elem &&
                   size == std::min<int64_t>(int64_t(std::max(g.length, 0)) * g.elem->t_rep.size,
                                             size_limit);
        case guts_kind::FLEX: return size == 0 && g.elem;
        case guts_kind::RECORD: {
            const record_desc &r = g.rec;
            // The depth falls by one from each record to its parent, so the
            // chain of parents ends.
            const type *p = r.r_parent;
            // A record without a base record has the basic VOID type as its parent, at depth 0, so
            // null is not a valid parent.
            if (!p) return false;
            if (is_record(p)) {
                // A child of a record at depth 1 must have depth 2. It must also have at least its
                // parent's methods and size, since it extends the parent.
                if (r.r_depth != p->t_guts.rec.r_depth + 1 || r.r_nmeth < p->t_guts.rec.r_nmeth ||
                    size < p->t_rep.size)
                    return false;
            } else if (p->t_guts.kind != guts_kind::BASIC || p->t_guts.basic != type_kind::VOID ||
                       r.r_depth != 0) {
                return false;
            }
            // Every field lies inside the record.
            for (const def *f : r.r_fields)
                if (!kind_in(f, {def_kind::FIELD}) || f->d_offset < 0 ||
                    f->d_offset + int64_t(f->d_type->t_rep.size) > size)
                    return false;
            // Slots run from 0 to r_nmeth - 1, so a slot that passes is a valid index into a table
            // of r_nmeth methods.
            for (const def *m : r.r_methods)
                if (!kind_in(m, {def_kind::METHOD}) || m->m_slot < 0 || m->m_slot >= r.r_nmeth ||
                    !is_proc(m->d_type))
                    return false;
            return true;
        }
        case guts_kind::PROC:
            for (const def *p : g.proc.p_params)
                if (!kind_in(p, {def_kind::CPARAM, def_kind::VPARAM})) return false;
            return size == address_size && g.proc.p_result != nullptr;
        }
        return false;
    }

    // The parts of a type that contain it (all but pointer bases and
    // methods) must not lead back to it: only a pointer may close a cycle.
    bool acyclic() {
        // Only types made from this file take part; an edge to a type known already is dropped,
        // since that type is not built from this body.
        std::unordered_map<const type *, size_t> index;
        for (size_t i = 0; i < types.size(); i++)
            if (fresh[i]) index.emplace(types[i], i);
        std::vector<std::vector<size_t>> inner(types.size());
        std::vector<size_t> pending(types.size(), 0);
        // inner lists what a type contains, and pending counts how often a type is contained. A
        // record with two fields of one type adds two edges and a count of 2, and peeling the
        // record later takes off both.
        auto edge = [&](size_t from, const type *to) {
            auto it = index.find(to);
            if (it == index.end()) return;
            inner[from].push_back(it->second);
            pending[it->second]++;
        };
        for (auto [t, i] : index) {
            const type_guts &g = t->t_guts;
            switch (g.kind) {
            case guts_kind::ARRAY:
            case guts_kind::FLEX: edge(i, g.elem); break;
            case guts_kind::RECORD:
                edge(i, g.rec.r_parent);
                for (const def *f : g.rec.r_fields) edge(i, f->d_type);
                break;
            case guts_kind::PROC:
                for (const def *p : g.proc.p_params) edge(i, p->d_type);
                edge(i, g.proc.p_result);
                break;
            case guts_kind::BUILTIN:
                for (const type *x : g.builtin.args) edge(i, x);
                break;
            default: break;
            }
        }
        // Peel off the types that nothing unpeeled contains.
        std::vector<size_t> ready;
        for (auto [t, i] : index)
            if (pending[i] == 0) ready.push_back(i);
        size_t peeled = 0;
        while (!ready.empty()) {
            size_t i = ready.back();
            ready.pop_back();
            peeled++;
            for (size_t j : inner[i])
                if (--pending[j] == 0) ready.push_back(j);
        }
        // Types on a cycle wait for each other and are not peeled. If A is an array of B and B an
        // array of A, both counts start at 1, nothing is ready, and 0 peeled against 2 types gives
        // false.
        return peeled == index.size();
    }

    // The order matters: sound_type follows the d_type of fields and methods, and acyclic follows
    // that of fields and parameters, so definitions are checked first and the cycle test comes
    // last.
    bool sound() {
        for (const def *d : defs)
            if (!d->d_type || kind_in(d, {def_kind::PRIM, def_kind::MODULE, def_kind::DUMMY}))
                return false;
        for (size_t i = 0; i < types.size(); i++)
            if (fresh[i] && !sound_type(types[i])) return false;
        // An export must be of a kind that a module can offer and belong to the module itself.
        // Definitions of other modules may be reachable, but not exported from here.
        for (const def *d : exports)
            if (!kind_in(d, {def_kind::CONST, def_kind::STRING, def_kind::TYPE, def_kind::VAR,
                             def_kind::PROC}) ||
                d->d_module != module_name)
                return false;
        return acyclic();
    }
};

// ---- files ----

void put_magic(std::string &out) {
    // Most significant byte first, whatever the machine's own order; the checksum inside the body
    // goes the other way round.
    for (int shift = 24; shift >= 0; shift -= 8) out += char(symfile_magic >> shift);
}

uint32_t get_magic(const unsigned char *p) {
    // The bytes are widened to unsigned before the shift, as a byte of 80 or more shifted by 24
    // would not fit an int.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Opening a directory for reading can succeed on Unix, so success of fopen is not enough. Asking
// about the open file rather than its path ensures that the answer concerns the file that will be
// read.
bool is_regular_file(std::FILE *f) {
    struct stat st;
    return fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
}

// The message of a body that was read but cannot be used.
void report_body(decode_status s, const std::string &path, const import &imp, symbol other) {
    // Only WRONG_MODULE and STALE use `other`; for the remaining results it may be null.
    switch (s) {
    case decode_status::OK: return;
    case decode_status::DAMAGED:
        sem_error("symbol file '$' is damaged", {path}, imp.loc);
        sem_extra("(Compile module $ again to rebuild it.)", {imp.module});
        return;
    case decode_status::VERSION:
        sem_error("symbol file '$' was written by another version of the compiler", {path}, imp.loc);
        sem_extra("(Compile module $ again to rebuild it.)", {imp.module});
        return;
    case decode_status::WRONG_MODULE:
        sem_error("symbol file '$' holds the interface of module '$'", {path, other}, imp.loc);
        return;
    case decode_status::STALE:
        sem_error("symbol file '$' disagrees with another symbol file about module '$'",
                  {path, other}, imp.loc);
        sem_extra("(Compile the modules that import $ again.)", {other});
        return;
    case decode_status::CYCLE:
        sem_error("the interface of '$' depends on this module: imports must not form a cycle",
                  {imp.module}, imp.loc);
        return;
    }
}

// No module's interface comes near this; a larger file is not read.
constexpr long largest_symfile = 1L << 30;

// The imported definitions, or false after the message.
bool read_interface(const import &imp, std::vector<def *> &exports) {
    std::string path;
    // find_file reports its own failure, so nothing is added here.
    std::FILE *f = find_file(imp.loc, name_of(imp.module) + ".i", settings.search_path, &path);
    if (!f) return false;
    unsigned char head[4], tail[4];
    // Stays -1 if the first number is wrong or the seek fails, which makes the test for the
    // closing number fail as well.
    long size = -1;
    bool magic_ok = std::fread(head, 1, 4, f) == 4 && get_magic(head) == symfile_magic;
    if (magic_ok && std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    // Eight bytes are the two numbers with nothing between them. Such a file passes here with an
    // empty body, which the decoder then refuses as damaged.
    bool tail_ok = magic_ok && size >= 8 && std::fseek(f, size - 4, SEEK_SET) == 0 &&
                   std::fread(tail, 1, 4, f) == 4 && get_magic(tail) == symfile_magic;
    std::string body;
    bool read_ok = false;
    // Tested before the buffer is sized, so an enormous file costs no memory.
    if (tail_ok && size > largest_symfile) {
        std::fclose(f);
        report_body(decode_status::DAMAGED, path, imp, nullptr);
        return false;
    }
    if (tail_ok && std::fseek(f, 4, SEEK_SET) == 0) {
        // The body is the file less four bytes at each end: 108 bytes on disk give 100 here.
        body.resize(size_t(size - 8));
        read_ok = std::fread(&body[0], 1, body.size(), f) == body.size();
    }
    std::fclose(f);
    // A wrong start means some other sort of file, whereas a right start without the closing
    // number points to a file cut short. Hence the two messages, in this order.
    if (!magic_ok) {
        sem_error("'$' doesn't seem to be a symbol file", {path}, imp.loc);
        sem_extra("(Have you upgraded from an old version of TNC?)");
        return false;
    }
    if (!tail_ok || !read_ok) {
        sem_error("symbol file '$' seems to have been truncated", {path}, imp.loc);
        sem_extra("(Maybe you ran out of disk space?)");
        return false;
    }
    decoded_interface got = decode_interface(body, imp.module);
    // Prints nothing for OK. For any other result, got.exports is empty, so the caller receives no
    // definitions.
    report_body(got.status, path, imp, got.other);
    exports = std::move(got.exports);
    return got.status == decode_status::OK;
}

}  // namespace

// A new encoder for each call starts all the numbering from zero.
std::string encode_interface(symbol module_name, const std::vector<def *> &exports) {
    return encoder().encode(module_name, exports);
}

decoded_interface decode_interface(const std::string &body, symbol module_name, bool check_sum) {
    return decoder(body, module_name, check_sum).run();
}

bool write_symfile(const std::string &file_name, const module *m) {
    std::vector<def *> exports;
    // Only the marked definitions are listed here; the encoder adds whatever they refer to,
    // exported or not.
    for (def *d : m->defs)
        if (d->d_export != export_mark::NONE) exports.push_back(d);
    if (exports.empty()) return true;
    std::string bytes;
    put_magic(bytes);
    bytes += encode_interface(current_module, exports);
    put_magic(bytes);

    // Written beside the final name and renamed over it, so that a reader
    // sees the old file or the whole new one.
    std::string temp = file_name + "." + std::to_string(getpid()) + ".tmp";
    std::FILE *f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Saved at once, because fclose and the later calls may change errno.
    int why = errno;
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here first.
    // The test of `ok` keeps the reason of an earlier failure from being overwritten.
    if (f && std::fclose(f) != 0 && ok) {
        ok = false;
        why = errno;
    }
    // Reached only after the file has been closed without error, so an incomplete file does not
    // take the final name.
    if (ok && std::rename(temp.c_str(), file_name.c_str()) != 0) {
        ok = false;
        why = errno;
    }
    if (!ok) {
        // Clears away a partly written file; if it could not be opened in the first place, the
        // call merely fails.
        std::remove(temp.c_str());
        tn::fprintf(stderr, "$: $\n", {file_name, std::strerror(why)});
        err_count++;
    }
    return ok;
}

std::FILE *find_file(location loc, const std::string &file_name,
                     const std::vector<std::string> &search_path, std::string *path) {
    for (const std::string &dir : search_path) {
        // For "." the name is used bare, so messages show M.i and not ./M.i.
        std::string p = dir == "." ? file_name : dir + "/" + file_name;
        if (std::FILE *f = std::fopen(p.c_str(), "rb")) {
            // Something of that name that is not a regular file is closed and passed over, and the
            // search goes on with the next directory.
            if (is_regular_file(f)) {
                if (path) *path = p;
                return f;
            }
            std::fclose(f);
        }
    }
    sem_error("the interface file '$' cannot be found", {file_name}, loc);
    return nullptr;
}

void import_module(scope *env, const import &imp) {
    if (imp.module == current_module) {
        sem_error("a module must not import itself (boy, are you inept!)", {}, imp.loc);
        return;
    }
    std::vector<def *> exports;
    // The reason has been reported by now, and env is still untouched.
    if (!read_interface(imp, exports)) return;
    scope *s = new_scope();
    // A result from define means that the name was taken, which two exports of one module should
    // not bring about; it is treated as an error of the compiler, not of the user.
    for (def *d : exports)
        if (define(s, d)) internal_error("check_import");
    // The imported names go into their own scope, reached through this one definition, so they
    // cannot clash with names in env. Its location is that of the import.
    def *d = new_def(imp.alias, def_kind::MODULE, void_type, export_mark::NONE, imp.loc, 0);
    d->m_scope = s;
    declare(env, d);
}

}  // namespace tn
