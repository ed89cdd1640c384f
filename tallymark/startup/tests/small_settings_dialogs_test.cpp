// Preferences, Tag Fonts and Periodicals Settings.

#include <gtest/gtest.h>

#include "common/tag_layout.h"
#include "setup_fixture.h"

using namespace tallymark;
using namespace common::platform;
using tallymark::testing::SetupFixture;

TEST(Preferences, LoadsSavesAndGreysTheSeparateFileChoices) {
    SetupFixture f;
    auto& p = f.state.settings.PrefsSettings;
    p.set(1, "1");
    p.set(2, "1");
    p.set(3, "1");
    p.set(4, "1");
    p.set(5, "1");
    p.set(11, "t");
    p.set(12, "f");
    p.set(13, "t");
    PrefsModel m(f.state);
    f.shown(m, 2);
    EXPECT_EQ(m.nextCaption(), "Finish");
    EXPECT_TRUE(m.savename.enabled && m.OutFormat.enabled);
    EXPECT_FALSE(m.optionalOrigin.checked);
    EXPECT_TRUE(m.FSSFacility.checked);
    m.PrefOutputClick(2);
    EXPECT_FALSE(m.savename.enabled || m.OutFormat.enabled);
    m.rejectRpt.set(0);
    m.optionalOrigin.checked = true;
    EXPECT_EQ(m.press(mrBack), mrBack);
    const auto saved = f.saved("prefs.dat");
    EXPECT_EQ((std::vector<std::string>{saved.get(1), saved.get(2), saved.get(3), saved.get(4), saved.get(5),
                                        saved.get(11), saved.get(12), saved.get(13)}),
              (std::vector<std::string>{"0", "2", "1", "1", "1", "t", "t", "t"}));
}

// Start-up refuses such a file; the dialog never shows another choice for it.
TEST(Preferences, UnknownOutputCodeIsDamaged) {
    SetupFixture f;
    f.state.settings.PrefsSettings.set(2, "7");
    PrefsModel m(f.state);
    EXPECT_THROW(f.shown(m), common::SettingsDamaged);
}

