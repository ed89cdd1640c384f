// Tests of the printers: resolutions, Letter paper, the recording canvas, PDF files and failures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QImage>
#include <QLineEdit>
#include <QComboBox>
#include <QDir>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <random>

#include <sys/resource.h>

#include "common/platform/files.h"
#include "common/platform/printer.h"
#include "common/platform/qt_ui.h"

using namespace common::platform;

TEST(Printer, NearestResolution) {
    struct Case {
        std::vector<Resolution> offered;
        Resolution want, got;
    } cases[] = {
        {{{150, 150}, {200, 200}}, {300, 300}, {200, 200}},
        {{{600, 600}, {360, 360}, {1200, 1200}}, {300, 300}, {360, 360}},
        {{}, {300, 300}, {0, 0}},
    };
    for (const auto& c : cases) {
        RecordingPrinter p(c.offered);
        p.selectNearestResolution(c.want);
        EXPECT_EQ(p.resolution(), c.got);
    }
}

// Jobs for the system's printer and for PDF files alike are laid out on portrait Letter
// before any dialog shows, whatever the queue's own default paper.
TEST(Printer, EveryJobIsOnLetterPaper) {
    QTemporaryDir dir;
    for (const std::string folder : {std::string(), dir.path().toStdString()}) {
        SCOPED_TRACE(folder.empty() ? "system printer" : "PDF folder");
        auto p = defaultPrinter(RunSettings{false, folder});
        ASSERT_NE(p->qtPrinter(), nullptr);
        const QPageLayout page = p->qtPrinter()->pageLayout();
        EXPECT_EQ(page.pageSize().id(), QPageSize::Letter);
        EXPECT_EQ(page.orientation(), QPageLayout::Portrait);
        EXPECT_EQ(page.fullRect(QPageLayout::Point), QRectF(0, 0, 612, 792));
        EXPECT_EQ(p->paperRectPoints(), QRectF(0, 0, 612, 792));
    }
}

// File > Page Setup shows Letter with one-inch margins, and leaves the printer's own
// page format (and the printable area the reports read) as it was.
TEST(Printer, PageSetupShowsLetterWithInchMargins) {
    QTemporaryDir dir;
    auto printer = defaultPrinter(RunSettings{false, dir.path().toStdString()});
    const QRectF printable = printer->pageRectPoints();
    QtUi ui("Tallymark");
    std::optional<QPageLayout> shown;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        shown = dlg->printer()->pageLayout();
        dlg->reject();
    });
    ui.pageSetup();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(shown->orientation(), QPageLayout::Portrait);
    EXPECT_EQ(shown->margins(QPageLayout::Inch), QMarginsF(1, 1, 1, 1));
    EXPECT_EQ(printer->pageRectPoints(), printable);
}

TEST(Printer, RecordingCanvasLogsEveryCall) {
    RecordingPrinter p;
    p.selectResolution({300, 300});
    p.setTitle("Job");
    ASSERT_TRUE(p.beginDocument());
    p.canvas().setFont({"Arial", 12, true, false});
    EXPECT_DOUBLE_EQ(p.canvas().textWidth("abcd"), 100.0);  // 12 pt = 50 dots at 300 dpi
    p.canvas().drawText(10, 20, "Hi");
    p.canvas().fillRect(QRectF(1, 2, 3, 4));
    p.newPage();
    p.endDocument();
    EXPECT_EQ(p.log, (std::vector<std::string>{"resolution 300x300", "title Job", "begin", "font Arial 12 bold",
                                               "text 10,20 Hi", "fillrect 1,2 3x4", "page", "end"}));
    EXPECT_EQ(p.pageWidth(), 2400);
}

TEST(Printer, PdfFolderPrinterWritesOneFilePerDocument) {
    QTemporaryDir dir;
    auto p = pdfFolderPrinter(dir.path().toStdString());
    ASSERT_TRUE(p->available());
    p->selectResolution({300, 300});
    EXPECT_EQ(p->pageWidth(), 2550);
    for (int i = 0; i < 2; ++i) {
        p->setTitle("Tallymark Tray/Tags");
        ASSERT_TRUE(p->beginDocument());
        p->canvas().setFont({"DejaVu Sans", 16, false, false});
        p->canvas().drawText(300, 300, "Hello printer");
        p->newPage();
        p->canvas().drawText(300, 300, "Second page");
        p->endDocument();
    }
    const std::string first = dir.path().toStdString() + "/Tallymark Tray-Tags.pdf";
    ASSERT_TRUE(fileExists(first));
    ASSERT_TRUE(fileExists(dir.path().toStdString() + "/Tallymark Tray-Tags 2.pdf"));
    QProcess text;
    text.start("pdftotext", {QString::fromStdString(first), "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Hello printer")) << out.toStdString();
    EXPECT_TRUE(out.contains("Second page"));
    EXPECT_EQ(out.count('\f'), 2);
}

