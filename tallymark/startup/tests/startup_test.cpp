// Tests of Tallymark's start-up: folders, samples, modes, missing or damaged tables, zone chart.
#include <gtest/gtest.h>

#include <QDir>

#include <unistd.h>

#include "common/text.h"
#include "startup_fixture.h"
#include "tallymark/startup/shared_tables.h"
#include "tallymark/startup/startup.h"

using namespace tallymark;
using tallymark::testing::StartupFixture;
using tallymark::testing::zoneRow;
using Lines = std::vector<std::string>;

namespace {
// Tests match only the start and the end of this message, because the middle carries the reason
// the system gave for the failed save, and that text varies.
const char* kUnableToSave = "Sorry, Tallymark is unable to save some of the necessary tables and cannot continue. ";
const char* kUnableToSaveEnd =
    " It is likely that the Tallymark folder in your Application Support folder is locked or marked read-only, "
    "perhaps because you upgraded your Mac OS. Please contact us for help resolving this.";
// The start-up error for a file of the installation, with what is wrong with it.
std::string notInstalled(const std::string& problem) {
    // Every start-up fault in an installed file is wrapped in these two sentences, so tests build
    // the whole expected text from just the part that names the problem.
    return "Tallymark was not installed properly. " + problem +
           " Tallymark will close. Please uninstall Tallymark and start with a fresh copy.";
}
}  // namespace

// The switch moment counts as the second edition. At 23:59 on 30 June the result is firsttables;
// at exactly midnight on 1 July it is secondtables, and any later date stays on secondtables.
TEST(Startup, TableFolderSwitchesOnTheFirstOfJuly2016) {
    const QDateTime sw(QDate(2016, 7, 1), QTime(0, 0));
    EXPECT_EQ(tableFolderFor("/r/", QDateTime(QDate(2016, 6, 30), QTime(23, 59)), sw), "/r/firsttables/");
    EXPECT_EQ(tableFolderFor("/r/", QDateTime(QDate(2016, 7, 1), QTime(0, 0)), sw), "/r/secondtables/");
    EXPECT_EQ(tableFolderFor("/r/", QDateTime(QDate(2026, 12, 14), QTime(9, 0)), sw), "/r/secondtables/");
}

TEST(Startup, FreshHomeGetsFoldersSettingsAndSamples) {
    StartupFixture f;
    f.clock.set(QDateTime(QDate(2016, 6, 30), QTime(23, 59)));
    StartupFixture::write(f.resources() + "Tallymark Sample.xls", {"sample"});
    const std::string cwd = std::filesystem::current_path().string();

    EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::Splash);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_FALSE(f.state.startupFailed);
    EXPECT_EQ(f.state.programVersion, "8.13.7");
    EXPECT_EQ(versionCaption(f.state), "8.13.7 - Updated June 2016");
    EXPECT_EQ(f.state.folders.TableFolder, f.resources() + "firsttables/");
    EXPECT_EQ(f.state.folders.HelpFolder, f.resources() + "help/");
    EXPECT_EQ(f.state.folders.DocumentsFolder, f.paths.documents + "/");
    EXPECT_TRUE(common::platform::folderExists(f.dataFolder() + "mailers/"));
    for (const char* name : {"mailtype.dat", "mailer.dat", "per.dat", "extras.dat", "prefs.dat", "statement.dat",
                             "fonts.dat", "zonechrt.dat"})
        EXPECT_TRUE(common::platform::fileExists(f.settingsFolder() + name)) << name;
    EXPECT_EQ(common::platform::readFile(f.paths.documents + "/Tallymark Sample.xls"), "sample\n");
    // Only the Tallymark sample exists among the resources here, so the other sample name must not
    // appear in the documents folder.
    EXPECT_FALSE(common::platform::fileExists(f.paths.documents + "/Harrowgate Sample.xls"));
    EXPECT_EQ(std::filesystem::current_path().string(), cwd);  // the working folder is left alone
    EXPECT_EQ(f.state.welcomeTag, 0);
    // Tables loaded, work tables seeded, prices laid out.
    EXPECT_EQ(f.state.sortingTables.byName("zonelist.dat").get(0), "firsttables/zonelist.dat");
    EXPECT_EQ(f.state.settings.PrefsSettings.count(), 14u);
    // Work tables are seeded with a single row zero: a zero key, empty text and an empty container
    // level.
    EXPECT_EQ(f.state.pieces.pieceZipKey, std::vector<int32_t>{0});
    EXPECT_EQ(f.state.pieces.pieceText, std::vector<std::string_view>{""});
    EXPECT_EQ(f.state.sort.containerLevel, std::vector<std::string>{""});
    EXPECT_EQ(f.state.priceTables.StandardLetterPrices.automation.rows(), 14);
    EXPECT_EQ(f.state.trayCapacities.letterTrayCapacity, 210);
}

