// Lays out plain ASCII text from cached glyphs, advances and kerning pairs measured through Qt.
#include "common/platform/glyph_table.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>
#include <cmath>
#include <limits>

namespace common::platform {

namespace {

// Qt's text positions are whole 1/64 dots.
int32_t fixed(double v) { return static_cast<int32_t>(std::lround(v * 64)); }

}  // namespace

GlyphTable::GlyphTable(const QFont& font, QPaintDevice* device)
    : font_(font, device), device_(device), raw_(QRawFont::fromFont(font_)), kern_(kCount * kCount, kNotKnown) {}

bool GlyphTable::plain(const std::string& text) {
    for (unsigned char c : text)
        if (c < kFirst || c >= kFirst + kCount) return false;
    return true;
}

// The glyphs and their x positions, in 1/64 dot, as Qt shapes the text on the device, and
// the advance of the whole text.
bool GlyphTable::shape(const QString& text, std::vector<uint32_t>& glyphs, std::vector<int32_t>& xs,
                       int32_t& advance) const {
    QTextLayout layout(text, font_, device_);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    advance = fixed(line.horizontalAdvance());
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1) return false;
    const QList<quint32> g = runs.front().glyphIndexes();
    const QList<QPointF> p = runs.front().positions();
    glyphs.assign(g.begin(), g.end());
    xs.clear();
    for (const QPointF& at : p) xs.push_back(fixed(at.x()));
    return glyphs.size() == xs.size();
}

// A character's advance and glyph as Qt shapes it alone; glyph 0 when it shapes to
// anything but one glyph of this font.
int32_t GlyphTable::measureAdvance(int c) {
    const std::size_t i = static_cast<std::size_t>(c - kFirst);
    if (!known_[i]) {
        const QString one(QChar(static_cast<char16_t>(c)));
        std::vector<uint32_t> g;
        std::vector<int32_t> xs;
        glyph_[i] = shape(one, g, xs, advance_[i]) && g.size() == 1 ? g.front() : 0;
        known_[i] = true;
    }
    return advance_[i];
}

// What shaping the pair together takes off (or adds to) the first one's advance. A pair
// the font joins or replaces (a ligature such as "fi") is kUnsafe: such text goes to Qt.
int32_t GlyphTable::measureKern(int a, int b) {
    int32_t& k = kern_[static_cast<std::size_t>((a - kFirst) * kCount + (b - kFirst))];
    if (k == kNotKnown) {
        QString pair;
        pair.append(QChar(static_cast<char16_t>(a)));
        pair.append(QChar(static_cast<char16_t>(b)));
        const int32_t apart = advance(a) + advance(b);
        std::vector<uint32_t> g;
        std::vector<int32_t> xs;
        int32_t together = 0;
        const bool same = shape(pair, g, xs, together) && g.size() == 2 &&
                          g[0] == glyph_[static_cast<std::size_t>(a - kFirst)] &&
                          g[1] == glyph_[static_cast<std::size_t>(b - kFirst)] && g[0] != 0 && g[1] != 0;
        k = same ? xs[1] - xs[0] - advance(a) : kUnsafe;
        // Kerning that also moves the second glyph's advance is not a pair this table can take.
        if (same && together != apart + k) k = kUnsafe;
    }
    return k;
}

int64_t GlyphTable::width(const std::string& text) {
    if (!plain(text)) return -1;
    int64_t w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        w += advance(c);
        if (i + 1 < text.size()) {
            const int32_t k = kern(c, static_cast<unsigned char>(text[i + 1]));
            if (k == kUnsafe) return -1;
            w += k;
        }
    }
    return w;
}

bool GlyphTable::place(const std::string& text, Line& line) {
    if (!plain(text) || !raw_.isValid()) return false;
    glyphs_.resize(text.size());
    xs_.resize(text.size());
    int64_t x = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        const int32_t a = advance(c);
        const uint32_t g = glyph_[static_cast<std::size_t>(c - kFirst)];
        if (g == 0) return false;  // not in this font: Qt falls back to another
        if (x > std::numeric_limits<int32_t>::max()) return false;
        glyphs_[i] = g;
        xs_[i] = static_cast<int32_t>(x);
        x += a;
        if (i + 1 < n) {
            const int32_t k = kern(c, static_cast<unsigned char>(text[i + 1]));
            if (k == kUnsafe) return false;
            x += k;
        }
    }
    line.glyphs = glyphs_.data();
    line.x = xs_.data();
    line.count = n;
    return true;
}

bool GlyphTable::layout(const std::string& text, QGlyphRun& run) {
    Line line;
    if (!place(text, line)) return false;
    positions_.clear();
    for (std::size_t i = 0; i < line.count; ++i) positions_.emplace_back(static_cast<double>(line.x[i]) / 64, 0.0);
    run.setRawFont(raw_);
    run.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(line.count));
    return true;
}

}  // namespace common::platform