// The text pdftotext reads from a PDF file.
std::string pdfText(const std::string& path) {
    QProcess text;
    text.start("pdftotext", {QString::fromStdString(path), "-"});
    if (!text.waitForFinished(20000)) return "pdftotext did not finish";
    return text.readAllStandardOutput().toStdString();
}

// "Print to File" in the print dialog, for a whole batch: every report, and every copy of
// one, is written to a file of its own named after its job, in the folder of the file
// chosen; none is written over, not even a file that was there before.
TEST(Printer, PrintedToAFileEveryJobHasItsOwnFile) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    writeFileAtomic(folder + "/Tallymark Tray Tags.pdf", "kept");
    auto p = defaultPrinter(RunSettings{});
    // What the system's print dialog leaves on the printer when "Print to File" is chosen.
    QPrinter* qp = p->qtPrinter();
    ASSERT_NE(qp, nullptr);
    qp->setPrinterName(QString());
    qp->setOutputFormat(QPrinter::PdfFormat);
    qp->setOutputFileName(QString::fromStdString(folder + "/chosen.pdf"));

    const std::pair<const char*, const char*> jobs[] = {
        {"Tallymark Postage Statement", "Tallymark Postage Statement.pdf"},
        {"Tallymark Mail Prep Instructions", "Tallymark Mail Prep Instructions.pdf"},
        {"Tallymark Qualification Report", "Tallymark Qualification Report.pdf"},
        {"Tallymark Tray Tags", "Tallymark Tray Tags 2.pdf"},
        {"Tallymark Tray Tags", "Tallymark Tray Tags 3.pdf"},
    };
    // Each job's page says which job it is.
    auto page = [](std::size_t job) { return "Page of job " + std::to_string(job + 1); };
    for (std::size_t i = 0; i < std::size(jobs); ++i) {
        ASSERT_EQ(startDocument(*p, jobs[i].first), "");
        p->canvas().setFont({"DejaVu Sans", 16, false, false});
        p->canvas().drawText(300, 300, page(i));
        ASSERT_EQ(finishDocument(*p, jobs[i].first), "");
    }
    EXPECT_EQ(listFiles(folder, ".pdf"),
              (std::vector<std::string>{"Tallymark Mail Prep Instructions.pdf", "Tallymark Postage Statement.pdf",
                                        "Tallymark Qualification Report.pdf", "Tallymark Tray Tags 2.pdf",
                                        "Tallymark Tray Tags 3.pdf", "Tallymark Tray Tags.pdf"}));
    for (std::size_t i = 0; i < std::size(jobs); ++i) {
        const std::string text = pdfText(folder + "/" + jobs[i].second);
        EXPECT_EQ(text.substr(0, text.find('\n')), page(i)) << jobs[i].second;
    }
    EXPECT_EQ(readFile(folder + "/Tallymark Tray Tags.pdf"), "kept");

    // A file chosen without a folder is in the current folder; the job's file goes there.
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path() + "/"));
    qp->setOutputFileName("chosen.pdf");
    ASSERT_EQ(startDocument(*p, "Tallymark Sack Tags"), "");
    ASSERT_EQ(finishDocument(*p, "Tallymark Sack Tags"), "");
    QDir::setCurrent(was);
    EXPECT_TRUE(fileExists(folder + "/Tallymark Sack Tags.pdf"));
    EXPECT_FALSE(fileExists(folder + "/chosen.pdf"));
}

