// Symbol files: interface graphs come back field for field with their sharing
// and cycles, a type reached through two files is one type, the writer and
// the file search behave, and no damaged body can crash the reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "dict.h"
#include "error.h"
#include "symfile.h"
#include "symtab.h"

using namespace tn;

namespace {

// A fresh compilation of module `name`.
void begin_compilation(const char *name) {
    reset_scopes();
    current_module = intern(name);
}

def *make(const char *name, def_kind kind, type *t, export_mark mark = export_mark::EXPORTED,
          int level = 0) {
    return new_def(intern(name), kind, t, mark, {3, 7}, level);
}

def *param(const char *name, def_kind kind, type *t, int slot) {
    def *d = make(name, kind, t, export_mark::NONE, 1);
    d->d_param = d->d_offset = slot;
    return d;
}

type *procedure(bool method, std::vector<def *> params, int words, type *result) {
    proc_desc p;
    p.p_method = method;
    p.p_params = std::move(params);
    p.p_pcount = words;
    p.p_result = result;
    return proc_type(p);
}

def *constant(const char *name, type *t, const_value v) {
    def *d = make(name, def_kind::CONST, t);
    d->c_value = v;
    return d;
}

def *method(const char *rec, const char *name, type *t, int slot, int depth,
            export_mark mark = export_mark::EXPORTED) {
    def *d = make(name, def_kind::METHOD, t, mark);
    d->d_label = name_of(current_module) + "." + rec + "." + name;
    d->m_slot = slot;
    d->m_depth = depth;
    return d;
}

// The interface of module M, with every kind of exported definition:
//   TYPE Node* = POINTER TO NodeDesc;
//        NodeDesc* = RECORD next*: Node; val: INTEGER END;  (a cycle)
//        Ext* = RECORD (NodeDesc) extra-: LONGREAL END;
//        Fn* = PROCEDURE (x: INTEGER; VAR s: ARRAY OF CHAR): REAL;
//        Anon* = POINTER TO RECORD c: CHAR END;
//   methods NodeDesc.Sum*, Ext.Sum* (override), Ext.Twice (VAR receiver);
//   constants of every kind, a string, a read-only variable, a procedure.
std::vector<def *> module_m() {
    begin_compilation("M");
    def *node = make("Node", def_kind::TYPE, nullptr);
    def *desc = make("NodeDesc", def_kind::TYPE, nullptr);
    type *ptr = pointer_type(desc);
    ptr->t_name = node->d_tag;
    node->d_type = ptr;
    def *next = make("next", def_kind::FIELD, ptr);
    def *val = make("val", def_kind::FIELD, integer_type, export_mark::NONE);
    val->d_offset = 4;
    type *rec = record_type(desc->d_tag, void_type, {next, val}, 8);
    desc->d_type = rec;
    type *sum_t = procedure(true, {param("n", def_kind::CPARAM, ptr, 8)}, 1, integer_type);
    rec->t_guts.rec.r_methods = {method("NodeDesc", "Sum", sum_t, 0, 0)};
    rec->t_guts.rec.r_nmeth = 1;

    def *extra = make("extra", def_kind::FIELD, longreal_type, export_mark::READ_ONLY);
    extra->d_offset = 8;
    type *ext = record_type(intern("Ext"), rec, {extra}, 16);
    def *ext_def = make("Ext", def_kind::TYPE, ext);
    type *twice_t = procedure(true, {param("e", def_kind::VPARAM, ext, 8)}, 2, void_type);
    ext->t_guts.rec.r_methods = {method("Ext", "Sum", sum_t, 0, 1),
                                 method("Ext", "Twice", twice_t, 1, 1, export_mark::NONE)};
    ext->t_guts.rec.r_nmeth = 2;

    type *fn = procedure(false,
                         {param("x", def_kind::CPARAM, integer_type, 8),
                          param("s", def_kind::VPARAM, flex_type(char_type), 12)},
                         3, real_type);
    fn->t_name = intern("Fn");
    def *fn_def = make("Fn", def_kind::TYPE, fn);

    def *c = make("c", def_kind::FIELD, char_type, export_mark::NONE);
    type *anon_rec = record_type(anon_sym, void_type, {c}, 1);
    def *anon_base = new_def(anon_sym, def_kind::TYPE, anon_rec, export_mark::NONE, no_loc, 0);
    def *anon = make("Anon", def_kind::TYPE, pointer_type(anon_base));

    def *str = make("Greeting", def_kind::STRING, array_type(6, char_type));
    str->d_label = string_label("hello");
    str->s_length = 5;
    def *v = make("v", def_kind::VAR, array_type(10, ptr), export_mark::READ_ONLY);
    v->d_label = "M.v";
    def *p = make("P", def_kind::PROC,
                  procedure(false,
                            {param("n", def_kind::VPARAM, rec, 8),
                             param("k", def_kind::CPARAM, shortint_type, 16)},
                            3, void_type));
    p->d_label = "M.P";
    return {node,
            desc,
            ext_def,
            fn_def,
            anon,
            constant("I", numeric_type, int_value(-7)),
            constant("Big", integer_type, int_value(i32_min)),
            constant("R", real_type, float_value(1.5)),
            constant("L", longreal_type, float_value(-1e300)),
            constant("Ch", char_type, int_value(255)),
            constant("B", boolean_type, int_value(1)),
            constant("S", set_type, int_value(0x22)),
            str,
            v,
            p};
}

// Walks an original graph and its decoded copy side by side: every field
// must agree, and the pairing of objects must be one to one, so that sharing
// and cycles are exactly those of the original.  Built-in types pair with the
// current compilation's own.
class graph_match {
public:
    bool types(const type *a, const type *b) {
        if (!a || !b) return expect(a == b, "a null type");
        if (a->t_module == anon_sym)
            return expect(b->t_module == anon_sym && b->t_id == a->t_id, "a built-in type");
        if (!pair(type_map, type_back, a, b)) return expect(false, "type sharing");
        if (!seen_types.insert(a).second) return true;
        const type_guts &g = a->t_guts, &h = b->t_guts;
        bool ok = expect(a->t_id == b->t_id && a->t_name == b->t_name &&
                             a->t_module == b->t_module && a->t_rep.size == b->t_rep.size &&
                             a->t_rep.align == b->t_rep.align && g.kind == h.kind,
                         "type fields");
        if (!ok) return false;
        switch (g.kind) {
        case guts_kind::BASIC: return expect(g.basic == h.basic, "basic kind");
        case guts_kind::POINTER: return defs(g.base, h.base);
        case guts_kind::ARRAY: return expect(g.length == h.length, "length") && types(g.elem, h.elem);
        case guts_kind::FLEX: return types(g.elem, h.elem);
        case guts_kind::RECORD: {
            const record_desc &r = g.rec, &s = h.rec;
            return expect(r.r_text == s.r_text && r.r_depth == s.r_depth && r.r_desc == s.r_desc &&
                              r.r_nmeth == s.r_nmeth,
                          "record fields") &&
                   types(r.r_parent, s.r_parent) && lists(r.r_fields, s.r_fields) &&
                   lists(r.r_methods, s.r_methods);
        }
        case guts_kind::PROC:
            return expect(g.proc.p_method == h.proc.p_method && g.proc.p_pcount == h.proc.p_pcount,
                          "procedure fields") &&
                   lists(g.proc.p_params, h.proc.p_params) && types(g.proc.p_result, h.proc.p_result);
        default: return expect(false, "an unexpected constructor");
        }
    }

