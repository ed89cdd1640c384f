// Records a document's canvas calls and writes them out as a PDF file with embedded font subsets.
#include "common/platform/pdf_writer.h"

#include <QDateTime>
#include <QFontInfo>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "common/platform/painter_canvas.h"
#include "common/platform/pdf_font.h"
#include "common/platform/pdf_objects.h"

namespace common::platform {

void PdfRecording::start() {
    ops.clear();
    fonts.clear();
    texts.clear();
    images.clear();
    pages_ = 1;
    recording_ = true;
    setFont(measure_.font());
}

void PdfRecording::newPage() {
    ops.push_back({Kind::Page});
    ++pages_;
}

void PdfRecording::setFont(const FontStyle& f) {
    font_ = f;
    measure_.setFont(f);
    if (!recording_) return;
    std::size_t i = 0;
    while (i < fonts.size() && !(fonts[i] == f)) ++i;
    if (i == fonts.size()) fonts.push_back(f);
    ops.push_back({Kind::Font, 0, 0, 0, 0, i});
}
void PdfRecording::setFillColor(const QColor& c) {
    measure_.setFillColor(c);
    if (recording_) ops.push_back({Kind::Fill, 0, 0, 0, 0, 0, c});
}
void PdfRecording::setStroke(const QColor& c, double thickness) {
    measure_.setStroke(c, thickness);
    if (recording_) ops.push_back({Kind::Stroke, thickness, 0, 0, 0, 0, c});
}
void PdfRecording::setDashed(bool dashed) {
    measure_.setDashed(dashed);
    if (recording_) ops.push_back({Kind::Dashed, dashed ? 1.0 : 0.0});
}
double PdfRecording::textWidth(const std::string& text) { return measure_.textWidth(text); }
double PdfRecording::textHeight(const std::string& text) { return measure_.textHeight(text); }
void PdfRecording::drawText(double x, double y, const std::string& text) {
    if (!recording_) return measure_.drawText(x, y, text);
    if (text.empty()) return;
    texts.push_back(text);
    ops.push_back({Kind::Text, x, y, 0, 0, texts.size() - 1});
}
void PdfRecording::drawLine(double x1, double y1, double x2, double y2) {
    if (!recording_) return measure_.drawLine(x1, y1, x2, y2);
    ops.push_back({Kind::Line, x1, y1, x2, y2});
}
void PdfRecording::drawRect(const QRectF& r) {
    if (!recording_) return measure_.drawRect(r);
    ops.push_back({Kind::Rect, r.x(), r.y(), r.width(), r.height()});
}
void PdfRecording::fillRect(const QRectF& r) {
    if (!recording_) return measure_.fillRect(r);
    ops.push_back({Kind::FillRect, r.x(), r.y(), r.width(), r.height()});
}
void PdfRecording::drawImage(const QRectF& t, const QImage& image) {
    if (!recording_) return measure_.drawImage(t, image);
    images.push_back(image);
    ops.push_back({Kind::Image, t.x(), t.y(), t.width(), t.height(), images.size() - 1});
}

void PdfRecording::replay(Canvas& to, const std::function<void()>& newPage) const {
    for (const Op& op : ops) {
        switch (op.kind) {
        case Kind::Page: newPage(); break;
        case Kind::Font: to.setFont(fonts[op.index]); break;
        case Kind::Fill: to.setFillColor(op.color); break;
        case Kind::Stroke: to.setStroke(op.color, op.a); break;
        case Kind::Dashed: to.setDashed(op.a != 0); break;
        case Kind::Text: to.drawText(op.a, op.b, texts[op.index]); break;
        case Kind::Line: to.drawLine(op.a, op.b, op.c, op.d); break;
        case Kind::Rect: to.drawRect(QRectF(op.a, op.b, op.c, op.d)); break;
        case Kind::FillRect: to.fillRect(QRectF(op.a, op.b, op.c, op.d)); break;
        case Kind::Image: to.drawImage(QRectF(op.a, op.b, op.c, op.d), images[op.index]); break;
        }
    }
}

namespace {

using pdf::appendNumber;

// Qt places glyphs in whole 1/64 dots, cutting toward zero.
double fixed(double v) { return static_cast<double>(static_cast<int64_t>(v * 64)) / 64; }

void appendColor(std::string& out, const QColor& c) {
    appendNumber(out, static_cast<double>(c.redF()));
    out += ' ';
    appendNumber(out, static_cast<double>(c.greenF()));
    out += ' ';
    appendNumber(out, static_cast<double>(c.blueF()));
}

char* putHex4(char* p, unsigned v) {
    static const char digits[] = "0123456789ABCDEF";
    p[0] = digits[(v >> 12) & 15];
    p[1] = digits[(v >> 8) & 15];
    p[2] = digits[(v >> 4) & 15];
    p[3] = digits[v & 15];
    return p + 4;
}

// Qt stands a font it could not find (whose glyphs it draws as empty boxes) in for the
// text it has no font for, and leaves that font's definition unfilled: no family, no
// size. Asking it for its family ends the process, so nothing is asked of it.
bool described(const QRawFont& raw) { return raw.isValid() && raw.pixelSize() > 0; }

// A run of glyphs of one font, placed on the page in dots (baseline positions).
struct Glyphs {
    QRawFont font;
    const quint32* ids = nullptr;
    const QPointF* at = nullptr;
    int count = 0;
    // What each glyph stands for, when known (for reading the text back).
    const char* ascii = nullptr;
    const std::unordered_map<quint32, char32_t>* characters = nullptr;
};

class Writer {
public:
    Writer(PainterCanvas& measure, const PdfPageFormat& format, int threads)
        : measure_(measure), format_(format), contents_(kContentLevel, threads), ahead_(2 * std::max(threads, 0) + 1) {
        catalog_ = file_.reserve();
        pagesId_ = file_.reserve();
        info_ = file_.reserve();
        state_ = file_.reserve();
        resources_ = file_.reserve();
        const double s = 72.0 / format.dpi;
        prefix_ = "/GS0 gs\n";
        appendNumber(prefix_, s);
        prefix_ += " 0 0 ";
        appendNumber(prefix_, -s);
        prefix_ += ' ';
        appendNumber(prefix_, format.pagePoints.left() - format.paperPoints.left());
        prefix_ += ' ';
        appendNumber(prefix_, format.paperPoints.bottom() - format.pagePoints.top());
        prefix_ += " cm\n";
        startPage();
    }

