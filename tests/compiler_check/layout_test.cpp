// The checker's layout of a module: local offsets and frame sizes,
// parameter slots and the copies of structured value parameters, record
// fields and sizes, procedure and method labels, method slots with
// overrides, and the limit temporaries of FOR statements.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "check.h"
#include "dict.h"
#include "error.h"
#include "lexer.h"
#include "parser.h"
#include "symtab.h"
#include "tree.h"

using namespace tn;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// Parses and checks `text` as module M; the messages land in `err`.
module *check_text(const std::string &text, std::string *err = nullptr) {
    // The error count, the scopes and the current module are global, so each call starts them
    // afresh. The results of one call, err_count among them, must be read before the next.
    reset_errors();
    reset_scopes();
    current_module = intern("M");
    std::FILE *in = std::tmpfile();
    std::fputs(text.c_str(), in);
    // Writing leaves the position at the end of the file, and the lexer has to read from the
    // start.
    std::rewind(in);
    lexbuf *lb = make_lexbuf(in);
    init_errors("M.m", in);
    module *m = nullptr;
    CaptureStderr();
    // The module is assigned through the captured m, so a tree that parsed is still returned when
    // the check then reports errors. That is why the tests assert both a non-null module and an
    // err_count of zero.
    run_guarded([&] {
        m = parse(lb);
        // The checker runs only on a tree that parsed without errors.
        if (m && err_count == 0) check_module(m);
        return 0;
    });
    std::string e = GetCapturedStderr();
    if (err) *err = e;
    return m;
}

// Gives the first definition with this name, or null. Most callers dereference the result at once,
// so a misspelt name crashes the test instead of failing it.
def *module_def(module *m, const char *name) {
    for (def *d : m->defs)
        if (name_of(d->d_tag) == name) return d;
    return nullptr;
}

// The declaration of procedure `name` in a declaration list.
decl *proc_decl(decl_list *decls, const char *name) {
    // Only this one list is searched, not the bodies of its procedures. To reach a nested
    // procedure, call again with the declarations of the outer one's body.
    for (decl *d : *decls)
        if (d->kind == decl_kind::PROCDECL && name_of(d->nm->x_name) == name) return d;
    return nullptr;
}

// The definitions named by the targets of a body's assignments, in order.
std::vector<def *> targets(const block *b) {
    std::vector<def *> out;
    // Assignments to a field or an element are skipped, as their target is not a plain name. The
    // test sources assign their locals in declaration order, so index i of the result is the i-th
    // local.
    for (stmt *s : *b->body)
        if (s->kind == stmt_kind::ASSIGN && s->target->kind == expr_kind::NAME)
            out.push_back(s->target->nm->x_def);
    return out;
}

TEST(Layout, LocalsAreAlignedDownwardAndTheFrameIsWholeWords) {
    module *m = check_text(
        "MODULE M;\n"
        "PROCEDURE P*;\n"
        "  VAR c: CHAR; i: INTEGER; d: CHAR;\n"
        "BEGIN c := 0X; i := 0; d := 0X END P;\n"
        "PROCEDURE Q*;\n"
        "  VAR c: CHAR; x: LONGREAL; i: INTEGER; s: SHORTINT;\n"
        "BEGIN c := 0X; x := 0; i := 0; s := 0 END Q;\n"
        "END M.\n");
    ASSERT_TRUE(m);
    ASSERT_EQ(err_count, 0);
    decl *p = proc_decl(m->body->decls, "P");
    std::vector<def *> v = targets(p->body);
    ASSERT_EQ(v.size(), 3u);
    // Offsets grow downward from the frame base: c takes 1 byte at -1, i needs 1 + 4 = 5 bytes
    // rounded up to 8, and d follows at -9. The 9 bytes used become a frame of 12.
    EXPECT_EQ(v[0]->d_offset, -1);
    EXPECT_EQ(v[1]->d_offset, -8);
    EXPECT_EQ(v[2]->d_offset, -9);
    EXPECT_EQ(p->body->frame_size, 12);
    EXPECT_EQ(v[1]->d_level, 1);

    decl *q = proc_decl(m->body->decls, "Q");
    v = targets(q->body);
    ASSERT_EQ(v.size(), 4u);
    // A LONGREAL takes 8 bytes but is aligned to 4 only: after c, 1 + 8 = 9 rounds up to 12, not
    // 16. Then i ends at 16 and s, of 2 bytes, at 18, which gives a frame of 20.
    EXPECT_EQ(v[1]->d_offset, -12);
    EXPECT_EQ(v[2]->d_offset, -16);
    EXPECT_EQ(v[3]->d_offset, -18);
    EXPECT_EQ(q->body->frame_size, 20);
}

