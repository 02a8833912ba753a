// Symbols, the shared label counter, the string pool and the operator table.
#include "symtab.h"

#include <gtest/gtest.h>

using namespace tn;

namespace {

// The label counter, string pool and current module are shared state, so they are reset before
// each test; expected labels such as %R1 depend on it.
struct symtab_test : ::testing::Test {
    void SetUp() override { reset_symtab(); }
};

TEST_F(symtab_test, symbols_are_equal_exactly_when_their_texts_are) {
    std::string a = "Alpha";
    symbol s = intern(a);
    EXPECT_EQ(s, intern("Alpha"));
    // Interning is case-sensitive, and equal texts give equal symbols, so comparing symbols
    // replaces comparing strings.
    EXPECT_NE(s, intern("alpha"));
    EXPECT_EQ(name_of(s), "Alpha");
    EXPECT_EQ(name_of(anon_sym), "*anon*");
    EXPECT_EQ(current_module, anon_sym);
    EXPECT_EQ(intern(""), intern(std::string()));
}

TEST_F(symtab_test, labels_strings_and_numbers_share_one_counter) {
    current_module = intern("M");
    // Labels of any letter, plain numbers and new strings draw from the same sequence, here 1 to
    // 5. The repeated "hello" draws nothing, which is why the empty string gets 5 and not 6.
    EXPECT_EQ(new_label('R'), "%R1");
    EXPECT_EQ(new_number(), 2);
    EXPECT_EQ(string_label("hello"), "M.%S3");
    EXPECT_EQ(new_label('P'), "%P4");
    EXPECT_EQ(string_label("hello"), "M.%S3");  // a repeated text keeps its label
    EXPECT_EQ(string_label(""), "M.%S5");
    const auto &pool = string_pool();
    // Two entries remain from three requests, in order of first use.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0], std::make_pair(std::string("M.%S3"), std::string("hello")));
    EXPECT_EQ(pool[1], std::make_pair(std::string("M.%S5"), std::string("")));

    reset_symtab();
    EXPECT_EQ(new_number(), 1);
    EXPECT_TRUE(string_pool().empty());
}

TEST_F(symtab_test, operators_print_with_their_message_names_and_words) {
    // A null word marks an operator for which oper_word must return null, so callers have to allow
    // for that; oper_name has a text in every row.
    struct row { oper op; const char *name; const char *word; };
    const row rows[] = {
        {oper::PLUS, "+", "PLUS"},       {oper::OVER, "/", "OVER"},
        {oper::EQ, "=", "EQ"},           {oper::UMINUS, "unary -", "UMINUS"},
        {oper::UPLUS, "unary +", nullptr}, {oper::NEQ, "#", "NEQ"},
        {oper::AND, "&", "AND"},         {oper::NOT, "~", "NOT"},
        {oper::PLUSA, "*PLUSA*", "PLUSA"}, {oper::IN, "IN", nullptr},
        {oper::BITSUB, "*BITSUB*", "BITSUB"}, {oper::BIT, "*BIT*", "BIT"},
        {oper::RSH, "RSH", "RSH"},
    };
    for (const row &r : rows) {
        EXPECT_STREQ(oper_name(r.op), r.name);
        if (r.word) EXPECT_STREQ(oper_word(r.op), r.word); else EXPECT_EQ(oper_word(r.op), nullptr);
    }
    EXPECT_EQ(oper_count, 31);
    EXPECT_EQ(sprintf("the operand of $ must be numeric", {oper::NOT}), "the operand of ~ must be numeric");
}

}  // namespace
