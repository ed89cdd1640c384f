// Draws each container's tray or sack tag in its layout and prints all tags two to a row.
#include "tallymark/reports/tray_tags.h"

#include "common/platform/ui.h"
#include "common/mailer_id.h"
#include "common/print_frame.h"
#include "common/tag_drawing.h"
#include "common/text.h"
#include "tallymark/listio/handoffs.h"
#include "tallymark/prices/content_identifiers.h"
#include "tallymark/reports/mailing_type.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/report_start.h"
#include "tallymark/tables/report_rules.h"

namespace tallymark {

namespace {

// An index outside the column, negative ones included, reads as an empty string, so callers need
// no bounds check.
std::string column(const std::vector<std::string>& v, int j) {
    return j >= 0 && j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : std::string();
}

// Likewise, a container with no piece count reads as 0.
int pieces(const ReportsLayer& s, int j) {
    const auto& v = s.sort.containerPieces;
    return j >= 0 && j < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(j)] : 0;
}

// Any type other than "S" counts as a tray.
bool isSack(const ReportsLayer& s, int j) { return column(s.sort.containerType, j) == "S"; }

// The label split, or for a label that ends in no ZIP Code the whole label as the
// destination line and no ZIP part.
ContainerLabelParts tagLabel(const ReportsLayer& s, int j) {
    // With no '*', find gives npos and substr keeps the whole label, so "springfield il " becomes
    // "SPRINGFIELD IL".
    if (labelHasZip(s, j)) return splitContainerLabel(column(s.sort.containerLabel, j));
    const std::string label = column(s.sort.containerLabel, j);
    return {"", common::upperText(common::trim(label.substr(0, label.find('*'))))};
}

// Parcels that take Intelligent Mail tags under the traditional style too.
bool looseParcels(std::optional<MailType> t) {
    // A missing mail type is never loose parcels, and First-Class is left out even in loose parcel
    // sacks.
    return t && inLooseParcelSacks(*t) && classOf(*t) != MailClass::FirstClass;
}

std::string tagFamily(const ReportsLayer& s) {
    const std::string family = s.settings.TagFontSettings.family();
    return family.empty() ? "Arial" : family;
}

// The tag of container j as the common tag layout draws it.
common::TagFace tagFace(ReportsLayer& s, int j, TagLayout layout) {
    common::TagFace f;
    f.layout = layout;
    const ContainerLabelParts label = tagLabel(s, j);
    f.destination = label.destination;
    f.zip = label.zipPart;
    f.content = tagContentLine(s, j);
    f.family = tagFamily(s);
    f.sizes = tagFontSizes(s);
    f.trayLine = tagTrayLine(s, j, layout);
    const std::string key = TrayLabelKey(s, j);
    switch (layout) {
        case TagLayout::Traditional:
            f.barcode = key;
            // The key is printed as text only when the label yields a ZIP Code.
            if (labelHasZip(s, j)) f.keyText = key;
            f.origin = entrypoint(s);
            break;
        case TagLayout::OneInchSack:
            // One-inch sack tags carry the first 8 characters of the key; a shorter key is taken
            // whole.
            f.barcode = key.substr(0, 8);
            f.origin = entrypoint(s);
            break;
        case TagLayout::Intelligent: {
            if (s.presort.mailType && reportRules(*s.presort.mailType).autoTagCorner) f.corner = "AUTO";
            f.company = common::upperText(s.settings.MailerSettings.company());
            f.origin = entrypoint(s);
            f.mailerId = s.settings.MailerSettings.mailerId();
            // If no Intelligent Mail number can be made, the barcode stays empty.
            if (const auto number = ImTrayLabelNumber(s, j)) f.barcode = *number;
            if (labelHasZip(s, j)) f.readable = readableTrayNumber(s, j);
            break;
        }
    }
    return f;
}

}  // namespace

// The ZIP part must be exactly 3 or 5 digits: "100" and "10001" pass, while "1000", "10A01" and an
// empty part fail.
bool labelHasZip(const ReportsLayer& s, int j) {
    const std::string zip = splitContainerLabel(column(s.sort.containerLabel, j)).zipPart;
    if (zip.size() != 3 && zip.size() != 5) return false;
    for (char ch : zip)
        if (ch < '0' || ch > '9') return false;
    return true;
}

// Under the one-inch style, trays get traditional tags and sacks get one-inch tags unless
// barcoded. Under the traditional style, a tag stays traditional only for nonbarcoded mail that is
// not loose parcels. Every other case, and any other style, gets Intelligent Mail.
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

// Text after a '*' in the label is appended after a blank to the wording cinVerbage gives for the
// container's level.
std::string tagContentLine(const ReportsLayer& s, int j) {
    std::string line = cinVerbage(s, column(s.sort.containerLevel, j));
    const std::string label = column(s.sort.containerLabel, j);
    if (const auto star = label.find('*'); star != std::string::npos) line += " " + label.substr(star + 1);
    return line;
}

