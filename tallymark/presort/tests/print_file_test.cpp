// Tests of the print file: its layout, round trips, damaged files and tray serial reservation.
#include "tallymark/presort/print_file.h"

#include <gtest/gtest.h>

#include "common/platform/files.h"
#include "presort_fixture.h"
#include "tallymark/presort/presort_driver.h"

using namespace tallymark;
using namespace tallymark::testing;

namespace {

// Each container c holds 2 pieces at ZIP 10000 + c in one 5DG package and one ZIP group, so n
// containers carry 2n pieces. The piece table is not reset here, so a second call adds to the
// earlier pieces.
struct PrintFile : ::testing::Test, PresortFixture {
    // A finished sort with n containers, one package and one ZIP group each.
    void tables(int containers, const std::string& code = "SAF") {
        setCode(code);
        s.sort.reset();
        // Clearing presort also clears the mailType that setCode set, so it is set again on the
        // next line.
        s.presort = {};
        s.presort.mailType = mailTypeOf(code);
        for (int c = 1; c <= containers; ++c) {
            addPieces(10000 + c, 2, "CITY " + std::to_string(c));
            const int box = addContainer("5DG", "S", 2, std::to_string(10000 + c));
            s.sort.containerLabel[box] = "CITY " + std::to_string(c) + " " + std::to_string(10000 + c);
            addPackageOf("5DG", {{10000 + c, 2}}, box);
            // back() is the row that addPackageOf has just appended.
            s.sort.packageRateLevel.back() = "5B";
            s.sort.packageLabel.back() = "5-DIGIT " + std::to_string(10000 + c);
        }
    }
    common::LineList file() const {
        common::LineList l;
        // tmprint in DataFolder is the file that saveTables writes and readTables reads.
        l.load(s.folders.DataFolder + "tmprint");
        return l;
    }
    void writeFile(const std::vector<std::string>& lines) const {
        common::LineList(lines).save(s.folders.DataFolder + "tmprint");
    }
    // What a reprint starts from: the emptied work tables.
    void emptied() {
        s.pieces.reset(false);
        s.sort.reset();
    }
};

// The warning that readTables gives in complete mode when the file is too old or damaged.
const std::string kOutdated =
    "After installing this update, you must first sort a file before you print tray/sack tags or a report.\r\r"
    "If you have sorted a file and are still receiving this message, please contact us for assistance.";

}  // namespace

TEST_F(PrintFile, TraySerialsReservedSortAfterSort) {
    // Twelve containers take serials 1 to 12, so the next serial, 13, is kept both in memory and
    // in fonts.dat.
    tables(12);
    saveTables(s);
    EXPECT_EQ(file().get(0), "First tray 1");
    EXPECT_EQ(s.presort.firstTrayNumber, 1);
    EXPECT_EQ(s.settings.TagFontSettings.get(8), "13");

    tables(5);
    saveTables(s);
    EXPECT_EQ(file().get(0), "First tray 13");
    EXPECT_EQ(s.presort.firstTrayNumber, 13);
    common::LineList fonts;
    fonts.load(s.folders.SettingsFolder + "fonts.dat");
    EXPECT_EQ(fonts.get(8), "18");
    EXPECT_EQ(fonts.get(1), "Arial");
}

// A sort that reaches the top of the 8-digit serials Tag Fonts takes starts again at 1, as
// the printed serials do, so the saved serial fits the dialog's field; a longer serial an
// older version stored is brought back into it.
TEST_F(PrintFile, TraySerialsStartAgainAtOneAfterTheHighest) {
    struct Case {
        const char* first;
        const char* saved;
    };
    // With 3 containers, 99999998 prints 99999998, 99999999 and 1, and saves 2. Values above
    // 99999999 are reduced by multiples of it: 100000009 becomes 10, which uses 10 to 12 and saves
    // 13, and 999999999999 leaves 9999, which saves 10002. The first line keeps the stored value
    // as it is.
    for (const Case c : {Case{"99999996", "99999999"}, Case{"99999997", "1"}, Case{"99999998", "2"},
                         Case{"99999999", "3"}, Case{"100000009", "13"}, Case{"999999999999", "10002"}}) {
        SCOPED_TRACE(c.first);
        tables(3);
        s.settings.TagFontSettings.set(8, c.first);
        common::LineList(s.settings.TagFontSettings.lines()).save(s.folders.SettingsFolder + "fonts.dat");  // the counter is read from the file
        saveTables(s);
        EXPECT_EQ(file().get(0), std::string("First tray ") + c.first);
        EXPECT_EQ(s.settings.TagFontSettings.get(8), c.saved);
        EXPECT_NO_THROW(nextTraySerial(s.settings.TagFontSettings));
    }
}

