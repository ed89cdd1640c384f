// Tests of our PDF output: number writing, ordered deflate workers, same file on any thread count.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "common/platform/files.h"
#include "common/platform/painter_canvas.h"
#include "common/platform/pdf_objects.h"
#include "common/platform/pdf_writer.h"
#include "common/platform/printer.h"
#include "common/tests/pdf_words.h"

using namespace common::platform;
using common::testing::readPdfWords;

namespace {

struct Tool {
    std::string out, err;
    int code = -1;
};

Tool run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    Tool t;
    if (!p.waitForFinished(60000)) return t;
    t.out = QString::fromUtf8(p.readAllStandardOutput()).toStdString();
    t.err = QString::fromUtf8(p.readAllStandardError()).toStdString();
    t.code = p.exitCode();
    return t;
}

// The drawing both printers get: text in three styles and two sizes, kerned pairs, text
// the glyph table leaves to Qt (accents, a dash, a box from a fallback font), lines, a
// dashed box, fills, a picture and an empty last page.
void drawSample(Canvas& c, const std::function<void()>& newPage) {
    c.setFont({"Arial", 16, false, false});
    c.drawText(300, 300, "Mail Preparation Instructions AT&T To Ty");
    c.setFont({"Arial", 21, true, false});
    c.drawText(300.7, 420.3, "Tray 12 of 40: 5-Digit 02134");
    c.setFont({"Arial", 13, false, true});
    c.drawText(300, 520, "Café – Zürich ☐ naïve");
    c.setFillColor(QColor(216, 216, 216));
    c.fillRect(QRectF(300, 600, 1200, 60));
    c.setFillColor(Qt::black);
    c.setStroke(Qt::black, 2.5);
    c.drawLine(300, 700, 1500, 700);
    c.setDashed(true);
    c.drawRect(QRectF(300, 750, 1200, 200));
    c.setDashed(false);
    newPage();
    c.setFont({"DejaVu Sans", 16, false, false});
    c.drawText(300, 300, "Second page 0123456789");
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    picture.setPixel(0, 0, qRgb(0, 0, 255));
    c.drawImage(QRectF(300, 600, 400, 200), picture);
    newPage();
}

std::string printSample(const std::string& folder) {
    auto p = pdfFolderPrinter(folder);
    p->selectResolution({300, 300});
    EXPECT_EQ(startDocument(*p, "Sample Job"), "");
    drawSample(p->canvas(), [&] { p->newPage(); });
    p->endDocument();
    return folder + "/Sample Job.pdf";
}

// The same drawing through Qt's own PDF output, as the printer made it before.
std::string printSampleThroughQt(const std::string& folder) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    printer.setResolution(300);
    const std::string path = folder + "/qt.pdf";
    printer.setOutputFileName(QString::fromStdString(path));
    QPainter painter(&printer);
    PainterCanvas canvas(painter, &printer, true);
    canvas.applyFont();
    drawSample(canvas, [&] { printer.newPage(); });
    painter.end();
    return path;
}

// A document recorded for our writer, measured on a 300 dpi printer; Letter paper.
struct Recorded {
    Recorded() {
        printer.setResolution(300);
        doc.start();
    }
    PdfFile write(const std::string& title, int threads = -1) {
        doc.stop();
        return writePdf(doc, canvas, {QRectF(0, 0, 612, 792), QRectF(0, 0, 612, 792), 300}, title, threads);
    }
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    PainterCanvas canvas{painter, &printer, true};
    PdfRecording doc{canvas};
};

}  // namespace

TEST(PdfNumber, WritesNineDigitsCutNotRounded) {
    struct Case {
        double v;
        const char* text;
    } cases[] = {{0.24, "0.240000000"}, {42.59375, "42.5937500"}, {-249.40625, "-249.406250"}, {302, "302"},
                 {1089.953125, "1089.95312"}, {0, "0"}, {-0.5, "-0.500000000"}, {2.0 / 3, "0.666666666"}, {1234567890.5, "1234567890"},
                 {123456789.75, "123456789"}, {12345678.25, "12345678.2"}, {0.000001, "0.000001000"},
                 {NAN, "0"}};
    for (const Case& c : cases) EXPECT_EQ(pdf::number(c.v), c.text) << c.v;
}

TEST(PdfNumber, WritesMillionthsExactlyAndShort) {
    struct Case {
        long long millionths;
        const char* text;
    } cases[] = {{250000, ".25"},          {-250000, "-.25"},    {1, ".000001"},          {-1, "-.000001"},
                 {1000000, "1"},           {-74008474, "-74.008474"}, {120000000, "120"}, {0, "0"},
                 {1234567891234, "1234567.891234"}, {100010, ".10001"}};
    for (const Case& c : cases) {
        char buf[32];
        const char* const end = pdf::putMillionths(buf, c.millionths);
        EXPECT_EQ(std::string(static_cast<const char*>(buf), end), c.text) << c.millionths;
    }
}

