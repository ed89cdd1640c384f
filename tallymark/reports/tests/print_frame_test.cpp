// Tests of Tallymark's print frame: running header, page ranges, cancel, no printer, entry facility.
#include <gtest/gtest.h>

#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/tests/reports_fixture.h"

namespace tallymark {
namespace {

using testing::ReportsFixture;

// A report of `pages` pages of one text line each, through the job skeleton.
void printPages(State& s, int pages) {
    printJob(
        s, s.reports.Printout, DpiVariant::Printout, [] { return std::string("Test Job"); },
        [&] {
            auto& r = s.reports;
            r.pageNumber = 0;
            r.reportPage = 0;
            r.Printout.printThisPage = false;
            header(s, "Test List", true);
            for (int p = 1; p <= pages && !r.stopPrinting; ++p) {
                if (p > 1) {
                    pageBreak(s, "Test List");
                    if (r.stopPrinting) break;
                }
                if (r.Printout.printThisPage)
                    s.services.printer->canvas().drawText(0, r.penY, "body " + std::to_string(p));
            }
        });
}

TEST(PrintFrame, RunningHeaderSitsAtTheRightEdge) {
    ReportsFixture f;
    f.state.reports.Printout.copies = 1;
    printPages(f.state, 1);
    const std::string line = "Test List - " + shortDate(f.state) + " - Page 1";
    // Italic 16 pt at 300 dpi: 33.33 dots a character; ends at 2400 - [36 pt] = 2250.
    const int width = static_cast<int>(std::nearbyint(line.size() * 0.5 * 16 * 300 / 72.0));
    EXPECT_EQ(f.logged("text "), (std::vector<std::string>{"text " + std::to_string(2250 - width) + ",150 " + line,
                                                           "text 0,275 body 1"}));  // 150 + [30 pt]
    EXPECT_EQ(f.logged("title"), std::vector<std::string>{"title Test Job"});
    EXPECT_EQ(f.ui.printingPages, std::vector<int>{1});
    EXPECT_FALSE(f.progress.busyCursor);
}

TEST(PrintFrame, PageRangeDrawsOnlyItsPages) {
    ReportsFixture f;
    auto& u = f.state.reports.Printout;
    u.fromPage = 3;
    u.toPage = 4;
    printPages(f.state, 5);
    // Pages 1 and 2 are laid out unseen; page 3 lands on the first sheet; 4 to 5 stops.
    EXPECT_EQ(f.logged("text 0,"), (std::vector<std::string>{"text 0,275 body 3", "text 0,275 body 4"}));
    EXPECT_EQ(f.logged("page").size(), 1u);
    EXPECT_EQ(f.logged("begin").size(), 1u);
    EXPECT_EQ(f.state.reports.pageNumber, 4);
}

TEST(PrintFrame, CancelEndsTheCopyAtTheNextPageStep) {
    ReportsFixture f;
    f.state.reports.Printout.copies = 3;
    f.ui.cancelPrintingAtShowing(2);
    printPages(f.state, 4);
    // Page 2 is finished; the step to page 3 stops; copies 2 and 3 never begin.
    EXPECT_EQ(f.logged("text 0,"), (std::vector<std::string>{"text 0,275 body 1", "text 0,275 body 2"}));
    EXPECT_EQ(f.logged("begin").size(), 1u);
    EXPECT_EQ(f.logged("end").size(), 1u);
}

TEST(PrintFrame, NoPrinterWarnsAndPrintsNothing) {
    ReportsFixture f;
    f.printer.isAvailable = false;
    printPages(f.state, 1);
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{kCannotPrint});
    EXPECT_TRUE(f.logged("begin").empty());

    ReportsFixture q;
    q.printer.isAvailable = false;
    EXPECT_FALSE(GetPrinterDPI(q.state, q.state.reports.Qual, DpiVariant::Qual));
    EXPECT_EQ(q.ui.texts(), std::vector<std::string>{std::string(kCannotPrint) +
                                                      " (no printer is set as the default)"});
    EXPECT_EQ(q.state.reports.Qual.dotsPerPointX, 0.0f);
}

TEST(PrintFrame, ADocumentThePrinterCannotTakeIsReportedAndEndsTheJob) {
    ReportsFixture f;
    f.state.reports.Printout.copies = 3;
    f.printer.refusal = "the PDF file \"/nowhere/Test Job.pdf\" cannot be written";
    printPages(f.state, 2);
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"\"Test Job\" could not be printed: the PDF file "
                                                     "\"/nowhere/Test Job.pdf\" cannot be written."});
    // One attempt, nothing drawn, no further copies.
    EXPECT_EQ(f.logged("begin"), std::vector<std::string>{"begin refused"});
    EXPECT_TRUE(f.logged("text").empty());
    EXPECT_TRUE(f.logged("end").empty());
    EXPECT_TRUE(f.state.reports.printFailed);
    EXPECT_FALSE(f.progress.busyCursor);
}

