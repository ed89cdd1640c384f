// Prints a sheet of ten tray or sack tags, moving them one card down when the top is too high.
#include "ostrand/tags/tag_printing.h"

#include "common/print_text.h"
#include "common/tag_drawing.h"
#include "common/tag_sheet.h"

namespace ostrand {

using namespace mail_code;
using common::platform::Canvas;

namespace {

// Converts point distances into device dots, with separate scales for x and y because printer
// resolutions can differ by axis.
struct Units {
    double x, y;
    int X(double points) const { return common::pointsToDots(points, x); }
    int Y(double points) const { return common::pointsToDots(points, y); }
};

// These mail codes count as automation. An Intelligent Mail tag for one of them shows "AUTO" in
// its corner unless the row's second field supplies a longer corner text.
bool automationType(int code) {
    return code == fla || code == ffa || code == ffc || code == sla || code == sfa || code == sfc || code == pla ||
           code == pfa || code == pfc || code == bfa || code == bfc;
}

// The tag of one row as the common tag layout draws it.
common::TagFace tagFace(const TagSheet& s, const TagRow& row) {
    common::TagFace f;
    const Destination d = splitDestination(row.dest);
    const TagContent content = tagContent(s.mail, row.contents);
    f.destination = d.line;
    f.zip = printedZip(d.zipWord);
    f.family = s.fonts.family();
    f.frame = s.fonts.drawBox() ? common::TagFrame::CuttingBox : common::TagFrame::None;
    // This key is the zip key plus the contents code. It feeds every barcode kind below, and
    // trayKeySuffix appends the part that depends on the mail code.
    const std::string key = keyZip(d.zipWord) + content.cin;
    if (s.tagKind == "I") {
        f.layout = common::TagLayout::Intelligent;
        f.content = content.line;
        // For Intelligent Mail tags, a one-character second field joins the contents line. A
        // longer one, such as "C012", takes the corner instead of "AUTO".
        if (row.second.size() == 1) f.content += " " + row.second;
        f.corner = row.second.size() > 1 ? row.second : automationType(s.mail.code) ? "AUTO" : "";
        f.company = s.company;
        f.origin = s.cityState;
        f.mailerId = s.mailerId;
        // The Intelligent Mail tray barcode combines the key, the mailer ID and the row's tray
        // number. readable is the same number grouped for people to read.
        f.barcode = ImTrayLabelNumber(key + trayKeySuffix(s.mail.code, true), s.mailerId, row.tray);
        f.readable = groupedTrayLabel(f.barcode, s.mailerId);
        return f;
    }
    std::string second = row.second;
    // A four-character second field is printed with a space after its first character: "C012"
    // becomes "C 012".
    if (second.size() == 4) second = second.substr(0, 1) + " " + second.substr(1);
    f.content = content.line;
    if (!second.empty()) f.content += " " + second;
    f.origin = s.cityState;
    f.sizes = s.fonts.sizes();
    // One-inch sack tags carry the bare key with no suffix and no key text line. Traditional tags
    // print key plus suffix both as the barcode and as text.
    if (oneInchSackTag(s.mail.code, s.fonts.oneInchSackTags())) {
        f.layout = common::TagLayout::OneInchSack;
        f.barcode = key;
    } else {
        f.layout = common::TagLayout::Traditional;
        f.barcode = f.keyText = key + trayKeySuffix(s.mail.code, false);
    }
    return f;
}

}  // namespace

void printtags(common::platform::Printer& printer, const TagSheet& s) {
    Canvas& c = printer.canvas();
    const Units u{s.dotsPerPointX, s.dotsPerPointY};
    // The printer's left offset is subtracted so tags land at their sheet positions and not
    // relative to the printable area.
    const int offX = u.X(common::getoffsets(printer).x);
    const auto& sheet = common::kTagPositions;
    const int top = common::firstTagRowTop(printer, u.y);
    for (int n = 1; n <= kTagRows; ++n) {
        const TagRow& row = s.rows[n - 1];
        // Odd tags go in the left column and even tags in the right, so tags 1 and 2 share the
        // first card row.
        const int x0 = u.X(n % 2 == 1 ? sheet.leftColumnX : sheet.rightColumnX) - offX;
        // Two tags per card row: tag 9 gives (9-1)/2 = 4, so it sits four card heights below the
        // first row's top.
        const int y0 = top + ((n - 1) / 2) * u.Y(sheet.cardBottom);
        // Positions are computed before this skip, so an empty row leaves its card blank instead
        // of pulling later tags up.
        if (row.dest.empty() || row.contents.empty()) continue;
        // Fill and stroke are reset to black before each tag, so every tag starts from the same
        // pen whatever the previous drawTag left set.
        c.setFillColor(QColor(0, 0, 0));
        c.setStroke(QColor(0, 0, 0), 1);
        common::drawTag(c, {u.x, u.y, common::TagProgram::Ostrand}, x0, y0, tagFace(s, row));
    }
}

}  // namespace ostrand