std::string tagTrayLine(const ReportsLayer& s, int j, TagLayout layout) {
    // For example, tray 3 with 12 pieces gives "Tray # 3   12 pc", while a one-inch sack gives
    // "Sack #3   12 pc".
    const std::string head = layout == TagLayout::OneInchSack ? "Sack #" : isSack(s, j) ? "Sack # " : "Tray # ";
    return head + std::to_string(j) + "   " + std::to_string(pieces(s, j)) + " pc";
}

std::string readableTrayNumber(const ReportsLayer& s, int j) {
    const std::string mailerId = s.settings.MailerSettings.mailerId();
    // When an Intelligent Mail number can be made, it is grouped according to the Mailer ID's
    // length.
    if (const auto number = ImTrayLabelNumber(s, j)) return common::groupedTrayNumber(*number, mailerId.size());
    // A Mailer ID of another length makes no 24-digit number; it is printed as made.
    std::string key = TrayLabelKey(s, j);
    // The key is padded with blanks to 10 characters, and a longer key is cut to 10.
    key.resize(10, ' ');
    // The serial comes from the presort's first tray number and j − 1, formatted to 9 places.
    return common::trayLabelNumber(key, mailerId,
                                   trayLabelSerial(traySerialAfter(s.presort.firstTrayNumber, j - 1), 9));
}

common::TagFontSizes tagFontSizes(const ReportsLayer& s) {
    // Sizes are read from the tag font settings as decimal values.
    return common::TagFontSizes::read(s.settings.TagFontSettings, common::TagFontSizes::Reading::Decimal);
}

int drawTag(ReportsLayer& s, int j, int x0, int y0, bool picture) {
    const auto& u = s.reports.Printout;
    common::TagFace face = tagFace(s, j, tagLayout(s, j));
    // A requested picture frame wins over the cutting-box setting.
    face.frame = picture                                    ? common::TagFrame::Picture
                 : s.settings.TagFontSettings.drawBox() ? common::TagFrame::CuttingBox
                                                          : common::TagFrame::None;
    // Drawing goes to the printer's canvas using this printout's dots per point.
    common::drawTag(s.services.printer->canvas(), {u.dotsPerPointX, u.dotsPerPointY, common::TagProgram::Tallymark},
                    x0, y0, face);
    // The return is where text under a picture of the tag should start, measured from y0.
    return pictureTextTop(s, j, y0);
}

// The layout is worked out again from the settings, so it matches the one drawTag used. Each
// branch sums the point steps down to the tray line in dots and backs off 35 pt (40 pt for
// one-inch sacks).
int pictureTextTop(const ReportsLayer& s, int j, int y0) {
    const auto& u = s.reports.Printout;
    const auto& at = common::kTagPositions;
    switch (tagLayout(s, j)) {
        case TagLayout::Traditional: {
            const auto& t = at.traditional;
            return y0 + t.pictureTop.dots(u.dotsPerPointY) + u.dotsY(t.contentStep) + u.dotsY(t.barcodeStep) +
                   u.dotsY(t.keyStep.tallymark) + u.dotsY(t.trayLineStep) - u.dotsY(35);
        }
        case TagLayout::OneInchSack: return y0 + at.oneInch.trayLine.dots(u.dotsPerPointY) - u.dotsY(40);
        case TagLayout::Intelligent: break;
    }
    return y0 + u.dotsY(at.intelligent.numberY) + u.dotsY(at.intelligent.trayLineStep) - u.dotsY(35);
}

// An empty string means the sizes are usable; otherwise SackLabels refuses to print.
std::string tagSettingsProblem(const ReportsLayer& s) { return s.settings.TagFontSettings.sizesProblem(); }