// Buffers deflated on workers come back in the order given, each the same bytes whatever
// the number of workers, and each inflates to what was given.
TEST(PdfDeflate, WorkersGiveTheSameBytesInOrder) {
    std::vector<std::string> pages;
    uint32_t seed = 7;
    for (int i = 0; i < 120; ++i) {
        std::string page;
        const int lines = 1 + i % 40 * 25;  // an empty-looking page too, and large ones
        for (int k = 0; k < lines; ++k) {
            seed = seed * 1664525 + 1013904223;
            page += "BT /F" + std::to_string(seed % 7) + " 50 Tf " + std::to_string(seed % 2500) + " -" +
                    std::to_string(seed / 7 % 3300) + " Td [<00" + std::to_string(10 + seed % 80) + ">.1875<0003>] TJ ET\n";
        }
        pages.push_back(page);
    }
    auto deflateAll = [&](int threads) {
        pdf::DeflateQueue queue(3, threads);
        std::vector<std::string> out;
        // Taken while later ones are still being given, as the writer does.
        for (const std::string& page : pages) {
            queue.push(page);
            if (queue.size() > 5) out.push_back(queue.pop());
        }
        while (queue.size() > 0) out.push_back(queue.pop());
        return out;
    };
    const std::vector<std::string> alone = deflateAll(0);
    ASSERT_EQ(alone.size(), pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        QByteArray packed = QByteArray::fromStdString(alone[i]);
        const auto size = static_cast<uint32_t>(pages[i].size());
        packed.prepend(static_cast<char>(size & 0xff));
        packed.prepend(static_cast<char>((size >> 8) & 0xff));
        packed.prepend(static_cast<char>((size >> 16) & 0xff));
        packed.prepend(static_cast<char>(size >> 24));
        ASSERT_EQ(qUncompress(packed).toStdString(), pages[i]) << "page " << i;
    }
    for (int threads : {1, 3, 8}) EXPECT_EQ(deflateAll(threads), alone) << threads << " workers";
}

// A document of many pages is the same file whether its pages are deflated on one thread
// or on several (its time stamp aside).
TEST(PdfWriter, ManyPagesGiveTheSameFileOnAnyNumberOfThreads) {
    Recorded r;
    PdfRecording& doc = r.doc;
    for (int page = 0; page < 60; ++page) {
        if (page) doc.newPage();
        doc.setFont({"Arial", 12.0 + page % 5, page % 3 == 0, false});
        for (int line = 0; line < 20; ++line)
            doc.drawText(150, 100 + 60 * line, "Page " + std::to_string(page + 1) + ", tray " + std::to_string(line) + ": AT&T To Ty");
        doc.drawLine(150, 1400, 2000, 1400);
    }
    static const QRegularExpression stamp(R"(/CreationDate\(D:\d+Z\))");
    auto file = [&](int threads) {
        return QString::fromLatin1(QByteArray::fromStdString(r.write("Many", threads).bytes))
            .replace(stamp, "/CreationDate(D:Z)")
            .toStdString();
    };
    const std::string alone = file(0);
    ASSERT_NE(alone.find("/Count 60>>"), std::string::npos);
    EXPECT_EQ(file(1), alone);
    EXPECT_EQ(file(4), alone);
}

// The file opens in a reader without complaint; its text, word boxes, page count and
// size, and title are what Qt's own output of the same drawing gives.
TEST(PdfWriter, ReadsBackAsQtsOwnOutput) {
    QTemporaryDir dir;
    const std::string ours = printSample(dir.path().toStdString());
    const std::string qt = printSampleThroughQt(dir.path().toStdString());

    const Tool text = run("pdftotext", {"-layout", QString::fromStdString(ours), "-"});
    EXPECT_EQ(text.code, 0);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, run("pdftotext", {"-layout", QString::fromStdString(qt), "-"}).out);
    EXPECT_NE(text.out.find("Café – Zürich ☐ naïve"), std::string::npos) << text.out;

    const auto a = readPdfWords(ours), b = readPdfWords(qt);
    ASSERT_EQ(a.failure, "");
    EXPECT_EQ(a.pages, b.pages);
    ASSERT_EQ(a.words.size(), b.words.size());
    for (std::size_t i = 0; i < a.words.size(); ++i) {
        EXPECT_EQ(a.words[i].text, b.words[i].text);
        EXPECT_NEAR(a.words[i].xMin, b.words[i].xMin, 0.05) << a.words[i].text;
        EXPECT_NEAR(a.words[i].xMax, b.words[i].xMax, 0.05) << a.words[i].text;
        EXPECT_NEAR(a.words[i].yMin, b.words[i].yMin, 0.05) << a.words[i].text;
        EXPECT_NEAR(a.words[i].yMax, b.words[i].yMax, 0.05) << a.words[i].text;
    }

    const Tool info = run("pdfinfo", {QString::fromStdString(ours)});
    EXPECT_EQ(info.err, "");
    EXPECT_EQ(info.out.find("Producer:"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Title:           Sample Job\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Pages:           3\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("612 x 792 pts (letter)"), std::string::npos) << info.out;
}

