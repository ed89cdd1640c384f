// The sub-reports after the Price Qualification Report, on a recording printer: the
// Zone Report's prefix blocks and summary with its zone-chart warning, and the Container
// Report's entry texts.

#include <gtest/gtest.h>

#include <algorithm>

#include "tallymark/prices/tests/prices_fixture.h"
#include "tallymark/reports/qual_columns.h"
#include "tallymark/reports/qual_report.h"

namespace tallymark {
namespace {

using testing::PricesFixture;

struct QualFixture : PricesFixture {
    common::platform::RecordingPrinter printer;

    QualFixture() {
        s.services.printer = &printer;
        printer.selectResolution({300, 300});
        s.freshSortFlag = 1;  // as in the batch: no print dialog
        s.programVersion = "5.2";
        s.releaseDate = "6/1/2016";
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& l : printer.log)
            if (l.rfind("text ", 0) == 0) out.push_back(l.substr(l.find(' ', 5) + 1));
        return out;
    }
    // The texts from the first one equal to from, n of them.
    std::vector<std::string> after(const std::string& from, std::size_t n) const {
        const auto all = texts();
        auto it = std::find(all.begin(), all.end(), from);
        if (it == all.end()) return {};
        const auto end = static_cast<std::size_t>(all.end() - it) < n ? all.end() : it + static_cast<long>(n);
        return {it, end};
    }
};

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

}  // namespace
}  // namespace tallymark