// The print dialog opens for a job with a file named after that job, in the folder the last
// job was printed to (else the dialog's own folder, whatever the last job's title), never
// over a file already there; and the choice the advice names is one the dialog has.
TEST(Printer, PrintDialogOffersTheJobsOwnFile) {
    if (defaultPrinterName().empty()) GTEST_SKIP() << "no default printer to open the print dialog on";
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    writeFileAtomic(folder + "/Tallymark Tray Tags.pdf", "there");
    struct Case {
        std::string lastFile, title, offered;
        std::string lastTitle = {};  // the job printed last, to a printer
    } cases[] = {
        {folder + "/Tallymark Mail Prep Instructions.pdf", "Tallymark Qualification Report",
         folder + "/Tallymark Qualification Report.pdf"},
        {folder + "/Tallymark Qualification Report.pdf", "Tallymark Tray Tags", folder + "/Tallymark Tray Tags 2.pdf"},
        {"", "Postal Sorting List - SCFs Jan 2016 Version", "Postal Sorting List - SCFs Jan 2016 Version.pdf"},
        {"", "Container Placard", "Container Placard.pdf", "Tray/Sack Tags"},
    };
    for (const Case& c : cases) {
        auto p = defaultPrinter(RunSettings{});
        QPrinter* qp = p->qtPrinter();
        if (!c.lastTitle.empty()) p->setTitle(c.lastTitle);
        if (!c.lastFile.empty()) {
            qp->setOutputFormat(QPrinter::PdfFormat);
            qp->setOutputFileName(QString::fromStdString(c.lastFile));
        }
        QtUi ui("Tallymark");
        std::string offered;
        QStringList choices;
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dlg) {
                ADD_FAILURE() << "no print dialog was shown";
                if (QWidget* other = QApplication::activeModalWidget()) other->close();
                return;
            }
            if (auto* file = dlg->findChild<QLineEdit*>("filename")) offered = file->text().toStdString();
            if (auto* printers = dlg->findChild<QComboBox*>("printers"))
                for (int i = 0; i < printers->count(); ++i) choices << printers->itemText(i);
            dlg->reject();
        });
        PrintRequest request;
        request.jobTitle = c.title;
        EXPECT_EQ(ui.printDialog(*p, request), PrintDialogResult::Cancelled);
        if (c.lastFile.empty()) {
            EXPECT_EQ(fileName(offered), c.offered);
            EXPECT_TRUE(folderExists(folderOf(offered))) << offered;
        } else {
            EXPECT_EQ(offered, c.offered);
        }
        EXPECT_TRUE(choices.contains(QString::fromStdString(printToFileChoice()))) << choices.join(", ").toStdString();
    }
}

// A PDF folder that cannot be made, or a file that cannot be written in it, takes no
// document; the message names the job and the place.
TEST(Printer, PdfThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    const std::string plain = dir.path().toStdString() + "/plain";
    writeFileAtomic(plain, "not a folder");
    struct Case {
        std::string folder, message;
    } cases[] = {
        {plain + "/print", "\"Tray/Tags\" could not be printed: the folder \"" + plain +
                               "/print\" for its PDF file cannot be made."},
        // The kernel's own folder takes no new files, whoever runs the test.
        {"/proc", "\"Tray/Tags\" could not be printed: the PDF file \"/proc/Tray-Tags.pdf\" cannot be written."},
    };
    for (const Case& c : cases) {
        auto p = pdfFolderPrinter(c.folder);
        EXPECT_EQ(startDocument(*p, "Tray/Tags"), c.message) << c.folder;
        p->endDocument();
    }
}

TEST(Printer, DefaultPrinterTakesTheRunsPdfFolder) {
    QTemporaryDir dir;
    RunSettings run;
    run.pdfPrinterFolder = dir.path().toStdString();
    auto pdf = defaultPrinter(run);
    EXPECT_TRUE(pdf->printsToFolder());
    EXPECT_TRUE(pdf->available());
    ASSERT_EQ(startDocument(*pdf, "Job"), "");
    pdf->endDocument();
    EXPECT_TRUE(fileExists(run.pdfPrinterFolder + "/Job.pdf"));
    EXPECT_FALSE(defaultPrinter(RunSettings{})->printsToFolder());
}

// Widths and heights follow the font set last and the printer's resolution at the time
// they are asked, however often the same font is set again.
TEST(Printer, TextMeasuresFollowTheFontAndTheResolution) {
    QTemporaryDir dir;
    auto p = pdfFolderPrinter(dir.path().toStdString());
    Canvas& c = p->canvas();
    p->selectResolution({300, 300});
    c.setFont({"DejaVu Sans", 12, false, false});
    const double narrow = c.textWidth("Mail Preparation");
    const double height = c.textHeight("M");
    ASSERT_GT(narrow, 0);
    c.setFont({"DejaVu Sans", 24, false, false});
    EXPECT_NEAR(c.textWidth("Mail Preparation"), 2 * narrow, narrow * 0.05);
    c.setFont({"DejaVu Sans", 12, false, false});
    EXPECT_DOUBLE_EQ(c.textWidth("Mail Preparation"), narrow);
    p->selectResolution({600, 600});
    EXPECT_NEAR(c.textWidth("Mail Preparation"), 2 * narrow, narrow * 0.05);
    EXPECT_NEAR(c.textHeight("M"), 2 * height, height * 0.05);
    c.setFont({"DejaVu Sans", 12, true, false});
    EXPECT_GT(c.textWidth("Mail Preparation"), 2 * narrow);
}

