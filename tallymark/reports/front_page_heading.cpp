// Draws the top of the instructions' first page: title, stamp, date, settings, rejects and counts.
#include "tallymark/reports/front_page_heading.h"
#include "tallymark/tables/mail_types.h"
#include "tallymark/tables/report_rules.h"

#include <QLocale>
#include <QRectF>
#include <cmath>
#include <optional>

#include "common/print_frame.h"
#include "common/text.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/stamp_picture.h"
#include "tallymark/reports/verification_page.h"

namespace tallymark {

using common::platform::Canvas;
using common::platform::FontStyle;

namespace {

// The mailing's class; nothing before a mail type is chosen.
std::optional<MailClass> mailingClass(const ReportsLayer& s) {
    // Before a mail type is chosen there is no class, so any class comparison is false.
    if (!s.presort.mailType) return std::nullopt;
    return classOf(*s.presort.mailType);
}
bool mailingIs(const ReportsLayer& s, MailClass c) { return mailingClass(s) == c; }

// The pieces travel in bundles, whose stack height the class line gives.
bool inBundles(MailType t, long long pieceMicroOunces) {
    // Bundles-in-sacks and bundles-in-trays preparations always bundle; any other type bundles
    // only when its rules bundle below the heavy weight and the piece is not heavy.
    const Preparation p = mailTypeRow(t).preparation;
    if (p == Preparation::BundlesInSacks || p == Preparation::BundlesInTrays) return true;
    return reportRules(t).bundledBelowHeavyWeight && !isHeavy(t, pieceMicroOunces);
}

// Starts from the canvas's current font, so the family carries over; bold and italic are reset to
// false unless asked for.
void setFont(Canvas& c, double size, bool bold = false, bool italic = false) {
    FontStyle f = c.font();
    f.pointSize = size;
    f.bold = bold;
    f.italic = italic;
    c.setFont(f);
}

}  // namespace

std::string classDescription(MailType t, SizeCategory sizeCategory) {
    const MailTypeRow& r = mailTypeRow(t);
    const bool cards = sizeCategory != SizeCategory::Letters;
    // Any size category other than Letters uses the postcard description when the row has one, and
    // falls back to the plain description when it does not.
    return cards && r.postcardDescription ? r.postcardDescription : r.description;
}

std::string processingCategory(MailType t) { return mailTypeRow(t).processingCategory; }

std::string statementPartOf(MailType t) { return mailTypeRow(t).frontPagePart; }

std::string classLine(const ReportsLayer& s) {
    const std::optional<MailType> type = s.presort.mailType;
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    std::string t = type ? classDescription(*type, mt.sizeCategory()) : std::string();
    // The price category adds its suffix, as in " - Nonprofit".
    switch (mt.priceCategory()) {
        case PriceCategory::Commercial: t += " - Commercial"; break;
        case PriceCategory::Nonprofit: t += " - Nonprofit"; break;
        case PriceCategory::Classroom: t += " - Classroom"; break;
        case PriceCategory::ScienceOfAgriculture: t += " - Sci. of Ag."; break;
    }
    // Without a mail type the shape is empty, which is not Letters, so the non-letter branch runs
    // and adds no stack text, since there is no type to check.
    const std::optional<MailShape> shape = type ? std::optional(shapeOf(*type)) : std::nullopt;
    if (shape != MailShape::Letters) {
        if (type && inBundles(*type, mt.pieceMicroOuncesOr0()))
            t += " - " + mt.stackPiecesText() + " pcs. per 5\" stack.";
    } else {
        // Only the first container (index 1) decides the tray text: "1" or "2" reads as mm trays,
        // and any other value, none included, reads as emm trays.
        const std::string type = s.sort.containerType.size() > 1 ? s.sort.containerType[1] : "";
        if (type == "1" || type == "2")
            t += " - mm tray (" + std::to_string(s.trayCapacities.letterTrayCapacity) + " pcs. max. per 2 ft. tray.)";
        else
            t += " - emm tray (" + std::to_string(s.trayCapacities.emmTrayCapacity) + " pcs. max. per emm tray.)";
    }
    // Minimum-weight pieces say so; otherwise the piece weight text is shown in ounces.
    t += !mt.minimumWeight() ? " - " + mt.pieceWeightText() + " oz./pc." : " - Minimum wt.";
    return t;
}

namespace {

std::string entryLine(const ReportsLayer& s) {
    const bool periodicals = mailingIs(s, MailClass::Periodicals);
    std::string t = "Originating Zip: " + s.settings.MailerSettings.zip();
    // First-Class shows only the originating ZIP Code. Periodicals name NDC entry "ADC entry" and
    // add their advertising percentage and any In-County Prices.
    if (!mailingIs(s, MailClass::FirstClass)) {
        switch (s.settings.MailerSettings.entry()) {
            case Entry::LocalPostOffice: t += " - Local entry"; break;
            case Entry::Scf: t += " - SCF entry"; break;
            case Entry::Ndc: t += periodicals ? " - ADC entry" : " - NDC entry"; break;
        }
        if (periodicals) {
            t += " - Advertising: " + s.settings.PeriodicalSettings.advertisingText() + "%";
            if (s.settings.PeriodicalSettings.inCountyPrices()) t += " - In-County Prices";
        }
    }
    return t;
}

std::string formHint(const ReportsLayer& s) {
    const std::optional<MailClass> c = mailingClass(s);
    if (!c) return "";
    // Each class names its postage statement form, and Standard picks the form by commercial
    // prices. No mail type gives an empty hint.
    switch (*c) {
        case MailClass::FirstClass: return "(Use Form 3600-FCM.)";
        case MailClass::Periodicals: return "(Use Form 3541.)";
        case MailClass::Lightweight:
        case MailClass::BoundPrintedMatter: return "(Use Form 3605.)";
        case MailClass::Standard:
            return s.settings.MailTypeSettings.commercialPrices() ? "(Use Form 3602-R.)" : "(Use Form 3602-N.)";
    }
    return "";
}

// Thousands separators, fixed decimals.
std::string grouped(double v, int decimals) {
    // Uses the US English locale whatever the system locale, so 1234.5 with 4 decimals gives
    // "1,234.5000".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(v, 'f', decimals).toStdString();
}

// Text at a place on the page, in points, when the page is printed.
void textAt(ReportsLayer& s, double x, double y, const std::string& t) {
    const auto& u = s.reports.Printout;
    // x and y are in points and are turned into dots. Nothing is drawn on pages outside the
    // printed range.
    if (u.printThisPage) common::textOut(s.services.printer->canvas(), u.dotsX(x), u.dotsY(y), t);
}

// The title, the stamp and the date, centred on the page.
void titleAndDate(ReportsLayer& s) {
    const auto& u = s.reports.Printout;
    Canvas& c = s.services.printer->canvas();
    const int W = s.services.printer->pageWidth();
    const bool draw = u.printThisPage;
    setFont(c, 19, true);
    const std::string title = s.reports.instructionsMode ? "Mail Preparation Instructions" : "Verification Report";
    // Title and date are centred on the page width and then nudged right, by 18 points and by 10
    // points.
    if (draw) common::textOut(c, (W - common::RndTextWidth(c, title)) / 2 + u.dotsX(18), u.dotsY(36), title);
    if (draw) {
        // The stamp fills the box from 36 to 186 points across and from 34 to 76 points down.
        const QRectF box(u.dotsX(36), u.dotsY(34), u.dotsX(186) - u.dotsX(36), u.dotsY(76) - u.dotsY(34));
        c.drawImage(box, stampPicture());
    }
    setFont(c, 19, false, true);
    const std::string date = shortDate(s);
    if (draw) common::textOut(c, (W - common::RndTextWidth(c, date)) / 2 + u.dotsX(10), u.dotsY(54), date);
}

void softwareSettings(ReportsLayer& s) {
    Canvas& c = s.services.printer->canvas();
    setFont(c, 16, true);
    textAt(s, 36, 99, "Software Settings:");
    setFont(c, 16);
    textAt(s, 54, 118, classLine(s));
    textAt(s, 54, 132, entryLine(s));
    std::string version = "Tallymark Mac Version " + s.programVersion + " - Released " + s.releaseDate;
    // The certification line is left out: this program holds no such certificate.
    textAt(s, 54, 146, version);
}

void rejectedZipsInformation(ReportsLayer& s) {
    Canvas& c = s.services.printer->canvas();
    setFont(c, 16, true);
    textAt(s, 36, 166, "Rejected Zip Codes Information:");
    setFont(c, 13);
    textAt(s, 54, 188,
           "Tallymark rejects any zip codes that do not have five or nine digits, or that have only five digits for "
           "auto");
    textAt(s, 54, 200,
           "mailings (if you select that option), or whose first three digits do not match a listing on the USPS "
           "list of 3-digit");
    textAt(s, 54, 212,
           "zip code areas. All rejected zip codes are included in a \"Rejected Zip Codes\" list at the end of this "
           "report.");
    setFont(c, 16);
    // The count comes from rejectedPieces; the text above only describes the rules.
    textAt(s, 54, 229, "Pieces rejected (not included in your mailing):  " + std::to_string(rejectedPieces(s)));
}

// The form to use, the statement part, the processing category and the pieces and weight;
// leaves the pen below them.
void postageFormInformation(ReportsLayer& s) {
    auto& r = s.reports;
    const auto& u = r.Printout;
    Canvas& c = s.services.printer->canvas();
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const bool draw = u.printThisPage;
    setFont(c, 16, true);
    const std::string formLabel = "Postage Form Information: ";
    textAt(s, 36, 249, formLabel);
    // The hint is drawn right after the label's measured width, in the label's 16-point bold font,
    // and 2 points lower.
    r.penX = common::RndTextWidth(c, formLabel) + u.dotsX(36);
    r.penY = u.dotsY(249);
    setFont(c, 13);
    if (draw) common::textOut(c, r.penX, r.penY + u.dotsY(2), formHint(s));

    const std::optional<MailType> type = s.presort.mailType;
    // statementPart is set even on pages that are not printed, because the computation heading and
    // the later parts read it.
    r.statementPart = type ? statementPartOf(*type) : std::string();
    r.penY += u.dotsY(18);
    // The pen advances 12 points per line even when nothing is drawn, so the layout below stays
    // the same.
    auto line = [&](const std::string& t) {
        if (draw) common::textOut(c, u.dotsX(54), r.penY, t);
        r.penY += u.dotsY(12);
    };
    line("Processing Category:  " + (type ? processingCategory(*type) : std::string()));

    const double ounces = mt.pieceOuncesOr0();
    if (mailingIs(s, MailClass::Periodicals)) {
        // Ounces are turned into pounds and rounded to 4 decimals; 3 ounces gives 0.1875 pounds.
        line("Weight per Copy for Issue: " + grouped(std::round(ounces / 16 * 10000) / 10000, 4) + " pounds");
        line("Advertising Percentage in This Issue: " + s.settings.PeriodicalSettings.advertisingText() + "%");
    } else {
        // Rejected pieces are not mailed, so they are taken out of the count.
        const long long n = static_cast<long long>(s.counters.pieceCount) - s.counters.rejectCount;
        if (mt.weightEntered()) {
            // The per-piece weight in pounds is rounded to 4 decimals before multiplying, so 1000
            // pieces at 1 ounce give 0.0625 × 1000 = 62.5000.
            const double perPiece = std::round(ounces / 16 * 10000) / 10000;
            line("Total Pieces: " + std::to_string(n) + "   Total Weight: " +
                 QString::number(static_cast<double>(n) * perPiece, 'f', 4).toStdString());
        } else {
            line("Total Pieces: " + std::to_string(n));
        }
    }
}

// The number of containers by kind, and the heading of the postage computation below it.
void containersAndComputationHeading(ReportsLayer& s) {
    auto& r = s.reports;
    const auto& u = r.Printout;
    Canvas& c = s.services.printer->canvas();
    // Containers are numbered from 1, so nextContainer - 1 of them exist.
    const int containers = s.presort.nextContainer - 1;
    const std::vector<std::string>& types = s.sort.containerType;
    const std::string first = types.size() > 1 ? types[1] : "";
    const std::string count = "Number of Containers: " + std::to_string(containers);
    // The first container's type names the kind: sacks, flat trays, emm trays when mm trays are
    // not chosen, or a split of 1-ft and 2-ft mm trays counted over containers 1 to containers.
    if (first == "S") {
        common::textOut(c, u.dotsX(54), r.penY, count + " Sacks");
    } else if (first == "T") {
        common::textOut(c, u.dotsX(54), r.penY, count + " Flat Trays");
    } else if (!s.settings.MailTypeSettings.mmTrays()) {
        common::textOut(c, u.dotsX(54), r.penY, count + " 2-Ft EMM Trays");
    } else {
        int oneFoot = 0;
        for (int j = 1; j <= containers && j < static_cast<int>(types.size()); ++j)
            if (types[static_cast<std::size_t>(j)] == "1") ++oneFoot;
        common::textOut(c, u.dotsX(54), r.penY, count);
        common::textOut(c, u.dotsX(220), r.penY,
                        "(1-Ft MM Trays: " + std::to_string(oneFoot) + "      2-Ft MM Trays: " +
                            std::to_string(containers - oneFoot) + ")");
    }
    r.penY += u.dotsY(16);
    setFont(c, 16);
    std::string heading = "Postage Computation";
    // Periodicals get no part. A statement part containing "and" names several parts, so the
    // heading says "Parts".
    if (!mailingIs(s, MailClass::Periodicals))
        heading += (r.statementPart.find("and") != std::string::npos ? " - Enter in Parts " : " - Enter in Part ") +
                   r.statementPart;
    common::textOut(c, u.dotsX(54), r.penY, heading);
    r.penY += u.dotsY(16);
}

}  // namespace

void frontPage(ReportsLayer& s) {
    auto& r = s.reports;
    auto& u = r.Printout;
    // Sets the page-range flag that every drawing step on this page checks.
    u.printThisPage = u.fromPage <= r.pageNumber && r.pageNumber <= u.toPage;
    s.ui().showPrinting(r.pageNumber, &r.printCancelled);
    titleAndDate(s);
    if (!r.instructionsMode) {
        // The Verification Report shares only the title, stamp and date.
        verificationPage(s);
        return;
    }
    softwareSettings(s);
    rejectedZipsInformation(s);
    postageFormInformation(s);
    // The container count and computation heading draw without checking the page range, so they
    // are skipped here when the page is not printed; penY then stays below the form information.
    if (!u.printThisPage) return;
    containersAndComputationHeading(s);
}

}  // namespace tallymark