TEST(Startup, AHomeWithoutDocumentsGetsTheFolderAndTheSamples) {
    StartupFixture f;
    StartupFixture::write(f.resources() + "Tallymark Sample.xls", {"sample"});
    // The documents folder is deleted, so firstRoutine must create it again before it can copy the
    // sample into it.
    ASSERT_TRUE(QDir(QString::fromStdString(f.paths.documents)).removeRecursively());
    EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::Splash);
    EXPECT_FALSE(f.state.startupFailed);
    EXPECT_EQ(common::platform::readFile(f.paths.documents + "/Tallymark Sample.xls"), "sample\n");
}

TEST(Startup, AnExistingSampleWorkbookIsNeverOverwritten) {
    StartupFixture f;
    // The bundled sample ("new") differs from the user's copy ("mine"), so any copy over the
    // user's file would show in the text that is read back.
    StartupFixture::write(f.resources() + "Tallymark Sample.xls", {"new"});
    StartupFixture::write(f.paths.documents + "/Tallymark Sample.xls", {"mine"});
    firstRoutine(f.state, f.paths);
    EXPECT_EQ(common::platform::readFile(f.paths.documents + "/Tallymark Sample.xls"), "mine\n");
}

TEST(Startup, ExistingSettingsAreKept) {
    StartupFixture f;
    // A mailer.dat that already exists is neither replaced by the default nor reset. The company
    // name at index 5 survives both in memory and on disk.
    StartupFixture::write(f.settingsFolder() + "mailer.dat", {"", "CITY", "OH", "", "1", "MY CO", "", ""});
    firstRoutine(f.state, f.paths);
    EXPECT_EQ(f.state.settings.MailerSettings[5], "MY CO");
    EXPECT_EQ(StartupFixture::read(f.settingsFolder() + "mailer.dat")[5], "MY CO");
}

// No arguments, a list alone, or an unknown mode ("SORT") give the splash in interactive mode. The
// mode words match in any case ("nostop", "NoWarn"), and IDATA with a sheet name opens the Sort
// Wizard.
TEST(Startup, CommandLineModes) {
    struct Case {
        Lines args;
        StartupAction action;
        StartMode mode;
    } cases[] = {
        {{}, StartupAction::Splash, StartMode::Interactive},
        {{"list.txt"}, StartupAction::Splash, StartMode::Interactive},
        {{"list.txt", "SORT"}, StartupAction::Splash, StartMode::Interactive},
        {{"list.txt", "nostop"}, StartupAction::SortDriver, StartMode::NoStop},
        {{"list.txt", "NoWarn"}, StartupAction::SortDriver, StartMode::NoWarn},
        {{"list.txt", "IDATA", "Sheet2"}, StartupAction::SortWizard, StartMode::IData},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so no state, arguments or messages carry over between
        // cases.
        StartupFixture f;
        f.state.arguments = c.args;
        EXPECT_EQ(firstRoutine(f.state, f.paths), c.action);
        EXPECT_EQ(f.state.startMode(), c.mode);
        // welcomeTag is 0 when the splash is shown and 2 when a sort starts straight from the
        // command line.
        EXPECT_EQ(f.state.welcomeTag, c.action == StartupAction::Splash ? 0 : 2);
    }
}

