// Tests of the price rows: the piece/pound regime by weight, FSS levels and Periodicals columns.
#include "tallymark/tables/price_rules.h"

#include <gtest/gtest.h>

using namespace tallymark;

namespace {

MailTypeFile withWeight(const char* mode, const char* ounces) {
    MailTypeFile mt;
    mt.set(4, mode);
    mt.set(5, ounces);
    return mt;
}

}  // namespace

TEST(PriceRules, PiecePoundRegimeByTypeAndEnteredWeight) {
    struct Case {
        MailType type;
        const char *mode, *ounces;
        bool piecePound;
    };
    const Case cases[] = {
        // Standard Mail: only an entered weight above 3.3 oz.
        {MailType::SAF, "1", "3.3", false},
        {MailType::SAF, "1", "3.31", true},
        {MailType::SML, "1", "3.300001", true},
        {MailType::SNAF, "0", "12", false},
        {MailType::SMP, "1", "8", true},
        // Bound Printed Matter always, whatever the weight line says.
        {MailType::BAF, "0", "", true},
        {MailType::BIP, "1", "2", true},
        // The other classes never.
        {MailType::FAF, "1", "12", false},
        {MailType::PNAF, "1", "12", false},
        {MailType::LIP, "1", "12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(codeText(c.type)) + " " + c.mode + " " + c.ounces);
        EXPECT_EQ(pricedByPieceAndPound(c.type, withWeight(c.mode, c.ounces)), c.piecePound);
    }
}

// Nonautomation flats price their FSS level only when machinable; co-sacked flats always.
TEST(PriceRules, FssLevelOfNonbarcodedFlats) {
    const PriceRules& nonautomation = priceRules(MailType::SNAF);
    const PriceRules& coSacked = priceRules(MailType::SCOF);
    EXPECT_STREQ(nonautomation.nonbarcoded.levels[0], "SD");
    EXPECT_STREQ(coSacked.nonbarcoded.levels[0], "SD");
    EXPECT_TRUE(nonautomation.fssLevelMachinableOnly);
    EXPECT_FALSE(coSacked.fssLevelMachinableOnly);
}

TEST(PriceRules, NoTypeIsPricedAsPeriodicals) {
    EXPECT_FALSE(periodicalRules(std::nullopt).trayPriced);
    EXPECT_TRUE(periodicalRules(std::nullopt).machinableLines.empty());
    EXPECT_TRUE(periodicalRules(MailType::PAL).trayPriced);
}