    // False when the document is left to Qt, or to nothing (noFont()).
    bool write(const PdfRecording& doc) {
        for (const auto& op : doc.ops) {
            using K = PdfRecording::Kind;
            switch (op.kind) {
            case K::Page:
                endPage();
                startPage();
                break;
            case K::Font: measure_.setFont(doc.fonts[op.index]); style_ = doc.fonts[op.index]; break;
            case K::Fill: fill_ = op.color; break;
            case K::Stroke:
                stroke_ = op.color;
                thickness_ = op.a;
                break;
            case K::Dashed: dashed_ = op.a != 0; break;
            case K::Text:
                if (!text(op.a, op.b, doc.texts[op.index])) return false;
                break;
            case K::Line:
                strokeState();
                point(op.a, op.b);
                out_ += " m\n";
                point(op.c, op.d);
                out_ += " l\nS\n";
                break;
            case K::Rect:
                strokeState();
                rect(op.a, op.b, op.c, op.d);
                out_ += " re\nS\n";
                break;
            case K::FillRect:
                fillState();
                rect(op.a, op.b, op.c, op.d);
                out_ += " re\nf\n";
                break;
            case K::Image: image(op, doc.images[op.index]); break;
            }
        }
        endPage();
        return true;
    }

    // Met text that no font of the system has, and not even the document's own font is
    // there: no output could print its text.
    bool noFont() const { return noFont_; }

