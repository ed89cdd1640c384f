// Tests of Ostrand's start-up: folders, first-run copies, settings migration and damage, hand-off.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <fstream>
#include <iterator>

#include "common/tag_layout.h"
#include "ostrand/imb/delivery_point.h"
#include "ostrand/startup/startup.h"
#include "ostrand/startup/tests/ostrand_fixture.h"

using namespace ostrand;
using ostrand::testing::OstrandFixture;

// Removing the documents folder before the start checks that start-up brings it back with the
// sample workbook copied from resources; the sample here is plain text, so the copy can be
// compared byte for byte.
TEST(OstrandStartup, AHomeWithoutDocumentsGetsTheFolderAndTheSample) {
    OstrandFixture f;
    f.writeText(f.resources() + "Ostrand Sample.xls", "sample workbook bytes");
    // ASSERT stops the test if the folder survived, since the rest would then pass without the
    // missing-folder case ever running.
    ASSERT_TRUE(QDir(QString::fromStdString(f.paths.documents)).removeRecursively());
    f.start();
    EXPECT_FALSE(f.state.startupFailed);
    EXPECT_EQ(f.readText(f.documents() + "Ostrand Sample.xls"), "sample workbook bytes");
}

TEST(OstrandStartup, FoldersAndFirstRunCopies) {
    OstrandFixture f;
    f.writeText(f.resources() + "Ostrand Sample.xls", "sample workbook bytes");
    f.start();
    const Folders& d = f.state.folders;
    // HelpFolder and DefaultsFolder are built from ResourcesFolder, so a change to the resources
    // layout under the executable's folder shows in all three checks.
    EXPECT_EQ(d.ResourcesFolder, f.paths.executableDir + "/resources/ostrand/");
    EXPECT_EQ(d.HelpFolder, d.ResourcesFolder + "help/");
    EXPECT_EQ(d.DefaultsFolder, d.ResourcesFolder + "defaultsettings/");
    EXPECT_EQ(d.OstrandDataFolder, f.dataFolder());
    EXPECT_EQ(d.DataFolder, f.tallymarkFolder());
    EXPECT_EQ(d.DocumentsFolder, f.documents());
    EXPECT_EQ(f.state.programVersion, "3.6.7");
    EXPECT_EQ(versionCaption(f.state), "Version 3.6.7 - Updated July 2016");

    // The defaults are copied once and loaded: 25 settings lines, 9 font lines.
    EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat"), f.readLines(d.DefaultsFolder + "prefs.dat"));
    // The counts are those of the default files; the migration cases below also expect 25 prefs
    // lines after any upgrade.
    EXPECT_EQ(f.state.OstrandPrefsSettings.count(), 25u);
    EXPECT_EQ(f.state.OstrandTagFontSettings.count(), 9u);
    EXPECT_EQ(f.readText(f.documents() + "Ostrand Sample.xls"), "sample workbook bytes");
    // The trailing "/" is added because every Folders path ends in "/"; equality would mean
    // start-up took the process's working folder as the documents folder.
    EXPECT_NE(QDir::currentPath().toStdString() + "/", d.DocumentsFolder);  // the working folder is left alone
    EXPECT_EQ(f.state.SecondaryDesignators, makeSecondaryDesignators());
    EXPECT_TRUE(f.ui.messages.empty());

    // A second start keeps the user's own settings.
    common::LineList own = f.readLines(f.dataFolder() + "prefs.dat");
    // Setting the save-mode line to "1" is read back by the second fixture as
    // BarcodeDestination::SeparateFile, which shows the copy in the data folder is loaded and not
    // replaced by the defaults.
    own.set(prefs_line::kSaveMode, "1");
    f.writeLines(f.dataFolder() + "prefs.dat", own.lines());
    // g starts with an empty State but f's paths, so both share one data folder and anything g
    // reports came from disk.
    OstrandFixture g;
    g.paths = f.paths;
    g.start();
    EXPECT_EQ(g.state.OstrandPrefsSettings.destination(), BarcodeDestination::SeparateFile);
}

