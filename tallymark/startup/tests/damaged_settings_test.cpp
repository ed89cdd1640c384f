// Tests that damaged or emptied settings files end the start naming the file and line.
#include <gtest/gtest.h>

#include "startup_fixture.h"
#include "tallymark/startup/startup.h"

using namespace tallymark;
using tallymark::testing::StartupFixture;
using Lines = std::vector<std::string>;

namespace {

const std::string kDigits2 = "\"0\" or \"1\"", kDigits3 = "\"0\", \"1\" or \"2\"",
                  kDigits4 = "\"0\", \"1\", \"2\" or \"3\"", kDigits5 = "\"0\", \"1\", \"2\", \"3\" or \"4\"",
                  kFlag = "\"f\" or \"t\"";

// A home whose settings folder holds the bundled defaults, with one file as given.
struct DamagedHome : StartupFixture {
    DamagedHome(const std::string& file, const common::LineList& lines) {
        for (const char* f : kSettingsFiles)
            write(settingsFolder() + f, read(resources() + "defaultsettings/" + f).lines());
        common::platform::writeFileAtomic(settingsFolder() + file, lines.toText());
    }
};

common::LineList bundledWith(const StartupFixture& f, const std::string& file, std::size_t line,
                             const std::string& value) {
    common::LineList l = StartupFixture::read(f.resources() + "defaultsettings/" + file);
    l.set(line, value);
    return l;
}

}  // namespace

// A choice line holding none of its values picked another choice and the run went on; it
// now ends the start with the file and the line named, and the file stays as it was.
TEST(DamagedSettings, AChoiceOutsideItsValuesEndsTheStart) {
    struct Case {
        const char* file;
        std::size_t line;
        const char* value;
        std::string listed;
    } cases[] = {
        {"mailtype.dat", 2, "x", kDigits4},  // price category
        {"mailtype.dat", 2, "-1", kDigits4},
        {"mailtype.dat", 2, "", kDigits4},
        {"mailtype.dat", 2, "99999999999999999999", kDigits4},
        {"mailtype.dat", 2, " 1", kDigits4},
        {"mailtype.dat", 1, "5", kDigits5},   // mail class
        {"mailtype.dat", 3, "1.0", kDigits5}, // size category
        {"mailtype.dat", 4, "2", kDigits2},   // weight mode
        {"mailtype.dat", 8, "x", kDigits2},   // tray type
        {"mailtype.dat", 10, "2", kDigits2},  // machinability
        {"mailtype.dat", 11, "3", kDigits3},  // barcoding
        {"mailtype.dat", 12, "x", kDigits2},  // barcode type
        {"mailer.dat", 4, "3", kDigits3},     // entry
        {"mailer.dat", 4, "", kDigits3},
        {"per.dat", 1, "2", kDigits2},   // frequency class
        {"per.dat", 4, "n", kFlag},      // in-county prices: "n" lives in memory only
        {"per.dat", 6, "x", kDigits2},   // subscribers
        {"per.dat", 12, "2", kDigits2},  // sack minimum
        {"extras.dat", 3, "T", kFlag},
        {"prefs.dat", 1, "2", kDigits2},  // rejected ZIP codes listing
        {"prefs.dat", 2, "x", kDigits3},  // what the sort saves
        {"prefs.dat", 5, "", kDigits2},
        {"prefs.dat", 7, "x", kFlag},  // a report choice
        {"prefs.dat", 13, "yes", kFlag},
        {"fonts.dat", 7, "3", kDigits3},  // tag style
        {"fonts.dat", 9, "", kFlag},
        {"statement.dat", 6, "0", "\"imprint\", \"meter\" or \"precancel\""},  // payment
        {"statement.dat", 8, "1", "\"correct\", \"lowest\" or \"neither\""},     // affixed price
        {"statement.dat", 17, "NCOA",
         "\"ancillary\", \"ncoa\", \"acs\", \"alternative\", \"multiple\", \"onecode\" or \"na\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + " \"" + c.value + "\"");
        StartupFixture defaults;
        const common::LineList damaged = bundledWith(defaults, c.file, c.line, c.value);
        DamagedHome f(c.file, damaged);
        EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End);
        EXPECT_TRUE(f.state.startupFailed);
        EXPECT_EQ(f.ui.texts(), Lines{common::SettingsDamaged::choice(c.file, c.line, c.listed).what()});
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_EQ(f.ui.messages[0].kind, common::platform::MsgKind::Error);
        EXPECT_EQ(StartupFixture::read(f.settingsFolder() + c.file), damaged);
    }
}