    std::string finish(const std::string& title) {
        while (!pending_.empty()) writePage();
        for (auto& [key, font] : fonts_) font->write(file_);
        std::string res = "<</ExtGState<</GS0 " + std::to_string(state_) + " 0 R>>/Font<<";
        for (auto& [key, font] : fonts_)
            res += "/F" + std::to_string(font->objectId()) + " " + std::to_string(font->objectId()) + " 0 R";
        res += ">>/XObject<<";
        for (auto& [key, id] : images_) res += "/Im" + std::to_string(id) + " " + std::to_string(id) + " 0 R";
        res += ">>>>";
        file_.object(resources_, res);
        file_.object(state_, "<</Type/ExtGState/SA true/SM 0.02/ca 1.0/CA 1.0/AIS false/SMask/None>>");
        std::string kids;
        for (int id : pages_) kids += std::to_string(id) + " 0 R ";
        file_.object(pagesId_, "<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(pages_.size()) + ">>");
        file_.object(catalog_, "<</Type/Catalog/Pages " + std::to_string(pagesId_) + " 0 R>>");
        const QString when = QDateTime::currentDateTimeUtc().toString("yyyyMMddhhmmss");
        file_.object(info_, "<</Title " + pdf::textString(QString::fromStdString(title).toStdU16String()) +
                                "/Creator()/CreationDate(D:" + when.toStdString() + "Z)>>");
        return file_.finish(catalog_, info_);
    }

private:
    void startPage() {
        out_.clear();
        out_.reserve(kPageReserve);
        out_ += prefix_;
        fillSet_ = strokeSet_ = false;
    }
    // The page's content is deflated on a worker while the next pages are drawn; the
    // pages are written in their order as their contents come back.
    void endPage() {
        const int content = file_.reserve(), page = file_.reserve();
        contents_.push(std::move(out_));
        pending_.push_back({content, page});
        while (pending_.size() > ahead_) writePage();
    }
    void writePage() {
        const auto [content, page] = pending_.front();
        pending_.pop_front();
        file_.stream(content, "", contents_.pop(), true);
        std::string box = "[0 0 ";
        appendNumber(box, format_.paperPoints.width());
        box += ' ';
        appendNumber(box, format_.paperPoints.height());
        box += ']';
        file_.object(page, "<</Type/Page/Parent " + std::to_string(pagesId_) + " 0 R/MediaBox" + box + "/Resources " +
                               std::to_string(resources_) + " 0 R/Contents " + std::to_string(content) + " 0 R>>");
        pages_.push_back(page);
    }
    void point(double x, double y) {
        appendNumber(out_, x);
        out_ += ' ';
        appendNumber(out_, y);
    }
    void rect(double x, double y, double w, double h) {
        point(x, y);
        out_ += ' ';
        point(w, h);
    }
    void fillState() {
        if (fillSet_ && fill_ == lastFill_) return;
        appendColor(out_, fill_);
        out_ += " rg\n";
        lastFill_ = fill_;
        fillSet_ = true;
    }
    void strokeState() {
        std::string s;
        appendColor(s, stroke_);
        s += " RG\n";
        appendNumber(s, thickness_);
        s += " w 2 J 2 j [";
        if (dashed_) {
            const double unit = thickness_ < 0.001 ? 1 : thickness_;
            appendNumber(s, 4 * unit);
            s += ' ';
            appendNumber(s, 2 * unit);
        }
        s += "] 0 d\n";
        if (strokeSet_ && s == lastStroke_) return;
        out_ += s;
        lastStroke_ = std::move(s);
        strokeSet_ = true;
    }

    // The font's embedded form, made on first use; null when it cannot be embedded or
    // Qt would make up the style asked for.
    pdf::EmbeddedFont* embedded(const QRawFont& raw) {
        // Most runs use the font of the run before.
        if (lastEmbedded_ && raw == lastRaw_ && style_ == lastStyle_) return lastEmbedded_;
        lastEmbedded_ = find(raw);
        lastRaw_ = raw;
        lastStyle_ = style_;
        return lastEmbedded_;
    }
    pdf::EmbeddedFont* find(const QRawFont& raw) {
        if (!described(raw)) {
            noFont_ = QFontInfo(measure_.qtFont()).family().isEmpty();
            return nullptr;
        }
        if ((style_.bold && raw.weight() < QFont::DemiBold) || (style_.italic && raw.style() == QFont::StyleNormal))
            return nullptr;
        const QString key = raw.familyName() + '\n' + raw.styleName() + '\n' + QString::number(raw.weight()) + '\n' +
                            QString::number(static_cast<int>(raw.style()));
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            auto font = pdf::EmbeddedFont::from(raw, file_.reserve());
            if (!font) return nullptr;
            it = fonts_.emplace(key, std::move(font)).first;
        }
        return it->second.get();
    }