// A plain file at appDataRoot blocks the data folder beneath it; the start must fail with exactly
// one error message naming dataFolder().
TEST(OstrandStartup, DataFolderThatCannotBeMadeEndsTheProgram) {
    OstrandFixture f;
    f.writeText(f.paths.appDataRoot, "a file where the folder should be");
    // initialization is called directly instead of f.start() so its false return can be checked
    // alongside startupFailed.
    EXPECT_FALSE(initialization(f.state, f.paths));
    EXPECT_TRUE(f.state.startupFailed);
    ASSERT_EQ(f.ui.texts().size(), 1u);
    EXPECT_EQ(f.ui.texts()[0], "Sorry, Ostrand is unable to create the directory " + f.dataFolder() +
                                   " and cannot continue. Please contact us for help resolving this.");
    EXPECT_EQ(f.ui.messages[0].kind, common::platform::MsgKind::Error);
}

// Each case writes a prefs.dat of an older length or with the marker set, starts, and checks the
// listed lines of the loaded list, its line count, and that the file on disk was rewritten to the
// migrated content.
TEST(OstrandStartup, PrefsMigrations) {
    struct Case {
        const char* name;
        std::vector<std::string> file;
        std::vector<std::pair<int, std::string>> expected;
        std::size_t lines;
    };
    std::vector<std::string> old24(24);
    for (int i = 0; i < 24; ++i) old24[i] = "v" + std::to_string(i);
    std::vector<std::string> cur25(25, "k");
    cur25[20] = "";
    cur25[19] = "2";
    cur25[22] = "t";
    std::vector<std::string> old18(18);
    for (int i = 0; i < 18; ++i) old18[i] = "o" + std::to_string(i);
    std::vector<std::string> marked25(25, "k");
    marked25[20] = "1";
    marked25[19] = "1";
    const Case cases[] = {
        // 24 lines: 9-20 reset, "f" appended, then step C clears 20 and turns 19 from "2" to "1".
        {"24 lines",
         old24,
         {{8, "v8"}, {9, "000000000"}, {10, "1"}, {11, "1"}, {14, "f"}, {19, "1"}, {20, ""}, {21, "v21"},
          {22, "v22"}, {23, "v23"}, {24, "f"}, {1, "v1"}},
         25},
        // 25 lines: only the old yes/no notification line changes.
        {"25 lines", cur25, {{22, "0"}, {19, "2"}, {20, ""}, {9, "k"}}, 25},
        // 18 lines: old lines 1-6 move to 2, 3, 4, 5, 6 and 8; line 7 stays; line 1 "1".
        {"18 lines",
         old18,
         {{1, "1"}, {2, "o1"}, {3, "o2"}, {4, "o3"}, {5, "o4"}, {6, "o5"}, {7, "o7"}, {8, "o6"}, {22, "0"},
          {23, "f"}, {24, "f"}, {19, "1"}},
         25},
        // An unmigrated marker swaps the serial options once.
        {"marker", marked25, {{19, "2"}, {20, ""}}, 25},
    };
    for (const Case& c : cases) {
        OstrandFixture f;
        f.writeLines(f.dataFolder() + "prefs.dat", c.file);
        f.start();
        const common::LineList& p = f.state.OstrandPrefsSettings;
        EXPECT_EQ(p.count(), c.lines) << c.name;
        // Only the listed lines are compared; any other line may hold anything.
        for (const auto& [line, value] : c.expected) EXPECT_EQ(p.get(line), value) << c.name << " line " << line;
        // Comparing the file's lines with the loaded list proves the migration was saved, not just
        // applied in memory.
        EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat"), p) << c.name << ": saved as migrated";
    }
}