TEST(Startup, FolderThatCannotBeCreatedEndsTheProgram) {
    StartupFixture f;
    // A file where the data folder's parent should be.
    StartupFixture::write(f.paths.appDataRoot, {"not a folder"});
    EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End);
    const std::string data = f.dataFolder(), settings = f.settingsFolder();
    const Lines texts = f.ui.texts();
    // Three errors and no more: one for each of the two folders, then one for the first file that
    // cannot be saved. Start-up stops after that save fails.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Sorry, Tallymark is unable to create the directory " + data +
                            " and cannot continue. Please contact us for help resolving this.");
    EXPECT_EQ(texts[1], "Sorry, Tallymark is unable to create the directory " + settings +
                            " and cannot continue. Please contact us for help resolving this.");
    // The file that could not be saved is named.
    EXPECT_TRUE(common::startsWith(texts[2], kUnableToSave + ("Cannot create file \"" + settings + "zonechrt.dat\": ")))
        << texts[2];
    EXPECT_TRUE(texts[2].ends_with(kUnableToSaveEnd)) << texts[2];
    for (const auto& m : f.ui.messages) EXPECT_EQ(m.kind, common::platform::MsgKind::Error);
    EXPECT_TRUE(f.state.startupFailed);
    // A failed start asks the shell to quit exactly once, sets welcomeTag to 100, and leaves
    // tablesCreated false.
    EXPECT_EQ(f.shell.quits, 1);
    EXPECT_EQ(f.state.welcomeTag, 100);
    EXPECT_FALSE(f.state.tablesCreated);
}

TEST(Startup, MissingSortingTablesEndTheProgram) {
    // Each file is removed from secondtables because the fixture's clock selects that edition. The
    // message names the full path, and it is the only message shown.
    for (const char* missing : {"tdchrt.dat", "zonelist.dat", "zonefile.dat"}) {
        StartupFixture f;
        std::filesystem::remove(f.resources() + "secondtables/" + missing);
        EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End) << missing;
        EXPECT_EQ(f.ui.texts(), Lines{notInstalled("The file " + f.resources() + "secondtables/" + missing +
                                                   " is missing.")})
            << missing;
        EXPECT_EQ(f.shell.quits, 1);
    }
}

// An empty list is refused. A chart is refused when it does not have exactly 1000 lines; this one
// has 2, and the fixture's sound charts are padded to 1000.
TEST(Startup, DamagedSortingTablesEndTheProgramNamingThem) {
    struct Case {
        const char* file;
        Lines lines;
        const char* why;
    } cases[] = {
        {"adclist.dat", {}, "it is empty"},
        {"adcschrt.dat", {"0", "1"},
         "it has 2 lines, where a chart has 1000 (line 1 and one for each 3-digit prefix up to 999)"},
    };
    for (const auto& c : cases) {
        StartupFixture f;
        const std::string path = f.resources() + "secondtables/" + c.file;
        // An empty LineList gives a zero-byte file, which is the "it is empty" case.
        common::platform::writeFileAtomic(path, common::LineList(c.lines).toText());
        EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End) << c.file;
        EXPECT_EQ(f.ui.texts(), Lines{notInstalled("The sorting table " + path + " is damaged: " + c.why + ".")});
        // A single error box, so the damage check stops at the first bad table.
        ASSERT_EQ(f.ui.messages.size(), 1u);
        EXPECT_EQ(f.ui.messages[0].kind, common::platform::MsgKind::Error);
        EXPECT_TRUE(f.state.startupFailed);
        EXPECT_EQ(f.shell.quits, 1);
    }
}

