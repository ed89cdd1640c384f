#include "tallymark/reports/front_page_heading.h"

#include <QLocale>
#include <QRectF>
#include <cmath>
#include <map>

#include "common/print_frame.h"
#include "common/text.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/stamp_picture.h"
#include "tallymark/reports/verification_page.h"

namespace tallymark {

using common::platform::Canvas;
using common::platform::FontStyle;

namespace {

const std::map<std::string, std::string> kDescriptions = {
    {"SNML", "Standard Non-Machinable Letters"},
    {"SML", "Standard Machinable Letters"},
    {"SAL", "Standard Automation Letters"},
    {"SNAF", "Standard Non-Automation Flats"},
    {"SAF", "Standard Automation Flats"},
    {"SCOF", "Standard Co-Sacked Flats"},
    {"SMKP", "Standard Marketing Parcels"},
    {"SIP", "Standard Irregular Parcels"},
    {"SMP", "Standard Machinable Parcels"},
    {"BNAF", "Bound Printed Matter Non-Automation Flats"},
    {"BAF", "Bound Printed Matter Automation Flats"},
    {"BCOF", "Bound Printed Matter Co-Sacked Flats"},
    {"BIP", "Bound Printed Matter Irregular Parcels"},
    {"BMP", "Bound Printed Matter Machinable Parcels"},
    {"LIP", "Parcel Select Lightweight Irregular Parcels"},
    {"LMP", "Parcel Select Lightweight Machinable Parcels"},
    {"FIP", "First Class Package Service Irregular Parcels"},
    {"FMP", "First Class Package Service Machinable Parcels"},
    {"FNAF", "First Cl. Non-Automation Flats"},
    {"FAF", "First Cl. Automation Flats"},
    {"PNAL", "Periodical Non-Automation Letters"},
    {"PAL", "Periodical Automation Letters"},
    {"PNAF", "Periodical Non-Automation Flats"},
    {"PIP", "Periodical Parcels"},
    {"PAF", "Periodical Automation Flats"},
    {"PCOF", "Periodical Co-Sacked Flats"},
};

char classLetter(const std::string& code) { return code.empty() ? ' ' : code[0]; }
char lastLetter(const std::string& code) { return code.empty() ? ' ' : code.back(); }

void setFont(Canvas& c, double size, bool bold = false, bool italic = false) {
    FontStyle f = c.font();
    f.pointSize = size;
    f.bold = bold;
    f.italic = italic;
    c.setFont(f);
}

}  // namespace

std::string classDescription(const std::string& code, const std::string& sizeCategory) {
    const bool cards = sizeCategory != "0";
    if (code == "FML") return cards ? "First Cl. Machinable Postcards" : "First Cl. Machinable Letters";
    if (code == "FAL") return cards ? "First Cl. Automation Postcards" : "First Cl. Automation Letters";
    const auto it = kDescriptions.find(code);
    return it == kDescriptions.end() ? std::string() : it->second;
}

std::string processingCategory(const std::string& code) {
    static const std::map<std::string, std::string> words = {
        {"SAL", "Letters"},  {"SML", "Letters"},  {"SNML", "Letters"}, {"FAL", "Letters"},
        {"FML", "Letters"},  {"PAL", "Letters"},  {"PNAL", "Letters"}, {"SNAF", "Flats"},
        {"BNAF", "Flats"},   {"PNAF", "Flats"},   {"FNAF", "Flats"},   {"SAF", "Flats"},
        {"BAF", "Flats"},    {"PAF", "Flats"},    {"FAF", "Flats"},    {"SCOF", "Flats"},
        {"BCOF", "Flats"},   {"PCOF", "Flats"},   {"PIP", "Parcels"},  {"FIP", "Parcels"},
        {"FMP", "Parcels"},  {"SMKP", "Marketing Parcels"},            {"SIP", "Parcels - Irregular"},
        {"SMP", "Parcels - Machinable"},          {"LIP", "Irregular Parcels"},
        {"BIP", "Irregular Parcels"},             {"LMP", "Parcels/Machinable Parcels"},
        {"BMP", "Parcels/Machinable Parcels"},
    };
    const auto it = words.find(code);
    return it == words.end() ? std::string() : it->second;
}

std::string statementPartOf(const std::string& code) {
    const char cls = classLetter(code);
    if (code == "SAL" || code == "FAL" || code == "FAF" || cls == 'P' || cls == 'B') return "A.";
    if (code == "FML" || code == "FNAF" || code == "SML" || code == "SNML") return "B.";
    if (code == "FIP" || code == "FMP") return "C.";
    if (code == "SAF") return "D.";
    if (code == "SNAF" || code == "LIP" || code == "LMP") return "E.";
    if (code == "SMKP") return "G.";
    if (code == "SMP") return "I.";
    if (code == "SIP") return "J.";
    if (code == "SCOF") return "D and E.";
    return "";
}

std::string classLine(const ReportsLayer& s) {
    const std::string& code = s.presort.mailTypeCode();
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    std::string t = classDescription(code, mt.sizeCategory());
    const std::string price = mt.priceCategory();
    t += price == "0" ? " - Commercial" : price == "1" ? " - Nonprofit" : price == "2" ? " - Classroom" : " - Sci. of Ag.";
    const bool heavy = mt.pieceOuncesOr0() >= 160;
    if (lastLetter(code) != 'L') {
        if (lastLetter(code) == 'F' || code == "PIP" || (code == "BIP" && !heavy))
            t += " - " + mt.stackPiecesText() + " pcs. per 5\" stack.";
    } else {
        const std::string type = s.sort.containerType.size() > 1 ? s.sort.containerType[1] : "";
        if (type == "1" || type == "2")
            t += " - mm tray (" + std::to_string(s.trayCapacities.letterTrayCapacity) + " pcs. max. per 2 ft. tray.)";
        else
            t += " - emm tray (" + std::to_string(s.trayCapacities.emmTrayCapacity) + " pcs. max. per emm tray.)";
    }
    t += !mt.minimumWeight() ? " - " + mt.pieceWeightText() + " oz./pc." : " - Minimum wt.";
    return t;
}

namespace {

std::string entryLine(const ReportsLayer& s) {
    const std::string& code = s.presort.mailTypeCode();
    const char cls = classLetter(code);
    std::string t = "Originating Zip: " + s.settings.MailerSettings.zip();
    if (cls != 'F') {
        const std::string entry = s.settings.MailerSettings.entry();
        if (entry == "0") t += " - Local entry";
        else if (entry == "1") t += " - SCF entry";
        else if (entry == "2") t += cls == 'P' ? " - ADC entry" : " - NDC entry";
        if (cls == 'P') {
            t += " - Advertising: " + s.settings.PeriodicalSettings.advertisingText() + "%";
            if (s.settings.PeriodicalSettings.inCountyPrices()) t += " - In-County Prices";
        }
    }
    return t;
}

std::string formHint(const ReportsLayer& s) {
    switch (classLetter(s.presort.mailTypeCode())) {
        case 'F': return "(Use Form 3600-FCM.)";
        case 'P': return "(Use Form 3541.)";
        case 'L':
        case 'B': return "(Use Form 3605.)";
        case 'S': return s.settings.MailTypeSettings.commercialPrices() ? "(Use Form 3602-R.)" : "(Use Form 3602-N.)";
        default: return "";
    }
}

// Thousands separators, fixed decimals.
std::string grouped(double v, int decimals) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(v, 'f', decimals).toStdString();
}

}  // namespace