// Glyphs, lines, fills and the picture land on the same pixels as in Qt's output.
TEST(PdfWriter, PagesLookAsQtDrewThem) {
    QTemporaryDir dir;
    const QString folder = dir.path();
    const std::string ours = printSample(folder.toStdString());
    const std::string qt = printSampleThroughQt(folder.toStdString());
    ASSERT_EQ(run("pdftoppm", {"-r", "72", "-png", QString::fromStdString(ours), folder + "/ours"}).code, 0);
    ASSERT_EQ(run("pdftoppm", {"-r", "72", "-png", QString::fromStdString(qt), folder + "/qt"}).code, 0);
    for (const char* page : {"-1.png", "-2.png", "-3.png"}) {
        const QImage a(folder + "/ours" + page), b(folder + "/qt" + page);
        ASSERT_FALSE(a.isNull()) << page;
        ASSERT_EQ(a.size(), b.size()) << page;
        // Qt stores pictures as JPEG, whose colours run into each other and over the edge;
        // ours are exact, so the picture is checked on its own below. Qt embeds glyph
        // outlines it has redrawn, ours are the font's own: edges may differ a shade.
        const QRect picture(71, 143, 98, 50);
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (picture.contains(x, y) && std::string(page) == "-2.png") continue;
                if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 96)
                    ++differ;
            }
        EXPECT_EQ(differ, 0) << page;
    }
    // The picture (4 x 2 pixels drawn 96 x 48 points from 72, 144): its top-left pixel
    // blue, the others red, each a block of 24 points.
    const QImage second(folder + "/ours-2.png");
    for (int y = 144; y < 192; ++y)
        for (int x = 72; x < 168; ++x) {
            const bool blue = x < 96 && y < 168;
            ASSERT_EQ(second.pixel(x, y), blue ? qRgb(0, 0, 255) : qRgb(255, 0, 0)) << x << "," << y;
        }
}

// A document ended early (printing cancelled) has the pages drawn so far; one nothing
// was drawn on is a blank page, as before.
TEST(PdfWriter, DocumentEndedEarlyKeepsItsPages) {
    QTemporaryDir dir;
    auto p = pdfFolderPrinter(dir.path().toStdString());
    ASSERT_EQ(startDocument(*p, "Cut"), "");
    p->endDocument();
    ASSERT_EQ(startDocument(*p, "Cut"), "");
    p->canvas().drawText(300, 300, "first");
    p->newPage();
    p->endDocument();
    for (const auto& [file, pages, text] : std::vector<std::tuple<std::string, const char*, const char*>>{
             {"/Cut.pdf", "Pages:           1\n", "\f"}, {"/Cut 2.pdf", "Pages:           2\n", "first\n\n\f\f"}}) {
        const QString path = dir.path() + QString::fromStdString(file);
        const Tool info = run("pdfinfo", {path});
        EXPECT_EQ(info.err, "") << file;
        EXPECT_NE(info.out.find(pages), std::string::npos) << file << info.out;
        EXPECT_EQ(run("pdftotext", {path, "-"}).out, text) << file;
    }
}

// A font without TrueType outlines is not embedded by our writer: the whole document goes
// through Qt's own output and its text reads back all the same.
TEST(PdfWriter, FontItCannotEmbedSendsTheDocumentToQt) {
    QTemporaryDir dir;
    auto p = pdfFolderPrinter(dir.path().toStdString());
    p->selectResolution({300, 300});
    ASSERT_EQ(startDocument(*p, "Tags"), "");
    p->canvas().setFont({"Arial", 16, false, false});
    p->canvas().drawText(300, 300, "Arial line");
    p->newPage();
    p->canvas().setFont({"Nimbus Sans", 16, false, false});
    p->canvas().drawText(300, 300, "Nimbus line");
    p->endDocument();
    const QString path = dir.path() + "/Tags.pdf";
    const Tool info = run("pdfinfo", {path});
    EXPECT_NE(info.out.find("Pages:           2\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Producer:        Qt"), std::string::npos) << info.out;
    EXPECT_EQ(run("pdftotext", {path, "-"}).out, "Arial line\n\n\fNimbus line\n\n\f");
}

