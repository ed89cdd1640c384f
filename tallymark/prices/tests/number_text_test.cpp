// Number texts: significant digits first, then decimals, halves away from zero.

#include <gtest/gtest.h>

#include <limits>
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

// The rule worked on exact amounts: halves away from zero at the decimals asked for, nine
// significant digits first, and products kept whole until they are rounded.
TEST(Money, ExactRoundingAndProducts) {
    const Money halfCent = Money::fromMicros(2'046'985'000);  // 2046.985
    EXPECT_EQ(currencyText(halfCent.rounded(2), 2), "$2,046.99");
    EXPECT_EQ(currencyText((Money() - halfCent).rounded(2), 2), "-$2,046.99");
    EXPECT_EQ(Money::fromMicros(2'046'984'000).rounded(2).micros(), 2'046'980'000);
    // Nine significant digits come first: 2046.984999 is 2046.98500 and then 2046.99.
    EXPECT_EQ(Money::fromMicros(2'046'984'999).rounded(2).micros(), 2'046'990'000);
    // Nine significant digits: $1,234,567.895 keeps 1234567.90, and the point stays put.
    EXPECT_EQ(Money::fromMicros(1'234'567'895'000).rounded(4).micros(), 1'234'567'900'000);
    EXPECT_EQ(Money::fromMicros(1'234'567'894'999).rounded(2).micros(), 1'234'567'890'000);
    EXPECT_EQ(Money::fromMicros(400).rounded(3).micros(), 0);
    EXPECT_EQ(Money::fromMicros(500).rounded(3).micros(), 1000);
    EXPECT_EQ(Money::fromMicros(-500).rounded(3).micros(), -1000);
    // Ten thousand dimes are $1,000 to the cent.
    Money dimes;
    for (int i = 0; i < 10000; ++i) dimes += Money::exact(0.1);
    EXPECT_EQ(dimes, Money::exact(1000));
    // A pound price of .135 on 1.0137 pounds is 0.1368495: to 4 decimals from the exact
    // product it is .1368, where rounding to the millionth first would make it .1369.
    const Money price = Money::exact(0.135);
    EXPECT_EQ(price.timesMicros(1'013'700, 6).micros(), 136'850);
    EXPECT_EQ(price.timesMicros(1'013'700, 4).micros(), 136'800);
    EXPECT_EQ(Money::fromTrillionths(static_cast<Money::Trillionths>(price.micros()) * 1'013'700, 4).micros(), 136'800);
    EXPECT_EQ(price.timesMicros(7'481'500, 4).micros(), 1'010'000);  // 1.0100025 to 1.0100
    EXPECT_EQ(Money::exact(0.05).times(3).micros(), 150'000);
    EXPECT_THROW(Money::fromMicros(std::numeric_limits<int64_t>::max() / 2).times(3), std::overflow_error);
}

// Pounds per piece from the weight in millionths of an ounce: 3.3 oz is .20625 lb, which
// goes up to .2063; 4.1 oz is .25625, .2563.
TEST(Money, PoundsPerPieceByTheRule) {
    EXPECT_EQ(poundsPerPieceMicros(3'300'000), 206'300);
    EXPECT_EQ(poundsPerPieceMicros(4'100'000), 256'300);
    EXPECT_EQ(poundsPerPieceMicros(16'000'000), 1'000'000);
    EXPECT_EQ(poundsPerPieceMicros(288'000), 18'000);
    EXPECT_EQ(poundsPerPieceMicros(0), 0);
}

// Beyond what Money holds (about 9.2 trillion dollars) the rounding refuses the amount
// instead of overflowing; just inside it the value is kept.
TEST(Money, RefusesAmountsItCannotHold) {
    EXPECT_THROW(Money::rounded(1e20, 2), std::overflow_error);
    EXPECT_THROW(Money::rounded(-1e20, 2), std::overflow_error);
    EXPECT_THROW(Money::rounded(9.3e12, 2), std::overflow_error);
    EXPECT_EQ(Money::rounded(9.2e12, 2, 15).micros(), 9'200'000'000'000'000'000);
    EXPECT_EQ(Money::rounded(0.25625, 4), Money::exact(0.2563));
}

// Price cells are read with the shared decimal conversion.
TEST(ParseDecimal, CellsAndSettings) {
    EXPECT_DOUBLE_EQ(common::parseDecimal(".00108").value(), 0.00108);
    EXPECT_DOUBLE_EQ(common::parseDecimal("2.60").value(), 2.6);
    EXPECT_DOUBLE_EQ(common::parseDecimal("0").value(), 0.0);
    for (const char* bad : {"", "1,5", "$2.00", "abc", "1.2.3"}) EXPECT_FALSE(common::parseDecimal(bad)) << bad;
}