TEST(TagFonts, ChecksEverySizeAndKeepsTheFontName) {
    const std::string range = common::tagFontSizeRangeMessage();
    const char* const kRange = range.c_str();
    struct Case {
        const char* what;
        std::string size, serial;
        const char* message;  // nullptr: saved
    };
    // Sizes run from 1 to 14. 00 is all digits yet zero, so it fails on the range, not on digits,
    // and a sign fails as non-numeric. An empty starting serial is accepted and saved empty.
    const Case cases[] = {
        {"empty size", "", "12", "Each font size must have a numeric value."},
        {"pasted letters", "1a", "12", "Each font size must have a numeric value."},
        {"pasted sign", "-4", "12", "Each font size must have a numeric value."},
        {"size 0", "0", "12", kRange},
        {"size 00", "00", "12", kRange},
        // Below the barcode a line has 14 points before the tray line.
        {"size 99", "99", "12", kRange},
        {"one above the largest", "15", "12", kRange},
        {"the largest", "14", "12", nullptr},
        {"pasted serial", "14", "12x", "The starting serial number must be a number of up to 8 digits."},
        {"empty serial", "14", "", nullptr},
        {"plain", "9", "12345678", nullptr},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh fixture, so no message box or saved file carries over into the
        // next case.
        SetupFixture f;
        TagFontsModel m(f.state);
        m.printerFonts = [] { return std::vector<std::string>{"Courier", "Times"}; };
        f.shown(m);
        EXPECT_FALSE(m.GroupBox1.visible);
        m.traybtmfont.text = c.size;
        m.firsttray.text = c.serial;
        m.SackTagSize.set(2);
        const int r = m.press(mrOk);
        const auto saved = f.saved("fonts.dat");
        if (c.message) {
            EXPECT_EQ(r, mrNone) << c.what;
            EXPECT_EQ(f.ui.texts(), std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(saved.get(7), "0") << c.what;
        } else {
            EXPECT_EQ(r, mrOk) << c.what;
            EXPECT_EQ(saved.get(1), "Arial") << c.what;
            EXPECT_EQ(saved.get(4), c.size) << c.what;
            EXPECT_EQ(saved.get(7), "2") << c.what;
            EXPECT_EQ(saved.get(8), c.serial) << c.what;
        }
    }
}

TEST(Periodicals, ChecksInOrder) {
    struct Case {
        std::string adPer;
        int frequency;
        bool inCounty;
        std::string county;
        const char* message;  // nullptr: saved
    };
    const char* ad = "\"Advertising Percentage\" must be between 0 and 100.";
    const char* freq = "You must select a frequency of publication.";
    const char* cty = "\"County code\" must be filled in if in-county prices are selected.";
    // Accepted are 100, 0 and .5; refused are 100.5, empty, 1.2.3 and either sign even inside the
    // range. A frequency of -1 means none is selected. The last case breaks all three rules yet
    // gets only the percentage message, because the checks run percentage, frequency, county and
    // stop at the first failure.
    const Case cases[] = {
        {"100", 6, false, "", nullptr}, {"100.5", 6, false, "", ad}, {"0", 6, false, "", nullptr},
        {".5", 6, false, "", nullptr},  {"", 6, false, "", ad},      {"1.2.3", 6, false, "", ad},
        {"-5", 6, false, "", ad},       {"+5", 6, false, "", ad},    {"5", -1, false, "", freq},
        {"5", 6, true, "", cty},        {"5", 6, true, "Y", nullptr}, {"x", -1, true, "", ad},
    };
    for (const auto& c : cases) {
        SetupFixture f;
        PeriodicalModel m(f.state);
        f.shown(m);
        m.AdPer.text = c.adPer;
        m.frequencyIndex = c.frequency;
        // InCountyChange is called as the checkbox's handler would be, before the county text is
        // filled in.
        m.InCountyChange(c.inCounty);
        m.county.text = c.county;
        const int r = m.press(mrOk);
        if (c.message) {
            EXPECT_EQ(r, mrNone) << c.adPer;
            EXPECT_EQ(f.ui.texts(), std::vector<std::string>{c.message}) << c.adPer;
        } else {
            EXPECT_EQ(r, mrOk) << c.adPer;
            EXPECT_TRUE(f.ui.messages.empty()) << c.adPer;
            // The percentage is saved exactly as typed, .5 included.
            EXPECT_EQ(f.saved("per.dat").get(2), c.adPer);
        }
    }
}

TEST(Periodicals, FrequencyClassesAndWhatIsWritten) {
    SetupFixture f;
    auto& p = f.state.settings.PeriodicalSettings;
    p.set(3, "keep3");
    p.set(6, "0");
    p.set(9, "keep9");
    PeriodicalModel m(f.state);
    f.shown(m);
    // There are 14 frequencies; index 6 comes from the default file, and only the last, 13,
    // enables the free-text otherfreq box. weekly() counts indices 0 to 6 and 12 as weekly.
    EXPECT_EQ(m.frequency.size(), 14u);
    EXPECT_EQ(m.frequencyIndex, 6);  // "weekly" of the defaults
    EXPECT_FALSE(m.otherfreq.enabled);
    EXPECT_TRUE(m.Subscriber.is(0));
    const bool weekly[14] = {true, true, true, true, true, true, true, false, false, false, false, false, true, false};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(PeriodicalModel::weekly(i), weekly[i]) << i;
    m.frequencyChange(13);
    EXPECT_TRUE(m.otherfreq.enabled);
    m.otherfreq.text = "twice a year";
    m.SackMin.set(1);
    m.AdPer.text = "12.5";
    ASSERT_EQ(m.press(mrOk), mrOk);
    const auto s = f.saved("per.dat");
    EXPECT_EQ(s.get(1), "1");
    EXPECT_EQ(s.get(4), "f");
    EXPECT_EQ(s.get(5), "");
    EXPECT_EQ(s.get(6), "0");
    EXPECT_EQ(s.get(7), "other - less than once/wk");
    EXPECT_EQ(s.get(8), "twice a year");
    EXPECT_EQ(s.get(12), "1");
    EXPECT_EQ(s.get(3), "keep3");
    EXPECT_EQ(s.get(9), "keep9");
}

// Start-up refuses such a file; the dialog never shows another frequency for it.
TEST(Periodicals, UnknownFrequencyIsDamaged) {
    SetupFixture f;
    f.state.settings.PeriodicalSettings.set(7, "yearly");
    PeriodicalModel m(f.state);
    EXPECT_THROW(f.shown(m, 2), common::SettingsDamaged);
}

TEST(SetupDialog, ShowingWithTagZeroKeepsTheControls) {
    SetupFixture f;
    PeriodicalModel m(f.state);
    f.shown(m);
    m.AdPer.text = "33";
    // With Tag 0 FormShow does not reload, so the unsaved 33 stays. The showing with Tag 1 reloads
    // AdPer from the settings, where it is still 0.
    m.FormShow();  // Tag is 0 now
    EXPECT_EQ(m.AdPer.text, "33");
    f.shown(m, 1);
    EXPECT_EQ(m.AdPer.text, "0");
}

TEST(SetupDialog, HelpOpensTheDialogsPage) {
    SetupFixture f;
    PeriodicalModel per(f.state);
    PrefsModel prefs(f.state);
    TagFontsModel fonts(f.state);
    // No dialog needs showing first; each opens its own page under HelpFolder, in the order
    // clicked.
    per.HelpBtnClick();
    prefs.HelpBtnClick();
    fonts.HelpBtnClick();
    const std::string h = f.state.folders.HelpFolder;
    EXPECT_EQ(f.ui.openedUrls, (std::vector<std::string>{h + "per.html", h + "prefs.html", h + "tagfonts.html"}));
}
