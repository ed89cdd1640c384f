// Tests that the glyph table lays out text exactly as Qt's own shaping and drawing does.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextLayout>

#include "common/platform/glyph_table.h"
#include "common/platform/printer.h"
#include "common/tests/pdf_words.h"

using namespace common::platform;

namespace {

// Kerned pairs (AT, 11, space before A and Y), every printable character, and lines as
// the reports print them.
const std::vector<std::string> kTexts = {
    "AT&T",
    "11111 A Y",
    "To Ty Vo WA LT P. F, r.",
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
    "01234  5 pieces",
    "Label this bundle with a red 5 sticker, or use ******5DG 02134 as the first line of each address.",
};

QFont printerFont(const char* family, double points, bool bold, bool italic) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

std::vector<QFont> fonts() {
    return {printerFont("Arial", 9.75, false, false), printerFont("Arial", 12, true, false),
            printerFont("Arial", 10, false, true), printerFont("DejaVu Sans", 7.5, false, false)};
}

}  // namespace

// The table's widths, glyphs and positions are the ones Qt's shaping gives the whole line;
// a line with letters the font joins (DejaVu's "fi") is left to Qt.
TEST(GlyphTable, LaysOutPlainTextAsQtShapesIt) {
    QPrinter device(QPrinter::HighResolution);
    device.setResolution(300);
    bool kerned = false;
    std::vector<std::string> declined;
    for (const QFont& font : fonts()) {
        GlyphTable table(font, &device);
        const QFont onDevice(font, &device);
        for (const std::string& text : kTexts) {
            const QString q = QString::fromStdString(text);
            const std::string where = font.family().toStdString() + " " + QString::number(font.pointSizeF(), 'f', 6).toStdString() + ": " + text;
            QGlyphRun run;
            if (table.width(text) < 0) {
                EXPECT_FALSE(table.layout(text, run)) << where;
                declined.push_back(where);
                continue;
            }
            EXPECT_EQ(table.width(text), std::lround(QFontMetricsF(onDevice).horizontalAdvance(q) * 64)) << where;

            QTextLayout shaped(q, onDevice, &device);
            shaped.beginLayout();
            shaped.createLine();
            shaped.endLayout();
            const QList<QGlyphRun> runs = shaped.glyphRuns();
            ASSERT_EQ(runs.size(), 1) << where;
            ASSERT_TRUE(table.layout(text, run)) << where;
            EXPECT_EQ(run.glyphIndexes(), runs[0].glyphIndexes()) << where;
            const QList<QPointF> want = runs[0].positions(), got = run.positions();
            ASSERT_EQ(got.size(), want.size()) << where;
            for (qsizetype i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].x(), want[i].x()) << where << " glyph " << i;

            double apart = 0;
            for (char c : text) apart += QFontMetricsF(onDevice).horizontalAdvance(QString(QChar(c)));
            kerned = kerned || apart != QFontMetricsF(onDevice).horizontalAdvance(q);
        }
    }
    // Without a kerned pair among the cases, the table's pairs would go untested.
    EXPECT_TRUE(kerned);
    EXPECT_EQ(declined, std::vector<std::string>{"DejaVu Sans 7.500000: " + kTexts.back()});
}

// Text that is not plain printable ASCII is left to Qt, which finds fonts for it.
TEST(GlyphTable, LeavesOtherTextToQt) {
    QPrinter device(QPrinter::HighResolution);
    GlyphTable table(printerFont("Arial", 10, false, false), &device);
    QGlyphRun run;
    for (const std::string text : {"Caf\xC3\xA9", "tab\there", "line\n"}) {
        EXPECT_EQ(table.width(text), -1) << text;
        EXPECT_FALSE(table.layout(text, run)) << text;
    }
    EXPECT_EQ(table.width(""), 0);
}

// A page drawn through the printer's canvas reads back word for word, box for box, as
// the same texts drawn by Qt's own text drawing.
TEST(GlyphTable, PrintedPageMatchesQtsTextDrawing) {
    QTemporaryDir dir;
    std::vector<std::string> texts = kTexts;
    texts.push_back("Stra\xC3\x9F" "e 12, Caf\xC3\xA9 M\xC3\xBCller");
    const std::vector<FontStyle> styles = {{"Arial", 13, false, false}, {"Arial", 16, true, false},
                                           {"Arial", 40.0 / 3, false, true}, {"DejaVu Sans", 10, false, false}};

    auto printer = pdfFolderPrinter(dir.path().toStdString());
    printer->selectResolution({300, 300});
    ASSERT_EQ(startDocument(*printer, "canvas"), "");
    Canvas& c = printer->canvas();
    double y = 100;
    for (const FontStyle& style : styles) {
        c.setFont(style);
        for (const std::string& text : texts) {
            c.drawText(150.5, y, text);
            y += 70;
        }
    }
    printer->endDocument();

    QPrinter qt(QPrinter::HighResolution);
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setPageSize(QPageSize(QPageSize::Letter));
    qt.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    qt.setResolution(300);
    qt.setOutputFileName(dir.path() + "/qt.pdf");
    QPainter painter;
    ASSERT_TRUE(painter.begin(&qt));
    y = 100;
    for (const FontStyle& style : styles) {
        QFont f(QString::fromStdString(style.family));
        f.setPointSizeF(fontSizeInPoints(style.pointSize));
        f.setBold(style.bold);
        f.setItalic(style.italic);
        painter.setFont(f);
        const double ascent = QFontMetricsF(f, &qt).ascent();
        for (const std::string& text : texts) {
            painter.drawText(QPointF(150.5, y + ascent), QString::fromStdString(text));
            y += 70;
        }
    }
    painter.end();

    const auto drawn = common::testing::readPdfWords(dir.path().toStdString() + "/canvas.pdf");
    const auto shaped = common::testing::readPdfWords(dir.path().toStdString() + "/qt.pdf");
    ASSERT_EQ(drawn.failure, "");
    ASSERT_EQ(shaped.failure, "");
    ASSERT_EQ(drawn.words.size(), shaped.words.size());
    ASSERT_GT(drawn.words.size(), 100u);
    for (std::size_t i = 0; i < drawn.words.size(); ++i) {
        const auto& a = drawn.words[i];
        const auto& b = shaped.words[i];
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(std::make_tuple(a.xMin, a.yMin, a.xMax, a.yMax), std::make_tuple(b.xMin, b.yMin, b.xMax, b.yMax))
            << a.text;
    }
}
