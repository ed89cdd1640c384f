// Tests of each code's statement pages, pricing regime, price-line section and footer.
#include <gtest/gtest.h>

#include "tallymark/statements/statement_plan.h"

namespace tallymark::testing {
namespace {

// The pages of a code as read from a file; none for a text that is no code.
StatementPages pagesOf(const char* code, const char* category) {
    // `mailTypeOf` gives no value for a text that names no code. That case yields default, empty
    // pages, as `XYZ` expects.
    const std::optional<MailType> type = mailTypeOf(code);
    // The category's single digit becomes the `PriceCategory`, so `1` gives category 1.
    return type ? statementPagesFor(*type, static_cast<PriceCategory>(category[0] - '0')) : StatementPages{};
}

TEST(StatementPages, EveryCodeByPriceCategory) {
    struct Case {
        // `letter` is compared exactly, including a trailing space such as `C. ` and joined parts
        // such as `D and E.`.
        const char *code, *category, *front, *part, *extras, *letter;
    } cases[] = {
        {"FAL", "0", "3600fcm_p1", "3600fcm_p2", "3600fcm_p6", "A."},
        {"FNAF", "0", "3600fcm_p1", "3600fcm_p3", "3600fcm_p6", "B."},
        {"FIP", "0", "3600fcm_p1", "3600fcm_p4", "3600fcm_p6", "C. "},
        {"SAL", "0", "3602r_p1", "3602r_p2", "", "A."},
        {"SAL", "1", "3602n_p1", "3602n_p2", "", "A."},
        {"SNML", "1", "3602n_p1", "3602n_p3", "", "B."},
        {"SAF", "0", "3602r_p1", "3602r_p7", "", "D."},
        {"SCOF", "0", "3602r_p1", "3602r_p7", "", "D and E."},
        {"SNAF", "1", "3602n_p1", "3602n_p8", "", "E."},
        {"SMKP", "0", "3602r_p1", "3602r_p12", "3602r_p14", "G."},
        {"SMKP", "1", "3602n_p1", "3602n_p12", "3602n_p15", "G."},
        {"SMP", "0", "3602r_p1", "3602n_p14", "3602r_p14", "I."},
        {"SIP", "1", "3602n_p1", "3602n_p14", "3602n_p15", "J."},
        {"BCOF", "0", "3605_p1", "3605_p3", "", "A."},
        {"BIP", "0", "3605_p1", "3605_p4", "3605_p9", "A."},
        {"LMP", "0", "3605_p1", "3605_p8", "3605_p9", "E."},
        {"PIP", "0", "3541_p1", "3541_p2", "", "B."},
        {"XYZ", "0", "", "", "", ""},
    };
    // Each field is checked separately, so one case can report several wrong pages.
    for (const Case& c : cases) {
        const StatementPages p = pagesOf(c.code, c.category);
        EXPECT_EQ(p.front, c.front) << c.code;
        EXPECT_EQ(p.part, c.part) << c.code;
        EXPECT_EQ(p.extras, c.extras) << c.code;
        EXPECT_EQ(p.partLetter, c.letter) << c.code;
    }
}

TEST(StatementRegime, WeightAboveThreePointThreeOunces) {
    common::LineList mt;
    mt.padTo(13);
    mt.set(4, "1");
    mt.set(5, "3.3");
    EXPECT_FALSE(piecePoundRegime(MailType::SAL, mt));
    mt.set(5, "3.31");
    EXPECT_TRUE(piecePoundRegime(MailType::SAL, mt));
    // FAL stays out at the same weight.
    EXPECT_FALSE(piecePoundRegime(MailType::FAL, mt));
    mt.set(4, "0");
    EXPECT_FALSE(piecePoundRegime(MailType::SAL, mt));
    EXPECT_TRUE(piecePoundRegime(MailType::BMP, mt));
}

// The second argument is the piece/pound regime flag. SML with it and SMP without it have a front
// page only, while BAF has no section.
TEST(StatementSections, DispatchAndTheCombinationsWithoutPrices) {
    using S = StatementSection;
    EXPECT_EQ(statementSectionFor(MailType::SAL, true), S::StandardLetters);
    EXPECT_EQ(statementSectionFor(MailType::SML, false), S::StandardLetters);
    EXPECT_EQ(statementSectionFor(MailType::SCOF, true), S::StandardCoSackedFlats);
    EXPECT_EQ(statementSectionFor(MailType::SMP, true), S::StandardParcels);
    EXPECT_EQ(statementSectionFor(MailType::SIP, false), S::StandardParcels);
    EXPECT_EQ(statementSectionFor(MailType::LIP, false), S::Lightweight);
    EXPECT_EQ(statementSectionFor(MailType::PCOF, false), S::Periodicals);
    EXPECT_EQ(statementSectionFor(MailType::SML, true), S::FrontOnly);
    EXPECT_EQ(statementSectionFor(MailType::SMP, false), S::FrontOnly);
    EXPECT_EQ(statementSectionFor(MailType::BAF, false), S::None);
    // BAL is no code at all, unlike BAF, which is a code with no section.
    EXPECT_FALSE(mailTypeOf("BAL"));
    EXPECT_EQ(noSectionMessage(MailType::BAF, false),
              "Tallymark cannot print a postage statement for this kind of mailing (BAF).");
    // Front-only and sectioned mailings give an empty message. Only a mailing with no section is
    // named by its code.
    EXPECT_EQ(noSectionMessage(MailType::SML, true), "");
    EXPECT_EQ(noSectionMessage(MailType::SAL, false), "");
}

TEST(StatementFooter, Text) {
    // The version and the release text appear in that order between fixed words.
    EXPECT_EQ(statementFooter("8.13.7", "June 2016"), "Tallymark Mac Version 8.13.7 - Released June 2016 Facsimile");
}

}  // namespace
}  // namespace tallymark::testing
