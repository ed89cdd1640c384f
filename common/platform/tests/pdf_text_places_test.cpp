// Where a reader puts each glyph of a printed line: the page's text operators followed as
// a reader follows them, with the widths the file gives each font, against the places
// Qt's own shaping gives the same line on the same device.

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "common/platform/painter_canvas.h"
#include "common/platform/printer.h"

using namespace common::platform;

namespace {

struct Place {
    double x = 0, y = 0;  // baseline, in dots from the printable area's top-left corner
};

// The file's streams of page content, inflated, and each font's widths by code.
struct PdfParts {
    std::vector<std::string> contents;
    std::map<std::string, std::vector<double>> widths;  // by resource name ("/F12")
};

PdfParts readParts(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray file = f.readAll();
    PdfParts out;
    std::map<int, QByteArray> objects;
    static const QRegularExpression object(R"((\d+) 0 obj\n)");
    for (auto it = object.globalMatch(QString::fromLatin1(file)); it.hasNext();) {
        const auto m = it.next();
        const qsizetype start = m.capturedEnd();
        objects[m.captured(1).toInt()] = file.mid(start, file.indexOf("\nendobj\n", start) - start);
    }
    static const QRegularExpression streamHead(R"(^<</Length (\d+)/Filter/FlateDecode>>\nstream\n)");
    static const QRegularExpression type0(R"(/Subtype/Type0/.*/DescendantFonts\[(\d+) 0 R\])");
    static const QRegularExpression w(R"(/W\[0\[([^\]]*)\]\])");
    for (const auto& [id, body] : objects) {
        const QString text = QString::fromLatin1(body);
        if (const auto m = streamHead.match(text); m.hasMatch()) {
            QByteArray packed = body.mid(m.capturedEnd(), m.captured(1).toInt());
            packed.prepend(QByteArray("\x00\x10\x00\x00", 4));  // qUncompress's size hint: 1 MiB
            const QByteArray plain = qUncompress(packed);
            if (plain.startsWith("/GS0 gs")) out.contents.push_back(plain.toStdString());
        } else if (const auto t = type0.match(text); t.hasMatch()) {
            const auto widths = w.match(QString::fromLatin1(objects[t.captured(1).toInt()]));
            std::vector<double>& list = out.widths["/F" + std::to_string(id)];
            for (const QString& n : widths.captured(1).split(' ', Qt::SkipEmptyParts)) list.push_back(n.toDouble());
        }
    }
    return out;
}

// A number as a PDF writes it, read the same under every locale.
double pdfNumber(const std::string& word) {
    double v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    EXPECT_TRUE(ec == std::errc() && end == word.data() + word.size()) << "not a number: " << word;
    return v;
}

// Follows BT, Tf, Td and TJ (and Tj) as a reader does: a string's codes are four hex
// digits each, a glyph moves the pen by its width, a number in a TJ array moves it back
// by that many thousandths of the font size. The text matrix flips y.
std::vector<Place> readerPlaces(const std::string& content, const PdfParts& parts) {
    std::vector<Place> out;
    std::istringstream in(content);
    std::vector<std::string> operands;
    std::string font, token;
    double size = 0, lineX = 0, lineY = 0, pen = 0;
    auto show = [&](const std::string& hex) {
        const std::vector<double>& widths = parts.widths.at(font);
        for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) {
            const auto code = static_cast<std::size_t>(std::stoi(hex.substr(i, 4), nullptr, 16));
            out.push_back({lineX + pen, -lineY});
            pen += widths.at(code) / 1000 * size;
        }
    };
    bool inArray = false;
    while (in >> token) {
        // Split "[<0001>.25<0002>]" into its strings and numbers.
        for (std::size_t at = 0; at < token.size();) {
            const char c = token[at];
            if (c == '[') {
                inArray = true;
                ++at;
            } else if (c == ']') {
                inArray = false;
                ++at;
            } else if (c == '<') {
                const std::size_t end = token.find('>', at);
                show(token.substr(at + 1, end - at - 1));
                at = end + 1;
            } else {
                std::size_t end = token.find_first_of("[]<", at);
                if (end == std::string::npos) end = token.size();
                const std::string word = token.substr(at, end - at);
                at = end;
                if (inArray) {
                    pen -= pdfNumber(word) / 1000 * size;
                } else if (word == "BT") {
                    lineX = lineY = pen = 0;
                } else if (word == "Tf") {
                    font = operands.at(operands.size() - 2);
                    size = pdfNumber(operands.back());
                } else if (word == "Td") {
                    lineX += pdfNumber(operands.at(operands.size() - 2));
                    lineY += pdfNumber(operands.back());
                    pen = 0;
                } else if (word == "TJ" || word == "Tj" || word == "Tm") {
                    operands.clear();
                } else {
                    operands.push_back(word);
                }
            }
        }
    }
    return out;
}

