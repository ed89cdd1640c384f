#pragma once
// A recording printer that measures text with the real font at 300 dpi and keeps, page by
// page, the ink box of every text and the box of every rule and outline it draws, so a
// test can see exactly where a rule touches a mark, a digit or a caption.

#include <QFontMetricsF>
#include <QRawFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/painter_canvas.h"
#include "common/platform/printer.h"

namespace tallymark::testing {

struct InkItem {
    QRectF box;         // in dots
    std::string text;   // empty for a rule or an outline's edge
    double size = 0;    // the text's font size
};

// A rectangle as it was drawn, its outline `stroke` dots wide.
struct InkBox {
    QRectF rect;
    double stroke = 0;
};

struct InkPage {
    std::vector<InkItem> texts, rules;
    std::vector<InkBox> boxes;  // every rectangle, whose edges are among the rules too
    std::vector<QRectF> lines;  // every line, with its stroke, also among the rules
};

// How far apart two boxes are: below 0 they overlap, 0 they touch.
inline double gapBetween(const QRectF& a, const QRectF& b) {
    return std::max({a.left() - b.right(), b.left() - a.right(), a.top() - b.bottom(), b.top() - a.bottom()});
}

class InkPrinter : public common::platform::RecordingPrinter {
public:
    InkPrinter() : image_(8, 8, QImage::Format_ARGB32), measure_(image_, 300) {
        selectResolution({300, 300});
        pages.emplace_back();
    }
    std::vector<InkPage> pages;

    bool beginDocument() override {
        pages.assign(1, InkPage{});
        return RecordingPrinter::beginDocument();
    }
    void newPage() override {
        pages.emplace_back();
        RecordingPrinter::newPage();
    }
    void setFont(const common::platform::FontStyle& f) override {
        RecordingPrinter::setFont(f);
        measure_.canvas().setFont(f);
        raw_ = QRawFont::fromFont(common::platform::qfont(f));
        raw_.setPixelSize(common::platform::fontSizeInPoints(f.pointSize > 0 ? f.pointSize : 1) * 300 / 72);
    }
    void setStroke(const QColor& c, double thickness) override {
        RecordingPrinter::setStroke(c, thickness);
        stroke_ = thickness;
    }
    double textWidth(const std::string& text) override { return measure_.canvas().textWidth(text); }
    double textHeight(const std::string& text) override { return measure_.canvas().textHeight(text); }
    void drawText(double x, double y, const std::string& text) override {
        RecordingPrinter::drawText(x, y, text);
        if (!raw_.isValid()) setFont(font());
        const QString s = QString::fromStdString(text);
        if (s.trimmed().isEmpty()) return;
        // The outlines of the glyphs, each at its advance along the line.
        const QList<quint32> glyphs = raw_.glyphIndexesForString(s);
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
        QRectF ink;
        QPointF pen(x, y + ascent());
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF g = raw_.pathForGlyph(glyphs[i]).boundingRect();
            if (!g.isEmpty()) ink = ink.united(g.translated(pen));
            pen += advances[i];
        }
        // The canvas places the glyphs at its own (hinted) advances: the ink ends as far
        // short of the text's measured width as it does of the outlines' own advances.
        ink.setRight(ink.right() + measure_.canvas().textWidth(text) - (pen.x() - x));
        pages.back().texts.push_back({ink, text, font().pointSize});
    }
    void drawLine(double x1, double y1, double x2, double y2) override {
        RecordingPrinter::drawLine(x1, y1, x2, y2);
        const double h = stroke_ / 2;
        const QRectF line(QPointF(std::min(x1, x2) - h, std::min(y1, y2) - h), QPointF(std::max(x1, x2) + h, std::max(y1, y2) + h));
        pages.back().rules.push_back({line, "", 0});
        pages.back().lines.push_back(line);
    }
    void drawRect(const QRectF& r) override {
        RecordingPrinter::drawRect(r);
        const double h = stroke_ / 2;
        pages.back().boxes.push_back({r, stroke_});
        auto& rules = pages.back().rules;
        rules.push_back({QRectF(r.left() - h, r.top() - h, r.width() + 2 * h, 2 * h), "", 0});
        rules.push_back({QRectF(r.left() - h, r.bottom() - h, r.width() + 2 * h, 2 * h), "", 0});
        rules.push_back({QRectF(r.left() - h, r.top() - h, 2 * h, r.height() + 2 * h), "", 0});
        rules.push_back({QRectF(r.right() - h, r.top() - h, 2 * h, r.height() + 2 * h), "", 0});
    }

private:
    // Where the canvas puts the baseline below a text's top: the font's ascent on the page.
    double ascent() {
        return QFontMetricsF(common::platform::qfont(font()), &image_).ascent();
    }
    QImage image_;
    common::platform::ImageCanvas measure_;
    QRawFont raw_;
    double stroke_ = 1;
};

}  // namespace tallymark::testing
