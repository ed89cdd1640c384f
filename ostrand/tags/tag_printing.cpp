#include "ostrand/tags/tag_printing.h"

#include <algorithm>

#include "common/print_text.h"
#include "common/tag_font_sizes.h"
#include "common/tag_lines.h"
#include "common/tag_barcodes.h"
#include "common/text.h"

namespace ostrand {

using namespace mail_code;
using common::platform::Canvas;
using common::platform::FontStyle;

namespace {

struct Units {
    double x, y;
    int X(double points) const { return common::pointsToDots(points, x); }
    int Y(double points) const { return common::pointsToDots(points, y); }
};

FontStyle fontOf(const std::string& family, double size) {
    FontStyle f;
    f.family = family;
    f.pointSize = size;
    return f;
}

void setFont(Canvas& c, const std::string& family, double size) { c.setFont(fontOf(family, size)); }

void cuttingBox(Canvas& c, int left, int top, int right, int bottom) {
    c.setDashed(true);
    c.drawRect(QRectF(left, top, right - left, bottom - top));
    c.setDashed(false);
}

bool automationType(int code) {
    return code == fla || code == ffa || code == ffc || code == sla || code == sfa || code == sfc || code == pla ||
           code == pfa || code == pfc || code == bfa || code == bfc;
}

void intelligentTag(Canvas& c, const Units& u, const TagSheet& s, const TagRow& row, int x0, int y0) {
    const std::string family = s.fonts.family();
    if (s.fonts.drawBox()) cuttingBox(c, x0 - u.X(4), y0, x0 + u.X(248), y0 + u.Y(144));
    const Destination d = splitDestination(row.dest);
    const TagContent content = tagContent(s.mail, row.contents);
    const std::string key = keyZip(d.zipWord) + content.cin + trayKeySuffix(s.mail.code, true);
    const int left = x0 + u.X(15.7536);
    const common::TagLines lines(c, u.x, x0);

    // The ZIP and the corner text are fitted first: the lines beside them end short of them.
    const int cornerX = x0 + u.X(204.7536);
    const std::string cornerText = row.second.size() > 1 ? row.second : automationType(s.mail.code) ? "AUTO" : "";
    const common::TagLines::Corner corner =
        lines.fitCorner(cornerX, printedZip(d.zipWord), fontOf(family, 27), cornerText, fontOf(family, 19));

    setFont(c, family, 11);
    const int destHalf = common::RndTextHeight(c, d.line) / 2;
    lines.left(left, y0 + u.Y(18.1008) - destHalf, d.line, lines.shortOf(corner.zipLeft));
    std::string contentLine = content.line;
    if (row.second.size() == 1) contentLine += " " + row.second;
    lines.left(left, y0 + u.Y(26.1072) - destHalf, contentLine,
               lines.shortOf(std::min(corner.zipLeft, corner.belowLeft)));

    setFont(c, family, 8);
    std::string origin;
    const int limit = u.X(117.9);
    for (std::size_t n = s.company.size(); n >= 1; --n) {
        if (common::RndTextWidth(c, s.company.substr(0, n) + " " + s.cityState + " ") < limit) {
            origin = s.company.substr(0, n) + " " + s.cityState;
            break;
        }
    }
    const int idX = x0 + u.X(137.2536);
    lines.left(left, y0 + u.Y(34.1136) - common::RndTextHeight(c, origin) / 2, origin, lines.shortOf(idX));
    lines.left(idX, y0 + u.Y(34.1136) - common::RndTextHeight(c, s.mailerId) / 2, s.mailerId,
               lines.shortOf(corner.belowLeft));

    setFont(c, family, 27);
    lines.centred(cornerX, y0 + u.Y(16.0992), corner.zip);
    setFont(c, family, 19);
    lines.centred(cornerX, y0 + u.Y(31.1112), corner.below);

    const std::string number = ImTrayLabelNumber(key, s.mailerId, row.tray);
    common::BarcodePen pen{c, u.x, u.y};
    common::code128(pen, number, x0 + u.X(42.48), y0 + u.Y(48.9168));
    setFont(c, family, 8);
    const int numberX = x0 + u.X(126);
    lines.centred(numberX, y0 + u.Y(114.9156),
                  lines.fit(groupedTrayLabel(number, s.mailerId), 2 * (lines.cardRight() - numberX)));
}

void traditionalTag(Canvas& c, const Units& u, const TagSheet& s, const TagRow& row, int x0, int y0) {
    const std::string family = s.fonts.family();
    const Destination d = splitDestination(row.dest);
    const TagContent content = tagContent(s.mail, row.contents);
    std::string key = keyZip(d.zipWord) + content.cin;
    std::string second = row.second;
    if (second.size() == 4) second = second.substr(0, 1) + " " + second.substr(1);
    std::string contentLine = content.line;
    if (!second.empty()) contentLine += " " + second;
    const std::string zip = printedZip(d.zipWord);
    common::BarcodePen pen{c, u.x, u.y};
    const common::TagLines lines(c, u.x, x0);
    const common::TagFontSizes sizes = s.fonts.sizes();

    if (!oneInchSackTag(s.mail.code, s.fonts.oneInchSackTags())) {
        if (s.fonts.drawBox()) cuttingBox(c, x0 - u.X(4), y0, x0 + u.X(248), y0 + u.Y(144));
        key += trayKeySuffix(s.mail.code, false);
        const int top = y0 + u.Y(11);
        const int x = x0 + u.X(14.4);
        lines.destinationAndZip(x, top, d.line, fontOf(family, sizes.trayLeft), zip,
                                fontOf(family, sizes.trayRight), x0 + u.X(239.04));
        int y = top + u.Y(15);
        setFont(c, family, sizes.trayLeft);
        lines.left(x, y, contentLine);
        y += u.Y(27);
        common::interleave(pen, key, x0 + u.X(15.48), y);
        y += u.Y(65);
        setFont(c, family, sizes.trayBottom);
        lines.keyAndOrigin(x0 + u.X(28.8), y, key, x0 + u.X(162), s.cityState, x);
    } else {
        if (s.fonts.drawBox()) cuttingBox(c, x0 - u.X(4), y0, x0 + u.X(248), y0 + u.Y(69.12));
        common::interleave(pen, key, x0 + u.X(12.24), y0 + u.Y(9));
        const int x = x0 + u.X(105.84);
        lines.destinationAndZip(x, y0 + u.Y(13), d.line, fontOf(family, sizes.sackLeft), zip,
                                fontOf(family, sizes.sackRight), x0 + u.X(241.2));
        setFont(c, family, sizes.sackLeft);
        lines.left(x, y0 + u.Y(26), contentLine);
        lines.left(x, y0 + u.Y(53), s.cityState);
    }
}

}  // namespace

bool tagsMoveOneCardDown(const common::platform::Printer& printer, double dotsPerPointY) {
    const int offY = common::pointsToDots(common::getoffsets(printer).y, dotsPerPointY);
    return offY > 36 * dotsPerPointY;
}

void printtags(common::platform::Printer& printer, const TagSheet& s) {
    Canvas& c = printer.canvas();
    const Units u{s.dotsPerPointX, s.dotsPerPointY};
    const common::PrintOffsets off = common::getoffsets(printer);
    const int offX = u.X(off.x), offY = u.Y(off.y);
    const int top = (tagsMoveOneCardDown(printer, u.y) ? u.Y(180) : u.Y(36)) - offY;
    for (int n = 1; n <= kTagRows; ++n) {
        const TagRow& row = s.rows[n - 1];
        const int x0 = (n % 2 == 1 ? u.X(58) : u.X(310)) - offX;
        const int y0 = top + ((n - 1) / 2) * u.Y(144);
        if (row.dest.empty() || row.contents.empty()) continue;
        c.setFillColor(QColor(0, 0, 0));
        c.setStroke(QColor(0, 0, 0), 1);
        if (s.tagKind == "I")
            intelligentTag(c, u, s, row, x0, y0);
        else
            traditionalTag(c, u, s, row, x0, y0);
    }
}

}  // namespace ostrand