// A PDF file that a file-size limit cuts short is named in the message and removed,
// whichever output wrote it (our writer, or Qt's for a font ours cannot embed).
TEST(Printer, PdfCutShortIsReportedAndRemoved) {
    ignoreFileSizeSignal();
    QImage noise(700, 700, QImage::Format_RGB32);
    std::mt19937 rng(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, rng() & 0xffffff);
    for (const char* family : {"DejaVu Sans", "Nimbus Sans"}) {
        QTemporaryDir dir;
        auto p = pdfFolderPrinter(dir.path().toStdString());
        p->selectResolution({300, 300});
        ASSERT_EQ(startDocument(*p, "Big"), "");
        p->canvas().setFont({family, 16, false, false});
        p->canvas().drawText(300, 300, "Noise");
        p->canvas().drawImage(QRectF(300, 400, 1400, 1400), noise);
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limited = before;
        limited.rlim_cur = 60 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const std::string message = finishDocument(*p, "Big");
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
        const std::string path = dir.path().toStdString() + "/Big.pdf";
        EXPECT_EQ(message.rfind("\"Big\" could not be printed whole: the PDF file \"" + path + "\" could not be written whole", 0), 0u)
            << family << ": " << message;
        EXPECT_NE(message.find("and was removed."), std::string::npos) << message;
        EXPECT_FALSE(fileExists(path)) << family;
    }
    // Without the limit the same document is written whole.
    QTemporaryDir dir;
    auto p = pdfFolderPrinter(dir.path().toStdString());
    ASSERT_EQ(startDocument(*p, "Big"), "");
    p->canvas().drawImage(QRectF(300, 400, 1400, 1400), noise);
    EXPECT_EQ(finishDocument(*p, "Big"), "");
    EXPECT_TRUE(fileExists(dir.path().toStdString() + "/Big.pdf"));
}

// The print dialog opens on the queue's own default paper and sets it on the job when it
// is confirmed; the job goes out on Letter wherever the queue offers it, unless the user
// picked a paper in the printer's properties.
TEST(Printer, JobsGoOutOnLetterUnlessTheUserPickedAnotherPaper) {
    using P = QPageSize::PageSizeId;
    const std::vector<P> a4Default = {P::A4, P::Letter, P::Legal};
    struct Case {
        const char* what;
        std::vector<P> offered;
        P dialogPaper;
        bool userPicked;
        P paper;
    } cases[] = {
        {"queue whose own paper is A4", a4Default, P::A4, false, P::Letter},
        {"A4 picked in the properties", a4Default, P::A4, true, P::A4},
        {"Legal picked in the properties", a4Default, P::Legal, true, P::Legal},
        {"queue whose own paper is Letter", {P::Letter, P::A4}, P::Letter, false, P::Letter},
        {"queue without Letter", {P::A4, P::A5}, P::A4, false, P::A4},
        {"queue that names no papers", {}, P::A4, false, P::Letter},
    };
    for (const Case& c : cases) EXPECT_EQ(paperForJob(c.offered, c.dialogPaper, c.userPicked), c.paper) << c.what;
}

// What the print system answers to a job's submission: a refusal names the printer and why.
TEST(Printer, AJobThePrintSystemRefusesIsNamed) {
    struct Case {
        int status;
        std::string name, message, refusal;
    } cases[] = {
        {0x0000, "successful-ok", "successful-ok", ""},
        {0x0001, "successful-ok-ignored-or-substituted-attributes", "", ""},
        {0x040A, "client-error-document-format-not-supported", "Unsupported document-format \"application/pdf\".",
         "the printer \"Office\" refused the job: Unsupported document-format \"application/pdf\" "
         "(client-error-document-format-not-supported)"},
        {0x0506, "server-error-not-accepting-jobs", "server-error-not-accepting-jobs",
         "the printer \"Office\" refused the job: server-error-not-accepting-jobs"},
        {0x0400, "client-error-bad-request", "", "the printer \"Office\" refused the job: client-error-bad-request"},
    };
    for (const Case& c : cases) EXPECT_EQ(jobRefusal("Office", c.status, c.name, c.message), c.refusal) << c.name;
    RecordingPrinter refused;
    refused.jobRefused = jobRefusal("Office", 0x040A, "client-error-document-format-not-supported", "");
    ASSERT_EQ(startDocument(refused, "Tallymark Tray Tags"), "");
    EXPECT_EQ(finishDocument(refused, "Tallymark Tray Tags"),
              "\"Tallymark Tray Tags\" could not be printed whole: the printer \"Office\" refused the job: "
              "client-error-document-format-not-supported.");
}