void frontPage(ReportsLayer& s) {
    auto& r = s.reports;
    auto& u = r.Printout;
    auto& printer = *s.services.printer;
    Canvas& c = printer.canvas();
    const std::string& code = s.presort.mailTypeCode();
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const int W = printer.pageWidth();

    u.printThisPage = u.fromPage <= r.pageNumber && r.pageNumber <= u.toPage;
    s.ui().showPrinting(r.pageNumber, &r.printCancelled);
    const bool draw = u.printThisPage;
    auto text = [&](double x, double y, const std::string& t) {
        if (draw) common::textOut(c, u.dotsX(x), u.dotsY(y), t);
    };

    setFont(c, 19, true);
    const std::string title = r.instructionsMode ? "Mail Preparation Instructions" : "Verification Report";
    if (draw) common::textOut(c, (W - common::RndTextWidth(c, title)) / 2 + u.dotsX(18), u.dotsY(36), title);
    if (draw) {
        const QRectF box(u.dotsX(36), u.dotsY(34), u.dotsX(186) - u.dotsX(36), u.dotsY(76) - u.dotsY(34));
        c.drawImage(box, stampPicture());
    }
    setFont(c, 19, false, true);
    const std::string date = shortDate(s);
    if (draw) common::textOut(c, (W - common::RndTextWidth(c, date)) / 2 + u.dotsX(10), u.dotsY(54), date);
    if (!r.instructionsMode) {
        verificationPage(s);
        return;
    }

    setFont(c, 16, true);
    text(36, 99, "Software Settings:");
    setFont(c, 16);
    text(54, 118, classLine(s));
    text(54, 132, entryLine(s));
    std::string version = "Tallymark Mac Version " + s.programVersion + " - Released " + s.releaseDate;
    // The certification line is left out: this program holds no such certificate.
    text(54, 146, version);

    setFont(c, 16, true);
    text(36, 166, "Rejected Zip Codes Information:");
    setFont(c, 13);
    text(54, 188,
         "Tallymark rejects any zip codes that do not have five or nine digits, or that have only five digits for "
         "auto");
    text(54, 200,
         "mailings (if you select that option), or whose first three digits do not match a listing on the USPS list "
         "of 3-digit");
    text(54, 212,
         "zip code areas. All rejected zip codes are included in a \"Rejected Zip Codes\" list at the end of this "
         "report.");
    setFont(c, 16);
    text(54, 229, "Pieces rejected (not included in your mailing):  " + std::to_string(rejectedPieces(s)));

    setFont(c, 16, true);
    const std::string formLabel = "Postage Form Information: ";
    text(36, 249, formLabel);
    r.penX = common::RndTextWidth(c, formLabel) + u.dotsX(36);
    r.penY = u.dotsY(249);
    setFont(c, 13);
    if (draw) common::textOut(c, r.penX, r.penY + u.dotsY(2), formHint(s));

    r.statementPart = statementPartOf(code);
    r.penY += u.dotsY(18);
    auto line = [&](const std::string& t) {
        if (draw) common::textOut(c, u.dotsX(54), r.penY, t);
        r.penY += u.dotsY(12);
    };
    line("Processing Category:  " + processingCategory(code));

    const double ounces = mt.pieceOuncesOr0();
    if (classLetter(code) == 'P') {
        line("Weight per Copy for Issue: " + grouped(std::round(ounces / 16 * 10000) / 10000, 4) + " pounds");
        line("Advertising Percentage in This Issue: " + s.settings.PeriodicalSettings.advertisingText() + "%");
    } else {
        const long long n = static_cast<long long>(s.counters.pieceCount) - s.counters.rejectCount;
        if (mt.weightEntered()) {
            const double perPiece = std::round(ounces / 16 * 10000) / 10000;
            line("Total Pieces: " + std::to_string(n) + "   Total Weight: " +
                 QString::number(static_cast<double>(n) * perPiece, 'f', 4).toStdString());
        } else {
            line("Total Pieces: " + std::to_string(n));
        }
    }

    if (!draw) return;
    const int containers = s.presort.nextContainer - 1;
    const std::vector<std::string>& types = s.sort.containerType;
    const std::string first = types.size() > 1 ? types[1] : "";
    const std::string count = "Number of Containers: " + std::to_string(containers);
    if (first == "S") {
        common::textOut(c, u.dotsX(54), r.penY, count + " Sacks");
    } else if (first == "T") {
        common::textOut(c, u.dotsX(54), r.penY, count + " Flat Trays");
    } else if (!mt.mmTrays()) {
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
    if (classLetter(code) != 'P')
        heading += (r.statementPart.find("and") != std::string::npos ? " - Enter in Parts " : " - Enter in Part ") +
                   r.statementPart;
    common::textOut(c, u.dotsX(54), r.penY, heading);
    r.penY += u.dotsY(16);
}

}  // namespace tallymark
