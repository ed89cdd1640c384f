// Subsets a font's used glyphs into an embeddable TrueType font with widths and a ToUnicode map.
#include "common/platform/pdf_font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace common::platform::pdf {

namespace {

// Big-endian reads as TrueType stores them; a read past either end gives 0 rather than failing, so
// a short or damaged table yields zeros.
uint16_t u16(const QByteArray& b, int at) {
    if (at < 0 || at + 2 > b.size()) return 0;
    return static_cast<uint16_t>((static_cast<uint8_t>(b[at]) << 8) | static_cast<uint8_t>(b[at + 1]));
}
int16_t s16(const QByteArray& b, int at) { return static_cast<int16_t>(u16(b, at)); }
// Built from two 16-bit halves, so a read partly past the end keeps the high half and zeroes the
// rest.
uint32_t u32(const QByteArray& b, int at) { return (uint32_t{u16(b, at)} << 16) | u16(b, at + 2); }

// Overwrites two bytes in place; at + 1 must already lie inside s.
void put16(std::string& s, std::size_t at, uint16_t v) {
    s[at] = static_cast<char>(v >> 8);
    s[at + 1] = static_cast<char>(v & 0xff);
}
void add16(std::string& s, uint16_t v) {
    s += static_cast<char>(v >> 8);
    s += static_cast<char>(v & 0xff);
}
void add32(std::string& s, uint32_t v) {
    add16(s, static_cast<uint16_t>(v >> 16));
    add16(s, static_cast<uint16_t>(v & 0xffff));
}

// The TrueType table checksum: the sum of big-endian 32-bit words, wrapping on overflow, with a
// short tail padded by zero bytes. Example: bytes 00 00 00 01 00 02 give 1 + 0x00020000.
uint32_t checksum(const std::string& t) {
    uint32_t sum = 0;
    for (std::size_t i = 0; i < t.size(); i += 4) {
        uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < t.size() ? static_cast<uint8_t>(t[i + k]) : 0u);
        sum += word;
    }
    return sum;
}

// The PostScript name (name record 6), Windows or Macintosh; empty when the font has none.
std::string postScriptName(const QByteArray& name) {
    // The name table gives the record count at offset 2 and the start of string storage at offset
    // 4; each 12-byte record begins at offset 6.
    const int count = u16(name, 2), strings = u16(name, 4);
    for (int i = 0; i < count; ++i) {
        const int rec = 6 + 12 * i;
        const int platform = u16(name, rec), id = u16(name, rec + 6), length = u16(name, rec + 8),
                  offset = u16(name, rec + 10);
        // Skips other names and any record whose string would run past the table.
        if (id != 6 || strings + offset + length > name.size()) continue;
        std::string out;
        // Platforms 0 and 3 store UTF-16BE, so only the low byte of each pair is read, starting at
        // the odd offset; other platforms are read byte by byte.
        const int step = platform == 3 || platform == 0 ? 2 : 1;
        for (int k = step - 1; k < length; k += step) {
            const char c = name[strings + offset + k];
            // Keeps printable ASCII without spaces or PDF delimiters, so the name can follow a
            // slash in a PDF name; a record that keeps nothing falls through to the next.
            if (c > ' ' && c < 127 && c != '/' && c != '(' && c != ')' && c != '[' && c != ']' && c != '<' &&
                c != '>' && c != '{' && c != '}' && c != '%')
                out += c;
        }
        if (!out.empty()) return out;
    }
    return {};
}

}  // namespace

