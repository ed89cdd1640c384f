// Tests of Ostrand's print commands through the system print dialog: what the dialog is
// asked, the answers it gives back, and a job printed to a file from it.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>

#include "common/platform/files.h"
#include "common/print_frame.h"
#include "common/tests/pdf_words.h"
#include "ostrand/startup/tests/ostrand_fixture.h"
#include "ostrand/startup/tests/print_commands.h"

using namespace ostrand;
using common::platform::PrintDialogResult;
using common::platform::PrintRequest;
using ostrand::testing::OstrandFixture;
using ostrand::testing::PrintCommand;
using ostrand::testing::printCommands;

namespace {

struct PrintFixture : OstrandFixture {
    PrintFixture() {
        start();
        state.OstrandPrefsSettings.set(prefs_line::kMailerId, "123456");
    }
    int jobs(const std::string& title) const {
        return static_cast<int>(std::count(printer.log.begin(), printer.log.end(), "title " + title));
    }
};

}  // namespace

// The dialog opens on pages 1 to 1 and one copy for the command's own job; each copy chosen
// there is a job of its own; no printer is the one warning; Cancel prints nothing.
TEST(PrintDialog, EachCommandAsksTheDialogForItsJob) {
    for (const PrintCommand& c : printCommands()) {
        PrintFixture f;
        f.ui.onPrintDialog(PrintDialogResult::Ok, PrintRequest{1, 1, 2, c.title});
        c.print(f.state);
        ASSERT_EQ(f.ui.printDialogs.size(), 1u) << c.title;
        const PrintRequest& asked = f.ui.printDialogs[0];
        EXPECT_EQ(asked.fromPage, 1) << c.title;
        EXPECT_EQ(asked.toPage, 1) << c.title;
        EXPECT_EQ(asked.copies, 1) << c.title;
        EXPECT_EQ(asked.jobTitle, c.title);
        EXPECT_EQ(f.jobs(c.title), 2) << c.title;
        EXPECT_TRUE(f.ui.messages.empty()) << c.title;

        PrintFixture none;
        none.ui.onPrintDialog(PrintDialogResult::NoPrinter);
        c.print(none.state);
        EXPECT_EQ(none.ui.texts(), std::vector<std::string>{common::kNoDefaultPrinter}) << c.title;
        EXPECT_TRUE(none.printer.log.empty()) << c.title;

        PrintFixture cancelled;
        cancelled.ui.onPrintDialog(PrintDialogResult::Cancelled);
        c.print(cancelled.state);
        EXPECT_TRUE(cancelled.ui.messages.empty()) << c.title;
        EXPECT_TRUE(cancelled.printer.log.empty()) << c.title;
    }
}

// "Print to File" chosen in the dialog: the job is written on the printer the dialog was
// given, as a PDF named after its title in the folder of the file chosen there, on Letter,
// never over a file already there.
TEST(PrintDialog, PrintedToAFileEachJobIsItsOwnTitledPdf) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    common::platform::writeFileAtomic(folder + "/Print Single Barcode.pdf", "kept");
    const std::string files[] = {"Print Single Barcode 2.pdf", "Tray-Sack Tags.pdf", "Container Placard.pdf"};
    for (std::size_t i = 0; i < printCommands().size(); ++i) {
        const PrintCommand& c = printCommands()[i];
        PrintFixture f;
        const auto printer = common::platform::defaultPrinter(common::platform::RunSettings{});
        f.state.services.printer = printer.get();
        f.ui.onPrintDialog(PrintDialogResult::Ok, std::nullopt, [&](common::platform::Printer& p) {
            QPrinter* qp = p.qtPrinter();
            ASSERT_NE(qp, nullptr);
            qp->setPrinterName(QString());
            qp->setOutputFormat(QPrinter::PdfFormat);
            qp->setOutputFileName(QString::fromStdString(folder + "/chosen.pdf"));
        });
        c.print(f.state);
        EXPECT_TRUE(f.ui.messages.empty()) << c.title;
        const auto words = common::testing::readPdfWords(folder + "/" + files[i]);
        ASSERT_EQ(words.failure, "") << c.title;
        ASSERT_EQ(words.pages.size(), 1u) << c.title;
        EXPECT_NEAR(words.pages[0].first, 612, 0.5) << c.title;
        EXPECT_NEAR(words.pages[0].second, 792, 0.5) << c.title;
        if (!c.word.empty()) {
            EXPECT_TRUE(std::any_of(words.words.begin(), words.words.end(),
                                    [&](const auto& w) { return w.text == c.word; }))
                << c.title;
        }
    }
    EXPECT_EQ(common::platform::listFiles(folder, ".pdf"),
              (std::vector<std::string>{"Container Placard.pdf", "Print Single Barcode 2.pdf",
                                        "Print Single Barcode.pdf", "Tray-Sack Tags.pdf"}));
    EXPECT_EQ(common::platform::readFile(folder + "/Print Single Barcode.pdf"), "kept");
}
