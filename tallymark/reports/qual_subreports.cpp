// The Bundle, Container and Zone Reports that follow the Price Qualification Report, and
// the Container and Bundle Summary columns beside its Price Summary.

#include <cmath>
#include <cstdlib>
#include <set>

#include "common/text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/zones.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/qual_printer.h"
#include "tallymark/tables/report_rules.h"

namespace tallymark {

// Moves to the next page of a sub-report and returns its top line, 72 points. A cancel from the
// printing dialog becomes a stop here. The job's page number and the report's page count both grow
// even when nothing is drawn, so numbering stays right on later pages.
double QualPrinter::pageStep(bool first) {
    if (r_.printCancelled) r_.stopPrinting = true;
    // A printer page is ended only when the page being left was in the range. Example: fromPage 3
    // and pageNumber 2 starts no printer page; the count then becomes 3, and that page prints.
    if (!first && r_.pageNumber >= u_.fromPage && !r_.stopPrinting) printer_.newPage();
    ++r_.pageNumber;
    ++r_.reportPage;
    if (r_.stopPrinting)
        s_.ui().closePrinting();
    else
        s_.ui().showPrinting(r_.pageNumber, &r_.printCancelled);
    // This is set after the increment, so it refers to the page just begun.
    u_.printThisPage = r_.pageNumber >= u_.fromPage;
    return 72;
}

// Starts a page and draws the heading of the current sheet. It returns the first row's line, which
// depends on the sheet: 184 for Bundle, 176 for Container, 162 for Zone. That same line is
// returned after a stop, so callers keep their positions without drawing.
double QualPrinter::subheader() {
    pageStep(false);
    const bool zone = sheet_ == Sheet::Zone;
    const double first = sheet_ == Sheet::Bundle ? 184 : sheet_ == Sheet::Container ? 176 : 162;
    if (r_.stopPrinting) return first;
    setStyle(false);
    const std::string version = versionLine(zone);
    // On the Zone Report, a version text containing "ZAP" starts at 270 instead of 350.
    textWithin(zone && version.find("ZAP") != std::string::npos ? 270 : 350, 72, version);
    // Sub-reports follow Periodicals and Bound Printed Matter only, whose heading names the
    // publication and the mailer as the report's own does.
    headingLines(86,
                 sheet_ == Sheet::Bundle      ? "Report: USPS Bundle Report"
                 : sheet_ == Sheet::Container ? "Report: USPS Container Report"
                                              : "Report: USPS Zone Report",
                 r_.reportPage - subreportBasePage_);
    // startSubreport sets subreportBasePage_ before this page's pageStep, so the first page of
    // each sub-report is numbered 1.
    rule(128);
    setStyle(true);
    if (sheet_ == Sheet::Bundle) {
        // The two heading rows pair up by x. For example, "Container" at 36 on the upper row sits
        // over "Number" on the lower one.
        const std::pair<double, const char*> a[] = {{36, "Container"}, {101, "Container"}, {166, "Container"},
                                                    {231, "Bundle"},   {296, "Bundle"},    {361, "Price"},
                                                    {426, "Number"},   {491, "Bundle"}};
        const std::pair<double, const char*> b[] = {{36, "Number"}, {101, "Type"},     {166, "Level"},
                                                    {231, "Zip"},   {296, "Level"},    {361, "Category"},
                                                    {426, "of Copies"}, {491, "Charge"}};
        for (const auto& [x, t] : a) text(x, 142, t);
        for (const auto& [x, t] : b) text(x, 156, t);
    } else if (sheet_ == Sheet::Container) {
        for (double x : {36, 136, 236, 336, 436}) text(x, 142, "Container");
        const std::pair<double, const char*> b[] = {
            {36, "Number"}, {136, "Type"}, {236, "Level"}, {336, "Entry"}, {436, "Charge"}};
        for (const auto& [x, t] : b) text(x, 156, t);
    } else {
        text(36, 142, "3-Digit Zip Code");
        text(125, 142, "Zone");
        right(250, 142, "Pieces");
    }
    setStyle(false);
    return first;
}

// Returns false only when printing has already stopped. Once the range is used up, it marks a stop
// instead of drawing a heading and still returns true, so the caller walks the rows without ink.
bool QualPrinter::startSubreport(Sheet sheet) {
    if (r_.stopPrinting) return false;
    sheet_ = sheet;
    subreportBasePage_ = r_.reportPage;
    if (r_.pageNumber < u_.toPage) {
        y_ = subheader();
    } else {
        // Nothing more is drawn; the Zone Report still walks its groups for the warning.
        r_.stopPrinting = true;
        y_ = 0;
    }
    return true;
}

std::string QualPrinter::zoneSummaryTotalLabel() const { return mailTypeRow(type_).zoneSummaryTotal; }

// Turns the one-letter container codes into words; any other code is shown unchanged.
std::string QualPrinter::typeWord(const std::string& type) const {
    if (type == "1") return "1-ft MM Tray";
    if (type == "2") return "2-ft MM Tray";
    if (type == "E") return "EMM Tray";
    if (type == "S") return "Sack";
    return type;
}

// Adds a letter before the destination that depends on the level. "FSS" gets "S" only when fss is
// set: bundle rows taken from packages pass true, rows taken from containers pass false.
std::string QualPrinter::prefixedDestination(const std::string& level, const std::string& destination,
                                             bool fss) const {
    if (codeIn(level, {"5DGS", "3DGS"}) || (fss && level == "FSS")) return "S" + destination;
    if (codeIn(level, {"ADC", "AADC"})) return "A" + destination;
    if (codeIn(level, {"MADC", "MAAD", "OMX"})) return "M" + destination;
    return destination;
}

// Prints one block per container. The container's number, type and level share the line of its
// first package row, because y_ moves on only after a package row. Each row checks for 35 points
// of room first.
void QualPrinter::bundlesummary() {
    const SortTables& t = s_.sort;
    for (int32_t c = 1; c < s_.presort.nextContainer; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        pageCheck(35);
        right(60, y_, std::to_string(c));
        right(141, y_, typeWord(t.containerType[ci]));
        right(196, y_, t.containerLevel[ci]);
        for (int32_t p = 1; p < s_.presort.nextPackage; ++p) {
            const auto pi = static_cast<std::size_t>(p);
            if (t.packageContainer[pi] != c) continue;
            pageCheck(35);
            const std::string charge = bundlecharge(s_, p);
            // A charge of "F" prints the container's whole piece count on one line and lists none
            // of its remaining packages.
            if (charge == "F") {
                right(456, y_, std::to_string(t.containerPieces[ci]));
                y_ += 14;
                break;
            }
            std::string category = t.packageRateLevel[pi];
            // Under this rule, the "SD" category is shown as "SB".
            if (reportRules(type_).fssNonbarcodedAsBarcoded && category == "SD") category = "SB";
            const std::string Z = zonepkg(s_, p, "", "");
            // When the zone is exactly "IC", the icrate result replaces the category. When the
            // zone only contains "IC" and the two differ, both are shown as "ic/category".
            if (Z.find("IC") != std::string::npos) {
                const std::string ic = icrate(s_, c, p);
                if (Z == "IC")
                    category = ic;
                else if (ic != category)
                    category = ic + "/" + category;
            }
            // Here the container stands for its bundles. Its pieces are split over k rows, at
            // least one, and the first row takes the remainder. Example: 10 pieces and k = 3 give
            // 10 - 2*3 = 4, then 3 and 3. Destination and level come from the container, and only
            // its first package is used.
            if (reportRules(type_).groupsBandedAsBundles) {
                const int32_t k = std::max(1, pseudobundle(s_, c));
                const int32_t pieces = t.containerPieces[ci];
                for (int32_t j = 1; j <= k; ++j) {
                    if (j > 1) pageCheck(35);
                    const int32_t copies = j == 1 ? pieces - (k - 1) * (pieces / k) : pieces / k;
                    right(261, y_, prefixedDestination(t.containerLevel[ci], t.containerDestination[ci], false));
                    right(321, y_, t.containerLevel[ci]);
                    right(391, y_, category);
                    right(456, y_, std::to_string(copies));
                    right(511, y_, charge);
                    y_ += 14;
                }
                break;
            }
            right(261, y_, prefixedDestination(t.packageLevel[pi], t.packageDestination[pi], true));
            right(321, y_, t.packageLevel[pi]);
            right(391, y_, category);
            right(456, y_, std::to_string(t.packagePieces[pi]));
            right(511, y_, charge);
            y_ += 14;
        }
    }
}

// Prints one row per container, each checking for 28 points of room.
void QualPrinter::containersummary() {
    const SortTables& t = s_.sort;
    for (int32_t c = 1; c < s_.presort.nextContainer; ++c) {
        const auto ci = static_cast<std::size_t>(c);
        pageCheck(28);
        right(70, y_, std::to_string(c));
        right(180, y_, typeWord(t.containerType[ci]));
        right(270, y_, t.containerLevel[ci]);
        right(380, y_, containerEntryText(containerrate(s_, c)));
        right(470, y_, containercharge(s_, c));
        y_ += 14;
    }
}

// Walks the ZIP groups in order and starts a block whenever the first three digits of the group's
// ZIP change. Counts gather in the shared s_.prices.zoneTotals, and each block prints and clears
// them. The pass at groups + 1 flushes the last block. Afterwards the totals are cleared again
// before zonepkg is called with package 0, and zoneTotals then reads them.
void QualPrinter::zonesummary(const std::string& reportTotal) {
    const SortTables& t = s_.sort;
    auto& z = s_.prices.zoneTotals;
    z.zonePieces.fill(0);
    z.zoneInCountyPieces = z.zoneScfPieces = z.zoneAdcPieces = 0;
    const int32_t groups = t.zipGroupRows();
    auto prefixOf = [&](int32_t g) {
        return qualZip(t.zipGroupZip[static_cast<std::size_t>(g)]).substr(0, 3);
    };
    std::string P = groups >= 1 ? prefixOf(1) : "";
    bool missing = false;
    auto line = [&](const std::string& label, int64_t n) {
        y_ += 14;
        pageCheck(28);
        text(125, y_, label);
        // A negative count, used for "Zone Missing", leaves the count column empty.
        if (n >= 0) right(250, y_, std::to_string(n));
    };
    auto block = [&](const std::string& next) {
        // The prefix goes on the next line, and y_ is stepped back so that the block's first line
        // lands beside it.
        y_ += 14;
        pageCheck(28);
        text(36, y_, P);
        y_ -= 14;
        P = next;
        if (missing) {
            line("Zone Missing", -1);
            missing = false;
        }
        if (z.zoneInCountyPieces != 0) {
            line("In-County", z.zoneInCountyPieces);
            z.zoneInCountyPieces = 0;
        }
        // Each block prints at most one line after In-County. SCF wins over ADC, and both are
        // cleared. Otherwise Zones 1&2 is printed, and otherwise only the lowest non-zero zone
        // from 3 to 9 is printed and cleared.
        if (z.zoneScfPieces != 0 || z.zoneAdcPieces != 0) {
            const bool scf = z.zoneScfPieces != 0;
            line(scf ? "SCF" : "ADC", scf ? z.zoneScfPieces : z.zoneAdcPieces);
            z.zoneScfPieces = z.zoneAdcPieces = 0;
        } else if (z.zonePieces[1] != 0 || z.zonePieces[2] != 0) {
            line("Zones 1&2", z.zonePieces[1] + z.zonePieces[2]);
            z.zonePieces[1] = z.zonePieces[2] = 0;
        } else {
            for (int k = 3; k <= 9; ++k)
                if (z.zonePieces[static_cast<std::size_t>(k)] != 0) {
                    line("Zone " + std::to_string(k), z.zonePieces[static_cast<std::size_t>(k)]);
                    z.zonePieces[static_cast<std::size_t>(k)] = 0;
                    break;
                }
        }
    };
    const bool inCountyClaimed = s_.settings.PeriodicalSettings.inCountyPrices();
    for (int32_t g = 1; g <= groups + 1 && groups >= 1; ++g) {
        if (g > groups) {
            block("");
            break;
        }
        if (prefixOf(g) != P) block(prefixOf(g));
        const auto gi = static_cast<std::size_t>(g);
        const int32_t n = t.zipGroupPieces[gi];
        int32_t m = t.zipGroupInCountyPieces[gi];
        // In-County pieces are split off only for Periodicals with In-County prices claimed. A
        // group that is wholly In-County needs no zone lookup. Example: n = 12 and m = 5 put 5
        // under In-County and 7 under the group's zone.
        if (periodical() && inCountyClaimed && m > 0) {
            z.zoneInCountyPieces += m;
            if (m >= n) continue;
        } else {
            m = 0;
        }
        // Some groups store their ZIP negated, so the zone is looked up by its absolute value.
        const std::string zone = zoneFinder(s_, t.zipGroupZip[gi] < 0 ? -t.zipGroupZip[gi] : t.zipGroupZip[gi]);
        // An empty zone marks the block "Zone Missing" without counting its pieces. Zone texts
        // other than those listed are counted nowhere.
        if (zone.empty())
            missing = true;
        else if (zone == "SCF")
            z.zoneScfPieces += n - m;
        else if (zone == "ADC")
            z.zoneAdcPieces += n - m;
        else if (zone == "1-2")
            z.zonePieces[2] += n - m;
        else if (zone.size() == 1 && zone[0] >= '3' && zone[0] <= '9')
            z.zonePieces[static_cast<std::size_t>(zone[0] - '0')] += n - m;
    }
    y_ += 14;
    rule(y_);
    z.zonePieces.fill(0);
    z.zoneInCountyPieces = z.zoneScfPieces = z.zoneAdcPieces = 0;
    zonepkg(s_, 0, "", "");
    zoneTotals(reportTotal);
}

void QualPrinter::zoneTotals(const std::string& reportTotal) {
    auto& z = s_.prices.zoneTotals;
    y_ += 28;
    // The Zone Summary needs 192 points below the gap, measured in printer dots. Without that room
    // it moves to a new page, or stops when the range is used up.
    if (std::nearbyint((y_ + 192) * u_.dotsPerPointY) > printer_.pageHeight()) {
        if (r_.pageNumber < u_.toPage)
            y_ = subheader();
        else
            r_.stopPrinting = true;
    }
    auto line = [&](const std::string& label, int64_t n, bool underlined) {
        text(36, y_, label);
        if (underlined)
            rightUnderlined(216, y_, std::to_string(n));
        else
            right(216, y_, std::to_string(n));
        y_ += 14;
    };
    setStyle(true);
    text(36, y_, "Zone Summary");
    right(216, y_, "Pieces");
    y_ += 14;
    setStyle(false);
    int64_t total = 0;
    // Only Periodicals list In-County, SCF and ADC. Their pieces join the total only then.
    if (periodical()) {
        line("In-County", z.zoneInCountyPieces, false);
        line("SCF", z.zoneScfPieces, false);
        line("ADC", z.zoneAdcPieces, false);
        total += z.zoneInCountyPieces + z.zoneScfPieces + z.zoneAdcPieces;
    }
    // Zone 1 pieces are folded into Zones 1&2 before printing.
    z.zonePieces[2] += z.zonePieces[1];
    z.zonePieces[1] = 0;
    line("Zones 1&2", z.zonePieces[2], false);
    total += z.zonePieces[2];
    for (int k = 3; k <= 9; ++k) {
        line("Zone " + std::to_string(k), z.zonePieces[static_cast<std::size_t>(k)], k == 9);
        total += z.zonePieces[static_cast<std::size_t>(k)];
    }
    setStyle(true);
    text(36, y_, zoneSummaryTotalLabel());
    right(216, y_, std::to_string(total));
    setStyle(false);
    // A report total that is no number (no package row printed) counts as 0.
    const int64_t expected = std::strtoll(reportTotal.c_str(), nullptr, 10);
    // A mismatch means some ZIP groups' pieces were counted under no zone. The warning is drawn
    // beside the total and also kept in zoneWarning, which qualification shows in a dialog after
    // the print job.
    if (total != expected) {
        const std::string first = "WARNING: There is an error in your zone chart. Some zips not found!";
        const std::string second = "Please see the instructions in the Help file for entering your zone chart.";
        text(230, y_, first);
        text(230, y_ + 28, second);
        zoneWarning = first + " The zone total is " + std::to_string(total) + " pieces, the report total " +
                      std::to_string(expected) + ". " + second;
    }
    rule(y_ + 42);
}

// Draws one Outside County summary column: a two-line bold title, one line per entry, then TOTAL.
// The last entry's label and count are underlined; the label's line is drawn only when drawing()
// holds. TOTAL starts from unlisted, so kinds left off the list still count.
void QualPrinter::summaryColumn(double xLabel, double xCount, double y0, const char* title,
                                const std::vector<std::pair<std::string, int64_t>>& lines, int64_t unlisted) {
    setStyle(true);
    text(xLabel, y0, "Outside County");
    text(xLabel, y0 + 14, title);
    setStyle(false);
    double y = y0 + 28;
    int64_t total = unlisted;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool last = k + 1 == lines.size();
        text(xLabel, y, lines[k].first);
        if (last && drawing()) {
            const int under = u_.dotsY(y) + common::RndTextHeight(c_, lines[k].first);
            c_.drawLine(u_.dotsX(xLabel), under, u_.dotsX(xLabel) + common::RndTextWidth(c_, lines[k].first), under);
        }
        if (last)
            rightUnderlined(xCount, y, std::to_string(lines[k].second));
        else
            right(xCount, y, std::to_string(lines[k].second));
        total += lines[k].second;
        y += 14;
    }
    setStyle(true);
    text(xLabel, y, "TOTAL");
    right(xCount, y, std::to_string(total));
    setStyle(false);
}