std::unique_ptr<EmbeddedFont> EmbeddedFont::from(const QRawFont& raw, int objectId) {
    std::unique_ptr<EmbeddedFont> f(new EmbeddedFont);
    f->glyf_ = raw.fontTable("glyf");
    f->loca_ = raw.fontTable("loca");
    f->head_ = raw.fontTable("head");
    f->hhea_ = raw.fontTable("hhea");
    f->maxp_ = raw.fontTable("maxp");
    f->hmtx_ = raw.fontTable("hmtx");
    // Rejects a font without TrueType outlines or with head, hhea or maxp too short for the fixed
    // fields read below: hhea offset 34 needs 36 bytes, maxp offset 4 needs 6.
    if (f->glyf_.isEmpty() || f->loca_.isEmpty() || f->head_.size() < 54 || f->hhea_.size() < 36 ||
        f->maxp_.size() < 6 || f->hmtx_.isEmpty())
        return nullptr;
    f->objectId_ = objectId;
    f->cvt_ = raw.fontTable("cvt ");
    f->fpgm_ = raw.fontTable("fpgm");
    f->prep_ = raw.fontTable("prep");
    // unitsPerEm from head, kept at 16 or more so width scaling never divides by zero.
    f->unitsPerEm_ = std::max<int>(16, u16(f->head_, 18));
    // indexToLocFormat: 1 means loca holds 32-bit offsets, otherwise 16-bit offsets stored halved.
    f->longLoca_ = s16(f->head_, 50) == 1;
    f->numGlyphs_ = u16(f->maxp_, 4);
    // At least 1, so advance() never indexes below the first metric.
    f->numberOfHMetrics_ = std::max<int>(1, u16(f->hhea_, 34));
    // Code 0 is the missing glyph; its width is set here since addCode never hands out 0.
    f->widths_[0] = f->widthOf(0);
    // One slot per glyph of the font, 0 meaning not yet given a code.
    f->codes_.assign(static_cast<std::size_t>(f->numGlyphs_), 0);
    f->psName_ = postScriptName(raw.fontTable("name"));
    // Without a usable name record the name is built from family and style in printable ASCII,
    // e.g. Sans and Bold give Sans-Bold.
    if (f->psName_.empty()) {
        for (QChar c : raw.familyName() + "-" + raw.styleName())
            if (c.unicode() > ' ' && c.unicode() < 127) f->psName_ += static_cast<char>(c.unicode());
    }
    return f;
}

// A new glyph gets the next code, its index in glyphs_, so codes run 1, 2, 3 in order of first
// use; its width is stored then.
uint16_t EmbeddedFont::addCode(uint32_t glyph, char32_t character) {
    // Glyph 0 and glyphs beyond maxp's count all map to the missing-glyph code 0.
    if (glyph == 0 || glyph >= codes_.size()) return 0;
    uint16_t& c = codes_[glyph];
    if (c == 0) {
        // Codes are 16-bit and 0 is reserved, so once 65534 glyphs have codes, further ones get 0.
        if (glyphs_.size() >= 0xffff) return 0;
        c = static_cast<uint16_t>(glyphs_.size());
        glyphs_.push_back(glyph);
        characters_.push_back(character);
        widths_.push_back(widthOf(glyph));
    } else if (characters_[c] == 0) {
        characters_[c] = character;
    }
    return c;
}

uint32_t EmbeddedFont::advance(uint32_t glyph) const {
    // Glyphs past numberOfHMetrics share the last advance, as hmtx stores only left side bearings
    // for them.
    const int i = std::min<int>(static_cast<int>(glyph), numberOfHMetrics_ - 1);
    return u16(hmtx_, 4 * i);
}

// Scales font units to thousandths of the em: with 2048 units per em an advance of 1229 gives
// lround(600.1) = 600.
int EmbeddedFont::widthOf(uint32_t glyph) const {
    return static_cast<int>(std::lround(advance(glyph) * (1000.0 / unitsPerEm_)));
}