// A job the print system refuses as it is handed over is named with its printer, ends the
// report's copies, and marks the run as failed.
TEST(PrintFrame, AJobThePrintSystemRefusesIsReportedAndEndsTheJob) {
    ReportsFixture f;
    f.state.reports.Printout.copies = 3;
    f.printer.jobRefused = "the printer \"Office\" refused the job: Unsupported document-format \"application/pdf\" "
                           "(client-error-document-format-not-supported)";
    printPages(f.state, 2);
    EXPECT_EQ(f.ui.texts(), std::vector<std::string>{"\"Test Job\" could not be printed whole: " + f.printer.jobRefused +
                                                     "."});
    EXPECT_EQ(f.logged("begin").size(), 1u);
    EXPECT_TRUE(f.state.reports.printFailed);
    EXPECT_FALSE(f.progress.busyCursor);
}

TEST(PrintFrame, TagRowsStartFromThePaperTop) {
    struct Case {
        int dpi;
        double topMargin;
        int penY;
    } cases[] = {
        {300, 18, 75},      // 18 pt
        {300, 43.2, 570},   // 136.8 pt
        {300, 0, 150},      // 36 pt
        // A printable area that starts exactly at the first row's top keeps the row.
        {300, 36, 0},
        {600, 36, 0},
        {1200, 36, 0},
        {600, 35.88, 1},    // one dot higher
        {600, 36.12, 1199}, // one dot lower: the row cannot be printed, the next one is used
    };
    for (const auto& c : cases) {
        ReportsFixture f;
        f.printer.pageRect = QRectF(18, c.topMargin, 576, 700);
        auto& u = f.state.reports.Printout;
        u.dotsPerPointX = u.dotsPerPointY = static_cast<float>(c.dpi) / 72;
        header(f.state, "sacks", true);
        EXPECT_EQ(f.state.reports.penY, c.penY) << c.dpi << " dpi, top " << c.topMargin;
        EXPECT_TRUE(f.logged("text").empty());
    }
}

TEST(PrintFrame, EntryFacility) {
    ReportsFixture f;
    auto& t = f.state.sortingTables;
    auto chart = [](int prefix, const std::string& value) {
        common::LineList l;
        l.padTo(1000, "0");
        l.set(static_cast<std::size_t>(prefix), value);
        return l;
    };
    t[ST::scfchrt] = chart(432, "-2");
    t[ST::scflist] = common::LineList({"ed", "SCF ONE OH 430", "COLUMBUS OH 432"});
    t[ST::asfchrt] = chart(432, "0");
    t[ST::ndcchrt] = chart(432, "1");
    t[ST::ndclist] = common::LineList({"ed", "NDC CINCINNATI OH 450"});
    t[ST::adcpchrt] = chart(432, "-1");
    t[ST::adclist] = common::LineList({"ed", "ADC COLUMBUS OH 430"});
    struct Case {
        std::string zip, entry, code, facility;
    } cases[] = {
        {"1234", "1", "SNML", ""},
        {"43215", "0", "SNML", "Columbus OH 43215"},
        {"43215", "1", "SNML", "COLUMBUS OH 432"},
        {"43215", "2", "SNML", "CINCINNATI OH 450"},  // ASF chart 0: the NDC chart and list
        {"43215", "2", "PNAF", "COLUMBUS OH 430"},
    };
    for (const auto& c : cases) {
        f.state.settings.MailerSettings = common::LineList({"", "Columbus", "OH", c.zip, c.entry});
        f.state.presort.mailType = mailTypeOf(c.code);
        EXPECT_EQ(entrypoint(f.state), c.facility) << c.zip << " " << c.entry << " " << c.code;
    }
}

}  // namespace
}  // namespace tallymark
