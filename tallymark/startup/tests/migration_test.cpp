// Tests that older layouts of each settings file are brought up to date and current ones kept.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/platform/files.h"
#include "common/platform/scripted_ui.h"
#include "tallymark/startup/settings_files.h"
#include "tallymark/startup/tray_capacities.h"

using common::LineList;
using Lines = std::vector<std::string>;

namespace {

// Each instance owns a fresh temporary settings folder and a State whose lists already have the
// current lengths: 13 lines for mailtype and per.dat, 8 for the mailer, 14 for prefs, 10 for fonts
// and 58 for the statement. A test therefore changes only the list it is about. The folder ends in
// "/" because saved() appends the bare file name.
struct Migration {
    QTemporaryDir dir;
    tallymark::State s;
    Migration() {
        s.folders.SettingsFolder = dir.path().toStdString() + "/";
        s.settings.MailTypeSettings = LineList(Lines{"", "0", "0", "0", "0", "", "1", "50", "0", "70", "0", "0", "0"});
        s.settings.PeriodicalSettings = LineList(Lines(13, ""));
        s.settings.MailerSettings = LineList(Lines{"", "CITY", "OH", "43215", "0", "CO", "", "123456"});
        s.settings.PrefsSettings = LineList(Lines{"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"});
        s.settings.TagFontSettings = LineList(Lines{"", "Arial", "14", "14", "12", "12", "12", "0", "1", "f"});
        s.settings.StatementInfo = LineList(Lines(58, ""));
    }
    void run() {
        tallymark::migrateMailType(s);
        tallymark::migrateOtherSettings(s);
    }
    // Reads back what the migration wrote, so a test can compare the file on disk with the list in
    // memory.
    LineList saved(const char* name) const {
        LineList l;
        l.load(s.folders.SettingsFolder + name);
        return l;
    }
};

// An 11-line mailtype.dat of the old layout with combined code c.
Lines oldMailType(const std::string& c, const std::string& size = "0") {
    // Index 1 is the combined code and index 3 the size; the list is two lines short of the
    // current 13.
    return {"", c, "0", size, "0", "", "1", "50", "0", "70", ""};
}

}  // namespace

TEST(Migration, OldCombinedCodesMapToClassMachinabilityAndBarcoding) {
    struct Case {
        std::string code;
        std::string line1, line10, line11, line3;
    } cases[] = {
        {"0", "0", "0", "1", "0"}, {"1", "0", "1", "1", "0"}, {"2", "0", "0", "1", "0"}, {"3", "0", "0", "0", "0"},
        {"4", "0", "0", "2", "0"}, {"5", "0", "1", "1", "3"}, {"6", "2", "1", "1", "0"}, {"7", "2", "1", "0", "0"},
        {"8", "2", "1", "2", "0"}, {"9", "1", "0", "0", "0"},
        // Not a code: the lines stay as step 1 left them.
        {"x", "x", "1", "", "0"},
    };
    // A fresh fixture per case, so neither the folder nor the per.dat line moved by the previous
    // case carries over.
    for (const auto& c : cases) {
        Migration m;
        m.s.settings.MailTypeSettings = LineList(oldMailType(c.code));
        m.run();
        const LineList& mt = m.s.settings.MailTypeSettings;
        ASSERT_EQ(mt.count(), 13u) << c.code;
        EXPECT_EQ(mt[1], c.line1) << c.code;
        EXPECT_EQ(mt[10], c.line10) << c.code;
        EXPECT_EQ(mt[11], c.line11) << c.code;
        EXPECT_EQ(mt[3], c.line3) << c.code;
        EXPECT_EQ(mt[12], "0") << c.code;
        EXPECT_EQ(m.saved("mailtype.dat"), mt) << c.code;
        // The old Mailer ID line moves into per.dat line 3.
        EXPECT_EQ(m.s.settings.PeriodicalSettings[3], "123456") << c.code;
    }
}

TEST(Migration, OldPeriodicalsFlatsTakeMachinabilityAndPriceFromPerDat) {
    struct Case {
        std::string per6, per3, line10, line2;
    } cases[] = {{"1", "1", "1", "2"}, {"0", "2", "0", "1"}, {"0", "0", "0", "0"}, {"", "3", "1", "3"}};
    for (const auto& c : cases) {
        Migration m;
        m.s.settings.MailTypeSettings = LineList(oldMailType("7", "2"));
        m.s.settings.PeriodicalSettings.set(6, c.per6);
        m.s.settings.PeriodicalSettings.set(3, c.per3);
        m.run();
        const LineList& mt = m.s.settings.MailTypeSettings;
        EXPECT_EQ(mt[1], "2");
        EXPECT_EQ(mt[11], "0");
        EXPECT_EQ(mt[10], c.line10) << c.per6;
        EXPECT_EQ(mt[2], c.line2) << c.per3;
        EXPECT_EQ(mt[12], "0");
        EXPECT_EQ(m.s.settings.PeriodicalSettings[3], "123456");
    }
}