    // One text object for the run: a Td to its first glyph, then its glyphs in one TJ
    // array, a glyph moved from where the one before leaves the pen (its width in the
    // embedded font) by an adjustment in thousandths of the font size. A reader places
    // each glyph where Qt's own output put it (to well under a millionth of a point).
    bool glyphs(const Glyphs& g) {
        pdf::EmbeddedFont* font = embedded(g.font);
        if (!font) return false;
        fillState();
        out_ += "BT\n/F";
        out_ += std::to_string(font->objectId());
        out_ += ' ';
        const double size = g.font.pixelSize();
        appendNumber(out_, size);
        out_ += " Tf 1 0 0 -1 0 0 Tm\n";
        const double unit = size / 1000;  // one thousandth of the font size, in dots
        double lineX = 0, lineY = 0;      // where the last Td put the start of the line
        double pen = 0;                   // the reader's pen, from the start of the line
        bool open = false, inString = false;
        // Written in place, the string grown when less room is left than a glyph can take
        // (a new line's "] TJ", Td and "[<", or an adjustment; then its code), and cut to
        // what was written at the end.
        constexpr std::size_t kMostPerGlyph = 6 + 2 * 21 + 6 + 1 + 24 + 1 + 4;
        std::size_t at = out_.size();
        out_.resize(at + static_cast<std::size_t>(g.count) * 16 + kMostPerGlyph);
        char* p = out_.data() + at;
        for (int i = 0; i < g.count; ++i) {
            if (static_cast<std::size_t>(out_.data() + out_.size() - p) < kMostPerGlyph) {
                at = static_cast<std::size_t>(p - out_.data());
                out_.resize(2 * out_.size());
                p = out_.data() + at;
            }
            char32_t c = 0;
            if (g.ascii) {
                c = static_cast<unsigned char>(g.ascii[i]);
            } else if (auto it = g.characters->find(g.ids[i]); it != g.characters->end()) {
                c = it->second;
            }
            const uint16_t code = font->code(g.ids[i], c);
            const double x = g.at[i].x(), y = g.at[i].y();
            if (!open || y != lineY || !(unit > 0)) {
                if (open) p = endArray(p, inString);
                p = pdf::putNumber(p, x - lineX);
                *p++ = ' ';
                p = pdf::putNumber(p, lineY - y);
                p = put(p, " Td [");
                lineX = x;
                lineY = y;
                pen = 0;
                open = true;
                inString = false;
            } else if (const double want = x - lineX; want != pen) {
                const double a = (pen - want) / unit * 1e6;
                const auto millionths = static_cast<long long>(a < 0 ? a - 0.5 : a + 0.5);
                if (millionths != 0) {
                    if (inString) *p++ = '>';
                    p = adjustment(p, millionths);
                    pen -= static_cast<double>(millionths) / 1e6 * unit;
                    inString = false;
                }
            }
            if (!inString) {
                *p++ = '<';
                inString = true;
            }
            p = putHex4(p, code);
            pen += font->width(code) * unit;
        }
        if (open) p = endArray(p, inString);
        out_.resize(static_cast<std::size_t>(p - out_.data()));
        out_ += "ET\n";
        return true;
    }

