// Tests of settings numbers: ranges, decimals, millionths and the damaged-line message.
#include <gtest/gtest.h>

#include "common/settings_number.h"
#include "common/text.h"

using common::LineList;

TEST(SettingsNumber, IntegersInsideTheirRangeOthersDamaged) {
    struct Case {
        const char* text;
        std::optional<long long> value;  // nothing: damaged
    } cases[] = {
        {"", 7}, {"  ", 7}, {"0", 0}, {"100", 100}, {" 42 ", 42}, {"101", {}}, {"-1", {}},
        {"2147483648", {}}, {"99999999999999999999999", {}}, {"12x", {}}, {"1.5", {}}, {"abc", {}},
    };
    for (const auto& c : cases) {
        // Index 0 is left empty so that the line index passed, 1, picks the case's text.
        const LineList l({"", c.text});
        try {
            EXPECT_EQ(common::settingInt(l, "x.dat", 1, 0, 100, 7), c.value) << c.text;
        } catch (const common::SettingsDamaged& e) {
            // A throw is right only for cases that expect no value, and it must carry the file
            // name and the line index given.
            EXPECT_FALSE(c.value) << c.text;
            EXPECT_EQ(e.file, "x.dat");
            EXPECT_EQ(e.line, 1u);
        }
    }
}

// Millionths are the value times a million, kept as an integer: "4.48" gives 4'480'000 and ".307"
// gives 307'000. A seventh decimal is dropped, so "1.0000009" gives 1'000'000, while "70.000001"
// lies one millionth over the 70'000'000 bound.
TEST(SettingsNumber, DecimalsAndMillionths) {
    struct Case {
        const char* text;
        std::optional<long long> millionths;
    } cases[] = {
        {"4.48", 4'480'000}, {".307", 307'000}, {"70", 70'000'000}, {"", 0}, {"1.0000009", 1'000'000},
        {"70.000001", {}},   {"-0.5", {}},       {"1e3", {}},         {"1.2.3", {}}, {"nan", {}},
    };
    for (const auto& c : cases) {
        const LineList l({"", c.text});
        try {
            EXPECT_EQ(common::settingMillionths(l, "y.dat", 1, 0, 70'000'000), c.millionths) << c.text;
        } catch (const common::SettingsDamaged&) {
            EXPECT_FALSE(c.millionths) << c.text;
        }
    }
    // Forty nines lie far past the range of a long long, so parsing gives nothing.
    EXPECT_FALSE(common::parseMillionths(std::string(40, '9')));
    EXPECT_DOUBLE_EQ(common::settingDecimal(LineList({"", "4.48"}), "y.dat", 1, 0, 70), 4.48);
    EXPECT_THROW(common::settingDecimal(LineList({"", "70.5"}), "y.dat", 1, 0, 70), common::SettingsDamaged);
}

TEST(SettingsNumber, MessageNamesTheFileAndTheLineAsAnEditorCountsIt) {
    try {
        common::settingInt(LineList({"", "", "", "", "", "", "", "", "huge"}), "fonts.dat", 8, 0, 5);
        FAIL();
    } catch (const common::SettingsDamaged& e) {
        EXPECT_STREQ(e.what(),
                     "The settings file fonts.dat is damaged: its line 9 should hold a number from 0 to 5. Please "
                     "choose this setting again on its screen, or remove the file to go back to the default "
                     "settings.");
    }
}