    bool defs(const def *a, const def *b) {
        if (!a || !b) return expect(a == b, "a null definition");
        if (!pair(def_map, def_back, a, b)) return expect(false, "definition sharing");
        if (!seen_defs.insert(a).second) return true;
        bool same_value = a->c_value.is_float == b->c_value.is_float &&
                          (a->c_value.is_float ? a->c_value.f == b->c_value.f
                                               : a->c_value.i == b->c_value.i);
        return expect(a->d_tag == b->d_tag && a->d_module == b->d_module &&
                          a->d_kind == b->d_kind && a->d_export == b->d_export &&
                          a->d_loc.start == b->d_loc.start && a->d_loc.end == b->d_loc.end &&
                          a->d_used == b->d_used && a->d_level == b->d_level &&
                          a->d_offset == b->d_offset && a->d_param == b->d_param &&
                          a->d_label == b->d_label && a->s_length == b->s_length &&
                          a->m_slot == b->m_slot && a->m_depth == b->m_depth && same_value,
                      "definition fields of " + name_of(a->d_tag)) &&
               types(a->d_type, b->d_type);
    }

    template <typename T>
    bool lists(const std::vector<T *> &a, const std::vector<T *> &b) {
        if (!expect(a.size() == b.size(), "list length")) return false;
        for (size_t i = 0; i < a.size(); i++)
            if (!match(a[i], b[i])) return false;
        return true;
    }