// A file the program brings that is missing is the installation's fault, not the
// settings folder's: the message names it.
TEST(Startup, MissingDefaultSettingsFileOrZoneChartEndsTheProgramNamingIt) {
    {
        StartupFixture f;
        const std::string chart = f.resources() + "secondtables/zonechrt.dat";
        std::filesystem::remove(chart);
        EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End);
        EXPECT_EQ(f.ui.texts(),
                  Lines{notInstalled("The file " + chart + " cannot be read. It does not exist.")});
        // A missing bundled zone chart ends the start before any default settings file is
        // installed, so the chart is checked first.
        EXPECT_FALSE(common::platform::fileExists(f.settingsFolder() + "mailtype.dat"));
    }
    StartupFixture f;
    const std::string per = f.resources() + "defaultsettings/per.dat";
    std::filesystem::remove(per);
    EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End);
    EXPECT_EQ(f.ui.texts(), Lines{notInstalled("The file " + per + " cannot be read. It does not exist.")});
    // The files before it in the order were installed.
    EXPECT_TRUE(common::platform::fileExists(f.settingsFolder() + "mailer.dat"));
    EXPECT_FALSE(common::platform::fileExists(f.settingsFolder() + "extras.dat"));
}

TEST(Startup, ZoneChartIsRebuiltForTheMailersPrefix) {
    StartupFixture f;
    StartupFixture::write(f.settingsFolder() + "mailer.dat", {"", "COLUMBUS", "OH", "43215", "0", "CO", "", ""});
    firstRoutine(f.state, f.paths);
    const common::LineList chart = StartupFixture::read(f.settingsFolder() + "zonechrt.dat");
    ASSERT_EQ(chart.count(), 1001u);
    EXPECT_EQ(chart[0], "432");
    EXPECT_EQ(chart[1], "5");
    EXPECT_EQ(chart[999], "5");
    EXPECT_EQ(chart[1000], "ED201601");
    EXPECT_EQ(f.state.settings.LocalZoneChart, chart);
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(Startup, ZoneChartCheckByStampAndPrefix) {
    struct Case {
        const char* name;
        std::string zip, chartPrefix, chartStamp;
        bool rebuilt;
    } cases[] = {
        {"empty ZIP never rebuilds", "", "000", "OLDSTAMP", false},
        {"same prefix and stamp", "01234", "012", "ED201601", false},
        {"new edition", "01234", "012", "ED201512", true},
        {"new prefix", "43215", "012", "ED201601", true},
    };
    for (const auto& c : cases) {
        StartupFixture f;
        // The bundled chart carries the user's prefix, so installtables keeps the user's copy.
        std::vector<std::string> chart(1001, "9");
        chart[0] = c.chartPrefix;
        chart[1000] = c.chartStamp;
        // Both editions get the same chart, so the outcome does not depend on which edition the
        // clock selects.
        for (const char* ed : {"firsttables/", "secondtables/"}) StartupFixture::write(f.resources() + ed + "zonechrt.dat", chart);
        StartupFixture::write(f.settingsFolder() + "zonechrt.dat", chart);
        StartupFixture::write(f.settingsFolder() + "mailer.dat", {"", "C", "OH", c.zip, "0", "CO", "", ""});
        firstRoutine(f.state, f.paths);
        // An empty ZIP keeps even an old stamp. A matching prefix and stamp keep the chart. An
        // older stamp (ED201512), or a ZIP whose prefix "432" differs from "012", rebuilds it.
        EXPECT_EQ(f.state.settings.LocalZoneChart[1] != "9", c.rebuilt) << c.name;
    }
}

// The bundled chart's prefix ("000") is not the mailer's: a chart built for the mailer's
// prefix from this edition stays as it is (its zones here are not the master file's, so a
// copy and rebuild would show), while a new prefix, a new edition or a damaged chart has it
// made again from the bundled copy and the master file.
TEST(Startup, ABuiltZoneChartStaysUntilThePrefixOrTheEditionChanges) {
    struct Case {
        const char* name;
        std::string zip, chartPrefix, chartStamp;
        std::size_t chartLines;
        std::string edition;   // of the master zone file
        std::string line0, line1, line1000;  // of the chart afterwards
    } cases[] = {
        {"built for this prefix and edition", "43215", "432", "ED201601", 1001, "ED201601", "432", "9", "ED201601"},
        {"the mailer moved", "01234", "432", "ED201601", 1001, "ED201601", "012", "3", "ED201601"},
        {"a new edition of the tables", "43215", "432", "ED201601", 1001, "ED201607", "432", "5", "ED201607"},
        {"a chart with a line too many", "43215", "432", "ED201601", 1002, "ED201601", "432", "5", "ED201601"},
        {"no mailer ZIP: the bundled copy", "", "432", "ED201601", 1001, "ED201601", "000", "1", "ED201601"},
    };
    for (const auto& c : cases) {
        StartupFixture f;
        for (const char* ed : {"firsttables/", "secondtables/"})
            f.writeZoneFile(f.resources() + ed, c.edition, {zoneRow("012", '3'), zoneRow("432", '5')});
        std::vector<std::string> chart(c.chartLines, "9");
        chart[0] = c.chartPrefix;
        // Every case here has at least 1001 lines; the guard only keeps the stamp index inside the
        // vector.
        if (c.chartLines > 1000) chart[1000] = c.chartStamp;
        StartupFixture::write(f.settingsFolder() + "zonechrt.dat", chart);
        StartupFixture::write(f.settingsFolder() + "mailer.dat", {"", "C", "OH", c.zip, "0", "CO", "", ""});

        // A rebuild or a reinstall must not cost the start: every case reaches the splash with no
        // message.
        ASSERT_EQ(firstRoutine(f.state, f.paths), StartupAction::Splash) << c.name;
        const common::LineList saved = StartupFixture::read(f.settingsFolder() + "zonechrt.dat");
        ASSERT_EQ(saved.count(), 1001u) << c.name;
        EXPECT_EQ(saved[0], c.line0) << c.name;
        EXPECT_EQ(saved[1], c.line1) << c.name;
        // Checking the last destination line as well as the first shows that the whole range was
        // rewritten, not just its head.
        EXPECT_EQ(saved[999], c.line1) << c.name;
        EXPECT_EQ(saved[1000], c.line1000) << c.name;
        // The chart held in memory must equal the saved file, so no later save can undo the
        // rebuild.
        EXPECT_EQ(f.state.settings.LocalZoneChart, saved) << c.name;
        EXPECT_TRUE(f.ui.messages.empty()) << c.name;
    }
}

// A zone that is not a digit 0-9 would price its pounds at nothing: the user's chart and
// the bundled copy it is made from are refused at start-up, naming the file and line.
TEST(Startup, ADamagedZoneChartEndsTheProgramNamingItsLine) {
    const std::string userChart =
        "The settings file zonechrt.dat is damaged: its line 435 should hold one of the zones 1 to 9, or 0 for "
        "none. Please remove the file to go back to the default settings, or correct the line.";
    // A negative number, two digits, a letter and an empty line are each refused as a zone.
    for (const char* bad : {"-1", "12", "x", ""}) {
        // The user's chart, kept because it carries the bundled copy's prefix.
        StartupFixture f;
        std::vector<std::string> chart(1001, "4");
        // Prefix "000" matches the bundled copy, so installation keeps this damaged user chart
        // instead of replacing it, and the check reaches it.
        chart[0] = "000";
        chart[1000] = "ED201601";
        chart[434] = bad;
        StartupFixture::write(f.settingsFolder() + "zonechrt.dat", chart);
        EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End) << bad;
        EXPECT_EQ(f.ui.texts(), Lines{userChart}) << bad;
    }
    for (const char* bad : {"-1", "12", "x"}) {
        // The bundled copy, copied into the settings folder.
        StartupFixture f;
        std::vector<std::string> chart(1001, "1");
        chart[0] = "000";
        chart[1000] = "ED201601";
        chart[7] = bad;
        const std::string bundled = f.resources() + "secondtables/zonechrt.dat";
        StartupFixture::write(bundled, chart);
        EXPECT_EQ(firstRoutine(f.state, f.paths), StartupAction::End) << bad;
        EXPECT_EQ(f.ui.texts(), Lines{notInstalled("The file " + bundled + " is damaged: its line 8 holds \"" + bad +
                                                   "\", where a zone chart holds a zone 1 to 9, or 0 for none.")})
            << bad;
        // A refused bundled chart is never copied into the settings folder.
        EXPECT_FALSE(common::platform::fileExists(f.settingsFolder() + "zonechrt.dat")) << bad;
    }
}

