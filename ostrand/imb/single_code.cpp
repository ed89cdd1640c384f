// Handles the single reply barcode's fields, builds the code and prints it.
#include "ostrand/imb/single_code.h"

#include <cmath>
#include <limits>

#include "common/help_page.h"
#include "common/mailer_id.h"
#include "common/print_frame.h"
#include "common/text.h"
#include "ostrand/imb/tracking_code.h"
#include "ostrand/settings.h"

namespace ostrand {

using common::platform::Printer;

namespace {

// An empty string is not all digits, so an empty field never completes the code.
bool allDigits(const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }
// Rounds a length in dots to the nearest whole dot.
int dots(double v) { return static_cast<int>(std::lround(v)); }
// Only business reply mail is coded without a delivery point.
bool businessReply(ReplyType t) { return t == ReplyType::BusinessReply || t == ReplyType::QualifiedBusinessReply; }

}  // namespace

// Only a show with Tag 1 reloads the saved reply settings and clears the fields; Tag is then reset
// so later shows keep what was typed.
void SingleCodeModel::FormShow() {
    if (Tag == 1) {
        const PrefsFile& p = s_.OstrandPrefsSettings;
        clearFields();
        replyType = p.replyType();
        mailerID = p.mailerId();
        imbtracing = p.replyTracing();
        MIDbased = p.midBasedReply();
        ModifyControls();
        Tag = 0;
    }
}

// The delivery point field is enabled only for reply types other than the two business reply
// kinds.
void SingleCodeModel::ModifyControls() { dpEnabled = !businessReply(replyType); }

// Clearing also withdraws the printable code, so Print stays disabled until CreateCode succeeds
// again.
void SingleCodeModel::clearFields() {
    PrintBtnEnabled = false;
    Zip.clear();
    zip4.clear();
    dp.clear();
    barcode.clear();
    ModifyControls();
}

// A new reply type discards the ZIP, +4, delivery point and code typed for the old one.
void SingleCodeModel::chooseReplyType(ReplyType type) {
    replyType = type;
    clearFields();
}

void SingleCodeModel::setMailerID(const std::string& text) {
    mailerID = text;
    // Only a whole Mailer ID replaces the one the barcodes, tags and placards use.
    if (common::isMailerId(mailerID)) s_.OstrandPrefsSettings.setMailerId(mailerID);
    CreateCode();
}
void SingleCodeModel::setZip(const std::string& text) {
    Zip = text;
    CreateCode();
}
void SingleCodeModel::setZip4(const std::string& text) {
    zip4 = text;
    CreateCode();
}
void SingleCodeModel::setDp(const std::string& text) {
    // Typing is ignored while the field is disabled, so a business reply never carries a delivery
    // point.
    if (!dpEnabled) return;
    dp = text;
    CreateCode();
}
void SingleCodeModel::setMIDbased(bool on) {
    MIDbased = on;
    CreateCode();
}
void SingleCodeModel::setTracing(bool on) {
    imbtracing = on;
    CreateCode();
}

void SingleCodeModel::CreateCode() {
    const bool noDeliveryPoint = businessReply(replyType);
    // For example Zip "12345", zip4 "6789" and dp "01" complete the code; for a business reply dp
    // may be anything because it is not used.
    const bool complete = common::isMailerId(mailerID) && Zip.size() == 5 && allDigits(Zip) && zip4.size() == 4 &&
                          allDigits(zip4) && ((dp.size() == 2 && allDigits(dp)) || noDeliveryPoint);
    // The old code is dropped first, so an incomplete or failed entry leaves no barcode and Print
    // disabled.
    barcode.clear();
    PrintBtnEnabled = false;
    if (!complete) return;
    // The code is made from the Mailer ID as typed here.
    PrefsFile prefs = s_.OstrandPrefsSettings;
    prefs.setMailerId(mailerID);
    const ImbBarcode code =
        createIMBarcode(prefs, choices(), Zip + zip4, noDeliveryPoint ? std::string() : dp, "", "", "y");
    if (!code.ok()) return;
    barcode = code.bars;
    PrintBtnEnabled = true;
}

// Closing writes the form's choices back and saves them; a Mailer ID that is not whole leaves the
// saved one unchanged.
void SingleCodeModel::close() {
    PrefsFile& p = s_.OstrandPrefsSettings;
    if (common::isMailerId(mailerID)) p.setMailerId(mailerID);
    p.setReplyType(replyType);
    p.setReplyTracing(imbtracing);
    p.setMidBasedReply(MIDbased);
    savePrefs(s_);
}

void SingleCodeModel::help() { common::openHelpPage(s_.ui(), s_.folders.HelpFolder + "reply.html"); }

void SingleCodeModel::printCode() {
    // Nothing is drawn unless the print is confirmed; the dots-per-point found then sets the bar
    // positions.
    const auto job = confirmPrint(s_, "Print Single Barcode");
    if (!job) return;
    printCopies(s_, *job, [&](Printer& p) { drawReplyBarcode(p, job->dpp, barcode); });
}

std::optional<ConfirmedPrint> confirmPrint(State& s, const std::string& title) {
    common::platform::PrintRequest request{1, 1, 1, title};
    Printer* printer = s.services.printer;
    if (!common::confirmPrintJob(s.ui(), printer, request)) return std::nullopt;
    // The resolution is chosen only after confirmation, on the printer the user accepted.
    return ConfirmedPrint{printer, GetPrinterDPI(*printer), request.copies, title};
}

// Each copy is its own document; the first start or finish failure is shown and stops the
// remaining copies.
bool printCopies(State& s, const ConfirmedPrint& job, const std::function<void(Printer&)>& draw) {
    for (int copy = 0; copy < job.copies; ++copy) {
        if (const std::string failure = common::platform::startDocument(*job.printer, job.title); !failure.empty()) {
            common::platform::showError(s.ui(), failure);
            return false;
        }
        draw(*job.printer);
        if (const std::string failure = common::platform::finishDocument(*job.printer, job.title); !failure.empty()) {
            common::platform::showError(s.ui(), failure);
            return false;
        }
    }
    return true;
}

// Picks the resolution whose width across 8.5 inches reaches the page width with the fewest dots.
// Page width 5100 with offers of 300, 600 and 1200 gives 2550, 5100 and 10200, so 600 is chosen
// and the result is 600 / 72 ≈ 8.33 dots per point.
DotsPerPoint GetPrinterDPI(Printer& printer) {
    const auto offered = printer.resolutions();
    const int pageWidth = printer.pageWidth();
    const common::platform::Resolution* best = nullptr;
    long bestWidth = std::numeric_limits<long>::max();
    for (const auto& r : offered) {
        const long width = std::lround(r.x * 8.5);
        if (width >= pageWidth && width < bestWidth) {
            best = &r;
            bestWidth = width;
        }
    }
    if (best && best->x >= 300) {
        printer.selectResolution(*best);
    } else {
        // 300 x 300 when the printer offers it; otherwise its current resolution stays.
        for (const auto& r : offered)
            if (r.x == 300 && r.y == 300) printer.selectResolution(r);
    }
    const auto selected = printer.resolution();
    return {selected.x / 72.0, selected.y / 72.0};
}

void drawReplyBarcode(Printer& printer, const DotsPerPoint& dpp, const std::string& bars) {
    const QColor black(0, 0, 0);
    auto& c = printer.canvas();
    c.setFillColor(black);
    c.setStroke(black, dots(1.4 * dpp.x));
    // The code starts one inch (72 points) in from the left and top edges.
    const int x0 = dots(72 * dpp.x);
    const int y0 = dots(72 * dpp.y);
    // Bar ends in points above (negative) and below the centre line.
    auto ends = [](char letter) -> std::pair<double, double> {
        switch (letter) {
            case 'A': return {-5.256, 1.764};
            case 'D': return {-1.764, 5.256};
            case 'F': return {-5.256, 5.256};
            default: return {-1.692, 1.764};
        }
    };
    // Bars are 3.25 points apart; at 8.33 dots per point that is about 27 dots each, drawn 1.4
    // points (12 dots) wide.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const int x = x0 + dots(static_cast<double>(i) * 3.25 * dpp.x);
        const auto [top, bottom] = ends(bars[i]);
        // The top end is negative, so it is negated to get a distance above the centre line; e.g.
        // 'F' at 8.33 dots per point spans 44 dots each way.
        c.drawLine(x, y0 - dots(-top * dpp.y), x, y0 + dots(bottom * dpp.y));
    }
    // Returns the stroke to one dot after the bars.
    c.setStroke(black, 1);
}

}  // namespace ostrand