TEST(Layout, ParameterSlotsAndCopies) {
    module *m = check_text(
        "MODULE M;\n"
        "TYPE R = RECORD a, b: INTEGER END; A = ARRAY 3 OF CHAR;\n"
        "PROCEDURE P*(VAR r: R; i: INTEGER; x: LONGREAL; s: ARRAY OF CHAR;\n"
        "    v: R; a: A; VAR w: A; c: CHAR; VAR t: ARRAY OF INTEGER);\n"
        "  VAR k: INTEGER;\n"
        "  PROCEDURE Q(n: INTEGER; VAR m: INTEGER): INTEGER;\n"
        "  BEGIN RETURN n + m\n"
        "  END Q;\n"
        "BEGIN k := Q(i, k)\n"
        "END P;\n"
        "END M.\n");
    ASSERT_TRUE(m);
    ASSERT_EQ(err_count, 0);
    const proc_desc &p = module_def(m, "P")->d_type->t_guts.proc;
    ASSERT_EQ(p.p_params.size(), 9u);
    // (name, d_param, d_offset): a VAR record takes its address and its
    // descriptor, an open array its address and length, a structured value
    // parameter the caller's address and a local copy.
    const struct { const char *name; int param, offset; } want[] = {
        {"r", 8, 8},  {"i", 16, 16},  {"x", 20, 20}, {"s", 28, 28}, {"v", 36, -8},
        {"a", 40, -11}, {"w", 44, 44}, {"c", 48, 48}, {"t", 52, 52},
    };
    // For a scalar, d_param and d_offset agree, since it is used in its slot. For v and a they
    // differ: the slot holds the caller's address, and d_offset is the local copy, 8 bytes at -8
    // and then 3 bytes at -11.
    for (size_t i = 0; i < 9; i++) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(name_of(p.p_params[i]->d_tag), want[i].name);
        EXPECT_EQ(p.p_params[i]->d_param, want[i].param);
        EXPECT_EQ(p.p_params[i]->d_offset, want[i].offset);
        EXPECT_EQ(p.p_params[i]->d_level, 1);
    }
    // The count is in words of 4 bytes: the slots run from 8 to 60, as t takes two words from 52,
    // and (60 - 8) / 4 = 13. The LONGREAL x counts as two and the CHAR c as a whole word.
    EXPECT_EQ(p.p_pcount, 13);
    decl *pd = proc_decl(m->body->decls, "P");
    // The copies come first in the frame, then the locals.
    EXPECT_EQ(targets(pd->body)[0]->d_offset, -16);
    EXPECT_EQ(pd->body->frame_size, 16);

    // A nested procedure has the static link first: its parameters start at 12.
    decl *qd = proc_decl(pd->body->decls, "Q");
    const proc_desc &q = qd->nm->x_def->d_type->t_guts.proc;
    EXPECT_EQ(q.p_params[0]->d_param, 12);
    EXPECT_EQ(q.p_params[1]->d_param, 16);
    EXPECT_EQ(q.p_params[1]->d_level, 2);
    // The static link moves the parameters but is not counted among their words.
    EXPECT_EQ(q.p_pcount, 2);
}

