// Prints the Mail Preparation Instructions and the Verification Report: containers, packages, ZIPs.
#include "tallymark/reports/prep_instructions.h"
#include "tallymark/tables/mail_types.h"

#include <cstdio>
#include <cstdlib>

#include "common/platform/ui.h"
#include "common/print_frame.h"
#include "common/settings_number.h"
#include "tallymark/reports/container_paragraph.h"
#include "tallymark/reports/front_page_heading.h"
#include "tallymark/reports/front_page_lines.h"
#include "tallymark/reports/front_page_periodicals.h"
#include "tallymark/reports/front_page_postage.h"
#include "tallymark/reports/mailing_type.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/report_start.h"
#include "tallymark/reports/tray_tags.h"
#include "tallymark/tables/report_rules.h"

namespace tallymark {

using common::platform::Canvas;
using common::platform::FontStyle;

namespace {

// Lays out the Mail Preparation Instructions (kind 1) and the Verification Report (kind 0) on the
// printer canvas. printPrepInstructions checks the settings, starts the report, resets the
// per-package stack list, and hands layout to printJob, which calls it once per copy. layout sets
// the page counters and prints the front page, then the container body (instructions only) and
// then the rejected-ZIP list. body walks the containers in order: each container header, then
// pkgHeader for each of its packages, then that package's ZIP cells through zipPrinter, five to a
// row. Every step moves the shared pen in s.reports and checks stopPrinting, which pageBreak sets
// once the last page in range is passed; text is drawn only while printThisPage is set, so pages
// outside the range still advance the pen and the counters.
void setFont(Canvas& c, double size, bool bold) {
    FontStyle f = c.font();
    f.pointSize = size;
    f.bold = bold;
    f.italic = false;
    c.setFont(f);
}

// Exact string comparison against each listed C string; an empty list gives false.
bool isOneOf(const std::string& x, std::initializer_list<const char*> set) {
    for (const char* e : set)
        if (x == e) return true;
    return false;
}


// The stack count S used by stackedFlats and columnassign, as trayColumnsOr0 returns it, cast to
// int.
int flatColumns(const ReportsLayer& s) { return static_cast<int>(s.settings.MailTypeSettings.trayColumnsOr0()); }

// True only for a known mail type that goes in flat trays with more than one column; with 1 or 0
// columns no stacks are assigned or printed.
bool stackedFlats(const ReportsLayer& s) {
    const std::optional<MailType> t = s.presort.mailType;
    return t && inFlatTrays(*t) && flatColumns(s) > 1;
}

// Page break with room r points.
void roomFor(ReportsLayer& s, double r) {
    // dotsY turns the r points into printer dots; when the pen plus r would pass the page height,
    // pageBreak either starts a new page or sets stopPrinting, so callers check stopPrinting
    // afterward.
    if (s.reports.penY + s.reports.Printout.dotsY(r) > s.services.printer->pageHeight()) pageBreak(s, "sort");
}

// After a wrap at the fifth cell the row has already moved down 14 points, so 6 more makes 20, the
// same gap a part-filled row gets here in one step.
void endZipList(ReportsLayer& s) {
    auto& r = s.reports;
    r.penY += r.Printout.dotsY(r.zipListColumn == 1 ? 6 : 20);
    r.penX = 0;
}

// Replaces the container body for First-Class parcels. Containers run from 1 to nextContainer - 1,
// as in body, so nextContainer 4 prints "3 sacks." and 2 prints "1 sack."
void firstClassParcelNotes(ReportsLayer& s) {
    auto& r = s.reports;
    auto& u = r.Printout;
    Canvas& c = s.services.printer->canvas();
    auto text = [&](double x, const std::string& t) {
        if (u.printThisPage) common::textOut(c, u.dotsX(x), r.penY, t);
    };
    r.penY += u.dotsY(28);
    setFont(c, 16, true);
    text(36, "Specific Sacking Instructions for this Mailing:");
    r.penY += u.dotsY(22);
    setFont(c, 40.0 / 3, false);
    const int sacks = s.presort.nextContainer - 1;
    text(54, "Tallymark calculated that you need " + std::to_string(sacks) + (sacks == 1 ? " sack." : " sacks."));
    r.penY += u.dotsY(12);
    text(54,
         "Since First Class parcels are not presorted, any pieces can go in any sack, up to a maximum of 70 pounds "
         "per sack.");
    r.penY += u.dotsY(12);
    text(54, "No sack tags are used on these sacks.");
    r.penY += u.dotsY(12);
}

void body(ReportsLayer& s) {
    auto& r = s.reports;
    auto& u = r.Printout;
    Canvas& c = s.services.printer->canvas();
    // header raises pageNumber before testing it against fromPage: with pageNumber 1 and fromPage
    // 5 the next page stays hidden, while with pageNumber 3 and fromPage 3 it becomes page 4 and
    // is drawn.
    if (r.pageNumber <= u.fromPage) u.printThisPage = false;
    pageBreak(s, "sort");
    setFont(c, 16, true);
    // The heading is empty when there is no mail type or bodyHeading gives none; the 28 points
    // below are taken either way.
    const std::string heading =
        s.presort.mailType ? bodyHeading(*s.presort.mailType, s.settings.MailTypeSettings.pieceMicroOuncesOr0()) : "";
    if (u.printThisPage && !r.stopPrinting && !heading.empty()) common::textOut(c, u.dotsX(36), r.penY, heading);
    r.penY += u.dotsY(28);
    r.penX = 0;
    setFont(c, 13, false);

    const auto& t = s.sort;
    const int packages = s.presort.nextPackage - 1;
    // The packages of each container and the ZIP groups of each package, in table order,
    // so that the lists are not searched once per container and per package.
    std::vector<std::vector<int>> packagesOf(static_cast<std::size_t>(std::max(1, s.presort.nextContainer)));
    std::vector<std::vector<int>> groupsOf(static_cast<std::size_t>(packages) + 1);
    for (int k = 1; k <= packages; ++k) {
        const int j = t.packageContainer[static_cast<std::size_t>(k)];
        if (j >= 1 && j < s.presort.nextContainer) packagesOf[static_cast<std::size_t>(j)].push_back(k);
    }
    for (int l = 1; l <= t.zipGroupRows(); ++l) {
        const int k = t.zipGroupPackage[static_cast<std::size_t>(l)];
        if (k >= 1 && k <= packages) groupsOf[static_cast<std::size_t>(k)].push_back(l);
    }
    // columnassign runs before sackheader so the stack numbers are ready when pkgHeader prints
    // each package.
    for (int j = 1; j < s.presort.nextContainer && !r.stopPrinting; ++j) {
        if (stackedFlats(s)) columnassign(s, j);
        // word is read again after sackheader; "none" makes pkgHeader print nothing and lets the
        // ZIP cells of all the container's packages run on as one list.
        std::string word = "bundle";
        sackheader(s, j, word);
        if (r.stopPrinting) break;
        setFont(c, 13, false);
        r.zipListColumn = 1;
        const std::vector<int>& mine = packagesOf[static_cast<std::size_t>(j)];
        for (int k : mine) {
            if (r.stopPrinting) break;
            {
                pkgHeader(s, k, word);
                // A new package paragraph restarts the ZIP row; under "none" the column carries
                // over from the previous package.
                if (word != "none") r.zipListColumn = 1;
                for (int l : groupsOf[static_cast<std::size_t>(k)]) {
                    if (r.stopPrinting) break;
                    zipPrinter(s, l);
                    // After the fifth cell, 36 points are reserved and a new row starts 14 points
                    // lower at the left.
                    if (++r.zipListColumn > 5) {
                        roomFor(s, 36);
                        r.zipListColumn = 1;
                        r.penY += u.dotsY(14);
                        r.penX = 0;
                    }
                }
                if (word != "none") endZipList(s);
            }
        }
        // A "none" container's ZIP Codes flow as one list, ended once after its packages.
        if (word == "none" && packages >= 1 && !r.stopPrinting) endZipList(s);
    }
}

void layout(ReportsLayer& s, int kind) {
    auto& r = s.reports;
    auto& u = r.Printout;
    const bool periodicals = s.presort.mailType && classOf(*s.presort.mailType) == MailClass::Periodicals;
    // With freshSortFlag set, numbering continues from the previous report's page; otherwise the
    // front page is page 1. reportPage always restarts for this report's running header.
    r.pageNumber = s.freshSortFlag ? r.pageNumber + 1 : 1;
    r.reportPage = 1;
    r.instructionsMode = kind == 1;
    if (kind == 1) {
        // The Periodicals front matter takes two extra pages, so it prints if any of the pages
        // from pageNumber to pageNumber + 2 meets the range; for example, pageNumber 1 with
        // fromPage 3 gives last 3, which prints.
        const int last = r.pageNumber + (periodicals ? 2 : 0);
        if (last >= u.fromPage && r.pageNumber <= u.toPage) {
            u.printThisPage = true;
            frontPage(s);
            if (periodicals)
                frontPagePeriodicals(s);
            else
                frontPagePostage(s);
        } else {
            // Out of range: only the pages are counted.
            u.printThisPage = false;
            // Nothing is drawn, but the counters still skip the two extra pages so later page
            // numbers match a full print.
            if (periodicals) {
                r.pageNumber += 2;
                r.reportPage += 2;
            }
        }
        if (firstClassParcels(s.presort.mailType)) {
            if (!r.stopPrinting) firstClassParcelNotes(s);
        } else {
            body(s);
        }
    } else {
        // When the verification report starts past page 1, the front page is not drawn: the pen is
        // set to 54 by 189 points and drawing stays off until a header turns it on.
        if (u.fromPage > 1) {
            r.penX = u.dotsX(54);
            r.penY = u.dotsY(189);
            u.printThisPage = false;
        } else {
            frontPage(s);  // leaves the pen below the verification page
            u.printThisPage = true;
        }
    }
    // The rejected list always follows the verification report; it follows the instructions only
    // when the printRejects preference is set.
    if (!r.stopPrinting && (s.settings.PrefsSettings.printRejects() || kind == 0)) rejects(s, kind);
}

}  // namespace

// Chooses the heading by the type's preparation. It is empty for bundles in trays that are not
// letters, for First-Class loose parcel sacks, and for any preparation value the switch does not
// list.
std::string bodyHeading(MailType t, long long pieceMicroOunces) {
    switch (mailTypeRow(t).preparation) {
        case Preparation::BundlesInSacks: return "Specific Sacking and Bundling Instructions for this Mailing:";
        case Preparation::BundlesInTrays:
            return shapeOf(t) == MailShape::Letters ? "Specific Traying and Bundling Instructions for this Mailing:"
                                                    : "";
        case Preparation::LooseLetterTrays:
            return reportRules(t).groupsBandedAsBundles
                       ? "Specific Traying and Grouping Instructions for this Mailing:"
                       : "Specific Traying Instructions for this Mailing:";
        case Preparation::LooseParcelSacks:
            // Irregular bound parcels below the heavy weight travel in bundles.
            if (reportRules(t).bundledBelowHeavyWeight && !isHeavy(t, pieceMicroOunces))
                return "Specific Sacking and Bundling Instructions for this Mailing:";
            return classOf(t) == MailClass::FirstClass ? "" : "Specific Sacking Instructions for this Mailing:";
    }
    return "";
}

void pkgHeader(ReportsLayer& s, int k, const std::string& word) {
    auto& r = s.reports;
    auto& u = r.Printout;
    Canvas& c = s.services.printer->canvas();
    const auto& t = s.sort;
    const std::size_t K = static_cast<std::size_t>(k);
    // The level code picks the article phrase and the sticker; an unlisted level leaves both
    // empty.
    const std::string level = t.packageLevel[K];
    std::string phrase, sticker;
    if (level == "MADC") phrase = "A mixed adc", sticker = "a tan X";
    else if (level == "OMX") phrase = "An origin mixed adc", sticker = "a tan X";
    else if (level == "ADC") phrase = "An ADC", sticker = "a pink A";
    else if (level == "AADC") phrase = "An AADC", sticker = "a pink A";
    else if (level == "3DGS") phrase = "A 3-digit scheme", sticker = "a green 3SCH";
    else if (level == "3DG") phrase = "A 3-digit", sticker = "a green 3";
    else if (level == "FSS") phrase = "An FSS scheme", sticker = "a red 5SCH";
    else if (level == "5DGS") phrase = "A 5-digit scheme", sticker = "a red 5SCH";
    else if (level == "5DG") phrase = "A 5-digit", sticker = "a red 5";
    // A mixed-ADC package always reads "the remaining zips"; each scheme level gets "scheme "
    // before its destination.
    std::string dest = level == "MADC" ? "the remaining zips" : t.packageDestination[K];
    if (isOneOf(level, {"5DGS", "FSS", "3DGS"})) dest = "scheme " + dest;

    // Room is reserved before the "none" check, so a package with no paragraph can still force a
    // page break.
    roomFor(s, 100);
    if (r.stopPrinting || word == "none") return;
    const int pieces = t.packagePieces[K];
    std::string middle = " of addresses in ";
    // Co-sacked types keep barcoded and nonbarcoded packages apart; a packageNonbarcoded entry of
    // "1" marks the nonbarcoded one.
    if (s.presort.mailType && isCoSacked(*s.presort.mailType))
        middle = t.packageNonbarcoded[K] == "1" ? " of nonbarcoded addresses in " : " of barcoded addresses in ";
    // The plural needs 2 or more pieces: 1 prints "1 piece." and 0 prints "0 piece.".
    std::string first = phrase + " " + word + middle + dest + ", totaling " + std::to_string(pieces) + " piece" +
                        (pieces >= 2 ? "s" : "") + ".";
    // The stack number comes from packageStack as columnassign filled it for this tray.
    if (stackedFlats(s)) first += " Place this bundle in the tray in stack " + r.packageStack.get(K) + ".";
    setFont(c, 13, false);
    r.penX = u.dotsX(54);
    if (u.printThisPage) common::textOut(c, r.penX, r.penY, first);
    r.penY += u.dotsY(18);
    // With a label, the line names the sticker and an endorsement line of six asterisks followed
    // by the label; with an empty label it says no sticker is used.
    const std::string second =
        !t.packageLabel[K].empty()
            ? "Label this " + word + " with " + sticker + " sticker, or use ******" + t.packageLabel[K] +
                  " as the first line of each address."
            : "No sticker or endorsement line should be used, because the group is not banded together as a bundle.";
    r.penX = u.dotsX(72);
    if (u.printThisPage) common::textOut(c, r.penX, r.penY, second);
    r.penY += u.dotsY(12);
    if (u.printThisPage)
        common::textOut(c, r.penX, r.penY, "This " + word + " should contain pieces for each of the following zip codes:");
    r.penY += u.dotsY(20);
}

void zipPrinter(ReportsLayer& s, int l) {
    auto& r = s.reports;
    auto& u = r.Printout;
    auto& printer = *s.services.printer;
    Canvas& c = printer.canvas();
    const std::size_t L = static_cast<std::size_t>(l);
    char zip[16];
    // The absolute value is zero-padded to five digits, so 501 prints as "00501"; the 16-byte
    // buffer holds any int.
    std::snprintf(zip, sizeof zip, "%05d", std::abs(s.sort.zipGroupZip[L]));
    const int pieces = s.sort.zipGroupPieces[L];
    const std::string text = std::string(zip) + "  " + std::to_string(pieces) + " piece" + (pieces >= 2 ? "s" : "");
    setFont(c, 13, false);
    const int W = printer.pageWidth();
    // The width left after 72 points is split into five columns, and column n starts n - 1 fifths
    // in, plus 60 points. At 300 dpi a 2550-dot page gives (2550 - 300) / 5 = 450, so column 3
    // starts at 900 + 250 = 1150 dots.
    const int x = ((W - u.dotsX(72)) / 5) * (r.zipListColumn - 1) + u.dotsX(60);
    r.penX = x;
    if (u.printThisPage) common::textOut(c, x, r.penY, text);
}

// Repeatedly takes the largest package of tray j that has no stack yet and puts it in the stack
// holding the fewest pieces so far, then renumbers so the tray's first package is in stack 1. With
// two stacks and packages of 40, 30 and 20 pieces: 40 goes to stack 1, 30 to stack 2, and 20 to
// stack 2, because 30 is less than 40.
void columnassign(ReportsLayer& s, int j) {
    auto& t = s.sort;
    common::LineList& stack = s.reports.packageStack;
    const int S = flatColumns(s);
    // Index 0 is unused; load[n] is the piece count placed in stack n.
    std::vector<long long> load(static_cast<std::size_t>(S) + 1, 0);
    const int packages = s.presort.nextPackage - 1;
    std::vector<int> mine;
    for (int k = 1; k <= packages; ++k)
        if (t.packageContainer[static_cast<std::size_t>(k)] == j) mine.push_back(k);
    if (mine.empty()) return;
    // A tray assigned by an earlier copy keeps its stacks.
    if (!stack.get(static_cast<std::size_t>(mine.front())).empty()) return;
    long long assigned = 0;
    const long long total = t.containerPieces[static_cast<std::size_t>(j)];
    // The loop also ends when every package has a stack (best stays 0), so a containerPieces above
    // the packages' sum cannot loop forever.
    while (assigned < total) {
        int best = 0;
        for (int k : mine)
            if (stack.get(static_cast<std::size_t>(k)).empty() &&
                (best == 0 || t.packagePieces[static_cast<std::size_t>(k)] > t.packagePieces[static_cast<std::size_t>(best)]))
                best = k;
        if (best == 0) break;
        // Ties go to the lowest stack number; with S below 2 everything lands in stack 1.
        int low = 1;
        for (int n = 2; n <= S; ++n)
            if (load[static_cast<std::size_t>(n)] < load[static_cast<std::size_t>(low)]) low = n;
        stack.set(static_cast<std::size_t>(best), std::to_string(low));
        load[static_cast<std::size_t>(low)] += t.packagePieces[static_cast<std::size_t>(best)];
        assigned += t.packagePieces[static_cast<std::size_t>(best)];
    }
    const std::string firstStack = stack.get(static_cast<std::size_t>(mine.front()));
    // Swapping two labels keeps the stack sizes and only moves the first package's stack to number
    // 1.
    if (firstStack.empty() || firstStack == "1") return;
    for (int k : mine) {
        const std::string v = stack.get(static_cast<std::size_t>(k));
        if (v == firstStack) stack.set(static_cast<std::size_t>(k), "1");
        else if (v == "1") stack.set(static_cast<std::size_t>(k), firstStack);
    }
}

void rejects(ReportsLayer& s, int kind) {
    auto& r = s.reports;
    auto& u = r.Printout;
    Canvas& c = s.services.printer->canvas();
    auto text = [&](int x, const std::string& t) {
        if (u.printThisPage) common::textOut(c, x, r.penY, t);
    };
    setFont(c, 16, true);
    roomFor(s, 90);
    if (!r.stopPrinting) {
        r.penY += u.dotsY(12);
        text(u.dotsX(36), "Rejected Zip Codes:");
        r.penY += u.dotsY(24);
        setFont(c, 13, false);
    }
    if (kind == 1) {
        text(u.dotsX(49), "Note that the record number is where the record was before the mailing list was sorted.");
        r.penY += u.dotsY(12);
        text(u.dotsX(49), "After sorting, all rejected records are at the end of the mailing list.");
        r.penY += u.dotsY(20);
    }
    text(u.dotsX(49), "Zip Code");
    text(u.dotsX(148), "Record #");
    text(u.dotsX(202), "In This Mailing?");
    text(u.dotsX(292), "Problem");
    r.penY += u.dotsY(14);
    if (u.printThisPage) c.drawLine(u.dotsX(54), r.penY, u.dotsX(540), r.penY);
    r.penY += u.dotsY(4);
    r.penX = u.dotsX(36);
    const auto& keys = s.pieces.pieceZipKey;
    const auto& lines = s.pieces.RejectedZips;
    int n = 1;
    // Pieces are numbered from 1 to pieceCount, and the size of keys bounds the loop as well.
    for (int i = 1; i <= s.counters.pieceCount && i < static_cast<int>(keys.size()); ++i) {
        const int32_t key = keys[static_cast<std::size_t>(i)];
        // Keys of at most five digits are listed as having no problem, and -300000 is skipped too.
        // The problem code is abs(key) / 100000, so a key of -612345 gives code 6 and is shown as
        // "rejected".
        if (std::abs(key) <= 99999 || key == -300000) continue;
        roomFor(s, 28);
        // Once printing has stopped, the remaining keys are skipped without being counted.
        if (r.stopPrinting) continue;
        const int reason = std::abs(key) / 100000;
        // The nth listed key takes the nth RejectedZips line, matched by order alone; the cell is
        // blank past the end of that list.
        text(u.dotsX(58), static_cast<std::size_t>(n) < lines.size() ? lines[static_cast<std::size_t>(n)] : "");
        const std::string number = std::to_string(i);
        // The record number is right-aligned to end at 184 points.
        text(common::rightAlignedLeft(c, u.dotsX(184), number), number);
        text(u.dotsX(220), key > 0 ? "included" : "rejected");
        text(u.dotsX(292), reason == 2   ? "Zip code has too few or too many digits."
                           : reason == 6 ? "There is no post office with this zip code."
                           : reason == 7 ? "Barcoded mailings require all 9 digits."
                                         : "");
        r.penY += u.dotsY(12);
        r.penX = u.dotsX(36);
        ++n;
    }
    // n still at 1 means no key was listed.
    if (n == 1 && !r.stopPrinting) text(u.dotsX(72), "No problems were noted.");
}

// Reads each setting the report will parse, for its throw alone, and returns the first
// SettingsDamaged message. Periodicals instructions also check advertisingPercent, and
// instructions then defer to tagSettingsProblem.
std::string instructionsSettingsProblem(const ReportsLayer& s, int kind) {
    const auto& st = s.settings;
    try {
        st.MailTypeSettings.pieceMicroOunces();
        st.MailTypeSettings.trayColumns();
        if (kind == 1 && classIs(s.presort.mailType, MailClass::Periodicals)) st.PeriodicalSettings.advertisingPercent();
    } catch (const common::SettingsDamaged& e) {
        return e.what();
    }
    return kind == 1 ? tagSettingsProblem(s) : "";
}

void printPrepInstructions(ReportsLayer& s, int kind) {
    auto& r = s.reports;
    auto& u = r.Printout;
    // A damaged setting is reported before anything prints, and the report is left out.
    if (const std::string problem = instructionsSettingsProblem(s, kind); !problem.empty()) {
        common::platform::showWarning(s.ui(), problem);
        r.reportRefused = true;
        return;
    }
    const std::string title = prepJobTitle(kind);
    if (!reportStart(s, u, s.freshSortFlag == 1, title)) return;
    if (kind == 1)
        if (const std::string m = notComputedMessage(s); !m.empty()) common::platform::showWarning(s.ui(), m);
    // The stack list is cleared and padded to index each package by number before the job, not per
    // copy, so later copies reuse the stacks the first copy assigned; it is cleared again
    // afterward so none carry over to another report.
    r.packageStack = common::LineList();
    r.packageStack.padTo(static_cast<std::size_t>(std::max(1, s.presort.nextPackage)));
    printJob(s, u, DpiVariant::Printout, [&] { return title; }, [&] { layout(s, kind); });
    r.packageStack = common::LineList();
}

std::string prepJobTitle(int kind) {
    return kind == 1 ? "Tallymark Mail Prep Instructions" : "Tallymark Verification Report";
}

}  // namespace tallymark
