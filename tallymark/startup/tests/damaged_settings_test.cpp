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

const std::string k20Digits = "99999999999999999999";
const std::string kWeight = "the weight of one piece in ounces, ";

struct FormCase {
    const char* file;
    std::size_t line;
    std::string value;
    std::string what;  // what the message says the line should hold
    std::vector<std::pair<std::size_t, const char*>> context = {};  // other lines of the same file
};

// A start with `file` as bundled but for the case's lines: the form error the case names,
// once, and the file left as it was; or, with `what` empty, a start without a word.
void expectStart(const FormCase& c) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + " \"" + c.value + "\"");
    StartupFixture defaults;
    common::LineList lines = bundledWith(defaults, c.file, c.line, c.value);
    for (const auto& [line, value] : c.context) lines.set(line, value);
    DamagedHome f(c.file, lines);
    if (c.what.empty()) {
        EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::Splash);
        EXPECT_EQ(f.ui.texts(), Lines{});
        return;
    }
    EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End);
    EXPECT_TRUE(f.state.startupFailed);
    EXPECT_EQ(f.ui.texts(), Lines{common::SettingsDamaged::form(c.file, c.line, c.what).what()});
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].kind, common::platform::MsgKind::Error);
    EXPECT_EQ(StartupFixture::read(f.settingsFolder() + c.file), lines);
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
    for (const Case& c : cases) expectStart({c.file, c.line, c.value, "one of " + c.listed});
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

// Numbers, ZIP codes, Mailer IDs and frequencies outside their forms went into barcodes,
// prices and reports as they stood (an empty stack read as none, an empty percentage
// printed "%", a 20-digit percentage overflowed the postage); each now ends the start
// with the file and the line named, as a choice does.
TEST(DamagedSettings, ALineOutsideItsFormEndsTheStart) {
    const std::vector<std::pair<std::size_t, const char*>> kPeriodicalsFlats = {{1, "2"}, {3, "2"}, {4, "1"}};
    const std::string weightOrNothing = kWeight + "a number from 0 to 1120, or nothing";
    const std::string weightNeeded = kWeight + "a number above 0 and at most 1120";
    const std::string columns = "a number from 1 to 9", stack = "a number from 1 to 1000000",
                      sack = "a number from 25 to 70", state = "a state abbreviation of at most 2 characters, or nothing",
                      zip = "a ZIP code of 5 digits, or nothing", mailerId = "a Mailer ID of up to 9 digits, or nothing",
                      percent = "a number from 0 to 100", unused = "a number from 0 to 9999999, or nothing";
    std::string frequencies;
    for (const char* t : kFrequencyTexts) frequencies += std::string(frequencies.empty() ? "" : ", ") + "\"" + t + "\"";
    frequencies = "one of " + frequencies.replace(frequencies.rfind(", "), 2, " or ");
    auto size = [](std::size_t i) { return "a number from 1 to " + std::to_string(int(common::kLargestTagFontSizes[i])); };

    std::vector<FormCase> cases = {
        {"mailtype.dat", 5, "", weightNeeded, kPeriodicalsFlats},
        {"mailtype.dat", 5, "", weightNeeded, {{1, "2"}, {3, "2"}, {4, "0"}}},  // no minimum for Periodicals
        {"mailtype.dat", 5, "", weightNeeded, {{4, "1"}}},
        {"mailtype.dat", 5, "0", weightNeeded, kPeriodicalsFlats},
        {"mailtype.dat", 5, "1120.5", weightOrNothing},
        {"mailtype.dat", 6, "0", columns},
        {"mailtype.dat", 7, "0.5", stack},
        {"mailtype.dat", 9, "24", sack},
        {"mailer.dat", 2, "OHI", state},
        {"mailer.dat", 3, "4321", zip},
        {"mailer.dat", 7, "1234567890", mailerId},
        {"per.dat", 2, "100.5", percent},
        {"per.dat", 7, "yearly", frequencies},
        {"extras.dat", 11, "", "a number from 0.01 to 500", {{2, "t"}}},
        {"extras.dat", 11, "500", "a number from 500.01 to 5000", {{3, "t"}}},
        {"extras.dat", 12, "", "a number from 0 to 9999.99", {{6, "t"}}},
        {"extras.dat", 12, "10000", "a number from 0 to 9999.99", {{6, "t"}}},
        {"fonts.dat", 6, "0", size(4)},
    };
    // The values a hostile edit puts on every such line.
    const struct {
        const char* file;
        std::size_t line;
        std::string what;
        std::string blankAfter;  // a good value, for the trailing blank
        bool emptyAllowed;
    } lines[] = {
        {"mailtype.dat", 5, weightOrNothing, "4.48", true}, {"mailtype.dat", 6, columns, "1", false},
        {"mailtype.dat", 7, stack, "50", false},            {"mailtype.dat", 9, sack, "70", false},
        {"mailer.dat", 3, zip, "43215", true},              {"mailer.dat", 7, mailerId, "123456", true},
        {"per.dat", 2, percent, "5", false},                {"per.dat", 7, frequencies, "weekly", false},
        {"extras.dat", 11, unused, "5", true},              {"extras.dat", 12, unused, "5", true},
        {"fonts.dat", 2, size(0), "14", false},             {"fonts.dat", 3, size(1), "14", false},
    };
    for (const auto& l : lines) {
        for (const std::string& v : {std::string("x"), std::string("-1"), k20Digits, l.blankAfter + " "})
            cases.push_back({l.file, l.line, v, l.what});
        cases.push_back({l.file, l.line, "", l.emptyAllowed ? "" : l.what});
    }
    cases.push_back({"mailer.dat", 2, k20Digits, state});
    for (const FormCase& c : cases) expectStart(c);
}