// The fixture has "0" in both lines; only empty ones are filled with "1".
TEST(Migration, EmptyMachinabilityAndBarcodingLinesBecomeOne) {
    Migration m;
    m.s.settings.MailTypeSettings.set(10, "");
    m.s.settings.MailTypeSettings.set(11, "");
    m.run();
    EXPECT_EQ(m.s.settings.MailTypeSettings[10], "1");
    EXPECT_EQ(m.s.settings.MailTypeSettings[11], "1");
}

TEST(Migration, TrayCountInColumnsLineBecomesStackCount) {
    struct Case {
        std::string line6, line7, line8, new6, new7;
    } cases[] = {
        {"12", "50", "0", "1", "12"},   // trunc(50 / 4.2 - 0.0001) + 1
        {"12", "100", "0", "1", "24"},  // 23.8
        {"12", "100", "1", "1", "23"},  // EMM: 100 / 4.35 = 22.99
        {"10", "42", "0", "1", "10"},   // exactly 10 trays: the 0.0001 keeps it at 10
        {"9", "50", "0", "9", "50"},    // a column count: untouched
    };
    for (const auto& c : cases) {
        Migration m;
        LineList& mt = m.s.settings.MailTypeSettings;
        mt.set(6, c.line6);
        mt.set(7, c.line7);
        mt.set(8, c.line8);
        m.run();
        EXPECT_EQ(mt[6], c.new6) << c.line6 << "/" << c.line7;
        EXPECT_EQ(mt[7], c.new7) << c.line6 << "/" << c.line7;
        EXPECT_EQ(m.saved("mailtype.dat"), mt);
    }
}

// Lists of 7 to 9 lines gain only their missing lines among 7, 8 and 9, as "0", "1" and "f"; a
// 10-line list is unchanged.
TEST(Migration, FontsGainStyleSerialAndBox) {
    struct Case {
        std::size_t lines;
        Lines tail;
    } cases[] = {{7, {"0", "1", "f"}}, {8, {"x", "1", "f"}}, {9, {"x", "x", "f"}}, {10, {"x", "x", "x"}}};
    for (const auto& c : cases) {
        Migration m;
        m.s.settings.TagFontSettings = LineList(Lines(c.lines, "x"));
        m.run();
        const LineList& f = m.s.settings.TagFontSettings;
        ASSERT_EQ(f.count(), 10u) << c.lines;
        EXPECT_EQ((Lines{f[7], f[8], f[9]}), c.tail) << c.lines;
        EXPECT_EQ(m.saved("fonts.dat"), f);
    }
}

// Lists of 12 and 13 lines keep their values and are padded with "t" to 14. The 5-line list is
// replaced whole by the defaults, which equal the fixture's list.
TEST(Migration, PrefsArePaddedOrResetToDefaults) {
    {
        Migration m;  // 12 lines keep their values and gain "t" lines
        m.s.settings.PrefsSettings = LineList(Lines{"", "1", "1", "1", "0", "1", "f", "f", "f", "f", "/x.txt", "f"});
        m.run();
        EXPECT_EQ(m.s.settings.PrefsSettings.lines(),
                  (Lines{"", "1", "1", "1", "0", "1", "f", "f", "f", "f", "/x.txt", "f", "t", "t"}));
        EXPECT_EQ(m.saved("prefs.dat"), m.s.settings.PrefsSettings);
    }
    {
        Migration m;  // 13 lines
        m.s.settings.PrefsSettings = LineList(Lines{"", "1", "1", "1", "0", "1", "f", "f", "f", "f", "", "f", "f"});
        m.run();
        EXPECT_EQ(m.s.settings.PrefsSettings.count(), 14u);
        EXPECT_EQ(m.s.settings.PrefsSettings[12], "f");
        EXPECT_EQ(m.s.settings.PrefsSettings[13], "t");
    }
    {
        Migration m;  // an older, shorter layout starts from the defaults
        m.s.settings.PrefsSettings = LineList(Lines{"", "1", "1", "1", "0"});
        m.run();
        EXPECT_EQ(m.s.settings.PrefsSettings.lines(),
                  (Lines{"", "0", "0", "0", "1", "0", "t", "t", "t", "t", "", "t", "t", "t"}));
    }
}

TEST(Migration, PerDatGainsTheSackMinimumLine) {
    Migration m;
    m.s.settings.PeriodicalSettings = LineList(Lines{"", "0", "5"});
    m.run();
    ASSERT_EQ(m.s.settings.PeriodicalSettings.count(), 13u);
    EXPECT_EQ(m.s.settings.PeriodicalSettings[12], "0");
    EXPECT_EQ(m.saved("per.dat"), m.s.settings.PeriodicalSettings);
}

