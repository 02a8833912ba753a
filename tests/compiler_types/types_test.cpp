// Types, definitions, scopes, the type relations, the printing of types and
// the built-in environment.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dict.h"
#include "symtab.h"

using namespace tn;

namespace {

struct types_test : ::testing::Test {
    // The reset comes first and the module is set afterwards, so what the helpers build belongs to
    // M while the built-in definitions keep the blank module. Tests that expect particular labels
    // or type numbers rely on starting afresh.
    void SetUp() override {
        reset_scopes();
        current_module = intern("M");
    }

    static def *field(const char *name, type *t) {
        return new_def(intern(name), def_kind::FIELD, t, export_mark::NONE, no_loc, 0);
    }
    static def *type_def(type *t) {
        return new_def(anon_sym, def_kind::TYPE, t, export_mark::NONE, no_loc, 0);
    }
    // A null name makes the record anonymous. Each record gets the same single field and size, so
    // two of them can differ just in name, parent and identity, which is what the relation tests
    // need.
    static type *record(const char *name, type *parent = void_type) {
        return record_type(name ? intern(name) : anon_sym, parent, {field("x", integer_type)}, 4);
    }
    // A pointer refers to its target through a definition, not directly. That detour lets a test
    // create the pointer first and fill in d_type later, which is how the cyclic types below are
    // built.
    static type *pointer_to(type *t) { return pointer_type(type_def(t)); }
    // Names the given type in place and returns that same object, for types whose constructors
    // take no name. It should be given a freshly made type, since naming a shared built-in would
    // affect later uses.
    static type *named(type *t, const char *name) {
        t->t_name = intern(name);
        return t;
    }
    // Parameters share one name, so the signatures built from them differ just in parameter kind
    // and type.
    static def *param(def_kind kind, type *t) {
        return new_def(intern("p"), kind, t, export_mark::NONE, no_loc, 1);
    }
    static type *proc(std::vector<def *> params, type *result, bool method = false) {
        proc_desc d;
        d.p_method = method;
        d.p_params = std::move(params);
        d.p_result = result;
        return proc_type(d);
    }
    static std::string plain(const type *t) { return sprintf("$", {print_type(t)}); }
    static std::string verbose(const type *t) { return sprintf("$", {print_type_verbose(t)}); }
};

// Takes a plain function pointer, so the lambdas passed to it cannot capture anything and must
// build their types inside. Another kind of exception is not caught and would fail the test.
std::string failure_of(void (*f)()) {
    try {
        f();
    } catch (const internal_failure &e) {
        return e.what();
    }
    return "no failure";
}

TEST_F(types_test, records_get_names_labels_depths_and_sizes) {
    type *t = record("T");
    EXPECT_EQ(t->t_name, intern("T"));
    EXPECT_EQ(t->t_module, intern("M"));
    // A named record uses its name as text and the module-qualified name as descriptor label, and
    // it takes no number from the shared counter. The void parent makes it a root with depth 0.
    EXPECT_EQ(t->t_guts.rec.r_text, "T");
    EXPECT_EQ(t->t_guts.rec.r_desc, "M.T");
    EXPECT_EQ(t->t_guts.rec.r_depth, 0);
    EXPECT_EQ(t->t_guts.rec.r_parent, void_type);

    new_number();  // the record label comes from the shared counter
    type *anon = record_type(anon_sym, t, {}, 9);
    EXPECT_EQ(anon->t_name, anon_sym);
    EXPECT_EQ(anon->t_guts.rec.r_text, "%R2");
    EXPECT_EQ(anon->t_guts.rec.r_desc, "M.%R2");
    EXPECT_EQ(anon->t_guts.rec.r_depth, 1);
    // The size given was 9; it is rounded up to a multiple of the record alignment 4, which gives
    // 12.
    EXPECT_EQ(anon->t_rep.size, 12);
    EXPECT_EQ(anon->t_rep.align, 4);
    EXPECT_EQ(record("U", anon)->t_guts.rec.r_depth, 2);
    // Records are listed in order of creation, anonymous ones included, so the anonymous record
    // stands between T and U.
    ASSERT_EQ(all_records().size(), 3u);
    EXPECT_EQ(all_records()[1], anon);

    EXPECT_GT(anon->t_id, t->t_id);
    EXPECT_EQ(array_type(10, longreal_type)->t_rep.size, 80);
    // A negative length gives size 0 instead of a negative size. At the other end, i32_max
    // elements of 8 bytes would overflow an int, so the size stops at the limit.
    EXPECT_EQ(array_type(-3, integer_type)->t_rep.size, 0);
    EXPECT_EQ(array_type(i32_max, longreal_type)->t_rep.size, size_limit);
    EXPECT_EQ(flex_type(char_type)->t_rep.size, 0);
    EXPECT_EQ(pointer_to(t)->t_rep.size, 4);
}

TEST_F(types_test, identity_is_module_and_serial_number) {
    type *a = record(nullptr), *b = record(nullptr);  // identical fields
    // Equal structure is not enough: two declarations make two types even when their fields agree.
    // Identity does not depend on the address either, since the copy below still matches its
    // source until its module is changed.
    EXPECT_FALSE(same_type(a, b));
    EXPECT_TRUE(same_type(a, a));
    type copy = *a;  // a copy read back from a symbol file
    EXPECT_TRUE(same_type(&copy, a));
    copy.t_module = intern("Other");
    EXPECT_FALSE(same_type(&copy, a));
    // These two print alike, both as INTEGER, yet they are distinct types.
    EXPECT_FALSE(same_type(numeric_type, integer_type));

    type *p = pointer_to(a), *q = proc({}, void_type);
    // The error type equals whatever it is compared with, on either side, so the check has to run
    // in both orders.
    for (type *t : {p, q, integer_type, a})
        EXPECT_TRUE(same_type(err_type, t) && same_type(t, err_type));
    // nil agrees with pointers and procedures, in both orders, but not with records or integers.
    EXPECT_TRUE(same_type(nil_type, p) && same_type(p, nil_type));
    EXPECT_TRUE(same_type(nil_type, q) && same_type(q, nil_type));
    EXPECT_TRUE(same_type(nil_type, nil_type));
    EXPECT_FALSE(same_type(nil_type, integer_type) || same_type(a, nil_type));
    // The target record is the same, but a second pointer type has its own serial number and is
    // therefore another type.
    EXPECT_FALSE(same_type(p, pointer_to(a)));
}

TEST_F(types_test, extension_through_records_and_pointers) {
    type *r0 = record("R0"), *r1 = record("R1", r0), *r2 = record("R2", r1), *other = record("O");
    type *p0 = pointer_to(r0), *p2 = pointer_to(r2), *po = pointer_to(other);
    // The possible extension comes first and the base second. The search climbs the parents of the
    // first, so R2 reaches R0 in two steps, and a record counts as an extension of itself.
    EXPECT_TRUE(extends(r2, r0));
    EXPECT_TRUE(extends(r1, r1));
    EXPECT_FALSE(extends(r0, r2));
    // For two pointers the records they point to are compared. Mixing a record with a pointer
    // fails, even if the records would be related.
    EXPECT_TRUE(extends(p2, p0));
    EXPECT_FALSE(extends(p0, p2));
    EXPECT_FALSE(extends(po, p0));
    EXPECT_FALSE(extends(r2, p0));
    EXPECT_TRUE(extends(nil_type, p2));
    EXPECT_TRUE(extends(p2, err_type));

    // Erroneous cyclic pointers (P = POINTER TO P) end the search.
    def *pd = type_def(nullptr), *qd = type_def(nullptr);
    type *p = pointer_type(pd), *q = pointer_type(qd);
    // Closing the loop is possible just now, because pointer_type needs the definition before the
    // pointer itself exists.
    pd->d_type = p;
    qd->d_type = q;
    EXPECT_FALSE(extends(p, q));
    // Identity must be enough here, since following the targets of p never reaches a record.
    EXPECT_TRUE(extends(p, p));
    // get_record has no answer for such a loop, so it must stop with an internal failure rather
    // than run forever. The cycle is rebuilt inside because the lambda cannot capture p.
    EXPECT_EQ(failure_of([] {
                  def *d = new_def(anon_sym, def_kind::TYPE, nullptr, export_mark::NONE, no_loc, 0);
                  d->d_type = pointer_type(d);
                  get_record(d->d_type);
              }),
              "get_record");
}

TEST_F(types_test, open_array_and_procedure_matching) {
    type *chars10 = array_type(10, char_type);
    // The actual type comes first and the formal second. An open formal accepts a fixed or open
    // array whose elements match, whatever the length.
    EXPECT_TRUE(array_match(chars10, flex_type(char_type)));
    EXPECT_TRUE(array_match(flex_type(char_type), flex_type(char_type)));
    // Matching repeats for nested arrays: the outer length 3 is ignored, then 4 is ignored in the
    // same way, and at last the INTEGER elements are compared.
    EXPECT_TRUE(array_match(array_type(3, array_type(4, integer_type)),
                            flex_type(flex_type(integer_type))));
    EXPECT_FALSE(array_match(array_type(3, char_type), flex_type(integer_type)));
    EXPECT_FALSE(array_match(chars10, array_type(10, char_type)));  // fixed formals by name
    EXPECT_FALSE(array_match(integer_type, flex_type(integer_type)));

    // Each call builds a completely new signature with an open array and a nested procedure type
    // in it. A match between two results therefore cannot come from identity and must compare the
    // parts, down into the nested types.
    auto sig = [&](def_kind second, type *result, bool method = false) {
        return proc({param(def_kind::CPARAM, integer_type),
                     param(second, flex_type(char_type)),
                     param(def_kind::CPARAM, proc({param(def_kind::VPARAM, real_type)}, void_type))},
                    result, method);
    };
    type *a = sig(def_kind::VPARAM, boolean_type);
    // The same pair fails the identity test and passes the structural one, which is the difference
    // between the two relations.
    EXPECT_FALSE(same_type(a, sig(def_kind::VPARAM, boolean_type)));
    EXPECT_TRUE(proc_match(a, sig(def_kind::VPARAM, boolean_type)));
    // From here one thing changes at a time: the kind of the second parameter, the result, the
    // method flag, the number of parameters, and finally REAL against LONGREAL inside the nested
    // procedure type.
    EXPECT_FALSE(proc_match(a, sig(def_kind::CPARAM, boolean_type)));
    EXPECT_FALSE(proc_match(a, sig(def_kind::VPARAM, integer_type)));
    EXPECT_FALSE(proc_match(a, sig(def_kind::VPARAM, boolean_type, true)));
    EXPECT_FALSE(proc_match(a, proc({param(def_kind::CPARAM, integer_type)}, boolean_type)));
    EXPECT_FALSE(proc_match(a, proc({param(def_kind::CPARAM, integer_type),
                                     param(def_kind::VPARAM, flex_type(char_type)),
                                     param(def_kind::CPARAM, proc({param(def_kind::VPARAM, longreal_type)}, void_type))},
                                    boolean_type)));
    EXPECT_TRUE(proc_match(a, nil_type));
    // Types that are not procedures can be passed too, and the same type on both sides matches.
    EXPECT_TRUE(proc_match(integer_type, integer_type));
}

TEST_F(types_test, classification_queries) {
    type *rec = record("T"), *ptr = pointer_to(rec), *pr = proc({}, void_type);
    type *chars = array_type(4, char_type), *ints = array_type(4, integer_type);
    // The error type answers yes to the first three questions but not to the last. Just arrays of
    // CHAR count as strings, fixed or open, and the reals are numeric without being integer.
    struct row { type *t; bool numeric, integer, scalar, string; };
    const row rows[] = {
        {numeric_type, true, true, true, false},   {shortint_type, true, true, true, false},
        {integer_type, true, true, true, false},   {real_type, true, false, true, false},
        {longreal_type, true, false, true, false}, {char_type, false, false, true, false},
        {set_type, false, false, true, false},     {err_type, true, true, true, false},
        {nil_type, false, false, true, false},     {ptr, false, false, true, false},
        {pr, false, false, true, false},           {rec, false, false, false, false},
        {chars, false, false, false, true},        {flex_type(char_type), false, false, false, true},
        {ints, false, false, false, false},
    };
    for (const row &r : rows) {
        EXPECT_EQ(is_numeric(r.t), r.numeric) << plain(r.t);
        EXPECT_EQ(is_integer(r.t), r.integer) << plain(r.t);
        EXPECT_EQ(is_scalar(r.t), r.scalar) << plain(r.t);
        EXPECT_EQ(is_string_type(r.t), r.string) << plain(r.t);
    }
    EXPECT_EQ(kind_of(ptr), type_kind::ADDRESS);
    EXPECT_EQ(kind_of(nil_type), type_kind::ADDRESS);
    EXPECT_EQ(kind_of(shortint_type), type_kind::SHORTINT);
    EXPECT_EQ(bound(chars), 4);
    EXPECT_EQ(base_type(chars), char_type);
    // base_type serves both arrays and pointers, giving the element or the target. Similarly
    // get_record accepts a pointer and looks through it to the record.
    EXPECT_EQ(base_type(ptr), rec);
    EXPECT_EQ(get_record(ptr), &rec->t_guts.rec);
    EXPECT_EQ(get_proc(pr), &pr->t_guts.proc);

    // These queries have preconditions, and breaking one raises an internal failure that names the
    // query. An open array has no bound, and nil has no procedure description even though it
    // matches procedure types.
    EXPECT_EQ(failure_of([] { kind_of(record_type(anon_sym, void_type, {}, 0)); }), "kind_of");
    EXPECT_EQ(failure_of([] { bound(flex_type(char_type)); }), "bound");
    EXPECT_EQ(failure_of([] { base_type(integer_type); }), "base_type");
    EXPECT_EQ(failure_of([] { get_record(integer_type); }), "get_record");
    EXPECT_EQ(failure_of([] { get_proc(nil_type); }), "get_proc");
    EXPECT_EQ(failure_of([] { method_slot(dummy_def); }), "method_slot");
}

TEST_F(types_test, printing_types_for_messages) {
    type *t = record("T");
    // The current module is switched just while F is made, so that F belongs to Other. Printing
    // compares a type's module with the current one and adds the prefix when they differ, so it
    // must be back at M before the rows are checked.
    current_module = intern("Other");
    type *foreign = record("F");
    current_module = intern("M");
    type *a = named(array_type(10, integer_type), "A");
    type *p = named(pointer_to(t), "P");
    type *q = named(proc({}, void_type), "Q");
    // Plain text spells out the structure of pointers and arrays even when they have names, while
    // records and procedures show their name or a short form ending in dots. Verbose text adds the
    // name in front, as in type A = ARRAY 10 OF INTEGER.
    struct row { const type *t; const char *plain, *verbose; };
    const row rows[] = {
        {integer_type, "INTEGER", "type INTEGER"},
        {numeric_type, "INTEGER", "type INTEGER"},
        {nil_type, "POINTER", "type POINTER"},
        {err_type, "*errtype*", "type *errtype*"},
        {t, "T", "record type 'T'"},
        {foreign, "Other.F", "record type 'Other.F'"},
        {record(nullptr), "RECORD ...", "an anonymous record type"},
        {p, "POINTER TO T", "type P = POINTER TO T"},
        {pointer_to(foreign), "POINTER TO Other.F", "POINTER TO Other.F"},
        {a, "ARRAY 10 OF INTEGER", "type A = ARRAY 10 OF INTEGER"},
        {array_type(2, a), "ARRAY 2 OF ARRAY 10 OF INTEGER", "ARRAY 2 OF ARRAY 10 OF INTEGER"},
        {flex_type(char_type), "ARRAY OF CHAR", "ARRAY OF CHAR"},
        {q, "Q", "procedure type 'Q'"},
        {proc({}, integer_type), "PROCEDURE ...", "an anonymous procedure type"},
        {builtin_type({"ABS", B_ABS, 1, {}}), "[a secret internal type]", "[a secret internal type]"},
        {placeholder_type(), "[a secret internal type]", "[a secret internal type]"},
    };
    for (const row &r : rows) {
        EXPECT_EQ(plain(r.t), r.plain);
        EXPECT_EQ(verbose(r.t), r.verbose);
    }

    // A named type that leads back to itself is shown by its name inside.
    def *d = type_def(nullptr);
    type *cyc = named(pointer_type(d), "C");
    // C points to an array whose elements are C again. The outermost C is expanded, and the inner
    // one is printed by name, without which printing would not end.
    d->d_type = array_type(3, cyc);
    EXPECT_EQ(plain(cyc), "POINTER TO ARRAY 3 OF C");
    EXPECT_EQ(verbose(cyc), "type C = POINTER TO ARRAY 3 OF C");

    // The prefix is left out for the current module and for the blank one, so just N.z is
    // qualified.
    EXPECT_EQ(sprintf("$ $ $", {print_qualified(intern("M"), intern("x")),
                                print_qualified(anon_sym, intern("y")),
                                print_qualified(intern("N"), intern("z"))}),
              "x y N.z");
}

TEST_F(types_test, definitions_and_scopes) {
    auto var = [](const char *name, export_mark mark = export_mark::NONE) {
        return new_def(intern(name), def_kind::VAR, integer_type, mark, {3, 4}, 0);
    };
    def *x = var("x");
    EXPECT_FALSE(x->d_used);
    // An export mark makes a definition count as used from the start, since other modules may
    // refer to it; the unmarked x starts as unused.
    EXPECT_TRUE(var("e", export_mark::READ_ONLY)->d_used);
    EXPECT_EQ(x->d_module, intern("M"));
    EXPECT_EQ(dummy_def->d_kind, def_kind::DUMMY);
    EXPECT_EQ(name_of(dummy_def->d_tag), "*dummy*");
    EXPECT_EQ(name_of(dummy_def->d_module), "");
    EXPECT_TRUE(is_error(dummy_def->d_type));
    EXPECT_STREQ(def_kind_name(def_kind::CPARAM), "CPARAM");
    EXPECT_STREQ(def_kind_name(def_kind::DUMMY), "DUMMY");

    scope *outer = open_scope(builtin_scope);
    EXPECT_EQ(define(outer, x), nullptr);
    // A null result means success. On a clash the earlier definition comes back and the scope
    // stays as it was, which the size of 1 below confirms.
    EXPECT_EQ(define(outer, var("x")), x);  // refused, naming the earlier one
    EXPECT_EQ(find_def(outer, intern("x")), x);
    EXPECT_EQ(scope_defs(outer).size(), 1u);

    scope *inner = open_scope(outer);
    def *inner_x = var("x"), *y = var("y");
    EXPECT_EQ(define(inner, inner_x), nullptr);  // shadowing an outer name is allowed
    EXPECT_EQ(define(inner, y), nullptr);
    EXPECT_EQ(find_def(inner, intern("x")), inner_x);
    // The lookup falls through the inner and outer scopes to the built-in one that outer was
    // opened on.
    EXPECT_EQ(find_def(inner, intern("INTEGER"))->d_type, integer_type);
    EXPECT_EQ(find_def(outer, intern("x")), x);  // the outer scope is unchanged
    EXPECT_EQ(find_def(outer, intern("y")), nullptr);
    // scope_defs lists what was entered in this scope itself, in order of entry; inherited names
    // are found by lookup but not listed.
    EXPECT_EQ(scope_defs(inner), (std::vector<def *>{inner_x, y}));

    // An imported definition that is not visible does not block the name.
    current_module = intern("Other");
    // Both are created while Other is current, so they count as imported once M is restored. The
    // first has no export mark and is therefore invisible to M.
    def *hidden = var("h"), *shown = var("h", export_mark::EXPORTED);
    current_module = intern("M");
    scope *imported = new_scope();
    EXPECT_EQ(define(imported, hidden), nullptr);
    // The hidden h does not stand in the way of the exported one, but the exported one does block
    // a further h from M, and it is the one named in the refusal.
    EXPECT_EQ(define(imported, shown), nullptr);
    EXPECT_EQ(define(imported, var("h")), shown);
    std::vector<def *> list = {hidden, shown};
    // The search passes over the hidden entry and goes on to the visible one with the same name. A
    // list with nothing visible gives null.
    EXPECT_EQ(lookup_exported(list, intern("h")), shown);
    EXPECT_EQ(lookup_exported({hidden}, intern("h")), nullptr);
    EXPECT_EQ(lookup_exported({x}, intern("x")), x);  // the current module's own

    // The new scope already contains the given definitions and still sees those of the enclosing
    // scope.
    scope *params = scope_with(outer, {y});
    EXPECT_EQ(find_def(params, intern("y")), y);
    EXPECT_EQ(find_def(params, intern("x")), x);
}

TEST_F(types_test, persistent_tables_keep_every_version) {
    // Many names in an outer scope, and an inner scope that shadows every
    // third of them and adds more: every lookup on both sides stays right
    // through the rebalancing.
    const int n = 3000;
    // Interned in one order, entered in a shuffled one, so that every kind
    // of rotation occurs.
    std::vector<symbol> names;
    for (int i = 0; i < 2 * n; i++) names.push_back(intern("v" + std::to_string(i)));
    // The fixed seed makes a failing order repeatable from run to run.
    std::shuffle(names.begin(), names.end(), std::mt19937(12345));
    scope *outer = new_scope();
    std::vector<def *> outer_defs, inner_defs;
    for (int i = 0; i < n; i++) {
        outer_defs.push_back(new_def(names[i], def_kind::VAR, integer_type, export_mark::NONE, no_loc, 0));
        EXPECT_EQ(define(outer, outer_defs.back()), nullptr);
    }
    // Opened after outer is filled, so it starts from a table of 3000 names. Entries made from now
    // on must not show up in outer.
    scope *inner = open_scope(outer);
    for (int i = 0; i < 2 * n; i++) {
        // Indexes below n that are multiples of 3 are shadowed, 1000 in all. With the 3000 new
        // names, 4000 definitions are entered in the inner scope.
        bool shadow = i < n && i % 3 == 0;
        // This list holds the expected answer for each index rather than what was entered: where
        // an outer name is not shadowed, the inner lookup must return the very same outer
        // definition.
        inner_defs.push_back(i < n && !shadow ? outer_defs[i]
                                              : new_def(names[i], def_kind::CONST, integer_type,
                                                        export_mark::NONE, no_loc, 1));
        if (i >= n || shadow) {
            EXPECT_EQ(define(inner, inner_defs.back()), nullptr);
        }
    }
    // Lookups start after the last insertion, so damage done to the older version by later
    // rotations would be seen. Names from n upward must be missing in outer.
    for (int i = 0; i < 2 * n; i++) {
        EXPECT_EQ(find_def(outer, names[i]), i < n ? outer_defs[i] : nullptr) << i;
        EXPECT_EQ(find_def(inner, names[i]), inner_defs[i]) << i;
    }
}

TEST_F(types_test, builtin_environment_in_its_fixed_order) {
    const char *order[] = {"COPY", "CAP", "HALT", "EXCL", "INCL", "ASH", "SIZE", "MAX",
                           "MIN", "LONG", "SHORT", "ENTIER", "ABS", "LEN", "ASSERT", "DEC",
                           "INC", "NEW", "ODD", "ORD", "CHR", "FALSE", "TRUE", "SET",
                           "LONGREAL", "REAL", "BOOLEAN", "CHAR", "SHORTINT", "INTEGER"};
    const auto &defs = scope_defs(builtin_scope);
    // A size mismatch has to stop the test, because the loop uses the same index for both arrays.
    ASSERT_EQ(defs.size(), std::size(order));
    for (size_t i = 0; i < defs.size(); i++) {
        EXPECT_EQ(name_of(defs[i]->d_tag), order[i]);
        EXPECT_EQ(defs[i]->d_module, anon_sym);
        EXPECT_EQ(defs[i]->d_export, export_mark::NONE);
        EXPECT_FALSE(defs[i]->d_type->t_module != anon_sym);
    }
    auto get = [](const char *name) {
        def *d = find_def(builtin_scope, intern(name));
        if (!d) ADD_FAILURE() << name << " missing";
        // A missing name is reported and replaced by the dummy definition, so callers can read its
        // fields without meeting a null pointer.
        return d ? d : dummy_def;
    };

    def *copy = get("COPY");
    EXPECT_EQ(copy->d_kind, def_kind::PROC);
    EXPECT_EQ(copy->d_label, "COPY");
    const proc_desc *cp = get_proc(copy->d_type);
    ASSERT_EQ(cp->p_params.size(), 2u);
    EXPECT_EQ(name_of(cp->p_params[0]->d_tag), "x");
    EXPECT_EQ(cp->p_params[0]->d_kind, def_kind::CPARAM);
    EXPECT_EQ(cp->p_params[1]->d_kind, def_kind::VPARAM);
    EXPECT_TRUE(is_string_type(cp->p_params[1]->d_type) && is_flex(cp->p_params[1]->d_type));
    // The first parameter starts at 8 and takes two words, which puts the second at 16. That one
    // is an open array and takes two words as well, making the four words expected in p_pcount.
    EXPECT_EQ(cp->p_params[1]->d_param, 16);
    EXPECT_EQ(cp->p_pcount, 4);
    EXPECT_EQ(cp->p_result, void_type);
    EXPECT_EQ(get_proc(get("CAP")->d_type)->p_result, char_type);
    EXPECT_EQ(name_of(get_proc(get("HALT")->d_type)->p_params[0]->d_tag), "n");

    // An empty args list does not mean that there are no arguments: LEN and SIZE take one but list
    // no fixed type for it. NEW has -1 in place of a count, so nargs must not be used as a length
    // unchecked.
    struct prim { const char *name; builtin_code code; int nargs; std::vector<type *> args; };
    const prim prims[] = {
        {"INCL", B_INCL, 2, {set_type, integer_type}}, {"ASH", B_ASH, 2, {integer_type, integer_type}},
        {"LEN", B_LEN, 1, {}}, {"ASSERT", B_ASSERT, 1, {boolean_type}}, {"NEW", B_NEW, -1, {}},
        {"ORD", B_ORD, 1, {char_type}}, {"CHR", B_CHR, 1, {integer_type}}, {"SIZE", B_SIZE, 1, {}},
    };
    for (const prim &p : prims) {
        def *d = get(p.name);
        EXPECT_EQ(d->d_kind, def_kind::PRIM);
        const builtin_desc &b = d->d_type->t_guts.builtin;
        EXPECT_EQ(b.name, p.name);
        EXPECT_EQ(b.code, p.code);
        EXPECT_EQ(b.nargs, p.nargs);
        // The lists hold pointers, so this demands the same built-in type objects in the same
        // order.
        EXPECT_EQ(b.args, p.args);
    }
    EXPECT_EQ(get("TRUE")->c_value.i, 1);
    EXPECT_EQ(get("FALSE")->d_type, boolean_type);
    EXPECT_EQ(get("INTEGER")->d_kind, def_kind::TYPE);
    EXPECT_EQ(get("INTEGER")->d_type, integer_type);
    EXPECT_EQ(get("SET")->d_type->t_rep.size, 4);
    EXPECT_EQ(numeric_type->t_id, 1);
    EXPECT_EQ(err_type->t_id, 11);

    // Every compilation numbers the built-in types alike.
    std::vector<int> ids;
    // The numbers are copied out before the reset, because the definitions they come from are
    // about to be replaced.
    for (def *d : defs) ids.push_back(d->d_type->t_id);
    current_module = intern("Elsewhere");
    // This uses up a type number, and the module was changed as well, so the numbers below can
    // agree just if the reset restarts the numbering.
    new_type({}, void_rep);
    reset_scopes();
    std::vector<int> again;
    for (def *d : scope_defs(builtin_scope)) again.push_back(d->d_type->t_id);
    EXPECT_EQ(ids, again);
}

}  // namespace