// Free text (names, addresses, the last list's path) is kept as typed, whatever it holds,
// and so are the lines the migration empties; lines the layouts leave empty start.
TEST(DamagedSettings, FreeTextAndLinesThatMayBeEmptyStart) {
    std::vector<FormCase> cases;
    const std::pair<const char*, std::size_t> freeText[] = {
        {"mailer.dat", 1}, {"mailer.dat", 5}, {"mailer.dat", 6}, {"per.dat", 3},  {"per.dat", 5}, {"per.dat", 8},
        {"per.dat", 9},    {"per.dat", 11},   {"prefs.dat", 10}, {"fonts.dat", 1}, {"mailtype.dat", 0},
    };
    for (const auto& [file, line] : freeText)
        for (const std::string& v : {std::string("x"), std::string("-1"), k20Digits, std::string("a b "), std::string()})
            cases.push_back({file, line, v, ""});
    // Empty where nothing need be entered: the minimum weight, an unused service value,
    // a mailer not filled in yet.
    cases.push_back({"mailtype.dat", 5, "", "", {{4, "0"}}});
    cases.push_back({"mailtype.dat", 5, "0", "", {{4, "0"}}});
    cases.push_back({"extras.dat", 11, "", "", {{2, "f"}, {3, "f"}}});
    cases.push_back({"mailer.dat", 2, "", ""});
    cases.push_back({"mailer.dat", 7, "123", ""});  // another length, where no barcode needs it
    cases.push_back({"per.dat", 7, "other - less than once/wk", ""});
    cases.push_back({"fonts.dat", 2, "10.5", ""});
    for (const FormCase& c : cases) expectStart(c);
}

// A 20-digit advertising percentage in a Periodicals mailing overflowed the postage and
// aborted the program; it is now refused with the others, before any sort.
TEST(DamagedSettings, AnAdvertisingPercentageTooLargeForThePostageEndsTheStart) {
    StartupFixture defaults;
    common::LineList per = bundledWith(defaults, "per.dat", 2, k20Digits);
    DamagedHome f("per.dat", per);
    common::LineList mt = bundledWith(defaults, "mailtype.dat", 1, "2");
    mt.set(3, "2");
    mt.set(4, "1");
    mt.set(5, "4.48");
    StartupFixture::write(f.settingsFolder() + "mailtype.dat", mt.lines());
    EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End);
    EXPECT_EQ(f.ui.texts(), Lines{"The settings file per.dat is damaged: its line 3 should hold a number from 0 to 100. "
                                  "Please remove the file to go back to the default settings, or correct the line."});
}
