// Tests of the front page rows: the in-county price level names its price column.
#include "tallymark/tables/front_page_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "tallymark/tables/price_rules.h"

using namespace tallymark;

// The in-county piece lines print the price level of the column they price from: the two
// tables must name the same kind of copies for each Periodicals type.
TEST(FrontPageRules, InCountyPriceLevelNamesItsColumn) {
    for (const MailTypeRow& row : mailTypeTable()) {
        SCOPED_TRACE(row.code);
        const std::string level = frontPageRules(row.type).inCountyPriceLevel;
        const PeriodicalRules& p = periodicalRules(row.type);
        if (row.mailClass != MailClass::Periodicals || p.barcodingApart()) {
            EXPECT_EQ(level, "");  // no lines, or lines naming each kind themselves
            continue;
        }
        const int column = level == "Automation Letters" ? 1
                           : level == "Automation Flats" ? 3
                           : level == "Nonautomation"    ? 2
                                                         : 0;
        EXPECT_EQ(p.inCountyColumn, column) << level;
    }
}