    std::string failure;

private:
    std::map<const void *, const void *> type_map, type_back, def_map, def_back;
    std::set<const void *> seen_types, seen_defs;

    bool match(const def *a, const def *b) { return defs(a, b); }
    bool match(const type *a, const type *b) { return types(a, b); }
    static bool pair(std::map<const void *, const void *> &there,
                     std::map<const void *, const void *> &back, const void *a, const void *b) {
        auto [i, new_a] = there.emplace(a, b);
        auto [j, new_b] = back.emplace(b, a);
        return i->second == b && j->second == a && new_a == new_b;
    }
    bool expect(bool ok, const std::string &what) {
        if (!ok && failure.empty()) failure = what;
        return ok;
    }
};

decoded_interface import_body(const std::string &body, const char *module, bool sum = true) {
    return decode_interface(body, intern(module), sum);
}

TEST(symfile, interface_graph_round_trips) {
    std::vector<def *> m = module_m();
    std::string body = encode_interface(intern("M"), m);
    begin_compilation("Main");
    decoded_interface got = import_body(body, "M");
    ASSERT_EQ(got.status, decode_status::OK);
    graph_match g;
    EXPECT_TRUE(g.lists(m, got.exports)) << g.failure;

    // The cycle leads back to the very object: Node -> NodeDesc.next -> Node.
    type *node = got.exports[0]->d_type;
    record_desc *desc = get_record(node);
    EXPECT_EQ(desc->r_fields[0]->d_type, node);
    // The override's procedure type is shared with the method it overrides,
    // and the VAR receiver of Twice is the record type itself.
    record_desc *ext = &got.exports[2]->d_type->t_guts.rec;
    EXPECT_EQ(ext->r_methods[0]->d_type, desc->r_methods[0]->d_type);
    EXPECT_EQ(ext->r_methods[1]->d_type->t_guts.proc.p_params[0]->d_type, got.exports[2]->d_type);
    EXPECT_TRUE(extends(ext->r_parent, got.exports[1]->d_type));
    // Built-in types are this compilation's own, and imported records are not
    // this compilation's (no descriptors are emitted for them).
    EXPECT_EQ(got.exports[5]->d_type, numeric_type);
    EXPECT_EQ(got.exports[13]->d_type->t_guts.elem, node);
    EXPECT_TRUE(all_records().empty());
}

// T exports a record; A and B each re-export it through a variable; Main
// imports A and B (and later T): all three give the one type object.
TEST(symfile, type_through_two_files_is_one_type) {
    begin_compilation("T");
    def *f = make("x", def_kind::FIELD, integer_type);
    def *rec = make("Rec", def_kind::TYPE, record_type(intern("Rec"), void_type, {f}, 4));
    std::string t_body = encode_interface(intern("T"), {rec});

    auto reexport = [&](const char *module, const char *var) {
        begin_compilation(module);
        decoded_interface t = import_body(t_body, "T");
        EXPECT_EQ(t.status, decode_status::OK);
        def *v = make(var, def_kind::VAR, pointer_type(t.exports[0]));
        return encode_interface(intern(module), {v});
    };
    std::string a_body = reexport("A", "a"), b_body = reexport("B", "b");

    begin_compilation("Main");
    decoded_interface a = import_body(a_body, "A"), b = import_body(b_body, "B");
    ASSERT_EQ(a.status, decode_status::OK);
    ASSERT_EQ(b.status, decode_status::OK);
    type *ra = base_type(a.exports[0]->d_type), *rb = base_type(b.exports[0]->d_type);
    EXPECT_EQ(ra, rb);
    EXPECT_EQ(ra->t_module, intern("T"));
    decoded_interface t = import_body(t_body, "T");
    ASSERT_EQ(t.status, decode_status::OK);
    EXPECT_EQ(t.exports[0]->d_type, ra);
    // The field is T's, not visible from Main unless exported: it is kept.
    EXPECT_EQ(ra->t_guts.rec.r_fields[0]->d_module, intern("T"));

    // A file that refers to the module being compiled comes from a cycle of
    // imports; a file under another module's name is refused.
    begin_compilation("T");
    EXPECT_EQ(import_body(a_body, "A").status, decode_status::CYCLE);
    begin_compilation("Main");
    decoded_interface wrong = import_body(a_body, "B");
    EXPECT_EQ(wrong.status, decode_status::WRONG_MODULE);
    EXPECT_EQ(wrong.other, intern("A"));
}

// Files compiled against two versions of a module can give one serial
// number to two different types of it: the second file is refused.
TEST(symfile, files_from_two_versions_of_a_module_disagree) {
    auto version = [](bool record) {
        begin_compilation("T");
        type *t = record ? record_type(intern("X"), void_type, {}, 0) : array_type(2, char_type);
        t->t_name = intern("X");
        return make("X", def_kind::TYPE, t);
    };
    auto user = [](const char *module, const std::string &t_body) {
        begin_compilation(module);
        decoded_interface t = import_body(t_body, "T");
        EXPECT_EQ(t.status, decode_status::OK);
        def *v = make("v", def_kind::VAR, t.exports[0]->d_type);
        return encode_interface(intern(module), {v});
    };
    std::string a_body = user("A", encode_interface(intern("T"), {version(true)}));
    std::string b_body = user("B", encode_interface(intern("T"), {version(false)}));
    begin_compilation("Main");
    EXPECT_EQ(import_body(a_body, "A").status, decode_status::OK);
    decoded_interface b = import_body(b_body, "B");
    EXPECT_EQ(b.status, decode_status::STALE);
    EXPECT_EQ(b.other, intern("T"));
}

// Any body that is not exactly what the writer made is refused or, when the
// checksum happens to be bypassed, decoded into a graph that is safe to use.
void use_graph(const std::vector<def *> &defs) {
    for (def *d : defs) {
        type *t = d->d_type;
        (void)sprintf("$ $", {print_type(t), print_type_verbose(t)});
        for (def *e : defs) {
            (void)same_type(t, e->d_type);
            (void)extends(t, e->d_type);
            (void)array_match(t, e->d_type);
            (void)proc_match(t, e->d_type);
        }
        if (is_pointer(t) && is_record(base_type(t))) {
            record_desc *r = get_record(t);
            for (def *x : r->r_fields) (void)x->d_type->t_rep.size;
            for (def *x : r->r_methods) (void)get_proc(x->d_type)->p_params.size();
        }
    }
}

TEST(symfile, damaged_bodies_never_crash) {
    std::vector<def *> m = module_m();
    const std::string body = encode_interface(intern("M"), m);
    begin_compilation("Main");
    for (size_t n = 0; n < body.size(); n++) {
        std::string cut = body.substr(0, n);
        EXPECT_NE(import_body(cut, "M").status, decode_status::OK) << n;
        decoded_interface raw = import_body(cut, "M", false);
        if (raw.status == decode_status::OK) use_graph(raw.exports);
    }
    std::mt19937 rng(7);
    int refused_unchecked = 0;
    for (size_t i = 0; i < body.size(); i++) {
        for (int k = 0; k < 12; k++) {
            std::string bad = body;
            bad[i] = char(bad[i] ^ (k < 8 ? 1 << k : int(rng() % 255 + 1)));
            EXPECT_NE(import_body(bad, "M").status, decode_status::OK) << i;
            decoded_interface raw = import_body(bad, "M", false);
            if (raw.status == decode_status::OK)
                use_graph(raw.exports);
            else
                refused_unchecked++;
        }
    }
    // Several bytes at once, past the checksum.
    for (int trial = 0; trial < 3000; trial++) {
        std::string bad = body;
        for (int j = 0; j < 4; j++) bad[rng() % bad.size()] = char(rng());
        decoded_interface raw = import_body(bad, "M", false);
        if (raw.status == decode_status::OK) use_graph(raw.exports);
    }
    // The decoder's own checks refuse most damage even without the checksum.
    EXPECT_GT(refused_unchecked, int(body.size()) * 4);
    // A huge count in a tiny body is refused without allocating it.
    std::string huge = "\x01\xff\xff\xff\xff\x0f";
    EXPECT_EQ(import_body(huge + "XXXX", "M", false).status, decode_status::DAMAGED);
    // One long text named by many labels would be copied into each.
    begin_compilation("M");
    std::vector<def *> many;
    for (int i = 0; i < 2000; i++) {
        many.push_back(make(("p" + std::to_string(i)).c_str(), def_kind::VAR, integer_type));
        many.back()->d_label = std::string(1000, 'x');
    }
    std::string copies = encode_interface(intern("M"), many);
    begin_compilation("Main");
    EXPECT_EQ(import_body(copies, "M").status, decode_status::DAMAGED);
    // Another version of the format is named as such.
    std::string other = body;
    other[0] = 2;
    EXPECT_EQ(import_body(other, "M").status, decode_status::VERSION);
}

// Graphs that no check can produce, each of which would mislead or hang
// the checker or the code generator: the body decodes, but is refused.
TEST(symfile, impossible_graphs_are_refused) {
    struct graph {
        type *a, *b, *rec, *ext, *ptr;
        def *field, *meth;
    };
    // A = ARRAY 3 OF ARRAY 3 OF INTEGER; R = RECORD f: INTEGER END with a
    // method in slot 0; E = RECORD (R) END; P = POINTER TO R.
    auto build = [](graph &g) {
        begin_compilation("M");
        g.a = array_type(3, integer_type);
        g.b = array_type(3, g.a);
        g.field = make("f", def_kind::FIELD, integer_type);
        g.rec = record_type(intern("R"), void_type, {g.field}, 4);
        def *rdef = make("R", def_kind::TYPE, g.rec);
        g.ptr = pointer_type(rdef);
        g.meth = method("R", "m", procedure(true, {param("r", def_kind::CPARAM, g.ptr, 8)}, 1,
                                            void_type),
                        0, 0);
        g.rec->t_guts.rec.r_methods = {g.meth};
        g.rec->t_guts.rec.r_nmeth = 1;
        g.ext = record_type(intern("E"), g.rec, {}, 4);
        g.ext->t_guts.rec.r_nmeth = 1;
        return std::vector<def *>{make("A", def_kind::TYPE, g.b), rdef,
                                  make("E", def_kind::TYPE, g.ext), make("P", def_kind::TYPE, g.ptr)};
    };
    struct {
        const char *what;
        void (*damage)(graph &);
    } cases[] = {
        {"nothing", [](graph &) {}},
        {"an array that is its own element", [](graph &g) { g.a->t_guts.elem = g.b; }},
        {"an array of the wrong size", [](graph &g) { g.a->t_rep.size = 4; }},
        {"records that are each other's parents",
         [](graph &g) { g.rec->t_guts.rec.r_parent = g.ext; }},
        {"an extension at its parent's depth", [](graph &g) { g.ext->t_guts.rec.r_depth = 0; }},
        {"a field outside its record", [](graph &g) { g.field->d_offset = 4; }},
        {"a method slot beyond the table", [](graph &g) { g.meth->m_slot = 1; }},
        {"fewer slots than the parent", [](graph &g) { g.ext->t_guts.rec.r_nmeth = 0; }},
        {"a pointer base that is not a type",
         [](graph &g) { g.ptr->t_guts.base = g.field; }},
        {"a field that is a variable", [](graph &g) { g.field->d_kind = def_kind::VAR; }},
        {"a type without a type", [](graph &g) { g.field->d_type = nullptr; }},
        {"a basic type of its own",
         [](graph &g) {
             type *t = array_type(1, integer_type);
             t->t_guts.kind = guts_kind::BASIC;
             g.field->d_type = t;
         }},
    };
    for (auto c : cases) {
        graph g;
        std::vector<def *> m = build(g);
        c.damage(g);
        std::string body = encode_interface(intern("M"), m);
        begin_compilation("Main");
        bool intact = std::string(c.what) == "nothing";
        decode_status want = intact ? decode_status::OK : decode_status::DAMAGED;
        EXPECT_EQ(import_body(body, "M").status, want) << c.what;
    }
}

// ---- files ----

struct in_temp_dir : ::testing::Test {
    std::string old, dir;
    void SetUp() override {
        char buf[4096];
        old = getcwd(buf, sizeof buf);
        char tmpl[] = "/tmp/symfile_test.XXXXXX";
        dir = mkdtemp(tmpl);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        reset_errors();
    }
    void TearDown() override {
        (void)chdir(old.c_str());
        (void)system(("rm -rf " + dir).c_str());
        reset_errors();
    }
    static std::string slurp(const std::string &path) {
        std::ifstream f(path, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void spit(const std::string &path, const std::string &text) {
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(in_temp_dir, writer_frames_the_body_and_leaves_nothing_else) {
    module m{};
    m.defs = module_m();
    m.defs.push_back(make("hidden", def_kind::VAR, integer_type, export_mark::NONE));
    ASSERT_TRUE(write_symfile("M.i", &m));
    std::string file = slurp("M.i");
    ASSERT_GT(file.size(), 8u);
    const std::string magic("\x00\x01\x04\x05", 4);
    EXPECT_EQ(file.substr(0, 4), magic);
    EXPECT_EQ(file.substr(file.size() - 4), magic);
    m.defs.pop_back();  // not exported, so not in the file
    EXPECT_EQ(file.substr(4, file.size() - 8), encode_interface(intern("M"), m.defs));
    EXPECT_EQ(system("ls | grep -v '^M.i$' | grep -q ."), 256) << "a temporary file is left";

    // Nothing exported: no file is made, and an existing one is untouched.
    module none{};
    none.defs = {make("x", def_kind::VAR, integer_type, export_mark::NONE)};
    current_module = intern("N");
    EXPECT_TRUE(write_symfile("N.i", &none));
    EXPECT_NE(access("N.i", F_OK), 0);
    EXPECT_TRUE(write_symfile("M.i", &none));
    EXPECT_EQ(slurp("M.i"), file);

    // A file that cannot be made is an error of the compilation.
    ::testing::internal::CaptureStderr();
    current_module = intern("M");
    m.defs = module_m();
    EXPECT_FALSE(write_symfile("no/such/dir/M.i", &m));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no/such/dir/M.i: "), std::string::npos) << err;
    EXPECT_EQ(err_count, 1);
}

TEST_F(in_temp_dir, find_file_takes_the_first_directory_that_has_it) {
    ASSERT_EQ(mkdir("one", 0777), 0);
    ASSERT_EQ(mkdir("two", 0777), 0);
    ASSERT_EQ(mkdir("X.i", 0777), 0);  // a directory is not the file
    spit("two/X.i", "two");
    spit("one/Y.i", "one");
    spit("two/Y.i", "two");
    spit("Y.i", "dot");
    const std::vector<std::string> path{".", "one", "two"};
    struct {
        const char *file, *path, *text;
    } cases[] = {{"X.i", "two/X.i", "two"}, {"Y.i", "Y.i", "dot"}};
    for (auto c : cases) {
        std::string found;
        std::FILE *f = find_file(no_loc, c.file, path, &found);
        ASSERT_TRUE(f) << c.file;
        char buf[8] = {};
        EXPECT_EQ(std::fread(buf, 1, 7, f), 3u);
        std::fclose(f);
        EXPECT_EQ(found, c.path);
        EXPECT_STREQ(buf, c.text);
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(find_file(no_loc, "Z.i", path), nullptr);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the interface file 'Z.i' cannot be found"), std::string::npos) << err;
    EXPECT_EQ(err_count, 1);
}

}  // namespace