TEST(DamagedSettings, MessageNamesTheFileAndTheLineAsAnEditorCountsIt) {
    StartupFixture defaults;
    DamagedHome f("mailtype.dat", bundledWith(defaults, "mailtype.dat", 2, "x"));
    firstRoutine(f.state, f.paths);
    EXPECT_EQ(f.ui.texts(),
              Lines{"The settings file mailtype.dat is damaged: its line 3 should hold one of \"0\", \"1\", \"2\" or "
                    "\"3\". Please remove the file to go back to the default settings, or correct the line."});
}

// An emptied file was upgraded into fresh settings; an emptied fonts.dat started the tray
// serials again at 1, so serials already on tags were given again.
TEST(DamagedSettings, AnEmptiedFileEndsTheStartAndIsLeftAsItIs) {
    for (const char* file : kSettingsFiles) {
        SCOPED_TRACE(file);
        DamagedHome f(file, common::LineList());
        EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End);
        EXPECT_EQ(f.ui.texts(), Lines{common::SettingsDamaged::emptied(file).what()});
        EXPECT_EQ(common::platform::readFile(f.settingsFolder() + file), "");
    }
}

// Lines that older versions left empty still read as a fresh file has them; a missing file
// is the bundled copy.
TEST(DamagedSettings, OlderLayoutsAndMissingFilesStillStart) {
    StartupFixture defaults;
    common::LineList mt = bundledWith(defaults, "mailtype.dat", 12, "");
    mt.set(10, "");
    mt.set(11, "");
    DamagedHome f("mailtype.dat", mt);
    std::filesystem::remove(f.settingsFolder() + "prefs.dat");
    EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::Splash);
    EXPECT_TRUE(f.ui.texts().empty());
    const MailTypeFile& m = f.state.settings.MailTypeSettings;
    EXPECT_EQ(m.machinability(), Machinability::Nonmachinable);
    EXPECT_EQ(m.barcoding(), Barcoding::Nonbarcoded);
    EXPECT_EQ(m.barcodeType(), BarcodeType::Basic);
    EXPECT_EQ(f.state.settings.PrefsSettings, StartupFixture::read(f.resources() + "defaultsettings/prefs.dat"));
}

// The statement's dates, sample percentage and ZIP+4 were printed as they stood; a value
// outside its form now ends the start as a damaged choice does. Empty is a value not
// entered yet, which the statement dialogs ask for.
TEST(DamagedSettings, AStatementValueOutsideItsFormEndsTheStart) {
    const std::pair<std::size_t, const char*> cases[] = {
        {9, "x"}, {10, "-1"}, {11, "99999999999999999999"}, {34, "x"}, {34, "-1"}, {34, "99999999999999999999"},
        {35, "7 "}, {36, "x"}, {37, "-1"}, {51, "99999999999999999999"}, {51, "x"}, {15, "99999999999999999999.00"},
    };
    for (const auto& [line, value] : cases) {
        SCOPED_TRACE("line " + std::to_string(line) + " \"" + value + "\"");
        StartupFixture defaults;
        const common::LineList damaged = bundledWith(defaults, "statement.dat", line, value);
        DamagedHome f("statement.dat", damaged);
        EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End);
        EXPECT_TRUE(f.state.startupFailed);
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_EQ(f.ui.messages[0].kind, common::platform::MsgKind::Error);
        EXPECT_EQ(f.ui.messages[0].text.rfind("The settings file statement.dat is damaged: its line " +
                                                  std::to_string(line + 1) + " should hold ",
                                              0),
                  0u)
            << f.ui.messages[0].text;
        EXPECT_EQ(StartupFixture::read(f.settingsFolder() + "statement.dat"), damaged);
    }
    StartupFixture defaults;
    common::LineList empty = bundledWith(defaults, "statement.dat", 9, "");
    for (std::size_t line : {10, 11, 15, 33, 34, 35, 36, 37, 38, 40, 41, 51, 52, 53, 55, 56}) empty.set(line, "");
    DamagedHome f("statement.dat", empty);
    EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::Splash);
    EXPECT_TRUE(f.ui.texts().empty());
}