TEST(Migration, StatementCodesBecomeWords) {
    struct Case {
        std::string line6, line8, line15, line17;
        std::string want6, want8, want15, want17;
    } cases[] = {
        {"0", "0", "25", "0", "imprint", "correct", "0.25", "ancillary"},
        {"1", "1", "125", "1", "meter", "lowest", "1.25", "ncoa"},
        {"2", "2", "5", "5", "precancel", "neither", "", "onecode"},
        {"meter", "lowest", "0.25", "6", "meter", "lowest", "0.25", "na"},
        {"", "", "", "7", "", "", "", "na"},
        {"", "", "1234", "2", "", "", "", "acs"},
    };
    for (const auto& c : cases) {
        Migration m;
        LineList& st = m.s.settings.StatementInfo;
        st = LineList(Lines(54, ""));
        st.set(6, c.line6);
        st.set(8, c.line8);
        st.set(15, c.line15);
        st.set(17, c.line17);
        m.run();
        ASSERT_EQ(st.count(), 58u);
        EXPECT_EQ(st[6], c.want6);
        EXPECT_EQ(st[8], c.want8);
        EXPECT_EQ(st[15], c.want15) << c.line15;
        EXPECT_EQ(st[17], c.want17);
        EXPECT_EQ(m.saved("statement.dat"), st);
    }
}

TEST(Migration, OlderStatementLayoutsAndThePublicationLines) {
    struct Case {
        std::size_t lines;
        bool keeps39;
        bool takesPublication;
    } cases[] = {{51, false, true}, {52, false, false}, {54, true, false}, {58, true, false}, {39, true, false}};
    for (const auto& c : cases) {
        Migration m;
        // Every line holds "v", so any line the run rewrites shows up as something else.
        m.s.settings.StatementInfo = LineList(Lines(c.lines, "v"));
        m.s.settings.StatementInfo.set(6, "imprint");
        LineList& per = m.s.settings.PeriodicalSettings;
        per.set(9, "PUB123");
        per.set(10, "");
        per.set(11, "MAY 2016");
        per.set(3, "THE TITLE");
        m.run();
        const LineList& st = m.s.settings.StatementInfo;
        // All cases have at most 58 lines, so each must end at exactly 58.
        ASSERT_EQ(st.count(), c.lines <= 58 ? 58u : c.lines);
        if (c.lines > 39) {
            EXPECT_EQ(st[39] == "v", c.keeps39) << c.lines;
        }
        if (c.takesPublication) {
            // Empty per.dat lines leave the statement's line as it was.
            EXPECT_EQ((Lines{st[46], st[47], st[48], st[49]}), (Lines{"PUB123", "v", "MAY 2016", "THE TITLE"}));
            EXPECT_EQ((Lines{per[9], per[10], per[11], per[3]}), (Lines{"", "", "", ""}));
            EXPECT_EQ(m.saved("per.dat"), per);
        } else {
            EXPECT_EQ(per[9], "PUB123") << c.lines;
            EXPECT_EQ(per[3], "THE TITLE") << c.lines;
        }
    }
}

// With the fixture's current layouts nothing changes, yet the five files are still written;
// mailer.dat is not.
TEST(Migration, CurrentLayoutsAreSavedUnchanged) {
    Migration m;
    const tallymark::Settings before = m.s.settings;
    m.run();
    EXPECT_EQ(m.s.settings.MailTypeSettings, before.MailTypeSettings);
    EXPECT_EQ(m.s.settings.PrefsSettings, before.PrefsSettings);
    EXPECT_EQ(m.s.settings.TagFontSettings, before.TagFontSettings);
    EXPECT_EQ(m.s.settings.StatementInfo, before.StatementInfo);
    for (const char* f : {"mailtype.dat", "per.dat", "prefs.dat", "fonts.dat", "statement.dat"})
        EXPECT_TRUE(common::platform::fileExists(m.s.folders.SettingsFolder + f)) << f;
    EXPECT_FALSE(common::platform::fileExists(m.s.folders.SettingsFolder + "mailer.dat"));
}

TEST(Migration, DamagedTrayCountLayoutIsLeftForTheCapacitiesToReport) {
    // A tray count in line 6 with a stack too large to convert: nothing is computed from it.
    Migration m;
    LineList& mt = m.s.settings.MailTypeSettings;
    mt.set(6, "12");
    const std::string huge(30, '9');
    mt.set(7, huge);
    m.run();
    EXPECT_EQ(mt[6], "12");
    EXPECT_EQ(mt[7], huge);

    common::platform::ScriptedUi ui;
    m.s.services.ui = &ui;
    m.s.trayCapacities.letterTrayCapacity = 5;
    tallymark::setuptraysizes(m.s);
    EXPECT_EQ(m.s.trayCapacities, tallymark::TrayCapacities{});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, common::platform::MsgKind::Warning);
    EXPECT_EQ(ui.messages[0].text,
              "The settings file mailtype.dat is damaged: its line 8 should hold a number from 1 to 1000000. Please "
              "remove the file to go back to the default settings, or correct the line.");
}