struct Line {
    FontStyle style;
    double x, y;
    std::string text;
};

// Kerned pairs at a whole and a fractional place, and a line Qt shapes itself: accents,
// a dash, a box from a fallback font and a ligature.
const std::vector<Line> kLines = {
    {{"Arial", 16, false, false}, 300, 300, "AT&T To Ty WAVE 11 LT P. Yo"},
    {{"Arial", 21, true, false}, 300.7, 420.3, "Tray 12 of 40: 5-Digit 02134 AVAVA"},
    {{"Arial", 13, false, true}, 300, 520, "Caf\xC3\xA9 \xE2\x80\x93 Z\xC3\xBCrich \xE2\x98\x90 na\xC3\xAFve"},
    {{"DejaVu Sans", 10, false, false}, 150.5, 640, "office fifty AVAT"},
};

// The places Qt's shaping gives each line's glyphs on the device: whole 1/64 dots, cut
// toward zero, on the baseline.
std::vector<Place> qtPlaces(QPrinter& device) {
    auto fixed = [](double v) { return static_cast<double>(static_cast<int64_t>(v * 64)) / 64; };
    std::vector<Place> out;
    for (const Line& line : kLines) {
        const QFont font(qfont(line.style), &device);
        QTextLayout layout(QString::fromStdString(line.text), font, &device);
        layout.beginLayout();
        const QTextLine shaped = layout.createLine();
        layout.endLayout();
        const double baseline = line.y + QFontMetricsF(font, &device).ascent();
        for (const QGlyphRun& run : layout.glyphRuns())
            for (const QPointF& p : run.positions())
                out.push_back({fixed(line.x + p.x()), fixed(baseline + p.y() - shaped.ascent())});
    }
    return out;
}

}  // namespace

// Each glyph of each line, kerned or shaped by Qt, lands where Qt placed it, to well under
// a millionth of a point.
TEST(PdfTextPlaces, ReaderPlacesEachGlyphWhereQtShapedIt) {
    QTemporaryDir dir;
    auto printer = pdfFolderPrinter(dir.path().toStdString());
    printer->selectResolution({300, 300});
    ASSERT_EQ(startDocument(*printer, "places"), "");
    for (const Line& line : kLines) {
        printer->canvas().setFont(line.style);
        printer->canvas().drawText(line.x, line.y, line.text);
    }
    printer->endDocument();

    const PdfParts parts = readParts(dir.path() + "/places.pdf");
    ASSERT_EQ(parts.contents.size(), 1u);
    const std::vector<Place> read = readerPlaces(parts.contents.front(), parts);
    const std::vector<Place> want = qtPlaces(*printer->qtPrinter());
    ASSERT_EQ(read.size(), want.size());
    // Without a line whose glyphs need moving from their widths, the arrays' numbers
    // would go untested.
    EXPECT_NE(parts.contents.front().find(">-"), std::string::npos);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_NEAR(read[i].x, want[i].x, 1e-6) << "glyph " << i;
        EXPECT_NEAR(read[i].y, want[i].y, 1e-6) << "glyph " << i;
    }
}
