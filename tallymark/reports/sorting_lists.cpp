// Prints the postal sorting lists: each label with the 3-digit prefixes its chart gives it.
#include "tallymark/reports/sorting_lists.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/fit_text.h"
#include "common/print_frame.h"
#include "tallymark/reports/print_frame.h"
#include "tallymark/reports/report_start.h"

namespace tallymark {

using common::platform::Canvas;
using common::platform::FontStyle;

const std::array<SortingListKind, 19> kSortingLists = {{
    {"3-Digit Areas", "tdlist.dat", "tdchrt.dat", "Three-Digit Areas - "},
    {"3-Digit Scheme Trays", "tdsclist.dat", "tdscchrt.dat", "Three-Digit Scheme Trays - "},
    {"3-digit Scheme Bundles", "tdbndllist.dat", "tdbndlchrt.dat", "Three-Digit Scheme Bundles - "},
    {"SCFs", "scflist.dat", "scfchrt.dat", "SCFs - "},
    {"ADCs - Standard Class", "adclist.dat", "adcschrt.dat", "ADCs - Standard Class - "},
    {"ADCs - First Class", "adclist.dat", "adcfchrt.dat", "ADCs - First Class - "},
    {"ADCs - Periodical Class", "adclist.dat", "adcpchrt.dat", "ADCs - Periodical Class - "},
    {"AADCs - Standard/Periodical", "aadclist.dat", "aadschrt.dat", "AADCs - Standard/Periodical - "},
    {"AADCs - First Class", "aadclist.dat", "aadfchrt.dat", "AADCs - First Class - "},
    {"NDC/ASF Entry", "ndcalist.dat", "ndcachrt.dat", "NDC/ASF Entry - "},
    {"Non NDC/ASF - Standard Class", "nndclist.dat", "nndschrt.dat", "Non-NDC/ASF Entry - Standard Class - "},
    {"Non NDC/ASF - Periodical Class", "nndclist.dat", "nndpchrt.dat", "Non-NDC/ASF Entry - Periodical Class - "},
    {"Mixed ADC Flats - Standard Class", "madclist.dat", "madschrt.dat", "Mixed ADC Flats - Standard Class - "},
    {"Mixed ADC Flats - Periodical Class", "madclist.dat", "madpchrt.dat", "Mixed ADC Flats - Periodical Class - "},
    {"OMX Entry", "omxelist.dat", "omxechrt.dat", "OMX Entry - "},
    {"OMX Destinations", "omxelist.dat", "omxdchrt.dat", "OMX Destination Zips - "},
    {"NDCs", "ndclist.dat", "ndcchrt.dat", "NDCs - "},
    {"ASFs", "asflist.dat", "asfchrt.dat", "ASFs - "},
    {"Periodical Zones", "zonelist.dat", "zonechrt.dat", "Periodical Zones - "},
}};

namespace {

const SortingListKind& kindOf(int kind) { return kSortingLists.at(static_cast<std::size_t>(kind - 1)); }

const common::LineList& chartOf(const ReportsLayer& s, int kind) {
    return kind == 19 ? s.settings.LocalZoneChart : s.sortingTables.byName(kindOf(kind).chart);
}

std::string prefix3(int p) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", p);
    return b;
}

// Every run of consecutive prefixes 1 to 999 that one chart value names: fn(label, first, last).
template <class Fn>
void forEachRun(const common::LineList& chart, Fn fn) {
    int p = 1;
    while (p <= 999) {
        const int32_t n = chartLine(chart, p);
        int last = p;
        while (last + 1 <= 999 && chartLine(chart, last + 1) == n) ++last;
        fn(n, p, last);
        p = last + 1;
    }
}

void appendRun(std::string& text, int first, int last) {
    if (!text.empty()) text += ", ";
    text += prefix3(first);
    if (last > first) text += "-" + prefix3(last);
}

// The prefix text cut into L lines after its commas, L from the width it needs against
// half the usable width. A comma beyond the next cut point never makes a line end before
// it starts; empty pieces are dropped.
std::vector<std::string> splitPrefixes(const std::string& text, int L) {
    const int len = static_cast<int>(text.size());
    std::vector<std::string> lines;
    int s = 1;  // character positions from 1
    for (int m = 1; m <= L - 1; ++m) {
        const int p = static_cast<int>(static_cast<long long>(m) * len / L);
        int end = p;
        for (int k = std::max(p, s); k <= len - 2; ++k)
            if (text[static_cast<std::size_t>(k - 1)] == ',') {
                // Up to the blank after ", "; a list written "a,b" ends at the comma, so no
                // prefix is split over two lines.
                end = text[static_cast<std::size_t>(k)] == ' ' ? k + 1 : k;
                break;
            }
        if (end < s) continue;
        lines.push_back(text.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(end - s + 1)));
        s = end + 1;
    }
    if (s <= len) lines.push_back(text.substr(static_cast<std::size_t>(s - 1)));
    return lines;
}

// The lines the prefix text is drawn on: split by its width against half the usable width,
// then into more lines while one of them would reach the text beside it (room dots wide).
std::vector<std::string> wrapPrefixes(Canvas& c, const std::string& text, int halfWidth, int room) {
    const int w = common::RndTextWidth(c, text);
    int L = halfWidth <= 0 || w <= halfWidth ? 1 : w / halfWidth + 1;
    const int most = static_cast<int>(text.size());
    for (;; ++L) {
        std::vector<std::string> lines = L == 1 ? std::vector<std::string>{text} : splitPrefixes(text, L);
        bool fits = true;
        for (const std::string& l : lines) fits = fits && common::RndTextWidth(c, l) <= room;
        if (fits || L >= most) return lines;
    }
}

