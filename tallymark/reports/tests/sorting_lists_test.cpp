// Tests of the sorting lists: prefix runs, row layout, wrapping prefixes, page ranges and titles.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "common/platform/files.h"
#include "common/tests/pdf_words.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/sorting_lists.h"
#include "tallymark/reports/tests/reports_fixture.h"
#include "common/tests/leading_number.h"

using common::testing::leadingNumber;

namespace tallymark {
namespace {

using common::platform::PrintDialogResult;
using common::platform::PrintRequest;
using testing::ReportsFixture;

common::LineList chartWith(const std::vector<std::pair<int, int>>& members) {
    common::LineList l;
    l.padTo(1000, "0");
    for (auto [p, n] : members) l.set(static_cast<std::size_t>(p), std::to_string(n));
    return l;
}

TEST(SortingLists, PrefixRuns) {
    const common::LineList chart =
        chartWith({{0, 1}, {1, 1}, {4, 1}, {5, -1}, {6, 1}, {7, 1}, {8, 2}, {998, 3}, {999, 3}, {500, 4}, {997, 5},
                   {998, 3}, {100, 6}, {101, 6}, {102, 7}});
    struct Case {
        int n;
        std::string text;
    } cases[] = {
        {1, "001, 004-007"},  // prefix 0 is never listed; negative values count by their size
        {2, "008"},
        {3, "998-999"},
        {5, "997"},
        {6, "100-101"},  // the run ends where the next prefix belongs to another label
        {9, ""},
    };
    // One label at a time, and every label from one pass.
    const std::vector<std::string> all = BuildZipLists(chart, 1, 10);
    for (const auto& c : cases) {
        EXPECT_EQ(BuildZipList(c.n, chart, 1), c.text) << c.n;
        EXPECT_EQ(all[static_cast<std::size_t>(c.n)], c.text) << c.n;
    }
    EXPECT_EQ(BuildZipList(1, common::LineList({"0", "006-009, 100"}), 16), "006-009, 100");
    EXPECT_EQ(BuildZipList(1, common::LineList({"0", "x", "1"}), 1), "002");
}

struct ListFixture : ReportsFixture {
    ListFixture() {
        for (auto& l : state.sortingTables.lists) l = common::LineList({"Ed"});
        state.reports.Printout.printThisPage = false;
    }
    void print(int kind, PrintRequest pages = {}) {
        ui.onPrintDialog(PrintDialogResult::Ok, pages);
        printer.log.clear();
        PrintLists(state, kind);
    }
};

TEST(SortingLists, RowGeometryAndLabelDecorations) {
    ListFixture f;
    auto& t = f.state.sortingTables;
    t[ST::scflist] = common::LineList({"Jan 2016", "COLUMBUS OH 432*EXTRA", "", "DAYTON OH 453"});
    t[ST::scfchrt] = chartWith({{432, 1}, {433, 1}, {453, 3}});
    f.print(4);
    const std::string title = "SCFs - Jan 2016 Version";
    const std::string heading = title + " - " + shortDate(f.state);
    // Bold 16 pt heading centred: 33.33 dots a character on a 2400-dot line.
    const int hw = static_cast<int>(std::nearbyint(heading.size() * 0.5 * 16 * 300 / 72.0));
    // 13 pt rows: 27.08 dots a character; prefixes at [36 pt], labels ending 36 pt from the right.
    auto right = [](const std::string& s) {
        return std::to_string(2250 - static_cast<int>(std::nearbyint(s.size() * 0.5 * 13 * 300 / 72.0)));
    };
    EXPECT_EQ(f.logged("title"), std::vector<std::string>{"title Postal Sorting List - " + title});
    EXPECT_EQ(f.logged("text"),
              (std::vector<std::string>{
                  "text " + std::to_string((2400 - hw) / 2) + ",150 " + heading,
                  "text 150,300 432-433", "text " + right("SCF COLUMBUS OH 432") + ",300 SCF COLUMBUS OH 432",
                  "text 1125,300 EXTRA",  // the middle text at (2400 - 150) / 2
                  "text 150,400 No Zips Shown For This Label", "text " + right("SCF Blank Label") + ",400 SCF Blank Label",
                  "text 150,500 453", "text " + right("SCF DAYTON OH 453") + ",500 SCF DAYTON OH 453"}));
    EXPECT_EQ(f.ui.printingPages.front(), 1);
    EXPECT_TRUE(f.logged("font Arial 16 bold").size() == 1 && f.logged("font Arial 13").size() == 1);
}

TEST(SortingLists, StarsSchemesAndBlankLabels) {
    ListFixture f;
    auto& t = f.state.sortingTables;
    t[ST::tdlist] = common::LineList({"E", "SAN JUAN PR 009*007,009", ""});
    t[ST::tdchrt] = chartWith({{9, 1}});
    t[ST::tdsclist] = t[ST::tdlist];
    t[ST::tdscchrt] = t[ST::tdchrt];
    f.print(1);
    auto texts = f.logged("text");
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_NE(texts[2].find(" SAN JUAN PR 009*007,009"), std::string::npos);  // whole text, star included
    EXPECT_NE(texts[4].find(" Blank Label"), std::string::npos);
    f.print(2);
    texts = f.logged("text");
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_NE(texts[2].find(" SAN JUAN PR 009"), std::string::npos);
    EXPECT_EQ(texts[3], "text 1125,300 SCHEME 007,009");
}

TEST(SortingLists, LongPrefixTextsWrapAtCommas) {
    ListFixture f;
    auto& t = f.state.sortingTables;
    std::vector<std::pair<int, int>> every;
    for (int p = 1; p <= 120; p += 2) every.push_back({p, 1});  // 60 single prefixes
    every.push_back({300, 2});
    t[ST::ndclist] = common::LineList({"E", "ONE", "TWO"});
    t[ST::ndcchrt] = chartWith(every);
    f.print(17);
    const auto texts = f.logged("text 150,");
    // 60 x "ppp, " less the last ", " is 298 characters = 8071 dots; half the usable width
    // is 1125, so L = 8 lines, each ending on the blank after a comma.
    ASSERT_EQ(texts.size(), 9u);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(texts[i].substr(0, 13), "text 150," + std::to_string(300 + 50 * static_cast<int>(i)) + " ");
        EXPECT_EQ(texts[i].back(), ' ') << texts[i];
        EXPECT_LE(static_cast<int>((texts[i].size() - 13) * 27.083), 1125 + 4 * 27) << texts[i];
    }
    // The next row starts 7 lines of 12 pt plus 24 pt lower.
    EXPECT_EQ(texts[8], "text 150," + std::to_string(300 + 7 * 50 + 100) + " 300");
    std::string joined;
    for (std::size_t i = 0; i < 8; ++i) joined += texts[i].substr(texts[i].find(' ', 5) + 1);
    EXPECT_EQ(joined, BuildZipList(1, t[ST::ndcchrt], 17));
}

// A long prefix text beside a middle text: every line ends short of the middle text at
// half the usable width (1125 dots), however the comma rule cuts it; nothing is lost.
TEST(SortingLists, WrappedPrefixesStopShortOfTheMiddleText) {
    ListFixture f;
    std::vector<std::pair<int, int>> zone3;
    for (int p = 1; p <= 120; p += 2) zone3.push_back({p, 3});  // 60 single prefixes
    f.state.settings.LocalZoneChart = chartWith(zone3);
    f.state.sortingTables[ST::zonelist] =
        common::LineList({"E", "ZONE 1*UP TO 50 MILES", "ZONE 2*OVER 50 UP TO 150 MILES", "ZONE 3*OVER 150 UP TO 300 MILES"});
    f.print(19);
    EXPECT_EQ(f.at("OVER 150 UP TO 300 MILES").substr(0, 5), "1125,");
    std::string joined;
    for (const auto& l : f.logged("text 150,")) {
        const std::string text = l.substr(l.find(' ', 5) + 1);
        if (text == "No Zips Shown For This Label") continue;
        // 13-point type: 27.08 dots a character.
        EXPECT_LE(150 + text.size() * 27.08, 1125) << l;
        joined += text;
    }
    EXPECT_EQ(joined, BuildZipList(3, f.state.settings.LocalZoneChart, 19));
}

TEST(SortingLists, CommaListsWithoutBlanksWrapAtTheComma) {
    ListFixture f;
    std::string ranges;
    for (int p = 100; p < 400; p += 4) ranges += (ranges.empty() ? "" : ",") + std::to_string(p) + "-" + std::to_string(p + 1);
    f.state.sortingTables[ST::omxelist] = common::LineList({"E", "OMX ONE"});
    f.state.sortingTables[ST::omxdchrt] = common::LineList({"0", ranges});
    f.print(16);
    std::vector<std::string> lines;
    for (const auto& l : f.logged("text 150,")) lines.push_back(l.substr(l.find(' ', 5) + 1));
    ASSERT_GT(lines.size(), 1u);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size()) {
            EXPECT_EQ(lines[i].back(), ',') << lines[i];
        }
        EXPECT_EQ(lines[i][3], '-') << lines[i];  // starts with a whole range
        joined += lines[i];
    }
    EXPECT_EQ(joined, ranges);
}