TEST_F(PrintFile, LayoutLineByLine) {
    tables(1);
    // The reject becomes piece 3, after the two accepted pieces.
    addReject(6, 99901, "NOWHERE XX");
    s.sort.packageNonbarcoded[1] = "1";  // written as "0" for a code that is not co-sacked
    saveTables(s);
    const std::vector<std::string> want = {
        "First tray 1", "3", "1", "SAF", "1", "2", "2",
        "5DG", "10001", "CITY 1 10001", "S", "2", "None",               // container
        "5DG", "10001", "2", "1", "5-DIGIT 10001", "5B", "0",          // package
        "10001", "2", "0", "1",                                          // ZIP group
        "1", "3", "-699901", "NOWHERE XX",                               // rejected pieces
        "2", "99901"};                                                   // RejectedZips
    // RejectedZips is written with its unused row 0, so its count is 2 for one ZIP.
    EXPECT_EQ(file().lines(), want);
}

TEST_F(PrintFile, NoRejectsAndCoSackedFlags) {
    tables(1, "BCOF");
    s.sort.packageNonbarcoded[1] = "1";
    saveTables(s);
    const auto lines = file().lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[19], "1");                    // the package's flag as the table holds it
    EXPECT_EQ(lines[lines.size() - 2], "0");      // no rejected pieces
    EXPECT_EQ(lines.back(), "1");                 // RejectedZips: row 0 only
}

TEST_F(PrintFile, RoundTripGivesTheSameTables) {
    tables(3, "SCOF");
    s.sort.packageNonbarcoded[2] = "1";
    addReject(2, 1234, "SHORT ZIP XX");
    // Key -300000 is a reject that adds no ZIP to RejectedZips.
    addReject(3, 0);
    // Six accepted pieces in three containers, followed by the two rejects as pieces 7 and 8.
    s.presort.packagedPieces = 6;
    saveTables(s);
    const SortTables saved = s.sort;
    const int32_t pieces = s.counters.pieceCount, rejects = s.counters.rejectCount;
    const auto rejectedZips = s.pieces.RejectedZips;

    emptied();
    s.presort = {};
    ASSERT_TRUE(readTables(s, "complete"));
    // A complete read restores the sort tables exactly and derives the counters from them: 3 rows
    // give next numbers of 4.
    EXPECT_TRUE(s.sort == saved);
    EXPECT_EQ(s.presort.mailTypeCode(), "SCOF");
    EXPECT_EQ(s.presort.nextContainer, 4);
    EXPECT_EQ(s.presort.nextPackage, 4);
    EXPECT_EQ(s.presort.zipGroupCount, 3);
    EXPECT_EQ(s.presort.firstTrayNumber, 1);
    EXPECT_EQ(s.counters.pieceCount, pieces);
    EXPECT_EQ(s.counters.rejectCount, rejects);
    EXPECT_EQ(s.pieces.RejectedZips, rejectedZips);
    // Accepted pieces read back as 0, rejected ones with their key and city.
    EXPECT_EQ(s.pieces.pieceZipKey[1], 0);
    EXPECT_EQ(s.pieces.pieceZipKey[7], -201234);
    EXPECT_EQ(s.pieces.pieceCityState[7], "SHORT ZIP XX");
    EXPECT_EQ(s.pieces.pieceCityState[1], "0");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PrintFile, LabelsReadOnlyCountersAndContainers) {
    tables(2);
    saveTables(s);
    emptied();
    ASSERT_TRUE(readTables(s, "labels"));
    // The labels mode reads containers and counters but no package rows, yet nextPackage still
    // comes back as 3.
    EXPECT_EQ(s.sort.containerRows(), 2);
    EXPECT_EQ(s.sort.packageRows(), 0);
    EXPECT_EQ(s.sort.containerLabel[2], "CITY 2 10002");
    EXPECT_EQ(s.presort.nextPackage, 3);
}