void layoutList(ReportsLayer& s, int kind, const common::LineList& labels, const common::LineList& chart,
                const std::string& title) {
    auto& r = s.reports;
    auto& u = r.Printout;
    auto& printer = *s.services.printer;
    Canvas& c = printer.canvas();
    r.pageNumber = 1;
    r.reportPage = 1;
    u.printThisPage = u.fromPage <= 1;

    FontStyle f = c.font();
    f.pointSize = 16;
    f.bold = true;
    c.setFont(f);
    const int W = printer.pageWidth();
    const std::string heading = title + " - " + shortDate(s);
    // A long edition text would push the heading past both edges: it gets smaller instead.
    while (common::RndTextWidth(c, heading) > W && f.pointSize > 8) {
        f.pointSize -= 1;
        c.setFont(f);
    }
    const int hw = common::RndTextWidth(c, heading);
    if (u.printThisPage) common::textOut(c, (W - hw) / 2, u.dotsY(36), heading);
    f.bold = false;
    f.pointSize = 13;
    c.setFont(f);
    r.penY = u.dotsY(72);

    const int left = u.dotsX(36);
    const int H = W - left;
    const int line = u.dotsY(12), rowStep = u.dotsY(24);
    // Between the texts of a row: about a blank.
    const int gap = u.dotsX(4);
    const std::vector<std::string> zipLists = BuildZipLists(chart, kind, labels.count());
    for (std::size_t n = 1; n < labels.count() && !r.stopPrinting; ++n) {
        std::string zips = zipLists[n];
        if (zips.empty()) zips = "No Zips Shown For This Label";
        std::string label = labels[n];
        if (label.empty()) label = "Blank Label";
        if (kind == 4) label = "SCF " + label;
        std::string right = label, middle;
        if (kind != 1) {
            if (const auto star = label.find('*'); star != std::string::npos) {
                right = label.substr(0, star);
                middle = (kind == 2 ? "SCHEME " : "") + label.substr(star + 1);
            }
        }
        // The three texts of a row never meet: the label keeps to the right half of the
        // row, the middle text to what the label leaves of it, and the prefixes wrap short
        // of whichever comes first.
        const common::FittedText rightText = common::fitText(c, right, W - left - (H / 2 + gap));
        const int rightLeft = W - left - static_cast<int>(std::lround(rightText.width));
        const common::FittedText middleText = common::fitText(c, middle, rightLeft - gap - H / 2);
        const int limit = middle.empty() ? rightLeft : H / 2;
        const std::vector<std::string> lines = wrapPrefixes(c, zips, H / 2, limit - gap - left);
        const int extra = line * static_cast<int>(lines.size() - 1);
        // The room of the whole row, every wrapped line included.
        if (r.penY + extra + rowStep > printer.pageHeight()) {
            pageBreak(s, title);
            if (r.stopPrinting) break;
        }
        if (u.printThisPage) {
            int y = r.penY;
            for (const std::string& t : lines) {
                common::drawFitted(c, left, y, t, limit - gap - left);
                y += line;
            }
            common::drawFitted(c, rightLeft, r.penY, rightText);
            common::drawFitted(c, H / 2, r.penY, middleText);
        }
        r.penY += extra + rowStep;
        r.penX = left;
    }
}

}  // namespace

std::string sortingListTitle(const ReportsLayer& s, int kind) {
    const std::string edition = kind == 19 ? s.settings.LocalZoneChart.editionStamp()
                                           : s.sortingTables.byName(kindOf(kind).labelList).get(0);
    return std::string(kindOf(kind).caption) + edition + " Version";
}

std::string BuildZipList(int n, const common::LineList& chart, int kind) {
    if (kind == 16) return chart.get(static_cast<std::size_t>(n));
    std::string out;
    forEachRun(chart, [&](int32_t label, int first, int last) {
        if (label == n) appendRun(out, first, last);
    });
    return out;
}

std::vector<std::string> BuildZipLists(const common::LineList& chart, int kind, std::size_t count) {
    std::vector<std::string> out(count);
    if (kind == 16) {
        for (std::size_t n = 0; n < count; ++n) out[n] = chart.get(n);
        return out;
    }
    forEachRun(chart, [&](int32_t label, int first, int last) {
        if (static_cast<std::size_t>(label) < count) appendRun(out[static_cast<std::size_t>(label)], first, last);
    });
    return out;
}

void PrintLists(ReportsLayer& s, int kind) {
    auto& u = s.reports.Printout;
    auto jobTitle = [&](const std::string& title) { return "Postal Sorting List - " + title; };
    if (!runPrintDialog(s, u, jobTitle(sortingListTitle(s, kind)))) return;
    common::LineList labels, chart;
    std::string title;
    printJob(
        s, u, DpiVariant::Printout,
        [&] {
            s.ui().showPrinting(1, &s.reports.printCancelled);
            // Each copy works on its own copy of the two tables.
            labels = s.sortingTables.byName(kindOf(kind).labelList);
            chart = chartOf(s, kind);
            title = sortingListTitle(s, kind);
            return jobTitle(title);
        },
        [&] { layoutList(s, kind, labels, chart, title); });
}

}  // namespace tallymark