    template <std::size_t N>
    static char* put(char* p, const char (&text)[N]) {
        std::memcpy(p, text, N - 1);
        return p + N - 1;
    }

    static char* endArray(char* p, bool inString) {
        if (inString) *p++ = '>';
        return put(p, "] TJ\n");
    }

    // A TJ adjustment's text. A document's adjustments are a few hundred values met
    // thousands of times each: their text is kept rather than made again.
    char* adjustment(char* p, long long millionths) {
        Adjustment& a = adjustments_[static_cast<std::size_t>(
            (static_cast<unsigned long long>(millionths) * 0x9E3779B97F4A7C15ULL) >> 56)];
        if (a.length == 0 || a.millionths != millionths) {
            a.millionths = millionths;
            a.length = static_cast<uint8_t>(pdf::putMillionths(a.text, millionths) - a.text);
        }
        std::memcpy(p, a.text, sizeof a.text);
        return p + a.length;
    }

    bool text(double x, double y, const std::string& text) {
        const double baseline = y + measure_.ascent();
        GlyphTable::Line placed;
        if (const QRawFont* raw = measure_.placeText(text, placed)) {
            placed_.clear();
            const double y0 = fixed(baseline);
            for (std::size_t i = 0; i < placed.count; ++i)
                placed_.emplace_back(fixed(x + static_cast<double>(placed.x[i]) / 64), y0);
            Glyphs g{*raw, placed.glyphs, placed_.data(), static_cast<int>(placed.count)};
            g.ascii = text.c_str();
            return glyphs(g);
        }
        // Anything the glyph table does not take is shaped by Qt, font fallback included.
        const QString s = QString::fromStdString(text);
        QTextLayout layout(s, measure_.qtFont(), measure_.device());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const double top = line.isValid() ? line.ascent() : 0;
        for (const QGlyphRun& r : layout.glyphRuns()) {
            const QRawFont raw = r.rawFont();
            if (!embedded(raw)) return false;
            const auto& characters = reverseMap(raw);
            const QList<quint32> ids = r.glyphIndexes();
            const QList<QPointF> at = r.positions();
            placed_.clear();
            for (const QPointF& p : at) placed_.emplace_back(fixed(x + p.x()), fixed(baseline + p.y() - top));
            Glyphs g{raw, ids.constData(), placed_.data(), static_cast<int>(std::min(ids.size(), at.size()))};
            g.characters = &characters;
            if (!glyphs(g)) return false;
        }
        return true;
    }

    // Each glyph of the font with the lowest character that maps to it, as a reader gets
    // the text back from Qt's output too (a ligature reads as its presentation form).
    // Made only for text the glyph table did not take.
    const std::unordered_map<quint32, char32_t>& reverseMap(const QRawFont& raw) {
        const QString key = raw.familyName() + '\n' + raw.styleName();
        auto [it, added] = reverse_.try_emplace(key);
        if (added) {
            QString all;
            all.reserve(0x10000);
            for (char32_t c = 1; c < 0x10000; ++c)
                if (c < 0xD800 || c > 0xDFFF) all += QChar(static_cast<char16_t>(c));
            const QList<quint32> glyphs = raw.glyphIndexesForString(all);
            for (qsizetype i = 0; i < glyphs.size() && i < all.size(); ++i)
                if (glyphs[i] != 0) it->second.try_emplace(glyphs[i], all[i].unicode());
        }
        return it->second;
    }