// A current prefs.dat is read and saved back byte for byte; the named members write the
// lines of the map and no other.
TEST(OstrandStartup, PrefsSaveRoundTrip) {
    // The file is read in binary mode into one string, so line endings and a final newline are
    // compared too, not only line contents.
    auto bytesOf = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::vector<std::string> lines(25);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = "line " + std::to_string(i);
    lines[20] = "";  // migrated
    // The lines of a form hold values of it.
    for (auto [line, value] : std::vector<std::pair<std::size_t, std::string>>{
             {2, "0"}, {3, "1"}, {6, "305"}, {9, "987654321"}, {10, "0000042"}, {11, "2"}, {12, "1"}, {13, "3"},
             {14, "t"}, {15, "f"}, {17, "4"}, {18, "t"}, {19, "2"}, {22, "3"}, {23, "t"}, {24, "f"}})
        lines[line] = value;
    OstrandFixture f;
    const std::string path = f.dataFolder() + "prefs.dat";
    f.writeLines(path, lines);
    // The snapshot is taken after writeLines, so it uses the same writer that later makes
    // expected.dat.
    const std::string before = bytesOf(path);
    f.start();
    EXPECT_FALSE(f.state.startupFailed);
    EXPECT_EQ(bytesOf(path), before) << "nothing to migrate, nothing written";
    // A save with nothing changed must write back exactly the bytes that were read.
    ASSERT_TRUE(savePrefs(f.state));
    EXPECT_EQ(bytesOf(path), before);

    PrefsFile& p = f.state.OstrandPrefsSettings;
    EXPECT_EQ(p.mailerId(), "987654321");
    EXPECT_EQ(p.tagMailType(), (MailChoice{mail_code::pfc, true}));
    // "0000042" is read as the number 42, while serialCounterText keeps the zeros as stored.
    EXPECT_EQ(p.serialCounter(), 42);
    EXPECT_EQ(p.serialCounterText(), "0000042");
    EXPECT_EQ(p.tagCompany(), "line 7");
    EXPECT_EQ(p.acsType(), AcsType::OneCode);
    EXPECT_EQ(p.serialOption(), SerialOption::FromList);
    p.setDestination(BarcodeDestination::SeparateFile);
    p.setAskFileName(false);
    p.setTagMailType({mail_code::pla, true});
    p.setTagCityState("Columbus, OH");
    p.setMailerId("123456");
    p.setSerialCounter(43);
    p.setLastList("/lists/a.txt");
    // The serial counter is written only by a save that sets it: others keep the one on disk.
    ASSERT_TRUE(savePrefs(f.state));
    // Only these six lines are expected to change; every other line, free text included, must be
    // written back unchanged.
    for (auto [line, value] : std::vector<std::pair<std::size_t, std::string>>{{2, "1"},
                                                                                {3, "0"},
                                                                                {6, "302"},
                                                                                {8, "Columbus, OH"},
                                                                                {9, "123456"},
                                                                                {21, "/lists/a.txt"}})
        lines[line] = value;
    const std::string expectedPath = f.dataFolder() + "expected.dat";
    f.writeLines(expectedPath, lines);
    EXPECT_EQ(bytesOf(path), bytesOf(expectedPath));
    // After a save without a counter, the counter text still reads as it was on disk.
    EXPECT_EQ(p.serialCounterText(), "0000042");
    // The counter passed here is written as given, "42" without padding, on the serial counter
    // line.
    ASSERT_TRUE(savePrefs(f.state, "42"));
    lines[prefs_line::kSerialCounter] = "42";
    f.writeLines(expectedPath, lines);
    EXPECT_EQ(bytesOf(path), bytesOf(expectedPath));
}

// Without the bundled copies the settings are built in, and the same as a fresh copy.
TEST(OstrandStartup, MissingSettingsFallBackToBuiltInValues) {
    // The expected values come from the source tree, so they stay available after the fixture's
    // own defaults folder is removed.
    const std::string bundled = std::string(TM_SOURCE_DIR) + "/resources/ostrand/defaultsettings/";
    OstrandFixture f;
    // With no defaults to copy, the start must still succeed, and both files must match the
    // bundled ones line for line.
    std::filesystem::remove_all(f.resources() + "defaultsettings");
    f.start();
    EXPECT_FALSE(f.state.startupFailed);
    EXPECT_EQ(f.state.OstrandPrefsSettings, f.readLines(bundled + "prefs.dat"));
    EXPECT_EQ(f.state.OstrandPrefsSettings.serialOption(), SerialOption::PerPiece);
    EXPECT_EQ(f.readLines(f.dataFolder() + "prefs.dat"), f.readLines(bundled + "prefs.dat"));
    EXPECT_EQ(f.state.OstrandTagFontSettings, f.readLines(bundled + "fonts.dat"));
}

