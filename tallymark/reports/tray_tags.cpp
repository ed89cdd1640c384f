#include "tallymark/reports/tray_tags.h"

#include <QColor>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "common/platform/ui.h"
#include "common/mailer_id.h"
#include "common/print_frame.h"
#include "common/settings_number.h"
#include "common/tag_lines.h"
#include "common/tag_barcodes.h"
#include "common/text.h"
#include "tallymark/listio/handoffs.h"
#include "tallymark/prices/content_identifiers.h"
#include "tallymark/reports/mailing_type.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/report_start.h"

namespace tallymark {

using common::platform::Canvas;
using common::platform::FontStyle;

namespace {

std::string column(const std::vector<std::string>& v, int j) {
    return j >= 0 && j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : std::string();
}

int pieces(const ReportsLayer& s, int j) {
    const auto& v = s.sort.containerPieces;
    return j >= 0 && j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : 0;
}

bool isSack(const ReportsLayer& s, int j) { return column(s.sort.containerType, j) == "S"; }

// The label split, or for a label that ends in no ZIP Code the whole label as the
// destination line and no ZIP part.
ContainerLabelParts tagLabel(const ReportsLayer& s, int j) {
    if (labelHasZip(s, j)) return splitContainerLabel(column(s.sort.containerLabel, j));
    const std::string label = column(s.sort.containerLabel, j);
    return {"", common::upper(common::trim(label.substr(0, label.find('*'))))};
}

// Parcels that take Intelligent Mail tags under the traditional style too.
bool looseParcels(std::optional<MailType> t) {
    return t && inLooseParcelSacks(*t) && classOf(*t) != MailClass::FirstClass;
}

FontStyle tagFont(const ReportsLayer& s, double size) {
    FontStyle f;
    f.family = s.settings.TagFontSettings.family();
    if (f.family.empty()) f.family = "Arial";
    f.pointSize = size;
    return f;
}

void setTagFont(Canvas& c, const ReportsLayer& s, double size) { c.setFont(tagFont(s, size)); }

// One step smaller: 4/3 point less, to a whole point.
double smaller(double size) { return std::nearbyint(size - 4.0 / 3.0); }

void frame(Canvas& c, int left, int top, int right, int bottom, bool dashed) {
    c.setDashed(dashed);
    c.drawRect(QRectF(left, top, right - left, bottom - top));
    c.setDashed(false);
}

// The company name's longest leading part that, upper-cased with the entry facility,
// stays narrower than 117.9 points in the 8-point tag font.
std::string imOriginLine(ReportsLayer& s, Canvas& c) {
    const std::string company = s.settings.MailerSettings.company();
    const std::string facility = entrypoint(s);
    const int limit = s.reports.Printout.dotsX(117.9);
    std::string line;
    for (std::size_t n = 1; n <= company.size(); ++n) {
        const std::string head = common::upper(company.substr(0, n));
        if (common::RndTextWidth(c, head + " " + facility + " ") >= limit) break;
        line = head + " " + facility;
    }
    return line;
}

void traditionalTag(ReportsLayer& s, int j, int x0, int y0, bool picture) {
    const auto& u = s.reports.Printout;
    Canvas& c = s.services.printer->canvas();
    const common::TagLines lines(c, u.dotsPerPointX, x0);
    const ContainerLabelParts label = tagLabel(s, j);
    const std::string key = TrayLabelKey(s, j);
    const common::TagFontSizes sizes = tagFontSizes(s);
    int y = y0 + u.dotsY(7);
    if (!picture) y += u.dotsY(4);
    const int x = x0 + u.dotsX(14.4);
    lines.destinationAndZip(x, y, label.destination, tagFont(s, sizes.trayLeft), label.zipPart,
                            tagFont(s, sizes.trayRight), x0 + u.dotsX(239.04));
    y += u.dotsY(15);
    setTagFont(c, s, sizes.trayLeft);
    lines.left(x, y, tagContentLine(s, j));
    y += u.dotsY(27);
    common::BarcodePen pen{c, u.dotsPerPointX, u.dotsPerPointY};
    common::interleave(pen, key, x0 + u.dotsX(15.48), y);
    y += u.dotsY(63);
    const double bottom = sizes.trayBottom;
    setTagFont(c, s, bottom);
    lines.keyAndOrigin(x0 + u.dotsX(28.8), y, labelHasZip(s, j) ? key : "", x0 + u.dotsX(162), entrypoint(s), x);
    y += u.dotsY(14);
    setTagFont(c, s, smaller(bottom));
    lines.left(x0 + u.dotsX(15.48), y, tagTrayLine(s, j, TagLayout::Traditional));
}

void oneInchSackTag(ReportsLayer& s, int j, int x0, int y0) {
    const auto& u = s.reports.Printout;
    Canvas& c = s.services.printer->canvas();
    const common::TagLines lines(c, u.dotsPerPointX, x0);
    const ContainerLabelParts label = tagLabel(s, j);
    int y = y0 + u.dotsY(9);
    common::BarcodePen pen{c, u.dotsPerPointX, u.dotsPerPointY};
    common::interleave(pen, TrayLabelKey(s, j).substr(0, 8), x0 + u.dotsX(12.24), y);
    y += u.dotsY(4);
    const int x = x0 + u.dotsX(105.84);
    const common::TagFontSizes sizes = tagFontSizes(s);
    const double left = sizes.sackLeft;
    lines.destinationAndZip(x, y, label.destination, tagFont(s, left), label.zipPart, tagFont(s, sizes.sackRight),
                            x0 + u.dotsX(241.2));
    setTagFont(c, s, left);
    y += u.dotsY(13);
    lines.left(x, y, tagContentLine(s, j));
    y += u.dotsY(13);
    lines.left(x, y, entrypoint(s));
    y += u.dotsY(13);
    setTagFont(c, s, smaller(left));
    lines.left(x, y, tagTrayLine(s, j, TagLayout::OneInchSack));
}

void intelligentTag(ReportsLayer& s, int j, int x0, int y0) {
    const auto& u = s.reports.Printout;
    Canvas& c = s.services.printer->canvas();
    const common::TagLines lines(c, u.dotsPerPointX, x0);
    const ContainerLabelParts label = tagLabel(s, j);
    const int x = x0 + u.dotsX(15.7536);

    // The ZIP and "AUTO" are fitted first: the lines beside them end short of them.
    const int zipX = x0 + u.dotsX(204.7536);
    using T = MailType;
    const bool automation = typeIn(s.presort.mailType, {T::FAL, T::SAL, T::SAF, T::SCOF, T::PAL, T::PAF, T::PCOF});
    const common::TagLines::Corner corner =
        lines.fitCorner(zipX, label.zipPart, tagFont(s, 27), automation ? "AUTO" : "", tagFont(s, 19));
    const int zipLeft = corner.zipLeft, cornerLeft = corner.belowLeft;

    setTagFont(c, s, 11);
    const int lineHalf = common::TagLines::half(common::RndTextHeight(c, label.destination));
    lines.left(x, y0 + u.dotsY(18.1008) - lineHalf, label.destination, lines.shortOf(zipLeft));
    lines.left(x, y0 + u.dotsY(26.1072) - lineHalf, tagContentLine(s, j),
               lines.shortOf(std::min(zipLeft, cornerLeft)));

    setTagFont(c, s, 8);
    const std::string origin = imOriginLine(s, c);
    const int originTop = y0 + u.dotsY(34.1136) - common::TagLines::half(common::RndTextHeight(c, origin));
    const int idX = x0 + u.dotsX(137.2536);
    lines.left(x, originTop, origin, lines.shortOf(idX));
    lines.left(idX, originTop, s.settings.MailerSettings.mailerId(), lines.shortOf(cornerLeft));

    setTagFont(c, s, 27);
    lines.centred(zipX, y0 + u.dotsY(16.0992), corner.zip);
    if (automation) {
        setTagFont(c, s, 19);
        lines.centred(zipX, y0 + u.dotsY(31.1112), corner.below);
    }

    if (const auto number = ImTrayLabelNumber(s, j); number && number->size() == 24) {
        common::BarcodePen pen{c, u.dotsPerPointX, u.dotsPerPointY};
        common::code128(pen, *number, x0 + u.dotsX(38.88), y0 + u.dotsY(48.9168));
    }
    setTagFont(c, s, 8);
    const int readableY = y0 + u.dotsY(114.9156);
    if (labelHasZip(s, j)) {
        const int cx = x0 + u.dotsX(126);
        lines.centred(cx, readableY, lines.fit(readableTrayNumber(s, j), 2 * (lines.cardRight() - cx)));
    }
    const int trayY = readableY + u.dotsY(14);
    lines.left(x0 + u.dotsX(15.48), trayY, tagTrayLine(s, j, TagLayout::Intelligent));
}

}  // namespace

bool labelHasZip(const ReportsLayer& s, int j) {
    const std::string zip = splitContainerLabel(column(s.sort.containerLabel, j)).zipPart;
    if (zip.size() != 3 && zip.size() != 5) return false;
    for (char ch : zip)
        if (ch < '0' || ch > '9') return false;
    return true;
}

TagLayout tagLayout(const ReportsLayer& s, int j) {
    const TagStyle style = s.settings.TagFontSettings.tagStyle();
    const bool notBarcoded = s.settings.MailTypeSettings.notBarcoded();
    const bool sack = isSack(s, j);
    if (style == TagStyle::OneInchSackTags) {
        if (!sack) return TagLayout::Traditional;
        return notBarcoded ? TagLayout::OneInchSack : TagLayout::Intelligent;
    }
    if (style == TagStyle::Traditional && notBarcoded && !looseParcels(s.presort.mailType))
        return TagLayout::Traditional;
    return TagLayout::Intelligent;
}

std::string tagContentLine(const ReportsLayer& s, int j) {
    std::string line = cinVerbage(s, column(s.sort.containerLevel, j));
    const std::string label = column(s.sort.containerLabel, j);
    if (const auto star = label.find('*'); star != std::string::npos) line += " " + label.substr(star + 1);
    return line;
}

std::string tagTrayLine(const ReportsLayer& s, int j, TagLayout layout) {
    const std::string head = layout == TagLayout::OneInchSack ? "Sack #" : isSack(s, j) ? "Sack # " : "Tray # ";
    return head + std::to_string(j) + "   " + std::to_string(pieces(s, j)) + " pc";
}

std::string readableTrayNumber(const ReportsLayer& s, int j) {
    const std::string mailerId = s.settings.MailerSettings.mailerId();
    if (const auto number = ImTrayLabelNumber(s, j)) return common::groupedTrayNumber(*number, mailerId.size());
    // A Mailer ID of another length makes no 24-digit number; it is printed as made.
    std::string key = TrayLabelKey(s, j);
    key.resize(10, ' ');
    return common::trayLabelNumber(key, mailerId,
                                   trayLabelSerial(traySerialAfter(s.presort.firstTrayNumber, j - 1), 9));
}

common::TagFontSizes tagFontSizes(const ReportsLayer& s) {
    return common::TagFontSizes::read(s.settings.TagFontSettings, common::TagFontSizes::Reading::Decimal);
}

int drawTag(ReportsLayer& s, int j, int x0, int y0, bool picture) {
    const auto& u = s.reports.Printout;
    Canvas& c = s.services.printer->canvas();
    const TagLayout layout = tagLayout(s, j);
    const int right = x0 + u.dotsX(248), left = x0 - u.dotsX(4);
    const int bottom = y0 + u.dotsY(layout == TagLayout::OneInchSack ? 69.12 : 144);
    if (picture)
        frame(c, left, y0, right, bottom, false);
    else if (s.settings.TagFontSettings.drawBox())
        frame(c, left, y0, right, bottom, true);
    switch (layout) {
        case TagLayout::Traditional: traditionalTag(s, j, x0, y0, picture); break;
        case TagLayout::OneInchSack: oneInchSackTag(s, j, x0, y0); break;
        case TagLayout::Intelligent: intelligentTag(s, j, x0, y0); break;
    }
    return pictureTextTop(s, j, y0);
}

int pictureTextTop(const ReportsLayer& s, int j, int y0) {
    const auto& u = s.reports.Printout;
    switch (tagLayout(s, j)) {
        case TagLayout::Traditional:
            return y0 + u.dotsY(7) + u.dotsY(15) + u.dotsY(27) + u.dotsY(63) + u.dotsY(14) - u.dotsY(35);
        case TagLayout::OneInchSack:
            return y0 + u.dotsY(9) + u.dotsY(4) + 3 * u.dotsY(13) - u.dotsY(40);
        case TagLayout::Intelligent: break;
    }
    return y0 + u.dotsY(114.9156) + u.dotsY(14) - u.dotsY(35);
}

std::string tagSettingsProblem(const ReportsLayer& s) { return s.settings.TagFontSettings.sizesProblem(); }

namespace {

// Intelligent Mail tags need the Mailer ID and the company name; nonbarcoded mail on
// traditional tags needs neither.
bool needsMailerId(const ReportsLayer& s) {
    const std::optional<MailType> t = s.presort.mailType;
    // Bound Printed Matter but its nonautomation flats, and loose parcels, take Intelligent Mail tags.
    const bool exempt = s.settings.MailTypeSettings.notBarcoded() && !s.settings.TagFontSettings.intelligentMailTags() &&
                        !looseParcels(t) && (!classIs(t, MailClass::BoundPrintedMatter) || t == MailType::BNAF);
    return !exempt;
}

bool tagStockReady(ReportsLayer& s) {
    if (common::upper(s.argument(2)) == "NOWARN") return true;
    return s.ui().message(common::platform::MsgKind::Information,
                          "Please put tag stock in your printer.\r\r"
                          "We recommend standard business card sheets, available from most office supply stores.\r\r"
                          "Click OK to print.",
                          common::platform::Buttons::OkCancel) == common::platform::Answer::Ok;
}

void layoutTags(ReportsLayer& s) {
    auto& r = s.reports;
    auto& u = r.Printout;
    auto& printer = *s.services.printer;
    if (s.freshSortFlag != 1) r.pageNumber = 0;
    r.reportPage = 0;
    r.penX = r.penY = 0;
    r.instructionsMode = false;
    u.printThisPage = r.pageNumber + 1 >= u.fromPage;
    header(s, "sacks", true);
    FontStyle f = printer.canvas().font();
    f.pointSize = 13;
    printer.canvas().setFont(f);

    const common::PrintOffsets off = common::getoffsets(printer);
    const int shift = u.dotsX(off.x);
    int rowTop = r.penY;
    int col = 1;
    for (int j = 1; j < s.presort.nextContainer && !r.stopPrinting; ++j) {
        r.penY = rowTop;
        if (r.penY + u.dotsY(144) > printer.pageHeight()) {
            if (r.pageNumber < u.toPage)
                header(s, "sacks", false);
            else
                r.stopPrinting = true;
            rowTop = r.penY;
        }
        // Pages before the range are laid out but get no sheet, so nothing is drawn on them.
        if (r.pageNumber <= u.toPage && !r.stopPrinting && u.printThisPage) {
            const int x0 = u.dotsX(col == 1 ? 58 : 310) - shift;
            drawTag(s, j, x0, rowTop, false);
            r.penX = x0;
        }
        if (col == 2) {
            col = 1;
            rowTop += u.dotsY(144);
        } else {
            col = 2;
        }
    }
}

}  // namespace

void SackLabels(ReportsLayer& s) {
    auto& u = s.reports.Printout;
    if (const std::string problem = tagSettingsProblem(s); !problem.empty()) {
        common::platform::showWarning(s.ui(), problem);
        s.reports.reportRefused = true;
        return;
    }
    if (needsMailerId(s) &&
        (s.settings.MailerSettings.company().empty() || s.settings.MailerSettings.mailerId().empty())) {
        common::platform::showWarning(s.ui(),
                                      "You must fill in your USPS Mailer ID and your company name before you can "
                                      "print IMB tags. Please go to the Mailer Information screen under Settings to "
                                      "do this.");
        s.reports.reportRefused = true;
        return;
    }
    if (s.freshSortFlag == 1) {
        if (!reportStart(s, u, true) || !tagStockReady(s)) return;
    } else if (common::upper(s.argument(2)) == "NOWARN") {
        if (!s.services.printer || !s.services.printer->available()) {
            setBusyCursor(s, false);
            common::platform::showWarning(s.ui(), kNoDefaultPrinter);
            return;
        }
        u.fromPage = 1;
        u.toPage = 9999;
        u.copies = 1;
    } else {
        if (!s.services.printer || !s.services.printer->available()) {
            setBusyCursor(s, false);
            common::platform::showWarning(s.ui(), kNoDefaultPrinter);
            return;
        }
        if (!tagStockReady(s) || !runPrintDialog(s, u)) return;
    }
    std::string unreadable;
    for (int j = 1; j < s.presort.nextContainer; ++j)
        if (!labelHasZip(s, j)) unreadable += (unreadable.empty() ? "" : ", ") + std::to_string(j);
    if (!unreadable.empty())
        common::platform::showWarning(s.ui(), "The labels of containers " + unreadable +
                                                  " end in no ZIP Code, so their tags carry no barcode.");
    const std::optional<MailType> t = s.presort.mailType;
    const bool sacks = (t && mailTypeRow(*t).preparation == Preparation::BundlesInSacks) ||
                       classIs(t, MailClass::BoundPrintedMatter) || classIs(t, MailClass::Lightweight);
    printJob(
        s, u, DpiVariant::Printout, [sacks] { return std::string(sacks ? "Tallymark Sack Tags" : "Tallymark Tray Tags"); },
        [&] { layoutTags(s); });
}

}  // namespace tallymark