    void image(const PdfRecording::Op& op, const QImage& picture) {
        if (picture.isNull() || picture.width() == 0 || picture.height() == 0) return;
        auto [it, added] = images_.try_emplace(picture.cacheKey(), 0);
        if (added) it->second = imageObject(picture);
        const double w = picture.width(), h = picture.height();
        out_ += "q\n";
        appendNumber(out_, op.c / w);
        out_ += " 0 0 ";
        appendNumber(out_, op.d / h);
        out_ += ' ';
        point(op.a, op.b);
        out_ += " cm\n";
        appendNumber(out_, w);
        out_ += " 0 0 ";
        appendNumber(out_, -h);
        out_ += " 0 ";
        appendNumber(out_, h);
        out_ += " cm /Im" + std::to_string(it->second) + " Do\nQ\n";
    }

    int imageObject(const QImage& picture) {
        const bool gray = picture.allGray();
        const bool alpha = picture.hasAlphaChannel();
        const QImage rgb = picture.convertToFormat(gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        std::string pixels, mask;
        const auto rowBytes = static_cast<std::size_t>(picture.width() * (gray ? 1 : 3));
        for (int y = 0; y < rgb.height(); ++y) pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
        const int id = file_.reserve();
        std::string dict = "/Type/XObject/Subtype/Image/Width " + std::to_string(picture.width()) + "/Height " +
                           std::to_string(picture.height()) + "/BitsPerComponent 8/ColorSpace/Device" +
                           (gray ? "Gray" : "RGB");
        if (alpha) {
            const QImage a = picture.convertToFormat(QImage::Format_Alpha8);
            for (int y = 0; y < a.height(); ++y)
                mask.append(reinterpret_cast<const char*>(a.constScanLine(y)), static_cast<std::size_t>(a.width()));
            const int smask = file_.reserve();
            file_.stream(smask,
                         "/Type/XObject/Subtype/Image/Width " + std::to_string(a.width()) + "/Height " +
                             std::to_string(a.height()) + "/BitsPerComponent 8/ColorSpace/DeviceGray",
                         pdf::deflate(mask, 6), true);
            dict += "/SMask " + std::to_string(smask) + " 0 R";
        }
        file_.stream(id, dict, pdf::deflate(pixels, 6), true);
        return id;
    }

    // Level 3 makes files about the size Qt's were, in under half of level 6's time.
    static constexpr int kContentLevel = 3;
    static constexpr std::size_t kPageReserve = 32 * 1024;

    PainterCanvas& measure_;
    PdfPageFormat format_;
    pdf::File file_;
    int catalog_ = 0, pagesId_ = 0, info_ = 0, state_ = 0, resources_ = 0;
    std::string prefix_, out_, lastStroke_;
    std::vector<int> pages_;
    pdf::DeflateQueue contents_;
    std::size_t ahead_;  // pages whose content may wait to be written
    std::deque<std::pair<int, int>> pending_;  // content and page objects
    std::map<QString, std::unique_ptr<pdf::EmbeddedFont>> fonts_;
    std::map<qint64, int> images_;
    pdf::EmbeddedFont* lastEmbedded_ = nullptr;
    QRawFont lastRaw_;
    FontStyle lastStyle_;
    std::map<QString, std::unordered_map<quint32, char32_t>> reverse_;
    FontStyle style_;
    QColor fill_ = Qt::black, stroke_ = Qt::black, lastFill_;
    double thickness_ = 1;
    bool dashed_ = false, fillSet_ = false, strokeSet_ = false;
    std::vector<QPointF> placed_;
    bool noFont_ = false;
    struct Adjustment {
        long long millionths = 0;
        char text[24] = {};
        uint8_t length = 0;
    };
    std::array<Adjustment, 256> adjustments_{};
};

}  // namespace

PdfFile writePdf(const PdfRecording& doc, PainterCanvas& measure, const PdfPageFormat& format,
                 const std::string& title, int threads) {
    Writer w(measure, format, threads < 0 ? pdf::DeflateQueue::defaultThreads() : threads);
    if (!w.write(doc)) return {w.noFont() ? PdfFile::Outcome::NoFont : PdfFile::Outcome::ByQt, {}};
    return {PdfFile::Outcome::Written, w.finish(title)};
}

}  // namespace common::platform