// Counts only containers whose charge is "X", by the leading characters of their containerrate. A
// rate matching none of the six prefixes appears in no line and not in TOTAL.
void QualPrinter::containerTotals(double y0) {
    int64_t mixed = 0, adc = 0, three = 0, facility = 0, scheme = 0, five = 0;
    for (int32_t c = 1; c < s_.presort.nextContainer; ++c) {
        if (containercharge(s_, c) != "X") continue;
        const std::string r = containerrate(s_, c);
        if (r.rfind("FS", 0) == 0) ++scheme;
        else if (r.rfind("FF", 0) == 0) ++facility;
        else if (r.rfind("5", 0) == 0) ++five;
        else if (r.rfind("3", 0) == 0) ++three;
        else if (r.rfind("A", 0) == 0) ++adc;
        else if (r.rfind("M", 0) == 0) ++mixed;
    }
    std::vector<std::pair<std::string, int64_t>> lines = {{"Mixed ADC", mixed}, {"ADC", adc}, {"3-Digit/SCF", three}};
    if (fssLines()) {
        lines.emplace_back("FSS Facility", facility);
        lines.emplace_back("FSS Scheme", scheme);
    }
    lines.emplace_back("5-Digit", five);
    // The TOTAL counts all six kinds, listed or not.
    summaryColumn(278, 378, y0, "Container Summary", lines, fssLines() ? 0 : facility + scheme);
}

