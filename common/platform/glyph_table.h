#pragma once
// Plain ASCII text laid out from a table of one font's glyphs, advances and kerning pairs,
// all taken from Qt's own shaping: the same glyphs at the same positions as
// QPainter::drawText, without shaping every line again. Anything else goes back to Qt.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QPaintDevice;

namespace common::platform {

class GlyphTable {
public:
    // The font as a painter on the device uses it.
    GlyphTable(const QFont& font, QPaintDevice* device);

    // Width of the text in 1/64 dot, or -1 when it is not plain printable ASCII or the
    // font joins some of its letters.
    int64_t width(const std::string& text);
    // The text as one run of glyphs with its left end at x = 0; false (run untouched)
    // when it is not plain printable ASCII. The run points into this table until the
    // next layout.
    bool layout(const std::string& text, QGlyphRun& run);

    // The same glyphs with their x positions in whole 1/64 dots, without a QGlyphRun:
    // valid until the next place or layout.
    struct Line {
        const uint32_t* glyphs = nullptr;
        const int32_t* x = nullptr;
        std::size_t count = 0;
    };
    bool place(const std::string& text, Line& line);
    const QRawFont& rawFont() const { return raw_; }

private:
    static constexpr int kFirst = 32, kCount = 95;
    static constexpr int32_t kNotKnown = INT32_MIN;
    static constexpr int32_t kUnsafe = kNotKnown + 1;
    static bool plain(const std::string& text);
    // Measured through Qt the first time a character or pair is met, then looked up.
    int32_t advance(int c) {
        const auto i = static_cast<std::size_t>(c - kFirst);
        return known_[i] ? advance_[i] : measureAdvance(c);
    }
    int32_t kern(int a, int b) {
        const int32_t k = kern_[static_cast<std::size_t>((a - kFirst) * kCount + (b - kFirst))];
        return k != kNotKnown ? k : measureKern(a, b);
    }
    int32_t measureAdvance(int c);
    int32_t measureKern(int a, int b);
    bool shape(const QString& text, std::vector<uint32_t>& glyphs, std::vector<int32_t>& xs, int32_t& advance) const;

    QFont font_;
    QPaintDevice* device_;
    QRawFont raw_;
    std::array<int32_t, kCount> advance_{};
    std::array<uint32_t, kCount> glyph_{};
    std::array<bool, kCount> known_{};
    std::vector<int32_t> kern_;  // kNotKnown until measured
    std::vector<quint32> glyphs_;
    std::vector<int32_t> xs_;
    std::vector<QPointF> positions_;
};

}  // namespace common::platform
