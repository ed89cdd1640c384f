// Tallymark's print frame: resolution messages, page breaks with running header, the job skeleton.
#include "tallymark/reports/print_frame.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "common/platform/ui.h"
#include "common/tag_sheet.h"
#include "tallymark/reports/mailing_type.h"

namespace tallymark {

using common::platform::Canvas;
using common::platform::FontStyle;

// Tallymark's side of report printing. printJob is the skeleton: GetPrinterDPI sets the unit's
// resolution, then for each copy it runs beginPrintout, a canvas reset, the caller's layout and
// endPrintout. A layout calls pageBreak when a block does not fit; pageBreak calls header, which
// starts a sheet, advances pageNumber and reportPage, updates the printing progress dialog and
// draws the running header. The shared flags printCancelled and stopPrinting in s.reports carry a
// Cancel or a range stop from header back to the layout and to printJob's copy loop, and
// printFailed records a document that could not be begun or finished.
bool GetPrinterDPI(ReportsLayer& s, common::PrintUnit& unit, DpiVariant variant) {
    // Zeroed first, so a false return leaves the unit without a resolution.
    unit.dotsPerPointX = 0;
    auto* printer = s.services.printer;
    if (!printer || !printer->available()) {
        setBusyCursor(s, false);
        std::string m = kCannotPrint;
        if (variant == DpiVariant::Qual) m += " (no printer is set as the default)";
        common::platform::showWarning(s.ui(), m);
        return false;
    }
    const auto [x, y] = common::choosePrinterDPI(*printer);
    unit.dotsPerPointX = x;
    unit.dotsPerPointY = y;
    return unit.dotsPerPointX > 0;
}

std::string shortDate(const ReportsLayer& s) {
    // Uses the clock service when one is set, else the system date.
    const QDate today = s.services.clock ? s.services.clock->now().date() : QDate::currentDate();
    return QLocale::system().toString(today, QLocale::ShortFormat).toStdString();
}

void header(ReportsLayer& s, const std::string& title, bool first) {
    auto& r = s.reports;
    auto& u = r.Printout;
    auto& printer = *s.services.printer;
    Canvas& c = printer.canvas();
    // A Cancel in the progress dialog takes effect here, at the next page step.
    if (r.printCancelled) r.stopPrinting = true;
    // No new sheet is started before fromPage: with fromPage 3, pages 1 and 2 leave their sheet
    // blank and page 3 is drawn on that same sheet.
    if (!first && r.pageNumber >= u.fromPage && !r.stopPrinting) printer.newPage();
    ++r.pageNumber;
    ++r.reportPage;
    if (r.stopPrinting)
        s.ui().closePrinting();
    else
        s.ui().showPrinting(r.pageNumber, &r.printCancelled);
    if (r.pageNumber >= u.fromPage) u.printThisPage = true;

    r.penX = 0;
    r.penY = u.dotsY(36);
    FontStyle f = c.font();
    // Header and title lines use 16-point italic; afterward the font returns to the earlier size
    // rounded, except for "sacks", which stays at 16 points upright.
    const double remembered = f.pointSize;
    f.italic = true;
    f.bold = false;
    f.pointSize = 16;
    c.setFont(f);

    if (title != "sacks") {
        const std::string name = title != "sort"        ? title
                                 : r.instructionsMode ? "Tallymark Mail Preparation Instructions"
                                                      : "Tallymark Verification Report";
        const std::string line = name + " - " + shortDate(s) + " - Page " + std::to_string(r.reportPage);
        if (u.printThisPage && !r.stopPrinting)
            common::textOut(c, common::rightAlignedLeft(c, printer.pageWidth() - u.dotsX(36), line), r.penY, line);
        r.penX = u.dotsX(36);
        r.penY += u.dotsY(30);
        f.pointSize = std::nearbyint(remembered);
    } else {
        // Tags have no header line: the page starts at the first row of cards.
        r.penY = common::firstTagRowTop(printer, u.dotsPerPointY);
    }
    f.italic = false;
    c.setFont(f);
}

void pageBreak(ReportsLayer& s, const std::string& title) {
    // With toPage 5 and pageNumber 5, printing stops instead of making page 6.
    if (s.reports.pageNumber < s.reports.Printout.toPage)
        header(s, title, false);
    else
        s.reports.stopPrinting = true;
}

std::string entrypoint(const ReportsLayer& s) {
    const MailerFile& m = s.settings.MailerSettings;
    const std::string zip = m.zip();
    // A ZIP shorter than five characters gives no facility name.
    if (zip.size() < 5) return "";
    const int p = prefixOf(zip);
    const SortingTables& t = s.sortingTables;
    auto line = [](const common::LineList& list, int64_t n) {
        const std::string* l = labelLine(list, n);
        return l ? *l : std::string();
    };
    const Entry entry = m.entry();
    if (entry == Entry::Scf) return line(t[ST::scflist], chartLine(t[ST::scfchrt], p));
    if (entry == Entry::Ndc) {
        std::string r;
        if (classIs(s.presort.mailType, MailClass::Periodicals)) {
            r = line(t[ST::adclist], chartLine(t[ST::adcpchrt], p));
        } else if (const int n = chartValue(t[ST::asfchrt], p); n >= 1) {
            r = line(t[ST::asflist], n);
        } else {
            r = line(t[ST::ndclist], chartLine(t[ST::ndcchrt], p));
        }
        const std::string head = r.substr(0, 3);
        // Drops a leading ADC, NDC or ASF tag together with the character after it.
        if (head == "ADC" || head == "NDC" || head == "ASF") r.erase(0, std::min<std::size_t>(4, r.size()));
        return r;
    }
    // Any other entry type uses the mailer's own city, state and ZIP.
    return m.city() + " " + m.postOfficeState() + " " + zip;
}

void setBusyCursor(ReportsLayer& s, bool busy) {
    if (!s.services.progress) return;
    s.services.progress->busyCursor = busy;
    s.services.progress->refresh();
}

bool beginPrintout(ReportsLayer& s, const std::string& title) {
    const std::string failure = common::platform::startDocument(*s.services.printer, title);
    if (failure.empty()) return true;
    setBusyCursor(s, false);
    s.reports.printFailed = true;
    common::platform::showError(s.ui(), failure);
    return false;
}

bool endPrintout(ReportsLayer& s, const std::string& title) {
    const std::string failure = common::platform::finishDocument(*s.services.printer, title);
    if (failure.empty()) {
        ++s.reports.documentsPrinted;
        return true;
    }
    setBusyCursor(s, false);
    s.reports.printFailed = true;
    common::platform::showError(s.ui(), failure);
    return false;
}

void printJob(ReportsLayer& s, common::PrintUnit& unit, DpiVariant variant, const std::function<std::string()>& jobTitle,
              const std::function<void()>& layout, double fontSize) {
    if (!GetPrinterDPI(s, unit, variant)) return;
    auto& r = s.reports;
    auto& printer = *s.services.printer;
    setBusyCursor(s, true);
    r.printCancelled = false;
    bool cut = false;
    std::string title;
    for (int copy = 1; copy <= unit.copies; ++copy) {
        // Reset for each copy, so a range stop in one copy does not cut off the next.
        r.stopPrinting = false;
        title = jobTitle();
        if (!beginPrintout(s, title)) return;
        common::resetCanvas(printer.canvas(), fontSize);
        layout();
        const bool whole = endPrintout(s, title);
        s.ui().closePrinting();
        if (!whole) return;
        // A Cancel ends the remaining copies.
        if (r.printCancelled) break;
        // After a sort the page range is the batch's own limit, not one the user chose.
        if (s.freshSortFlag == 1 && r.stopPrinting) cut = true;
    }
    setBusyCursor(s, false);
    if (cut)
        common::platform::showWarning(s.ui(), "The printing after the sort stops at page " + std::to_string(unit.toPage) +
                                                  ", so \"" + title +
                                                  "\" is not complete. Please print it again from the File menu.");
}

}  // namespace tallymark
