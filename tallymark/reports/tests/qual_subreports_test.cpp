// The sub-reports after the Price Qualification Report, on a recording printer: the
// Zone Report's prefix blocks and summary with its zone-chart warning, and the Container
// Report's entry texts.

#include <gtest/gtest.h>

#include <algorithm>

#include "tallymark/reports/qual_columns.h"
#include "tallymark/reports/qual_report.h"
#include "tallymark/reports/tests/qual_fixture.h"

namespace tallymark {
namespace {

using testing::QualFixture;

TEST(QualSubreports, ContainerEntryTexts) {
    const std::pair<const char*, const char*> cases[] = {{"ADADC", "Dest ADC"}, {"FFDNDC", "Dest NDC"},
                                                         {"5DDU", "Dest DU"},   {"MOPO", "Origin PO"},
                                                         {"3OSCF", "Origin SCF"}, {"FSDFSS", "Dest FSS"}};
    for (const auto& [code, text] : cases) EXPECT_EQ(containerEntryText(code), text) << code;
}

// Bound Printed Matter of three prefixes: zone 1, zone 3 and one the chart lacks.
struct ZoneFixture : QualFixture {
    explicit ZoneFixture(bool chartComplete) {
        setCode("BNAF");
        setWeight("20");
        zone(432, "1");
        zone(441, "3");
        if (chartComplete) zone(450, "8");
        const int c = addContainer("MADC", "S", 30);
        package(43215, 10, c, "MD", 0, "5DG");
        package(44101, 10, c, "MD", 0, "5DG");
        package(45001, 10, c, "MD", 0, "5DG");
        s.counters.pieceCount = 30;
    }
};

TEST(QualSubreports, ZoneReportWarnsWhenTheChartMissesAZip) {
    ZoneFixture f(false);
    qualification(f.s);
    EXPECT_EQ(f.after("432", 6), (std::vector<std::string>{"432", "Zones 1&2", "10", "441", "Zone 3", "10"}));
    EXPECT_EQ(f.after("450", 2), (std::vector<std::string>{"450", "Zone Missing"}));
    const auto summary = f.after("Zone Summary", 20);
    ASSERT_EQ(summary.size(), 20u);
    EXPECT_EQ(summary[2], "Zones 1&2");
    EXPECT_EQ(summary[3], "10");
    EXPECT_EQ(summary[4], "Zone 3");
    EXPECT_EQ(summary[5], "10");
    EXPECT_EQ(f.after("TOTAL Nonauto.", 4),
              (std::vector<std::string>{"TOTAL Nonauto.", "20",
                                        "WARNING: There is an error in your zone chart. Some zips not found!",
                                        "Please see the instructions in the Help file for entering your zone chart."}));
    // The same warning reaches the user before the batch goes on.
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_NE(f.ui.messages[0].text.find("The zone total is 20 pieces, the report total 30."), std::string::npos);
    // The sub-report numbers its pages from 1.
    EXPECT_FALSE(f.after("Report: USPS Zone Report", 1).empty());
}

// Printed alone, the report asks the print dialog for its own job, whose name a print to
// a file is offered.
TEST(QualSubreports, AloneThePrintDialogIsForTheReportsJob) {
    ZoneFixture f(true);
    f.s.freshSortFlag = 0;
    f.ui.onPrintDialog(common::platform::PrintDialogResult::Ok);
    qualification(f.s);
    ASSERT_EQ(f.ui.printDialogs.size(), 1u);
    EXPECT_EQ(f.ui.printDialogs[0].jobTitle, "Tallymark Qualification Report");
    EXPECT_EQ(std::count(f.printer.log.begin(), f.printer.log.end(), "title Tallymark Qualification Report"), 1);
}

TEST(QualSubreports, CompleteChartGivesNoWarning) {
    ZoneFixture f(true);
    qualification(f.s);
    EXPECT_EQ(f.after("450", 3), (std::vector<std::string>{"450", "Zone 8", "10"}));
    EXPECT_EQ(f.after("TOTAL Nonauto.", 2), (std::vector<std::string>{"TOTAL Nonauto.", "30"}));
    for (const auto& t : f.texts()) EXPECT_EQ(t.find("WARNING"), std::string::npos);
    EXPECT_TRUE(f.ui.messages.empty());
    // No Bundle or Container Report for a mailing that is not Periodicals.
    for (const auto& t : f.texts()) {
        EXPECT_NE(t, "Report: USPS Bundle Report");
        EXPECT_NE(t, "Report: USPS Container Report");
    }
}

// Periodicals letters: a tray counts as up to four bundles, its copies split among them
// with the odd ones in the first; a full tray is one line of its copies and pays no
// bundle charge.
TEST(QualSubreports, LetterTraysSplitIntoBundles) {
    QualFixture f;
    f.setCode("PAL");
    f.setWeight("1");
    f.zone(100, "3");
    f.zone(432, "1");
    f.s.trayCapacities.packageMaxPieces = 40;
    f.s.trayCapacities.letterTrayFullCount = 450;
    const int tray = f.addContainer("3DG", "2", 100, "100");
    f.package(10001, 40, tray, "3B", 0, "5DG");
    f.package(10002, 40, tray, "3B", 0, "5DG");
    f.package(10003, 20, tray, "3B", 0, "5DG");
    const int full = f.addContainer("5DG", "2", 460, "43215");
    f.package(43215, 460, full, "5B", 0, "5DG");
    const int small = f.addContainer("5DG", "1", 30, "43216");
    f.package(43216, 30, small, "5B", 0, "5DG");
    f.s.counters.pieceCount = 590;
    qualification(f.s);
    const auto report = f.after("Report: USPS Bundle Report", 400);
    const auto first = std::find(report.begin(), report.end(), "2-ft MM Tray");
    ASSERT_GE(report.end() - first, 29);
    // The tray of 100 copies, three bundles: 34, 33 and 33 copies.
    EXPECT_EQ(std::vector<std::string>(first, first + 17),
              (std::vector<std::string>{"2-ft MM Tray", "3DG", "100", "3DG", "3B", "34", "X", "100", "3DG", "3B", "33",
                                        "X", "100", "3DG", "3B", "33", "X"}));
    // The full tray: its copies on one line, nothing more; a tray of no more than a
    // bundle's copies is one bundle.
    EXPECT_EQ(std::vector<std::string>(first + 17, first + 29),
              (std::vector<std::string>{"2", "2-ft MM Tray", "5DG", "460", "3", "1-ft MM Tray", "5DG", "43216", "5DG",
                                        "5B", "30", "X"}));
}

}  // namespace
}  // namespace tallymark