// An emptied file is reported and left as it is, never rebuilt with other choices; a damaged
// choice line is named.
TEST(OstrandStartup, DamagedSettingsEndTheStartNamingTheFileAndLine) {
    struct Case {
        const char* file;
        std::size_t line;  // 0: the file emptied
        const char* value;
        const char* listed;
    } cases[] = {
        {"prefs.dat", 0, "", ""},
        {"fonts.dat", 0, "", ""},
        {"prefs.dat", prefs_line::kSerialOption, "3", "\"0\", \"1\" or \"2\""},
        {"prefs.dat", prefs_line::kSaveMode, "", "\"0\" or \"1\""},
        {"prefs.dat", prefs_line::kReplyType, "5", "\"0\", \"1\", \"2\", \"3\" or \"4\""},
        {"prefs.dat", prefs_line::kSecureDestruction, "x", "\"f\" or \"t\""},
        {"fonts.dat", 7, "2", "\"0\" or \"1\""},
        {"fonts.dat", 8, "T", "\"f\" or \"t\""},
    };
    for (const Case& c : cases) {
        OstrandFixture f;
        const std::string path = f.dataFolder() + c.file;
        common::LineList lines;
        // For the emptied case the list stays empty, so toText writes an empty file.
        if (c.line > 0) {
            lines = f.readLines(std::string(TM_SOURCE_DIR) + "/resources/ostrand/defaultsettings/" + c.file);
            lines.set(c.line, c.value);
        }
        f.writeText(path, lines.toText());
        f.start();
        EXPECT_TRUE(f.state.startupFailed) << c.file << " " << c.line;
        // The expected text comes from the same SettingsDamaged factories, so the test checks
        // which message and arguments are chosen, not its wording.
        const std::string expected = c.line == 0 ? common::SettingsDamaged::emptied(c.file).what()
                                                 : common::SettingsDamaged::choice(c.file, c.line, c.listed).what();
        EXPECT_EQ(f.ui.texts(), std::vector<std::string>{expected});
        // Comparing with the text just written shows start-up neither rebuilt nor migrated the
        // damaged file.
        EXPECT_EQ(f.readText(path), lines.toText()) << "left as it was";
    }
}

// Every line of a form is checked at start-up as its dialog checks what is typed: x, -1, a
// 20-digit number or a value with a trailing blank (and an empty line, where the line is
// not one a fresh file or an upgrade leaves empty) ends the start naming the file and the
// line; the file is left as it was.
TEST(OstrandStartup, EveryLineOfAFormIsCheckedAtTheStart) {
    const std::string defaults = std::string(TM_SOURCE_DIR) + "/resources/ostrand/defaultsettings/";
    const std::string twenty = "12345678901234567890";
    // checked holds every line that is validated, mayBeEmpty the subset where an empty value
    // passes, and free the lines never validated.
    struct File {
        const char* name;
        std::vector<std::size_t> checked;     // lines of a form
        std::vector<std::size_t> mayBeEmpty;  // of those, the ones that may be empty
        std::vector<std::size_t> free;        // lines that hold any text
    } files[] = {
        {"prefs.dat", {2, 3, 6, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 22, 23, 24}, {9}, {1, 4, 5, 7, 8, 16, 21}},
        {"fonts.dat", {2, 3, 4, 5, 6, 7, 8}, {}, {1}},
    };
    for (const File& file : files) {
        const common::LineList fresh = OstrandFixture::readLines(defaults + file.name);
        for (const std::size_t line : file.checked) {
            const bool emptyOk = std::find(file.mayBeEmpty.begin(), file.mayBeEmpty.end(), line) != file.mayBeEmpty.end();
            // "x" fails as a non-number, "-1" as negative, twenty digits as beyond any range, and
            // the fresh value plus a blank as not exact; the empty value is added only where it
            // too must fail.
            std::vector<std::string> values = {"x", "-1", twenty, fresh.get(line) + " "};
            if (!emptyOk) values.push_back("");
            for (const std::string& value : values) {
                // One test runs many starts, so each failure is tagged with its file, line and
                // value.
                SCOPED_TRACE(std::string(file.name) + " line " + std::to_string(line) + " \"" + value + "\"");
                OstrandFixture f;
                common::LineList lines = fresh;
                lines.set(line, value);
                const std::string path = f.dataFolder() + file.name;
                f.writeText(path, lines.toText());
                f.start();
                EXPECT_TRUE(f.state.startupFailed);
                ASSERT_EQ(f.ui.texts().size(), 1u);
                // The message gives the line's position in the file, one more than the index
                // passed to set.
                EXPECT_TRUE(f.ui.texts()[0].starts_with("The settings file " + std::string(file.name) +
                                                        " is damaged: its line " + std::to_string(line + 1) +
                                                        " should hold "))
                    << f.ui.texts()[0];
                EXPECT_EQ(f.readText(path), lines.toText());
            }
            // An allowed-empty line gets its own start, which must succeed.
            if (emptyOk) {
                OstrandFixture f;
                common::LineList lines = fresh;
                lines.set(line, "");
                f.writeText(f.dataFolder() + file.name, lines.toText());
                f.start();
                EXPECT_FALSE(f.state.startupFailed) << file.name << " line " << line << " empty";
            }
        }
        // Free text, as stored.
        for (const std::size_t line : file.free) {
            // Free lines must take each value, including blanks around text and an empty string,
            // with no message at all.
            for (const std::string& value : {std::string("x"), std::string("-1"), twenty, std::string(" a "), std::string()}) {
                OstrandFixture f;
                common::LineList lines = fresh;
                lines.set(line, value);
                f.writeText(f.dataFolder() + file.name, lines.toText());
                f.start();
                EXPECT_FALSE(f.state.startupFailed) << file.name << " line " << line << " \"" << value << "\"";
                EXPECT_TRUE(f.ui.texts().empty());
            }
        }
    }
}

