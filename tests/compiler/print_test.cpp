// The "$" formatter: argument kinds, missing and surplus arguments, printers.
#include "print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct point {
    int x, y;
};
tn::arg to_arg(const point &p) {
    // The point is captured by value, so the printer does not depend on the reference p, which may
    // be gone by the time the formatter runs it.
    return tn::printer([p](tn::out &o) { o("($, $)", {p.x, p.y}); });
}

TEST(Print, ArgumentKinds) {
    // Characters and truth values print as c and true, not as numbers, so each must reach the
    // formatter as its own kind of argument and not be widened to int.
    EXPECT_EQ(tn::sprintf("$|$|$|$|$|$", {-42, "str", std::string("cpp"), 'c', true, false}),
              "-42|str|cpp|c|true|false");
    // The product needs more than 32 bits, so a formatter that narrowed it to int would print
    // something else.
    EXPECT_EQ(tn::sprintf("$ $", {2147483647LL * 4, static_cast<size_t>(7)}), "8589934588 7");
}

TEST(Print, RealTexts) {
    struct {
        double x;
        const char *text;
    } cases[] = {
        {1.0, "1.0"},          {-0.5, "-0.5"},       {3.25, "3.25"},
        {1e20, "1e+20"},       {1e-7, "1e-07"},      {123456789012.0, "123456789012.0"},
        {1.0 / 3, "0.333333333333"}, {1234567890123.0, "1.23456789012e+12"},
    };
    // Reals carry at most twelve significant digits, and a text that would read as an integer gets
    // ".0". So 123456789012.0 still prints in full, while 1234567890123.0, one digit longer, turns
    // to an exponent and loses its final 3.
    for (auto &c : cases) EXPECT_EQ(tn::sprintf("$", {c.x}), c.text) << c.x;
}

TEST(Print, MissingArgumentsAndSurplus) {
    EXPECT_EQ(tn::sprintf("a $ b $ c $", {1}), "a 1 b *** c ***");
    // Doubling the sign is no escape: these are two placeholders, each giving its own "***".
    EXPECT_EQ(tn::sprintf("$$", {}), "******");
    EXPECT_EQ(tn::sprintf("only $", {1, 2, 3}), "only 1");
    EXPECT_EQ(tn::sprintf("no placeholders"), "no placeholders");
    // A "$" inside an argument is text, not a placeholder.
    EXPECT_EQ(tn::sprintf("$ $", {"$", 5}), "$ 5");
}

TEST(Print, Printers) {
    std::vector<int> none, one{7}, three{1, 2, 3};
    auto as_int = [](int n) { return tn::arg(n); };
    EXPECT_EQ(tn::sprintf("<$>", {tn::list(none, as_int)}), "<>");
    EXPECT_EQ(tn::sprintf("<$>", {tn::list(one, as_int)}), "<7>");
    EXPECT_EQ(tn::sprintf("<$>", {tn::list(three, as_int)}), "<1, 2, 3>");
    // A nested format fills its own "$"s from its own list, in place.
    EXPECT_EQ(tn::sprintf("warning -- $ at $", {tn::nested("'$' is $", {"x", "unused"}), 3}),
              "warning -- 'x' is unused at 3");
    EXPECT_EQ(tn::sprintf("$", {tn::nested("$ and $", {1})}), "1 and ***");
    // A type with a to_arg and a bare lambda taking tn::out both serve as arguments; the lambda
    // writes its text with put.
    EXPECT_EQ(tn::sprintf("$ $", {point{1, 2}, [](tn::out &o) { o.put("raw"); }}), "(1, 2) raw");
}

TEST(Print, LongTextsGrow) {
    std::string big(1000, 'x');
    // The result has 2004 characters, two thousand from the arguments and four brackets, and must
    // come out whole.
    EXPECT_EQ(tn::sprintf("<$><$>", {big, big}), "<" + big + "><" + big + ">");
}

}  // namespace