TEST(Layout, RecordFieldsExtensionsAndNames) {
    module *m = check_text(
        "MODULE M;\n"
        "TYPE R* = RECORD c*: CHAR; i*: INTEGER; d*: CHAR END;\n"
        "  E* = RECORD (R) s*: SHORTINT; e*: CHAR END;\n"
        "  A* = ARRAY 10 OF INTEGER; B* = A;\n"
        "VAR v*: RECORD x*: CHAR END;\n"
        "END M.\n");
    ASSERT_TRUE(m);
    ASSERT_EQ(err_count, 0);
    type *r = module_def(m, "R")->d_type;
    const record_desc &rr = r->t_guts.rec;
    ASSERT_EQ(rr.r_fields.size(), 3u);
    // Fields are aligned upward, so i skips three bytes after c. The record ends at 9 and is
    // padded to 12.
    EXPECT_EQ(rr.r_fields[0]->d_offset, 0);
    EXPECT_EQ(rr.r_fields[1]->d_offset, 4);
    EXPECT_EQ(rr.r_fields[2]->d_offset, 8);
    EXPECT_EQ(r->t_rep.size, 12);
    EXPECT_EQ(rr.r_desc, "M.R");

    type *e = module_def(m, "E")->d_type;
    // An extension's own fields start at the padded size of its parent, 12, and r_fields lists
    // them without the inherited ones. With s at 12 and e at 14 the end is 15, padded to 16.
    EXPECT_EQ(e->t_guts.rec.r_fields[0]->d_offset, 12);
    EXPECT_EQ(e->t_guts.rec.r_fields[1]->d_offset, 14);
    EXPECT_EQ(e->t_rep.size, 16);
    EXPECT_EQ(e->t_guts.rec.r_depth, 1);
    EXPECT_EQ(e->t_guts.rec.r_parent, r);

    // B is another name of A's type, still printed as A.
    type *a = module_def(m, "A")->d_type;
    EXPECT_EQ(module_def(m, "B")->d_type, a);
    EXPECT_EQ(name_of(a->t_name), "A");
    EXPECT_EQ(a->t_rep.size, 40);

    type *anon = module_def(m, "v")->d_type;
    EXPECT_EQ(anon->t_name, anon_sym);
    // Only the prefix is compared, so the test does not depend on how the rest of a nameless
    // record's descriptor is formed.
    EXPECT_EQ(anon->t_guts.rec.r_desc.rfind("M.%R", 0), 0u);
    // Even a record with a single CHAR is padded to a whole word.
    EXPECT_EQ(anon->t_rep.size, 4);
}

// A label made from the module and type name alone would be M.T for all three records, so the
// local ones need something more to tell them apart.
TEST(Layout, RecordsOfTheSameNameInProceduresHaveTheirOwnDescriptors) {
    module *m = check_text(
        "MODULE M;\n"
        "TYPE T* = RECORD END;\n"
        "PROCEDURE A*; TYPE T = RECORD a: INTEGER END; VAR t: T; BEGIN t.a := 1 END A;\n"
        "PROCEDURE B*; TYPE T = RECORD b: CHAR END; VAR t: T; BEGIN t.b := 0X END B;\n"
        "END M.\n");
    ASSERT_TRUE(m);
    ASSERT_EQ(err_count, 0);
    EXPECT_EQ(module_def(m, "T")->d_type->t_guts.rec.r_desc, "M.T");
    std::vector<std::string> descs;
    for (const char *p : {"A", "B"}) {
        // The record variable t of t.a := ...
        const stmt *s = (*proc_decl(m->body->decls, p)->body->body)[0];
        // The target t.a is a selection, so the variable is its operand x. The helper targets
        // would skip such an assignment.
        const type *rec = s->target->x->nm->x_def->d_type;
        EXPECT_EQ(name_of(rec->t_name), "T");  // still printed as T
        descs.push_back(rec->t_guts.rec.r_desc);
        EXPECT_EQ(descs.back().rfind("M.%R", 0), 0u) << descs.back();
        EXPECT_EQ(descs.back().substr(descs.back().size() - 2), ".T") << descs.back();
    }
    EXPECT_NE(descs[0], descs[1]);
}