// The subset: the used glyphs under their new numbers, then the parts of composite glyphs,
// which get numbers of their own; glyphs grows by those.
std::string EmbeddedFont::subset(std::vector<uint32_t>& glyphs) const {
    // Maps old glyph numbers to new ones; a glyph's new number is its index in glyphs, so the
    // missing glyph at index 0 stays 0.
    std::map<uint32_t, uint16_t> number;
    for (std::size_t i = 0; i < glyphs.size(); ++i) number.emplace(glyphs[i], static_cast<uint16_t>(i));
    auto location = [&](uint32_t g) -> uint32_t {
        // Short loca stores offsets halved; location(g + 1) is where glyph g ends.
        return longLoca_ ? u32(loca_, static_cast<int>(4 * g)) : 2u * u16(loca_, static_cast<int>(2 * g));
    };
    std::string glyf, loca, hmtx;
    std::vector<uint32_t> offsets;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const uint32_t g = glyphs[i];
        offsets.push_back(static_cast<uint32_t>(glyf.size()));
        const uint32_t from = location(g), to = location(g + 1);
        std::string data;
        // Empty or out-of-range entries become an empty glyph, such as a space with no outline.
        if (to > from && to <= static_cast<uint32_t>(glyf_.size()))
            data.assign(glyf_.constData() + from, to - from);
        // A negative numberOfContours in the glyph header marks a composite; its components start
        // after the 10-byte header.
        if (data.size() >= 10 && static_cast<int16_t>(u16(QByteArray::fromRawData(data.data(), 2), 0)) < 0) {
            // A composite: renumber each part, adding it to the subset when new.
            std::size_t at = 10;
            for (bool more = true; more && at + 4 <= data.size();) {
                const QByteArray view = QByteArray::fromRawData(data.data() + at, 4);
                const uint16_t flags = u16(view, 0), part = u16(view, 2);
                // A new part is appended to glyphs, so this same loop reaches it later and
                // renumbers its own parts too.
                auto [it, added] = number.emplace(part, static_cast<uint16_t>(glyphs.size()));
                if (added) glyphs.push_back(part);
                put16(data, at + 2, it->second);
                // Skips flags and glyph index, then the two arguments, words when flag 0x1 is set
                // and bytes otherwise, then any scale: one, two or four 2.14 values for flags 0x8,
                // 0x40 and 0x80.
                at += 4 + ((flags & 0x1) ? 4 : 2);
                if (flags & 0x8) at += 2;
                else if (flags & 0x40) at += 4;
                else if (flags & 0x80) at += 8;
                // Flag 0x20 says another component follows.
                more = flags & 0x20;
            }
        }
        glyf += data;
        while (glyf.size() % 4) glyf += '\0';
        // Every subset glyph gets a full advance and left side bearing pair, the bearing read from
        // the long metric or, past numberOfHMetrics, from the trailing bearings array.
        const int m = std::min<int>(static_cast<int>(g), numberOfHMetrics_ - 1);
        add16(hmtx, u16(hmtx_, 4 * m));
        const int lsbAt = static_cast<int>(g) < numberOfHMetrics_
                              ? 4 * static_cast<int>(g) + 2
                              : 4 * numberOfHMetrics_ + 2 * (static_cast<int>(g) - numberOfHMetrics_);
        add16(hmtx, u16(hmtx_, lsbAt));
    }
    // loca has one entry more than there are glyphs: the end of the last one.
    offsets.push_back(static_cast<uint32_t>(glyf.size()));
    for (uint32_t o : offsets) add32(loca, o);
    const auto n = static_cast<uint16_t>(glyphs.size());

    std::string head(head_.constData(), static_cast<std::size_t>(head_.size()));
    // checkSumAdjustment is zeroed while the file checksum is taken and set at the end.
    put16(head, 8, 0);
    put16(head, 10, 0);
    // loca is always written with 32-bit offsets, so the format flag is set to match.
    put16(head, 50, 1);
    std::string hhea(hhea_.constData(), static_cast<std::size_t>(hhea_.size()));
    // Every subset glyph has its own long metric, so numberOfHMetrics and numGlyphs both equal the
    // subset's count.
    put16(hhea, 34, n);
    std::string maxp(maxp_.constData(), static_cast<std::size_t>(maxp_.size()));
    put16(maxp, 4, n);
    auto str = [](const QByteArray& b) { return std::string(b.constData(), static_cast<std::size_t>(b.size())); };
    std::vector<std::pair<std::string, std::string>> tables = {{"glyf", glyf}, {"head", head}, {"hhea", hhea},
                                                               {"hmtx", hmtx}, {"loca", loca}, {"maxp", maxp}};
    if (!cvt_.isEmpty()) tables.emplace_back("cvt ", str(cvt_));
    if (!fpgm_.isEmpty()) tables.emplace_back("fpgm", str(fpgm_));
    if (!prep_.isEmpty()) tables.emplace_back("prep", str(prep_));
    // Sorted by tag, as the table directory requires; tags are unique, so the data never decides
    // the order.
    std::sort(tables.begin(), tables.end());

    const auto count = static_cast<uint16_t>(tables.size());
    // searchRange, entrySelector and rangeShift come from the largest power of two not above the
    // count: six tables give 4, then 64, 2 and 32.
    uint16_t power = 1, log2 = 0;
    while (power * 2 <= count) {
        power = static_cast<uint16_t>(power * 2);
        ++log2;
    }
    std::string out;
    add32(out, 0x00010000);
    add16(out, count);
    add16(out, static_cast<uint16_t>(power * 16));
    add16(out, log2);
    add16(out, static_cast<uint16_t>(count * 16 - power * 16));
    // The 12-byte header and a 16-byte record per table come before the data; each table starts on
    // a 4-byte boundary.
    uint32_t offset = 12 + 16u * count;
    std::size_t headAt = 0;
    for (const auto& [tag, data] : tables) {
        out += tag;
        add32(out, checksum(data));
        add32(out, offset);
        add32(out, static_cast<uint32_t>(data.size()));
        if (tag == "head") headAt = offset;
        offset += static_cast<uint32_t>((data.size() + 3) & ~std::size_t{3});
    }
    for (const auto& [tag, data] : tables) {
        out += data;
        while (out.size() % 4) out += '\0';
    }
    // The checksum of the whole file, taken with checkSumAdjustment zero, is subtracted from the
    // constant TrueType defines, and the result is stored in head.
    const uint32_t adjust = 0xB1B0AFBAu - checksum(out);
    put16(out, headAt + 8, static_cast<uint16_t>(adjust >> 16));
    put16(out, headAt + 10, static_cast<uint16_t>(adjust & 0xffff));
    return out;
}

