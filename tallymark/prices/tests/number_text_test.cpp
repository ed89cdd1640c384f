// Number texts: significant digits first, then decimals, halves away from zero.

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/text.h"
#include "tallymark/prices/number_text.h"

using namespace tallymark;

TEST(NumberText, FixedNumberAndCurrencyForms) {
    struct Case { double v; int p, d; const char *fixed, *number, *currency; };
    const Case cases[] = {
        {162.5, 9, 4, "162.5000", "162.5000", "$162.5000"},
        {0.0015 + 0.000001, 9, 3, "0.002", "0.002", "$0.002"},
        // 3.3 / 16 is 0.20624999... in binary; nine digits make it 0.206250000, then 0.2063.
        {3.3 / 16, 9, 4, "0.2063", "0.2063", "$0.2063"},
        {1234567.891, 9, 2, "1234567.89", "1,234,567.89", "$1,234,567.89"},
        {-1234.5, 9, 2, "-1234.50", "-1,234.50", "-$1,234.50"},
        {-0.0004, 9, 3, "0.000", "0.000", "$0.000"},
        {2.5, 9, 0, "3", "3", "$3"},
        {-2.5, 9, 0, "-3", "-3", "-$3"},
        // Nine significant digits leave no room for the fourth decimal at $100,000.
        {123456.78915, 9, 4, "123456.7890", "123,456.7890", "$123,456.7890"},
        {0, 9, 4, "0.0000", "0.0000", "$0.0000"},
        {100, 8, 2, "100.00", "100.00", "$100.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixed);
        EXPECT_EQ(fixedText(c.v, c.p, c.d), c.fixed);
        EXPECT_EQ(numberText(c.v, c.p, c.d), c.number);
        EXPECT_EQ(currencyText(c.v, c.p, c.d), c.currency);
    }
}

TEST(NumberText, GeneralTextDropsTrailingZeros) {
    EXPECT_EQ(generalText(0.75), "0.75");
    EXPECT_EQ(generalText(0.322), "0.322");
    EXPECT_EQ(generalText(12.0), "12");
    EXPECT_EQ(generalText(0.1 + 0.2), "0.3");
    EXPECT_EQ(generalText(-4.5), "-4.5");
    EXPECT_EQ(generalText(-0.25), "-0.25");
    EXPECT_EQ(generalText(0), "0");
}

TEST(Money, RoundsAsTheTextShowsAndAddsExactly) {
    EXPECT_EQ(Money::rounded(1234.565, 2).micros(), 1234570000);
    EXPECT_EQ(Money::rounded(-1234.565, 2).micros(), -1234570000);
    EXPECT_EQ(Money::rounded(3.3 / 16 + 0.000001, 4).micros(), 206300);
    // Totals of a million dollars and more, and negative ones, keep their value.
    Money sum = Money::rounded(999999.99, 2) + Money::rounded(0.02, 2);
    EXPECT_EQ(currencyText(sum, 2), "$1,000,000.01");
    EXPECT_EQ(currencyText(Money() - sum, 4), "-$1,000,000.0100");
    EXPECT_EQ(fixedText(Money::rounded(0.00005, 6), 4), "0.0001");
}

// Beyond what Money holds (about 9.2 trillion dollars) the rounding refuses the amount
// instead of overflowing; just inside it the value is kept.
TEST(Money, RefusesAmountsItCannotHold) {
    EXPECT_THROW(Money::rounded(1e20, 2), std::overflow_error);
    EXPECT_THROW(Money::rounded(-1e20, 2), std::overflow_error);
    EXPECT_THROW(Money::rounded(9.3e12, 2), std::overflow_error);
    EXPECT_EQ(Money::rounded(9.2e12, 2, 15).micros(), 9'200'000'000'000'000'000);
    EXPECT_EQ(roundedAmount(0.25625, 4), 0.2563);
}

// Price cells are read with the shared decimal conversion.
TEST(ParseDecimal, CellsAndSettings) {
    EXPECT_DOUBLE_EQ(common::parseDecimal(".00108").value(), 0.00108);
    EXPECT_DOUBLE_EQ(common::parseDecimal("2.60").value(), 2.6);
    EXPECT_DOUBLE_EQ(common::parseDecimal("0").value(), 0.0);
    for (const char* bad : {"", "1,5", "$2.00", "abc", "1.2.3"}) EXPECT_FALSE(common::parseDecimal(bad)) << bad;
}
