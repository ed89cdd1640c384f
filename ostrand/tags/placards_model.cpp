// Handles the container placard's fields and checks and prints it on a letter-size page.
#include "ostrand/tags/placards_model.h"

#include <algorithm>
#include <cmath>

#include "common/fit_text.h"
#include "common/help_page.h"
#include "common/print_text.h"
#include "common/tag_barcodes.h"
#include "common/text.h"
#include "ostrand/imb/single_code.h"
#include "ostrand/imb/tracking_code.h"
#include "ostrand/settings.h"

namespace ostrand {

using namespace mail_code;
using common::platform::Canvas;
using common::platform::showWarning;

// mail holds the Mail Type choice; tagJob replaces it before each FormShow.
PlacardsModel::PlacardsModel(State& s, const MailChoice& m) : mail(m), s_(s) {}

// A nonzero Tag marks a fresh opening from the menu, so the ID limit, the contents choices and the
// periodicals warning are worked out again; Tag is then cleared so re-showing keeps them. Contents
// is emptied on every show, and printon then disables Print.
void PlacardsModel::FormShow() {
    if (Tag != 0) {
        periodicalwarn = false;
        // Example: a 9-digit Mailer ID allows 9 characters and any other length allows 12.
        placardMaxLength = static_cast<int>(containerIdLength(s_.OstrandPrefsSettings.mailerId()));
        contentsItems = placardContentsList(mail.code);
        const int c = mail.code;
        // Periodicals letters, non-merged flats and Irregular parcels raise the warning; pfm and
        // ppm do not.
        periodicalwarn = c == pln || c == pla || c == plan || c == pfn || c == pfa || c == pfc || c == ppi;
        Tag = 0;
    }
    contents.clear();
    printon();
}

// Uses placardMaxLength, so the limit follows the Mailer ID as read at the last fresh FormShow.
std::string PlacardsModel::LabelID() const {
    return "Your container ID number may contain up to " + std::to_string(placardMaxLength) +
           " numbers or letters.  You must not repeat the same ID number on different containers during any 45-day "
           "period.";
}

void PlacardsModel::setDest(const std::string& text) {
    dest1 = common::upperText(text);
    printon();
}

void PlacardsModel::setContents(const std::string& choice) {
    contents = choice;
    printon();
}

void PlacardsModel::setPlacard(const std::string& text) {
    // Container IDs are numbers and capital letters only.
    placard1 = common::upper(text);
    printon();
}

// Print is enabled only while destination, container ID and contents are all filled; each setter
// calls this after changing its field.
void PlacardsModel::printon() { printBtnEnabled = !dest1.empty() && !placard1.empty() && !contents.empty(); }

// The memo is cleared too, though printon never looks at it.
void PlacardsModel::clearBtnClick() {
    dest1.clear();
    placard1.clear();
    Memo1.clear();
    contents.clear();
    printBtnEnabled = false;
}

void PlacardsModel::HelpBtnClick() { common::openHelpPage(s_.ui(), s_.folders.HelpFolder + "createplacards.html"); }

// An enabled Print button only shows the fields are not empty, so the format checks happen here
// before each print.
bool PlacardsModel::CheckTags() {
    auto& ui = s_.ui();
    if (dest1.empty() || contents.empty() || placard1.empty()) {
        showWarning(ui, "The placard information is incomplete. Please fill in the necessary fields before printing.");
        return false;
    }
    // A blank in the trimmed text makes splitDestination yield a non-empty zip word; an empty word
    // would pass the digit check below.
    if (common::trim(dest1).find(' ') == std::string::npos) {
        showWarning(ui, "The placard information is incomplete. It must have both a destination name and a zip code.");
        return false;
    }
    // Only the first five characters must be digits, the same five printedZip prints. Example:
    // "DALLAS TX 75201-1234" passes and "DALLAS TX 7520A" fails.
    if (!printedZipTypedAsDigits(splitDestination(dest1).zipWord)) {
        showWarning(ui, "The zip code of the placard is not all digits. Please correct it before printing.");
        return false;
    }
    // The container ID typed before the Mailer ID changed may be too long for it now.
    const std::size_t width = containerIdLength(s_.OstrandPrefsSettings.mailerId());
    // Lower case cannot reach here because setPlacard upper-cases; blanks, hyphens and other signs
    // fail.
    const bool plain = std::all_of(placard1.begin(), placard1.end(),
                                   [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
    if (placard1.size() > width || !plain) {
        showWarning(ui, "Your container ID number may contain up to " + std::to_string(width) +
                            " numbers or letters. Please correct it before printing.");
        return false;
    }
    return true;
}

// Printing stops on a failed check or when confirmPrint gives no job. Company, city and state and
// Mailer ID come from the prefs at print time, as Next last saved them.
void PlacardsModel::printBtnClick() {
    if (!CheckTags()) return;
    const auto job = confirmPrint(s_, "Container Placard");
    if (!job) return;
    PlacardPage page;
    page.mail = mail;
    page.dest = dest1;
    page.contents = contents;
    page.containerId = placard1;
    page.memo = Memo1;
    const PrefsFile& p = s_.OstrandPrefsSettings;
    page.company = p.tagCompany();
    page.cityState = p.tagCityState();
    page.mailerId = p.mailerId();
    page.fontFamily = s_.OstrandTagFontSettings.family();
    page.dotsPerPointX = job->dpp.x;
    page.dotsPerPointY = job->dpp.y;
    printCopies(s_, *job, [&](common::platform::Printer& p) { printPlacard(p, page); });
}

// text holds the symbol as two-character pieces: start "H5", the data pieces, the check from
// code128Check and stop "H6", one symbol per piece.
int code128placard(Canvas& c, double dppX, double dppY, const std::string& mailerId, const std::string& containerId,
                   int cx, int y) {
    std::vector<std::string> pieces = ImContainerBarcodePieces(mailerId, containerId);
    const std::string check = code128Check(pieces);
    std::string text = "H5";
    for (const auto& p : pieces) text += p;
    text += check + "H6";
    // Bars are near-black; the canvas is set back to black at the end for later drawing.
    c.setFillColor(QColor(17, 17, 17));
    const double length = static_cast<double>(text.size());
    // Starts half the symbol's width plus one point left of cx, taking 11 modules of 1.8 points
    // per two-character piece: length × 11 × 0.9 / 2 equals half of (length / 2) × 11 × 1.8.
    int x = cx - common::pointsToDots(length * 11 * 0.9 / 2 + 1, dppX);
    const int height = common::pointsToDots(64.8, dppY);
    // charset128C gives each piece as a string of module counts. Even positions are bars and are
    // filled, and odd positions are spaces and are only skipped, at 1.8 points per module, so a
    // count of 3 is 5.4 points wide.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string widths = common::charset128C(text.substr(i, 2));
        for (std::size_t e = 0; e < widths.size(); ++e) {
            const int w = common::pointsToDots(1.8 * (widths[e] - '0'), dppX);
            if (e % 2 == 0) c.fillRect(QRectF(x, y, w, height));
            x += w;
        }
    }
    c.setFillColor(QColor(0, 0, 0));
    return x;
}

namespace {

// The mailer area's lines at 32, 28 points apart; lines that would pass the page's bottom
// make all of them smaller and closer together, down to the readable floor; what still
// does not fit is left off rather than drawn off the paper.
void mailerArea(Canvas& c, const PlacardPage& page, int left, int right, int top, int bottom) {
    common::platform::FontStyle f;
    f.family = page.fontFamily;
    f.pointSize = 32;
    c.setFont(f);
    // With no memo lines, n is 0, scaling is skipped and the size stays 32 points.
    const double n = static_cast<double>(page.memo.size());
    const double pitch = common::pointsToDots(28, page.dotsPerPointY);
    const double height = common::RndTextHeight(c, "Ag");
    const double needed = (n - 1) * pitch + height;
    double scale = 1;
    // Example: needing 500 dots where 400 fit gives scale 0.8, so 25.6 points, which is floored to
    // a quarter point as 25.5. The scale is then taken back from the size in use, so the spacing
    // matches it; the readable floor can still leave lines that do not fit.
    if (n > 0 && needed > bottom - top) scale = std::max(0.0, (bottom - top) / needed);
    f.pointSize = std::max(common::kReadableFontFloor, std::floor(32 * scale * 4) / 4);
    scale = f.pointSize / 32;
    c.setFont(f);
    const double lineHeight = common::RndTextHeight(c, "Ag");
    for (std::size_t i = 0; i < page.memo.size(); ++i) {
        const int y = top + common::pointsToDots(28 * scale * static_cast<double>(i), page.dotsPerPointY);
        // Lines are checked one by one because the floor and rounding can still push some past the
        // bottom; those and all after them are dropped.
        if (y + lineHeight > bottom) break;
        common::drawFitted(c, left, y, page.memo[i], right - left);
    }
}

}  // namespace

// Points become dots per axis and are shifted by the printer's offsets, so positions count from
// the paper's edge; nothing is drawn without a destination and contents.
void printPlacard(common::platform::Printer& printer, const PlacardPage& page) {
    Canvas& c = printer.canvas();
    auto X = [&](double p) { return common::pointsToDots(p, page.dotsPerPointX); };
    auto Y = [&](double p) { return common::pointsToDots(p, page.dotsPerPointY); };
    if (page.dest.empty() || page.contents.empty()) return;
    const common::PrintOffsets off = common::getoffsets(printer);
    const int offX = X(off.x), offY = Y(off.y);
    const Destination d = splitDestination(page.dest);
    const std::string zip = printedZip(d.zipWord);
    const std::string second = PlacardLineRule(page.mail, page.contents);

    auto font = [&](double size, bool bold) {
        common::platform::FontStyle f;
        f.family = page.fontFamily;
        f.pointSize = size;
        f.bold = bold;
        c.setFont(f);
    };
    c.setFillColor(QColor(0, 0, 0));
    // Left edge 72 points from the paper's edge and right edge at 540 points, which gives the
    // 468-point width the fit tests below use.
    const int left = X(36) + X(36) - offX;
    const int right = static_cast<int>(std::nearbyint(540 * page.dotsPerPointX - offX));
    int y = Y(36) - offY;
    // Every line stays between the margins: one too wide is drawn smaller, then cut.
    const int width = right - left;
    auto line = [&](int x, int top, const std::string& text) { common::drawFitted(c, x, top, text, width); };
    font(37, false);
    line(left, y, d.line);
    // When the destination line and the zip together pass 468 points, the zip moves down a line;
    // otherwise it shares the line, right-aligned.
    if (common::RndTextWidth(c, d.line + " " + zip) > X(468)) y += Y(28.8);
    common::drawFitted(c, right, y, zip, width, common::FitAlign::Right);
    y += Y(28.8);
    line(left, y, second);
    y += Y(28.8);
    font(12, false);
    const std::string mailer = page.company + " " + page.cityState;
    if (common::RndTextWidth(c, mailer) <= X(468)) {
        line(left, y, mailer);
    } else {
        line(left, y, page.company);
        line(left, y + Y(13.32), page.cityState);
        y += Y(13.32);
    }
    y += Y(18);
    font(19, true);
    // The horizontal centre lies midway between the left edge and the 540-point right edge.
    const int centre = static_cast<int>(std::nearbyint((540 * page.dotsPerPointX - offX + left) / 2));
    const std::string scan = "USPS SCAN REQUIRED";
    const int scanWidth = common::RndTextWidth(c, scan);
    common::textOut(c, centre - scanWidth / 2, y, scan);
    y += Y(3.6);
    c.setStroke(QColor(0, 0, 0), 1);
    const int barHeight = Y(10);
    const int textLeft = centre - scanWidth / 2;
    // Two bars flank the scan text, each stopping 50 dots short of it and reaching out to the
    // margins.
    c.fillRect(QRectF(left, y, textLeft - 50 - left, barHeight));
    c.fillRect(QRectF(textLeft + scanWidth + 50, y, right - (textLeft + scanWidth + 50), barHeight));
    y += Y(8) + Y(18);
    // The symbol's bars start at y and are 64.8 points tall, the height y then skips.
    code128placard(c, page.dotsPerPointX, page.dotsPerPointY, page.mailerId, page.containerId, centre, y);
    y += Y(64.8) + Y(10.8);
    font(16, true);
    // Example: Mailer ID "123456789" with container ID "42" reads "99  M  123456789  000000042".
    const std::string readable = containerReadableLine(page.mailerId, page.containerId);
    common::textOut(c, centre - common::RndTextWidth(c, readable) / 2, y, readable);
    y += Y(12) + Y(10.8);
    c.fillRect(QRectF(left, y, right - left, barHeight));
    // The mailer area keeps the top margin at the bottom too, within what the printer can print.
    const int bottom = std::min(printer.pageHeight(), Y(printer.paperRectPoints().height() - 36) - offY);
    // The mailer area always starts 396 points down the paper, however much the upper part used.
    mailerArea(c, page, left, right, Y(396) - offY, bottom);
}

}  // namespace ostrand