// What the message says for a line of each form, and values at the edges of each.
TEST(OstrandStartup, DamagedValuesAreNamedWithTheirForm) {
    const std::string defaults = std::string(TM_SOURCE_DIR) + "/resources/ostrand/defaultsettings/";
    const std::string kMailTypes = "a mail type code of the Mail Type screen (1 to 8, 101 to 113, 201 to 209, 301 to "
                                   "309, 401, 402 or 501 to 505)";
    // Index 0 of kLargestTagFontSizes limits size 0, which sizePoints reads from fonts.dat index 2
    // (2 + i).
    const int largestTrayLeft = static_cast<int>(common::kLargestTagFontSizes[0]);
    // Each case sits just inside a range, such as 999999999, "000000000", 309, 505 or the largest
    // size, and must start cleanly, or just outside or of the wrong form, such as "0", "12345678",
    // 210, "0101" or "10.5", and must fail naming the form.
    struct Case {
        const char* file;
        std::size_t line;
        std::string value;
        std::string form;  // "" when the value is one of the line's
    } cases[] = {
        // The serial counter: the setup's edit takes up to 9 digits and never 0.
        {"prefs.dat", prefs_line::kSerialCounter, "12345678901234567890", "a number from 1 to 999999999"},
        {"prefs.dat", prefs_line::kSerialCounter, "0", "a number from 1 to 999999999"},
        {"prefs.dat", prefs_line::kSerialCounter, "", "a number from 1 to 999999999"},
        {"prefs.dat", prefs_line::kSerialCounter, "999999999", ""},
        {"prefs.dat", prefs_line::kSerialCounter, "0000042", ""},
        {"prefs.dat", prefs_line::kMailerId, "12345678", "a Mailer ID of 6 or 9 digits"},
        {"prefs.dat", prefs_line::kMailerId, "12345a", "a Mailer ID of 6 or 9 digits"},
        {"prefs.dat", prefs_line::kMailerId, "000000000", ""},
        {"prefs.dat", prefs_line::kTagMailType, "9", kMailTypes},
        {"prefs.dat", prefs_line::kTagMailType, "210", kMailTypes},
        {"prefs.dat", prefs_line::kTagMailType, "310", kMailTypes},
        {"prefs.dat", prefs_line::kTagMailType, "0101", kMailTypes},
        {"prefs.dat", prefs_line::kTagMailType, "", kMailTypes},
        {"prefs.dat", prefs_line::kTagMailType, "309", ""},
        {"prefs.dat", prefs_line::kTagMailType, "505", ""},
        {"prefs.dat", prefs_line::kTagMailType, "402", ""},
        // Tag font sizes: whole points the tag has room for, as the Tag Fonts screen takes them.
        {"fonts.dat", 2, "0", "a number from 1 to " + std::to_string(largestTrayLeft)},
        {"fonts.dat", 2, std::to_string(largestTrayLeft + 1), "a number from 1 to " + std::to_string(largestTrayLeft)},
        {"fonts.dat", 2, "10.5", "a number from 1 to " + std::to_string(largestTrayLeft)},
        {"fonts.dat", 2, std::to_string(largestTrayLeft), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + " \"" + c.value + "\"");
        OstrandFixture f;
        common::LineList lines = OstrandFixture::readLines(defaults + c.file);
        lines.set(c.line, c.value);
        f.writeText(f.dataFolder() + c.file, lines.toText());
        f.start();
        // startupFailed is expected exactly when a form is given, so each case checks both
        // directions.
        EXPECT_EQ(f.state.startupFailed, !c.form.empty());
        if (c.form.empty())
            EXPECT_TRUE(f.ui.texts().empty());
        else
            EXPECT_EQ(f.ui.texts(), std::vector<std::string>{common::SettingsDamaged::form(c.file, c.line, c.form).what()});
    }
}

