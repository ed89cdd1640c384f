#pragma once
// The canvas on a QPainter, shared by the Qt printer, the image canvas and the PDF
// writer (which measures and lays out text through it on the printer's device).

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/platform/glyph_table.h"
#include "common/platform/canvas.h"

namespace common::platform {

inline QFont qfont(const FontStyle& f) {
    QFont font(QString::fromStdString(f.family));
    font.setPointSizeF(fontSizeInPoints(f.pointSize > 0 ? f.pointSize : 1));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Draws on a QPainter; point sizes follow the painter's device. The font, its metrics and
// its glyph table are made once per font, not once per text: a report page draws hundreds.
class PainterCanvas : public Canvas {
public:
    // glyphRuns: plain text is drawn from the glyph table rather than shaped by Qt again
    // (what a PDF page receives is the same); the on-screen canvas leaves it to Qt.
    PainterCanvas(QPainter& painter, QPaintDevice* device, bool glyphRuns)
        : painter_(painter), device_(device), glyphRuns_(glyphRuns) {}

    void setFont(const FontStyle& f) override {
        if (!(f == font_)) {
            font_ = f;
            qfont_ = qfont(f);
            metrics_.reset();
            table_ = nullptr;
        }
        applyFont();
    }
    FontStyle font() const override { return font_; }
    void setFillColor(const QColor& c) override { fill_ = c; }
    void setStroke(const QColor& c, double thickness) override {
        stroke_ = c;
        thickness_ = thickness;
    }
    void setDashed(bool dashed) override { style_ = dashed ? Qt::DashLine : Qt::SolidLine; }
    double textWidth(const std::string& text) override {
        if (const int64_t w = table().width(text); w >= 0) return static_cast<double>(w) / 64;
        return metrics().horizontalAdvance(QString::fromStdString(text));
    }
    double textHeight(const std::string& text) override {
        (void)text;
        return metrics().height();
    }
    void drawText(double x, double y, const std::string& text) override {
        painter_.setPen(fill_);
        const QPointF at(x, y + ascent());
        if (text.empty()) return;  // Qt draws nothing and writes nothing for it either
        if (glyphRuns_ && table().layout(text, run_))
            painter_.drawGlyphRun(at, run_);
        else
            painter_.drawText(at, QString::fromStdString(text));
    }
    void drawLine(double x1, double y1, double x2, double y2) override {
        painter_.setPen(QPen(QBrush(stroke_), thickness_, style_, Qt::SquareCap, Qt::BevelJoin));
        painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void drawRect(const QRectF& r) override {
        painter_.setPen(QPen(QBrush(stroke_), thickness_, style_, Qt::SquareCap, Qt::BevelJoin));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(r);
    }
    void fillRect(const QRectF& r) override { painter_.fillRect(r, fill_); }
    void drawImage(const QRectF& target, const QImage& image) override { painter_.drawImage(target, image); }
    // The text's glyphs from the current font's table, left end at x = 0, and their font;
    // null when the table does not take it (Qt then shapes it).
    const QRawFont* placeText(const std::string& text, GlyphTable::Line& line) {
        GlyphTable& t = table();
        return t.place(text, line) ? &t.rawFont() : nullptr;
    }
    // Asked for every line the PDF writer places; Qt looks it up anew each time.
    double ascent() {
        const QFontMetricsF& m = metrics();
        if (ascent_ < 0) ascent_ = m.ascent();
        return ascent_;
    }
    const QFont& qtFont() const { return qfont_; }
    QPaintDevice* device() const { return device_; }
    void applyFont() {
        if (painter_.isActive()) painter_.setFont(qfont_);
    }
    void setDevice(QPaintDevice* device) {
        device_ = device;
        metrics_.reset();
        tables_.clear();
        table_ = nullptr;
    }

private:
    // The device's resolution may change between documents; metrics follow it.
    const QFontMetricsF& metrics() {
        const int dpi = device_->logicalDpiY();
        if (!metrics_ || metricsDpi_ != dpi) {
            metrics_.emplace(qfont_, device_);
            metricsDpi_ = dpi;
            ascent_ = -1;
        }
        return *metrics_;
    }
    // The current font's glyph table at the device's resolution. A run uses a handful of
    // fonts; the sizes a shrunk value tries are many, so only the latest few are kept.
    GlyphTable& table() {
        const int dpi = device_->logicalDpiY();
        if (table_ && tablesDpi_ == dpi) return *table_;
        if (tablesDpi_ != dpi) tables_.clear();
        tablesDpi_ = dpi;
        for (auto& [style, t] : tables_)
            if (style == font_) return *(table_ = t.get());
        constexpr std::size_t kKept = 24;
        if (tables_.size() >= kKept) tables_.erase(tables_.begin());
        tables_.emplace_back(font_, std::make_unique<GlyphTable>(qfont_, device_));
        return *(table_ = tables_.back().second.get());
    }

    QPainter& painter_;
    QPaintDevice* device_;
    bool glyphRuns_;
    FontStyle font_;
    QFont qfont_ = qfont(FontStyle{});
    std::optional<QFontMetricsF> metrics_;
    int metricsDpi_ = 0;
    double ascent_ = -1;
    std::vector<std::pair<FontStyle, std::unique_ptr<GlyphTable>>> tables_;
    GlyphTable* table_ = nullptr;
    int tablesDpi_ = 0;
    QGlyphRun run_;
    QColor fill_ = Qt::black, stroke_ = Qt::black;
    double thickness_ = 1;
    Qt::PenStyle style_ = Qt::SolidLine;
};

}  // namespace common::platform