void EmbeddedFont::write(File& file) const {
    // Works on a copy since subset() appends composite parts and write() is const.
    std::vector<uint32_t> glyphs = glyphs_;
    const std::string program = subset(glyphs);
    const double scale = 1000.0 / unitsPerEm_;
    auto units = [&](int v) { return number(v * scale); };

    // Numbers are reserved up front so the objects can name each other whatever order they are
    // written in.
    const int descriptor = file.reserve(), fontFile = file.reserve(), toUnicode = file.reserve();
    file.stream(fontFile, "/Length1 " + std::to_string(program.size()), deflate(program, 6), true);

    // Ascent and descent come from hhea and the bounding box from head, all scaled from font units
    // to thousandths of the em.
    const int ascent = s16(hhea_, 4), descent = s16(hhea_, 6);
    file.object(descriptor, "<</Type/FontDescriptor/FontName/" + psName_ + "/Flags 4/FontBBox[" +
                                units(s16(head_, 36)) + " " + units(s16(head_, 38)) + " " + units(s16(head_, 40)) +
                                " " + units(s16(head_, 42)) + "]/ItalicAngle 0/Ascent " + units(ascent) +
                                "/Descent " + units(descent) + "/CapHeight " + units(ascent) +
                                "/StemV 80/FontFile2 " + std::to_string(fontFile) + " 0 R>>");

    std::string cmap =
        "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n/CMapName/Adobe-Identity-UCS def\n"
        "/CMapType 2 def\n1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    // Only codes with a known character; code 0 has none, and glyphs added as composite parts lie
    // past characters_.
    std::vector<std::size_t> known;
    for (std::size_t i = 1; i < characters_.size(); ++i)
        if (characters_[i] != 0) known.push_back(i);
    char buf[40];
    // Written in groups of at most 100 entries per beginbfchar block.
    for (std::size_t at = 0; at < known.size(); at += 100) {
        const std::size_t end = std::min(known.size(), at + 100);
        cmap += std::to_string(end - at) + " beginbfchar\n";
        for (std::size_t k = at; k < end; ++k) {
            const char32_t c = characters_[known[k]];
            // Characters beyond the Basic Multilingual Plane are written as a UTF-16 surrogate
            // pair: U+1F600 gives <D83D><DE00>.
            if (c >= 0x10000) {
                const char32_t v = c - 0x10000;
                std::snprintf(buf, sizeof buf, "<%04zX><%04X%04X>\n", known[k], 0xD800u + (v >> 10),
                              0xDC00u + (v & 0x3ff));
            } else {
                std::snprintf(buf, sizeof buf, "<%04zX><%04X>\n", known[k], static_cast<unsigned>(c));
            }
            cmap += buf;
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
    file.stream(toUnicode, "", deflate(cmap, 6), true);

    // One W run from CID 0 over every subset glyph in order, composite parts included, since with
    // CIDToGIDMap Identity each code is the subset's glyph number.
    std::string widths = "[0[";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i) widths += ' ';
        widths += std::to_string(widthOf(glyphs[i]));
    }
    widths += "]]";
    const int descendant = file.reserve();
    file.object(descendant, "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + psName_ +
                                "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
                                std::to_string(descriptor) + " 0 R/CIDToGIDMap/Identity/W" + widths + ">>");
    // The Type0 font takes the number given to from(), so pages can refer to it before it is
    // written.
    file.object(objectId_, "<</Type/Font/Subtype/Type0/BaseFont/" + psName_ + "/Encoding/Identity-H/DescendantFonts[" +
                               std::to_string(descendant) + " 0 R]/ToUnicode " + std::to_string(toUnicode) + " 0 R>>");
}

}  // namespace common::platform::pdf
