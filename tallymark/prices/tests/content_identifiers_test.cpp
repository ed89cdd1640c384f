// Content identifier numbers and content lines of trays and sacks.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "prices_fixture.h"
#include "tallymark/presort/sort_tables.h"
#include "tallymark/prices/content_identifiers.h"

using namespace tallymark;
using namespace tallymark::testing;

// Each case sets the code, PeriodicalSettings 1 (the weekly column) and MailTypeSettings 5
// (ounces), then checks the number and the line at one level. Pairs in the table show what these
// settings switch. PAF at ADC is "NEWS" with weekly "0" and "PER" with "1". SMKP at MNDC is "MACH"
// at 6.0 oz and "IRREG" at 5.9. Some codes and levels give "01" with an empty line.
TEST(ContentIdentifiers, NumbersAndLines) {
    PricesFixture f;
    struct Case { const char *code, *level, *weekly, *ounces, *cin, *line; };
    const Case cases[] = {
        {"SAL", "5DG", "1", "1", "54201", "STD LTR 5D BC"},
        {"SAL", "5DGS", "1", "1", "54101", "STD LTR BC 5D SCHEME"},
        {"SNML", "3DG", "1", "1", "60607", "STD LTR 3D MANUAL"},
        {"PAF", "ADC", "0", "1", "47401", "NEWS FLTS ADC BC"},
        {"PAF", "ADC", "1", "1", "37401", "PER FLTS ADC BC"},
        {"SMKP", "MNDC", "1", "6.0", "67407", "STD MACH WKG"},
        {"SMKP", "MNDC", "1", "5.9", "59407", "STD IRREG WKG"},
        {"LIP", "NDC", "1", "1", "57007", "PSLW IRREG NDC"},
        {"FMP", "3DG", "1", "1", "29007", ""},
        {"FML", "5DG", "1", "1", "01", ""},
        {"BNAF", "5DG", "1", "1", "64907", "PSVC FLTS 5D NON BC"},
        {"SNAF", "FSF", "1", "1", "70507", "STD FLTS 5D FSS FAC BC"},
        {"SAF", "FSF", "1", "1", "70501", "STD FLTS 5D FSS FAC BC"},
        {"PCOF", "FSS", "0", "1", "70807", "NEWS FLTS 5D FSS SCH BC"},
        {"BIP", "FSS", "1", "1", "71007", "PSVC FLTS 5D FSS SCH BC"},
        {"FAF", "FSS", "1", "1", "01", ""},
        {"PNAF", "5DGS", "1", "1", "37807", "PER FLT 5D SCH NON BC"},
        {"PNAF", "5DGS", "0", "1", "47807", "NEWS FLT 5D SCH NON BC"},
        {"PIP", "OMX", "1", "1", "36307", "PER IRREG WKG W FCM"},
        {"SMKP", "SCF", "1", "7", "59607", "STD IRREG SCF"},
        {"PAL", "MAAD", "0", "1", "44601", "NEWS LTRS BC WKG"},
        {"BMP", "ASF", "1", "1", "68207", "PSVC MACH ASF"},
        {"SAL", "NDC", "1", "1", "01", ""},
    };
    // One fixture serves every case. Each case sets all three inputs it varies, so none of these
    // carries over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.level);
        f.setCode(c.code);
        f.s.settings.PeriodicalSettings.set(1, c.weekly);
        f.s.settings.MailTypeSettings.set(5, c.ounces);
        EXPECT_EQ(cinCode(f.s, c.level), c.cin);
        EXPECT_EQ(cinVerbage(f.s, c.level), c.line);
    }
}

// Checks every mail type row at every container level with both weekly values. The line must be at
// most 23 characters, and the number must be 5 characters or the 2-character form. Ounces stay as
// the fixture leaves them.
TEST(ContentIdentifiers, EveryLineFitsATag) {
    PricesFixture f;
    for (const MailTypeRow& row : mailTypeTable())
        for (const char* level : kContainerLevels)
            for (const char* weekly : {"0", "1"}) {
                const char* code = row.code;
                f.setCode(code);
                f.s.settings.PeriodicalSettings.set(1, weekly);
                EXPECT_LE(cinVerbage(f.s, level).size(), 23u) << code << " " << level;
                const std::string cin = cinCode(f.s, level);
                EXPECT_TRUE(cin.size() == 5 || cin.size() == 2) << code << " " << level;
            }
}

// Every code at every level, news or not, marketing parcels on both sides of 6 oz, against
// the numbers and lines kept in tests/data (one "code level weekly ounces cin|line" a line).
TEST(ContentIdentifiers, EveryCodeAndLevelAsRecorded) {
    // TM_SOURCE_DIR makes the data path independent of where the test runs. ASSERT stops the test
    // when the file cannot be opened.
    const std::string path = std::string(TM_SOURCE_DIR) + "/tallymark/prices/tests/data/content_identifiers.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::vector<std::string> recorded;
    for (std::string line; std::getline(in, line);) recorded.push_back(line);

    PricesFixture f;
    std::vector<std::string> now;
    // The nesting order is code, level, weekly, then ounces. It must match the recorded file line
    // for line, since the entries are compared by position.
    for (const MailTypeRow& row : mailTypeTable())
        for (const char* level : kContainerLevels)
            for (const char* weekly : {"0", "1"})
                for (const char* ounces : {"5.9", "6.0"}) {
                    f.setCode(row.code);
                    f.s.settings.PeriodicalSettings.set(1, weekly);
                    f.s.settings.MailTypeSettings.set(5, ounces);
                    now.push_back(std::string(row.code) + " " + level + " " + weekly + " " + ounces + " " +
                                  cinCode(f.s, level) + "|" + cinVerbage(f.s, level));
                }
    // Sizes are compared first. An added or removed code or level fails here instead of as a long
    // run of shifted mismatches.
    ASSERT_EQ(now.size(), recorded.size());
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i], recorded[i]);
}
