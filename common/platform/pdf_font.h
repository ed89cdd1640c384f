#pragma once
// A font as a PDF file embeds it: the glyphs a document used, renumbered from 1 in the
// order of first use, as a TrueType subset (CIDFontType2, Identity-H) with their widths
// and a ToUnicode map so that the text reads back as it was written.

#include <QRawFont>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/pdf_objects.h"

namespace common::platform::pdf {

class EmbeddedFont {
public:
    // Nothing when the font has no TrueType outlines (glyf and loca tables) to embed.
    static std::unique_ptr<EmbeddedFont> from(const QRawFont& raw, int objectId);

    // The code of a glyph of the font in the page text; 0 is the missing glyph.
    uint16_t code(uint32_t glyph, char32_t character) {
        if (glyph != 0 && glyph < codes_.size())
            if (const uint16_t c = codes_[glyph]; c != 0 && characters_[c] != 0) return c;
        return addCode(glyph, character);
    }
    // A code's width as the file gives it, in thousandths of the font size.
    int width(uint16_t code) const { return widths_[code]; }
    // The Type0 font's object number.
    int objectId() const { return objectId_; }
    void write(File& file) const;

private:
    EmbeddedFont() = default;
    std::string subset(std::vector<uint32_t>& glyphs) const;
    uint32_t advance(uint32_t glyph) const;
    int widthOf(uint32_t glyph) const;
    uint16_t addCode(uint32_t glyph, char32_t character);

    int objectId_ = 0;
    std::string psName_;
    QByteArray head_, hhea_, maxp_, hmtx_, loca_, glyf_, cvt_, fpgm_, prep_;
    int unitsPerEm_ = 1000, numGlyphs_ = 0, numberOfHMetrics_ = 0;
    bool longLoca_ = false;
    std::vector<uint16_t> codes_;          // by glyph; 0 until the glyph is used
    std::vector<uint32_t> glyphs_{0};      // by code
    std::vector<char32_t> characters_{0};  // by code; 0 when not known
    std::vector<int> widths_{0};           // by code
};

}  // namespace common::platform::pdf