namespace {

// A character that no font of this system has: Qt stands a font of empty boxes in for it.
// Empty when every one tried has a font here.
QString characterNoFontHas() {
    QImage page(100, 100, QImage::Format_RGB32);
    for (const char16_t c : {u'\u0D05', u'\u0D15', u'\u1780', u'\u1000', u'\u0F40', u'\u0E01', u'\uA000'}) {
        QTextLayout layout(QString(QChar(c)), QFont("Arial", 16), &page);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& r : layout.glyphRuns())
            if (!(r.rawFont().pixelSize() > 0)) return QString(QChar(c));
    }
    return {};
}

// A document of one line in `font`, recorded for the writer.
PdfFile writeOneLine(const FontStyle& font, const std::string& text) {
    Recorded r;
    r.doc.setFont(font);
    r.doc.drawText(300, 300, text);
    return r.write("One line");
}

}  // namespace

// Text with a character no font has (a name in a script the system has no font for) goes
// through Qt's own output, which draws that character as an empty box and the rest as
// text; the writer asks nothing of the stand-in font, which would end the process.
TEST(PdfWriter, ACharacterNoFontHasLeavesTheDocumentToQt) {
    const QString missing = characterNoFontHas();
    if (missing.isEmpty()) GTEST_SKIP() << "every character tried has a font on this system";
    const std::string line = "Anil " + missing.toStdString() + " Kumar";
    EXPECT_EQ(writeOneLine({"Arial", 16, false, false}, line).outcome, PdfFile::Outcome::ByQt);

    QTemporaryDir dir;
    auto p = pdfFolderPrinter(dir.path().toStdString());
    p->selectResolution({300, 300});
    ASSERT_EQ(startDocument(*p, "Names"), "");
    p->canvas().setFont({"Arial", 16, false, false});
    p->canvas().drawText(300, 300, line);
    EXPECT_EQ(finishDocument(*p, "Names"), "");
    const QString path = dir.path() + "/Names.pdf";
    EXPECT_NE(run("pdfinfo", {path}).out.find("Producer:        Qt"), std::string::npos);
    const std::string text = run("pdftotext", {path, "-"}).out;
    EXPECT_NE(text.find("Anil"), std::string::npos) << text;
    EXPECT_NE(text.find("Kumar"), std::string::npos) << text;
}

// Run by the test below on the minimal platform, which offers no fonts.
TEST(PdfWriterWithoutFonts, ChildPrints) {
    const QByteArray folder = qgetenv("TM_NO_FONTS_FOLDER");
    if (folder.isEmpty()) GTEST_SKIP() << "only run by PdfWriterWithoutFonts.NothingIsWrittenAndTheCauseIsNamed";
    ASSERT_TRUE(QFontDatabase::families().isEmpty()) << "this platform has fonts";
    // Plain text (the glyph table's) and text Qt shapes.
    EXPECT_EQ(writeOneLine({"Arial", 16, false, false}, "Tray 1").outcome, PdfFile::Outcome::NoFont);
    EXPECT_EQ(writeOneLine({"Arial", 16, false, false}, "Café").outcome, PdfFile::Outcome::NoFont);
    auto p = pdfFolderPrinter(folder.toStdString());
    p->selectResolution({300, 300});
    ASSERT_EQ(startDocument(*p, "Tags"), "");
    p->canvas().setFont({"Arial", 16, false, false});
    p->canvas().drawText(300, 300, "Tray 1");
    std::printf("%s\n", finishDocument(*p, "Tags").c_str());
}

// A platform without fonts would give a report without text, or one the writer cannot
// describe: the job fails with its cause and leaves no file.
TEST(PdfWriterWithoutFonts, NothingIsWrittenAndTheCauseIsNamed) {
    QTemporaryDir dir;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TM_NO_FONTS_FOLDER", dir.path());
    env.insert("QT_QPA_PLATFORM", "minimal");
    child.setProcessEnvironment(env);
    child.start(QString::fromStdString(std::filesystem::canonical("/proc/self/exe").string()),
                {"--gtest_filter=PdfWriterWithoutFonts.ChildPrints"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string out = child.readAllStandardOutput().toStdString();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << out;
    EXPECT_EQ(child.exitCode(), 0) << out;
    EXPECT_NE(out.find("\"Tags\" could not be printed whole: no font on this system can print its text, so the PDF "
                       "file \"" + dir.path().toStdString() + "/Tags.pdf\" was not written."),
              std::string::npos)
        << out;
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}