// A seven-line fonts.dat (an empty line, the family, five sizes) is padded in memory to 9 lines
// with "0" for the sack tag height and "f" for the cutting box, and the file keeps its 7 lines.
TEST(OstrandStartup, TagFontsArePaddedNotSaved) {
    OstrandFixture f;
    f.writeLines(f.dataFolder() + "fonts.dat", {"", "Arial", "14", "14", "12", "12", "12"});
    f.start();
    EXPECT_EQ(f.state.OstrandTagFontSettings.count(), 9u);
    EXPECT_EQ(f.state.OstrandTagFontSettings.get(7), "0");
    EXPECT_EQ(f.state.OstrandTagFontSettings.get(8), "f");
    EXPECT_EQ(f.readLines(f.dataFolder() + "fonts.dat").count(), 7u);
}

TEST(OstrandStartup, HandoffFreshness) {
    struct Case {
        long long age;
        bool fresh;
    };
    // The hand-off's age counts as fresh up to 60 either way, 0 included, and not at 61; a fresh
    // one fills all 12 fields and a stale one none.
    for (const Case c : {Case{60, true}, Case{61, false}, Case{-60, true}, Case{-61, false}, Case{0, true}}) {
        OstrandFixture f;
        f.writeHandoff("\t123456\tFAL", c.age);
        f.start();
        EXPECT_EQ(f.state.handoffMode, c.fresh) << c.age;
        EXPECT_EQ(f.state.HandoffFields.count(), c.fresh ? 12u : 0u) << c.age;
    }
    // An empty tmostr file leaves hand-off mode off.
    OstrandFixture empty;
    empty.writeText(empty.tallymarkFolder() + "tmostr", "");
    empty.start();
    EXPECT_FALSE(empty.state.handoffMode);
}

TEST(OstrandStartup, HandoffFieldsSplitAtTabsOnly) {
    // splitHandoffLine always gives 12 fields: a short line is padded with empty strings and a
    // longer one is cut after field 11.
    EXPECT_EQ(splitHandoffLine("\tA\tB"), (std::vector<std::string>{"", "A", "B", "", "", "", "", "", "", "", "", ""}));
    // A bar belongs to the path; text after field 11 is ignored.
    const auto fields = splitHandoffLine("\t1\tSAL\t0\t0\t0\t-1\t4\t5\t-1\t/lists/a|b.txt\tSheet1\textra");
    EXPECT_EQ(fields.size(), 12u);
    EXPECT_EQ(fields[10], "/lists/a|b.txt");
    EXPECT_EQ(fields[11], "Sheet1");

    OstrandFixture f;
    // "x" in field 3 and "five" in field 8 are not numbers, so handoffNumber gives nullopt for
    // them, while "4" and "-1" are read as numbers.
    f.writeHandoff("\t123456\tSAL\tx\t0\t0\t-1\t4\tfive\t-1\t/l.txt\t");
    f.start();
    ASSERT_TRUE(f.state.handoffMode);
    EXPECT_EQ(handoffNumber(f.state, 3), std::nullopt);
    EXPECT_EQ(handoffNumber(f.state, 7), 4);
    EXPECT_EQ(handoffNumber(f.state, 8), std::nullopt);
    EXPECT_EQ(handoffNumber(f.state, 6), -1);
    // Ostrand reads the hand-off and never writes into Tallymark's folder.
    std::vector<std::string> files;
    // After the start the folder holds only the hand-off file written by the fixture, so start-up
    // made no file there.
    for (const auto& e : std::filesystem::directory_iterator(f.tallymarkFolder()))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"tmostr"});
}

// The fixture's shell counts quit requests; EndApplication must ask once and clear the prefs and
// the secondary designators.
TEST(OstrandStartup, EndApplicationFreesAndQuits) {
    OstrandFixture f;
    f.start();
    EndApplication(f.state);
    EXPECT_EQ(f.shell.quits, 1);
    EXPECT_TRUE(f.state.OstrandPrefsSettings.empty());
    EXPECT_TRUE(f.state.SecondaryDesignators.empty());
}