namespace {

// Intelligent Mail tags need the Mailer ID and the company name; nonbarcoded mail on
// traditional tags needs neither.
bool needsMailerId(const ReportsLayer& s) {
    const std::optional<MailType> t = s.presort.mailType;
    // Bound Printed Matter but its nonautomation flats, and loose parcels, take Intelligent Mail tags.
    const bool exempt = s.settings.MailTypeSettings.notBarcoded() && !s.settings.TagFontSettings.intelligentMailTags() &&
                        !looseParcels(t) && !(t && reportRules(*t).intelligentMailTagsOnly);
    // Anything not exempt needs both the Mailer ID and the company name.
    return !exempt;
}

bool tagStockReady(ReportsLayer& s) {
    // In no-warn mode the prompt is skipped and printing goes ahead.
    if (s.startMode() == StartMode::NoWarn) return true;
    // Choosing Cancel returns false and stops the print.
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
    // Page numbering restarts unless this follows a fresh sort, in which case the tags continue
    // the batch's pages.
    if (s.freshSortFlag != 1) r.pageNumber = 0;
    r.reportPage = 0;
    r.penX = r.penY = 0;
    r.instructionsMode = false;
    // Pages before fromPage are laid out but marked not to print.
    u.printThisPage = r.pageNumber + 1 >= u.fromPage;
    header(s, "sacks", true);
    common::platform::FontStyle f = printer.canvas().font();
    f.pointSize = 13;
    printer.canvas().setFont(f);

    const common::PrintOffsets off = common::getoffsets(printer);
    // The printer's offset is taken off every x, so tags land on the card positions of the sheet.
    const int shift = u.dotsX(off.x);
    const auto& sheet = common::kTagPositions;
    int rowTop = r.penY;
    int col = 1;
    // Containers are numbered from 1, and the loop ends early once stopPrinting is set at the last
    // page of the range.
    for (int j = 1; j < s.presort.nextContainer && !r.stopPrinting; ++j) {
        // The pen is reset to the row top for each tag, so both columns of a row share one top.
        r.penY = rowTop;
        // When a card would run past the page, a new page starts while pages remain in the range;
        // at toPage, printing stops instead.
        if (r.penY + u.dotsY(sheet.cardBottom) > printer.pageHeight()) {
            if (r.pageNumber < u.toPage)
                header(s, "sacks", false);
            else
                r.stopPrinting = true;
            rowTop = r.penY;
        }
        // Pages before the range are laid out but get no sheet, so nothing is drawn on them.
        if (r.pageNumber <= u.toPage && !r.stopPrinting && u.printThisPage) {
            const int x0 = u.dotsX(col == 1 ? sheet.leftColumnX : sheet.rightColumnX) - shift;
            drawTag(s, j, x0, rowTop, false);
            r.penX = x0;
        }
        // Tags fill left then right, and the row moves down one card height after each right
        // column.
        if (col == 2) {
            col = 1;
            rowTop += u.dotsY(sheet.cardBottom);
        } else {
            col = 2;
        }
    }
}

}  // namespace

void SackLabels(ReportsLayer& s) {
    auto& u = s.reports.Printout;
    // Settings problems are checked first; they stop the report and mark it refused.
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
    // After a fresh sort, the batch start routine and then the stock prompt run. In no-warn mode,
    // every page prints once with no dialog. Otherwise, the stock prompt runs before the print
    // dialog.
    if (s.freshSortFlag == 1) {
        if (!reportStart(s, u, true, tagJobTitle(s)) || !tagStockReady(s)) return;
    } else if (s.startMode() == StartMode::NoWarn) {
        if (!s.services.printer || !s.services.printer->available()) {
            // The busy cursor is cleared before the warning is shown.
            setBusyCursor(s, false);
            common::platform::showWarning(s.ui(), kNoDefaultPrinter);
            return;
        }
        u.fromPage = 1;
        // Pages 1 to 9999 with one copy, so the whole tag set prints.
        u.toPage = 9999;
        u.copies = 1;
    } else {
        if (!s.services.printer || !s.services.printer->available()) {
            setBusyCursor(s, false);
            common::platform::showWarning(s.ui(), kNoDefaultPrinter);
            return;
        }
        if (!tagStockReady(s) || !runPrintDialog(s, u, tagJobTitle(s))) return;
    }
    std::string unreadable;
    // Containers whose label has no ZIP are listed, as in "2, 5". The warning is only a notice,
    // and printing goes on.
    for (int j = 1; j < s.presort.nextContainer; ++j)
        if (!labelHasZip(s, j)) unreadable += (unreadable.empty() ? "" : ", ") + std::to_string(j);
    if (!unreadable.empty())
        common::platform::showWarning(s.ui(), "The labels of containers " + unreadable +
                                                  " end in no ZIP Code, so their tags carry no barcode.");
    // The title is read once before the job, so both lambdas can capture it by reference.
    const std::string title = tagJobTitle(s);
    // layoutTags is handed to printJob as the drawing step.
    printJob(s, u, DpiVariant::Printout, [&] { return title; }, [&] { layoutTags(s); });
}

std::string tagJobTitle(const ReportsLayer& s) {
    const std::optional<MailType> t = s.presort.mailType;
    // Sack tags are used for bundles-in-sacks preparation, Bound Printed Matter or Lightweight; a
    // missing mail type fails the preparation test.
    const bool sacks = (t && mailTypeRow(*t).preparation == Preparation::BundlesInSacks) ||
                       classIs(t, MailClass::BoundPrintedMatter) || classIs(t, MailClass::Lightweight);
    return sacks ? "Tallymark Sack Tags" : "Tallymark Tray Tags";
}

}  // namespace tallymark