TEST_F(PrintFile, OlderFileWithoutFirstTrayOrRejectedZips) {
    tables(1);
    saveTables(s);
    auto lines = file().lines();
    lines.erase(lines.begin());       // no "First tray" line
    lines.resize(lines.size() - 1);   // no RejectedZips section
    writeFile(lines);
    s.presort.firstTrayNumber = 77;

    emptied();
    ASSERT_TRUE(readTables(s, "labels"));
    // Without a first-tray line, the labels read keeps the number already in State.
    EXPECT_EQ(s.presort.firstTrayNumber, 77);
    EXPECT_EQ(s.counters.pieceCount, 2);

    emptied();
    // The same file is refused in complete mode because its RejectedZips section is missing.
    EXPECT_FALSE(readTables(s, "complete"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kOutdated);
    EXPECT_EQ(ui.messages[0].kind, common::platform::MsgKind::Warning);
}

TEST_F(PrintFile, MissingFile) {
    EXPECT_FALSE(readTables(s, "labels"));
    ASSERT_EQ(ui.messages.size(), 1u);
    // A missing file gets its own message rather than kOutdated.
    EXPECT_EQ(ui.messages[0].text, "You must sort a file before you print tray/sack tags or a report.");
}

TEST_F(PrintFile, DamagedFileIsRejectedAndNothingLoaded) {
    tables(2);
    addReject(6, 99901);
    saveTables(s);
    const auto good = file().lines();
    struct Damage {
        const char* name;
        std::size_t line;
        const char* text;
        bool cut;
    };
    const Damage damages[] = {
        // Lines: 0 first tray, 1-6 counters, 7-18 containers, 19-32 packages, 33-40 ZIP
        // groups, 41 rejected count, 42-44 the rejected piece, 45-46 RejectedZips.
        {"container pieces", 11, "x2", false},
        {"package container out of range", 22, "9", false},
        {"unknown code", 3, "XYZ", false},
        {"ZIP group link", 36, "5", false},
        {"rejected piece number", 42, "999", false},
        {"cut in the packages", 20, "", true},
    };
    for (const auto& d : damages) {
        auto lines = good;
        if (d.cut)
            lines.resize(d.line);
        else
            lines[d.line] = d.text;
        writeFile(lines);
        emptied();
        ui.messages.clear();
        EXPECT_FALSE(readTables(s, "complete")) << d.name;
        ASSERT_EQ(ui.messages.size(), 1u) << d.name;
        EXPECT_EQ(ui.messages[0].text, kOutdated) << d.name;
        // Nothing from a refused file is kept: both tables stay empty.
        EXPECT_EQ(s.sort.containerRows(), 0) << d.name;
        EXPECT_EQ(s.sort.packageRows(), 0) << d.name;
    }
}

TEST_F(PrintFile, LineBreaksInTextsCannotShiftTheFile) {
    tables(1);
    s.sort.containerLabel[1] = "NEW\rYORK NY 10001";
    addReject(6, 99901, "BAD\nCITY XX");
    saveTables(s);
    emptied();
    ASSERT_TRUE(readTables(s, "complete"));
    // Carriage returns and line feeds in texts become spaces on writing, so each record keeps its
    // line count and the read still finds 1 package row.
    EXPECT_EQ(s.sort.containerLabel[1], "NEW YORK NY 10001");
    EXPECT_EQ(s.pieces.pieceCityState[3], "BAD CITY XX");
    EXPECT_EQ(s.sort.packageRows(), 1);
}

TEST_F(PrintFile, ReloadRebuildsTheZoneChartOnlyWhenStale) {
    label(ST::adclist, 1, "RELOADED NY 10001");
    // The file on disk holds the new label and edition, while memory holds the old label until
    // reloadlabellists reads the folder.
    writeTables(s.folders.TableFolder, "EDITION2");
    label(ST::adclist, 1, "OLD NY 10001");

    s.settings.MailerSettings.set(3, "");
    reloadlabellists(s);
    EXPECT_EQ(s.sortingTables[ST::adclist].get(1), "RELOADED NY 10001");
    EXPECT_EQ(s.settings.LocalZoneChart.get(1000), "");  // no ZIP: never rebuilt

    s.settings.MailerSettings.set(3, "43215");
    reloadlabellists(s);
    EXPECT_EQ(s.settings.LocalZoneChart.get(1000), "EDITION2");
    EXPECT_EQ(s.settings.LocalZoneChart.get(0), "432");
    EXPECT_EQ(s.settings.LocalZoneChart.get(5), "3");

    s.settings.LocalZoneChart.set(5, "marker");
    reloadlabellists(s);  // edition and prefix match: left alone
    EXPECT_EQ(s.settings.LocalZoneChart.get(5), "marker");
}

TEST_F(PrintFile, DamagedTraySerialIsReportedNotRestartedAtOne) {
    // The values are not numeric, negative, beyond 64 bits, and the largest 64-bit integer.
    for (const std::string serial : {"abc", "-3", "99999999999999999999", "9223372036854775807"}) {
        tables(3);
        s.settings.TagFontSettings.set(8, serial);
        // Removed first, so a file left from an earlier pass cannot hide a write.
        common::platform::removeFile(s.folders.DataFolder + "tmprint");
        try {
            saveTables(s);
            ADD_FAILURE() << serial << ": accepted";
        } catch (const common::SettingsDamaged& e) {
            EXPECT_EQ(e.file, "fonts.dat");
            // The exception counts lines from 0, while the refusal message below counts from 1, so
            // both name the same line.
            EXPECT_EQ(e.line, 8u);
        }
        // The damaged setting is left as it is rather than restarted at 1.
        EXPECT_EQ(s.settings.TagFontSettings.get(8), serial);
        EXPECT_FALSE(common::platform::fileExists(s.folders.DataFolder + "tmprint")) << serial;
        // The sort is refused before it starts, with the same message.
        const auto why = sortRefusal(s);
        ASSERT_TRUE(why) << serial;
        EXPECT_NE(why->find("fonts.dat is damaged: its line 9"), std::string::npos) << *why;
    }
}