TEST(SortingLists, WrappedRowsNeverRunOffThePage) {
    ListFixture f;
    auto& t = f.state.sortingTables;
    std::vector<std::pair<int, int>> members;
    for (int n = 1; n <= 40; ++n)
        for (int k = 0; k < 8; ++k) members.push_back({(n - 1) * 24 + 1 + 2 * k, n});  // 8 runs each
    common::LineList labels({"E"});
    for (int n = 1; n <= 40; ++n) labels.append("LABEL " + std::to_string(n));
    t[ST::asflist] = labels;
    t[ST::asfchrt] = chartWith(members);
    f.print(18);
    int pages = 1;
    for (const auto& l : f.printer.log) {
        if (l == "page") ++pages;
        if (l.rfind("text ", 0) != 0) continue;
        const int y = std::stoi(l.substr(l.find(',') + 1));
        // The text's box (13 pt at 300 dpi is 65 dots high) ends inside the page.
        EXPECT_LE(y + 65, f.printer.pageHeight()) << l;
    }
    EXPECT_GT(pages, 1);
}

TEST(SortingLists, PageRangeFromTwo) {
    ListFixture f;
    common::LineList labels({"E"});
    std::vector<std::pair<int, int>> members;
    for (int n = 1; n <= 40; ++n) {
        labels.append("L" + std::to_string(n));
        members.push_back({n, n});
    }
    f.state.sortingTables[ST::ndclist] = labels;
    f.state.sortingTables[ST::ndcchrt] = chartWith(members);
    f.print(17, PrintRequest{2, 2, 1});
    // Page 1 holds rows 1 to 29 ((3150 - 300) / 100 + 1 rows from y 300); page 2 starts
    // with its running header on the first sheet and stops at the end of the range.
    const auto texts = f.logged("text");
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts[0].find("NDCs - E Version - " + shortDate(f.state) + " - Page 2"), std::string::npos);
    EXPECT_EQ(texts[1], "text 150,275 029");
    EXPECT_TRUE(f.logged("page").empty());
    EXPECT_EQ(f.state.reports.pageNumber, 2);
}