// Counts only bundles whose charge is "X", by the second character of their bundlerate. With
// groups banded as bundles, each container counts pseudobundle bundles from its first package
// alone. Otherwise every package counts once.
void QualPrinter::bundleTotals(double y0) {
    const SortTables& t = s_.sort;
    int64_t fss = 0, three = 0, adc = 0, mixed = 0, five = 0;
    const bool groups = reportRules(type_).groupsBandedAsBundles;
    for (int32_t c = 1; c < s_.presort.nextContainer; ++c) {
        for (int32_t p = 1; p < s_.presort.nextPackage; ++p) {
            if (t.packageContainer[static_cast<std::size_t>(p)] != c) continue;
            const int64_t n = groups ? pseudobundle(s_, c) : 1;
            if (bundlecharge(s_, p) == "X") {
                const std::string r = bundlerate(s_, p);
                const char k = r.size() >= 2 ? r[1] : '\0';
                if (k == 'F') fss += n;
                else if (k == '3') three += n;
                else if (k == 'A') adc += n;
                else if (k == 'M') mixed += n;
                else if (k == '5') five += n;
            }
            if (groups) break;
        }
    }
    std::vector<std::pair<std::string, int64_t>> lines = {{"Mixed ADC", mixed}, {"ADC", adc}, {"3-Digit/SCF", three}};
    if (fssLines()) lines.emplace_back("FSS", fss);
    lines.emplace_back("5-Digit", five);
    // When the FSS line is hidden, its count still joins TOTAL through unlisted.
    summaryColumn(440, 540, y0, "Bundle Summary", lines, fssLines() ? 0 : fss);
}

}  // namespace tallymark
