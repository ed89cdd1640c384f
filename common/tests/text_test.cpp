// Tests of the text helpers: upper-casing every letter and parsing numbers whatever the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "common/text.h"

// Printed and typed texts have every letter upper-cased, not only a to z.
TEST(Text, UpperTextUpperCasesEveryLetter) {
    struct Case {
        const char* text;
        const char* upper;
    } cases[] = {
        {"José Müller & Sö", "JOSÉ MÜLLER & SÖ"},
        {"Gießen øre ÿ", "GIESSEN ØRE Ÿ"},
        {"acme 12, suite #4", "ACME 12, SUITE #4"},
        {"", ""},
        // Not UTF-8 (a Latin-1 "é"): its byte stays as it is.
        {"caf\xe9", "CAF\xe9"},
    };
    for (const auto& c : cases) EXPECT_EQ(common::upperText(c.text), c.upper) << c.text;
    // Words compared as keys keep the plain a-to-z rule.
    EXPECT_EQ(common::upper("Müller"), "MüLLER");
}

TEST(Text, ParseInt) {
    EXPECT_EQ(common::parseInt("12"), 12);
    EXPECT_EQ(common::parseInt(" -7 "), -7);
    EXPECT_EQ(common::parseInt("+3"), 3);
    EXPECT_EQ(common::parseInt("012"), 12);
    EXPECT_FALSE(common::parseInt(""));
    EXPECT_FALSE(common::parseInt("1.5"));
    EXPECT_FALSE(common::parseInt("12a"));
    EXPECT_EQ(common::intOr0("x"), 0);
}

// Read as strtol reads a number: what follows the digits is ignored, no digits or an
// int overflow give nothing.
TEST(Text, LeadingInt) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"101", 101},  {" 12 pt", 12},  {"+7", 7},          {"-3x", -3},
        {"", {}},      {"abc", {}},     {"- 5", {}},        {"+", {}},
        {"2147483647", 2147483647},     {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},             {"99999999999999999999", {}},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(common::leadingInt(text), want) << '"' << text << '"';
}

TEST(Text, ParseDecimal) {
    EXPECT_DOUBLE_EQ(*common::parseDecimal("4.2"), 4.2);
    EXPECT_DOUBLE_EQ(*common::parseDecimal(".307"), 0.307);
    EXPECT_DOUBLE_EQ(*common::parseDecimal("-1"), -1.0);
    EXPECT_FALSE(common::parseDecimal("1.2.3"));
    EXPECT_FALSE(common::parseDecimal("."));
    EXPECT_FALSE(common::parseDecimal(""));
    EXPECT_DOUBLE_EQ(common::decimalOr0("abc"), 0.0);
}

// Stored numbers use a period whatever the user's locale (Qt sets it from the environment at start).
TEST(Text, ParseDecimalIgnoresCommaLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    const auto v = common::parseDecimal("5.5");
    const auto w = common::parseDecimal("-.25");
    std::setlocale(LC_NUMERIC, before.c_str());
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(*v, 5.5);
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(*w, -0.25);
}