// An override keeps the slot of the method it replaces and a new method takes the next free one,
// so a call through a parent type finds the right entry. S overrides B in slot 1 and adds C in
// slot 2; U overrides A in slot 0, inherited through S, and adds D in slot 3.
TEST(Layout, ProcedureAndMethodLabelsAndSlots) {
    module *m = check_text(
        "MODULE M;\n"
        "TYPE P* = POINTER TO R; R* = RECORD END;\n"
        "  Q* = POINTER TO S; S* = RECORD (R) END;\n"
        "  T* = POINTER TO U; U* = RECORD (S) END;\n"
        "PROCEDURE (p: P) A*; END A;\n"
        "PROCEDURE (p: P) B*; END B;\n"
        "PROCEDURE (q: Q) B*; END B;\n"
        "PROCEDURE (q: Q) C*; END C;\n"
        "PROCEDURE (t: T) A*; END A;\n"
        "PROCEDURE (t: T) D*; END D;\n"
        "PROCEDURE Outer*;\n"
        "  PROCEDURE Inner; END Inner;\n"
        "BEGIN Inner\n"
        "END Outer;\n"
        "END M.\n");
    ASSERT_TRUE(m);
    ASSERT_EQ(err_count, 0);
    auto methods = [&](const char *rec) { return module_def(m, rec)->d_type->t_guts.rec; };
    const struct { const char *rec; int nmeth; std::vector<int> slots; } want[] = {
        {"R", 2, {0, 1}}, {"S", 3, {1, 2}}, {"U", 4, {0, 3}},
    };
    for (const auto &w : want) {
        SCOPED_TRACE(w.rec);
        record_desc rd = methods(w.rec);
        // r_nmeth counts the whole table, inherited slots included, while r_methods lists just the
        // methods declared for this record: U has 4 slots but 2 entries.
        EXPECT_EQ(rd.r_nmeth, w.nmeth);
        ASSERT_EQ(rd.r_methods.size(), w.slots.size());
        for (size_t i = 0; i < w.slots.size(); i++) EXPECT_EQ(rd.r_methods[i]->m_slot, w.slots[i]);
    }
    // The label names the record S, although the receiver is declared with the pointer type Q.
    EXPECT_EQ(methods("S").r_methods[0]->d_label, "M.S.B");
    // U is two extensions away from R, and its methods carry that depth.
    EXPECT_EQ(methods("U").r_methods[0]->m_depth, 2);

    EXPECT_EQ(module_def(m, "Outer")->d_label, "M.Outer");
    decl *inner = proc_decl(proc_decl(m->body->decls, "Outer")->body->decls, "Inner");
    const std::string &label = inner->nm->x_def->d_label;
    // A nested procedure's label is checked by its prefix and its ending only; the part between is
    // left open.
    EXPECT_EQ(label.rfind("M.%P", 0), 0u) << label;
    EXPECT_EQ(label.substr(label.size() - 6), ".Inner") << label;
}

TEST(Layout, ForLimitTemporaries) {
    module *m = check_text(
        "MODULE M;\n"
        "VAR i, n: INTEGER; s: SHORTINT;\n"
        "PROCEDURE P*(n: INTEGER);\n"
        "  VAR i: INTEGER; c: CHAR;\n"
        "BEGIN\n"
        "  c := 0X;\n"
        "  FOR i := 1 TO 10 DO END;\n"
        "  FOR i := 1 TO n DO END;\n"
        "  FOR i := n TO n + 1 BY 2 DO END\n"
        "END P;\n"
        "BEGIN\n"
        "  FOR i := 1 TO n DO END;\n"
        "  FOR s := 1 TO 5 DO END;\n"
        "  FOR s := 1 TO s DO END\n"
        "END M.\n");
    ASSERT_TRUE(m);
    ASSERT_EQ(err_count, 0);
    block *p = proc_decl(m->body->decls, "P")->body;
    stmt_list &ps = *p->body;
    // A constant limit needs no temporary, which 0 stands for; no real temporary can be at 0, as
    // locals lie below the frame base.
    EXPECT_EQ(ps[1]->limit_temp, 0);
    // The locals i and c use 5 bytes, so the first temporary needs 9, rounded up to 12. The next
    // loop gets a place of its own at -16 although the earlier loop is over.
    EXPECT_EQ(ps[2]->limit_temp, -12);
    EXPECT_EQ(ps[3]->limit_temp, -16);
    EXPECT_EQ(p->frame_size, 16);

    // The module body's temporaries are in its own frame.
    stmt_list &ms = *m->body->body;
    // The module's variables take no room in this frame, so the first temporary is at -4. The one
    // for the SHORTINT loop takes only 2 bytes, at -6, and the 6 bytes used become 8.
    EXPECT_EQ(ms[0]->limit_temp, -4);
    EXPECT_EQ(ms[1]->limit_temp, 0);
    EXPECT_EQ(ms[2]->limit_temp, -6);
    EXPECT_EQ(m->body->frame_size, 8);
}

TEST(Layout, ModuleDefinitionsInDeclarationOrder) {
    std::string err;
    module *m = check_text(
        "MODULE M;\n"
        "CONST c* = 1;\n"
        "TYPE T* = INTEGER;\n"
        "VAR v*: T;\n"
        "PROCEDURE P*; END P;\n"
        "END M.\n", &err);
    ASSERT_TRUE(m);
    // Comparing the text, and not just the error count, makes the test fail on any message
    // printed.
    EXPECT_EQ(err, "");
    std::string names;
    // A space follows each name, the last one too, so the expected text ends in a space.
    for (def *d : m->defs) names += name_of(d->d_tag) + " ";
    // Type names are declared first, before the other declarations.
    EXPECT_EQ(names, "T c v P ");
    EXPECT_EQ(module_def(m, "c")->c_value.i, 1);
}

}  // namespace