// Only the bundled chart has 1001 lines, so a line count of 1001 afterwards means the user's file
// was replaced. A missing file, an empty file or another prefix is replaced; the same prefix "000"
// is kept.
TEST(Startup, InstalledZoneChartFollowsTheBundledCopysPrefix) {
    struct Case {
        const char* name;
        Lines existing;
        bool replaced;
    } cases[] = {
        {"missing", {}, true},
        {"empty", {"<empty>"}, true},
        {"other prefix", {"432", "7"}, true},
        {"same prefix", {"000", "7"}, false},
    };
    for (const auto& c : cases) {
        StartupFixture f;
        if (!c.existing.empty()) {
            common::platform::makeFolders(f.settingsFolder());
            // The marker selects a zero-byte file rather than a file written from a list of lines.
            if (c.existing[0] == "<empty>")
                common::platform::writeFileAtomic(f.settingsFolder() + "zonechrt.dat", "");
            else
                StartupFixture::write(f.settingsFolder() + "zonechrt.dat", c.existing);
        }
        firstRoutine(f.state, f.paths);
        const auto chart = StartupFixture::read(f.settingsFolder() + "zonechrt.dat");
        EXPECT_EQ(chart.count() == 1001, c.replaced) << c.name;
    }
}

TEST(SharedTables, EmptyTablesLeavesRowZeroAndHidesTheDisplay) {
    StartupFixture f;
    firstRoutine(f.state, f.paths);
    f.state.pieces.pieceZipKey.push_back(43215);
    f.state.pieces.pieceText.push_back("record");
    f.state.sort.packagePieces.push_back(10);
    f.state.sort.containerLabel.push_back("COLUMBUS OH 432");
    f.progress.windowVisible = f.progress.image1Visible = f.progress.TopLabel.visible = true;
    f.progress.busyCursor = true;
    // emptyTables resets the work tables to row zero: keys to 0, city and state to "0", labels to
    // "". pieceText alone is left with no rows. It also hides every part of the progress display
    // and clears the busy cursor.
    emptyTables(f.state);
    EXPECT_EQ(f.state.pieces.pieceZipKey, std::vector<int32_t>{0});
    EXPECT_TRUE(f.state.pieces.pieceText.empty());
    EXPECT_EQ(f.state.pieces.pieceCityState, std::vector<std::string>{"0"});
    EXPECT_EQ(f.state.sort.packagePieces, std::vector<int32_t>{0});
    EXPECT_EQ(f.state.sort.containerLabel, std::vector<std::string>{""});
    EXPECT_FALSE(f.progress.windowVisible || f.progress.image1Visible || f.progress.TopLabel.visible ||
                 f.progress.busyCursor);
    // Settings and sorting tables stay.
    EXPECT_EQ(f.state.settings.MailTypeSettings.count(), 13u);
    EXPECT_FALSE(f.state.sortingTables.byName("tdchrt.dat").empty());
}

TEST(SharedTables, FreeTablesIsSafeTwiceAndAfterAFailedStart) {
    StartupFixture f;
    // FreeTables is called before anything has been loaded, and it must cope with tables that were
    // never filled.
    FreeTables(f.state);
    firstRoutine(f.state, f.paths);
    EndApplication(f.state);
    EndApplication(f.state);
    EXPECT_TRUE(f.state.settings.MailTypeSettings.empty());
    EXPECT_TRUE(f.state.sortingTables.byName("tdchrt.dat").empty());
    // Each EndApplication asks the shell to quit again, so two calls count two quits. The tables
    // stay empty after the second call.
    EXPECT_EQ(f.shell.quits, 2);
}