TEST(SortingLists, AHeadingWiderThanThePageGetsSmaller) {
    ListFixture f;
    f.state.sortingTables[ST::asflist] = common::LineList({std::string(60, 'E'), "ONE"});
    f.print(18);
    const auto fonts = f.logged("font Arial ");
    const std::string last = fonts[fonts.size() - 2];  // the heading's, before the rows' 13 pt
    const double size = leadingNumber(last.substr(11));
    EXPECT_LT(size, 16);
    const auto heading = f.logged("text ").front();
    const std::size_t chars = heading.size() - heading.find(' ', 5) - 1;
    const int width = static_cast<int>(std::nearbyint(chars * 0.5 * size * 300 / 72.0));
    EXPECT_LE(width, 2400);
    EXPECT_GT(static_cast<int>(std::nearbyint(chars * 0.5 * (size + 1) * 300 / 72.0)), 2400);
    EXPECT_EQ(std::stoi(heading.substr(5)), (2400 - width) / 2);
}

TEST(SortingLists, TitleOfTheZoneList) {
    ListFixture f;
    f.state.settings.LocalZoneChart = chartWith({{430, 1}});
    f.state.settings.LocalZoneChart.set(1000, "06012016");
    EXPECT_EQ(sortingListTitle(f.state, 19), "Periodical Zones - 06012016 Version");
    f.state.sortingTables[ST::omxelist] = common::LineList({"May 2016"});
    EXPECT_EQ(sortingListTitle(f.state, 16), "OMX Destination Zips - May 2016 Version");
}

TEST(SortingLists, NothingPrintsWithoutAPrinterOrAnOk) {
    ListFixture f;
    f.ui.onPrintDialog(PrintDialogResult::Cancelled);
    PrintLists(f.state, 1);
    f.ui.onPrintDialog(PrintDialogResult::NoPrinter);
    PrintLists(f.state, 1);
    EXPECT_TRUE(f.logged("begin").empty());
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{
                                "Sorry, no printer is selected as default. Please set a default printer in your "
                                "system preferences and try again."});
}

// Every list of the bundled tables, printed to PDF and read back: no word of a row
// overprints another (the wrapped prefixes, the middle text, the label) or leaves the page.
TEST(SortingLists, EveryListPrintsToPdf) {
    ReportsFixture f;
    f.loadBundledTables();
    QTemporaryDir out;
    const auto pdf = common::platform::pdfFolderPrinter(out.path().toStdString());
    f.state.services.printer = pdf.get();
    for (int kind = 1; kind <= 19; ++kind) {
        f.ui.onPrintDialog(PrintDialogResult::Ok);
        PrintLists(f.state, kind);
        const std::string title = sortingListTitle(f.state, kind);
        EXPECT_EQ(f.ui.printDialogs.back().jobTitle, "Postal Sorting List - " + title);
        std::string file = "Postal Sorting List - " + title;
        for (char& c : file)
            if (c == '/') c = '-';
        const QString path = out.path() + "/" + QString::fromStdString(file) + ".pdf";
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        QProcess p;
        p.start("pdftotext", {"-layout", path, "-"});
        ASSERT_TRUE(p.waitForFinished(60000));
        const std::string text = p.readAllStandardOutput().toStdString();
        EXPECT_NE(text.find(title + " - " + shortDate(f.state)), std::string::npos) << kind;
        // The first label, as its row shows it, and its prefix text.
        const auto& kindRow = kSortingLists[static_cast<std::size_t>(kind - 1)];
        const common::LineList& labels = f.state.sortingTables.byName(kindRow.labelList);
        std::string label = labels.get(1);
        if (kind != 1) label = label.substr(0, label.find('*'));
        if (kind == 4) label = "SCF " + label;
        EXPECT_NE(text.find(label), std::string::npos) << kind << " " << label;
        const common::LineList& chart =
            kind == 19 ? f.state.settings.LocalZoneChart : f.state.sortingTables.byName(kindRow.chart);
        std::string zips = BuildZipList(1, chart, kind);
        if (zips.empty()) zips = "No Zips Shown For This Label";
        const std::string firstPiece = zips.substr(0, zips.find(','));
        EXPECT_NE(text.find(firstPiece), std::string::npos) << kind << " " << firstPiece;
        const auto words = common::testing::readPdfWords(path.toStdString());
        ASSERT_EQ(words.failure, "") << kind;
        EXPECT_EQ(common::testing::overprintedWords(words), std::vector<std::string>()) << kind;
        EXPECT_EQ(common::testing::wordsOffPage(words), std::vector<std::string>()) << kind;
    }
}

}  // namespace
}  // namespace tallymark
