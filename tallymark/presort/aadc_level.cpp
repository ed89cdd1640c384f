// Gathers free ZIP groups into AADC packages and fills AADC letter trays with the free packages.
#include "tallymark/presort/aadc_level.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "common/text.h"
#include "tallymark/presort/level_progress.h"
#include "tallymark/presort/level_support.h"
#include "tallymark/presort/lookups.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/tables/level_rules.h"

namespace tallymark {

namespace {

const common::LineList& chartOf(const PresortLayer& s, AadcChart chart) {
    return s.sortingTables[chart == AadcChart::FirstClass ? ST::aadfchrt : ST::aadschrt];
}

}  // namespace

void aadcGroups(PresortLayer& s) {
    const AadcRules& rules = aadcRules(s.presort.type());
    SortTables& t = s.sort;
    const common::LineList& chart = chartOf(s, rules.groupChart);
    const common::LineList& list = s.sortingTables[ST::aadclist];

    // Packages in the order of their labels' sort numbers.
    const std::vector<int32_t> number =
        packageFreeZipGroupsByLabel(s, chart, list, "AADC", rules.groupMinimum, "");

    // The AADC's ZIP or prefix as destination, by which the tray level finds its line.
    for (int32_t p : number) t.packageDestination[p] = lastWord(*labelLine(list, common::intOr0(t.packageDestination[p])));
}

namespace {

// An AADC tray's limits: trays by their capacity (a 1-foot tray below a full letter tray's
// count), or 150 pieces.
TrayLimits aadcTrayLimits(const PresortLayer& s, int64_t total) {
    const TrayCapacities& tc = s.trayCapacities;
    const bool emm = s.settings.MailTypeSettings.emmTrays();
    const bool byCapacity = aadcRules(s.presort.type()).traysByCapacity;
    TrayLimits lim;
    lim.minimum = 150;
    if (byCapacity) {
        lim.capacity = emm ? tc.emmTrayCapacity : tc.letterTrayCapacity;
        lim.minimum = emm ? tc.emmTrayFullCount : tc.shortTrayFullCount;
    }
    lim.reached = total >= lim.minimum;
    if (!lim.reached) return lim;
    if (byCapacity && !emm) {
        const bool oneFoot = total < tc.letterTrayFullCount;
        lim.capacity = oneFoot ? tc.shortTrayCapacity : tc.letterTrayCapacity;
        lim.minimum = oneFoot ? tc.shortTrayFullCount : tc.letterTrayFullCount;
    }
    return lim;
}

// Trays by AADC over the free packages. The AADC of a package: by the chart of its prefix,
// or by the number its destination carries (the AADC packages of aadcGroups). A package
// whose AADC has no label line stays free.
void fillAadcTrays(PresortLayer& s, const common::LineList& list) {
    const AadcRules& rules = aadcRules(s.presort.type());
    const bool emm = s.settings.MailTypeSettings.emmTrays();
    const std::string letter = emm ? "E" : "2";
    const int32_t packageMinimum = 1;
    LevelEdit edit(s);
    const auto lineByNumber = firstLineByNumber(list);
    const bool byChart = rules.trayChart != AadcChart::None;
    const common::LineList& trayChart = chartOf(s, rules.trayChart);
    auto keyOf = [&](int32_t h) -> int32_t {
        const std::string& dest = edit.package(h).destination;
        // Compared signed: a negative value gathers its own trays, labelled with the line of
        // its positive value.
        if (byChart) {
            const int32_t v = chartValue(trayChart, prefixOf(dest));
            return labelLine(list, v) ? v : 0;
        }
        const auto v = common::parseInt(dest);
        const auto it =
            v && *v >= 1 && *v <= INT32_MAX ? lineByNumber.find(static_cast<int32_t>(*v)) : lineByNumber.end();
        return it == lineByNumber.end() || it->second == 0 ? 0 : static_cast<int32_t>(*v);
    };
    // The label line of a key: the chart line itself, or the first line with its number.
    auto lineOf = [&](int32_t key) { return byChart ? std::abs(key) : lineByNumber.at(key); };
    FreePackageChains ch = chainFreePackages(edit, keyOf);
    for (int32_t h = edit.first(), after = 0; h != 0; h = after) {
        after = edit.next(h);
        if (edit.container(h) > 0 || static_cast<std::size_t>(h) >= ch.key.size() || ch.key[h] == 0) continue;
        const int32_t K = ch.key[h];
        const int64_t total = ch.freeAhead[K];
        const TrayLimits lim = aadcTrayLimits(s, total);
        if (!lim.reached) {
            ch.freeAhead[K] -= edit.pieces(h);
            continue;
        }
        const std::string& label = list[static_cast<std::size_t>(lineOf(K))];
        ContainerRow row;
        row.level = "AADC";
        row.label = label;
        row.destination = lastWord(label);
        const int32_t box = edit.containers().make(row, sortNumber(label));
        const bool overflows = rules.traysByCapacity && total > lim.capacity;
        const ContainerFill fill{lim.capacity, lim.minimum, packageMinimum, overflows};
        const int32_t count = fillFromChain(s, edit, ch, fill, h, box, after);
        if (count == 0) {
            edit.containers().dropLast();
            ch.freeAhead[K] -= edit.pieces(h);
            continue;
        }
        ContainerRow& c = edit.containers()[box];
        c.pieces = count;
        c.type = emm ? "E" : typeFor(s, letter, count);
        c.entryLevel = entryDisc(s, "AADC", c.destination.substr(0, 3));
        s.presort.containerizedPieces += count;
    }
    edit.commit();
}

// Price levels, and the AADC packages' destinations again from the chart.
void finishAadcPackages(PresortLayer& s, const common::LineList& list) {
    const AadcRules& rules = aadcRules(s.presort.type());
    SortTables& t = s.sort;
    const common::LineList& chart = chartOf(s, rules.destinationChart);
    for (int32_t p = 1; p < s.presort.nextPackage; ++p) {
        const int32_t c = t.packageContainer[p];
        if (t.packageRateLevel[p].empty() && c >= 1 && t.containerLevel[c] == "AADC")
            t.packageRateLevel[p] = rules.trayRate;
        if (t.packageLevel[p] == "AADC")
            if (const std::string* line = labelLine(list, chartValue(chart, prefixOf(t.packageDestination[p]))))
                t.packageDestination[p] = lastWord(*line);
    }
}

}  // namespace

void aadcSort(PresortLayer& s) {
    const common::LineList& list = s.sortingTables[ST::aadclist];
    showSticker(s, "A", common::kStickerCoral);
    setContainerKind(s, "Trays");
    StageProgress progress(s, 1);
    progress.start();
    s.sort.groupingReset();
    fillAadcTrays(s, list);
    finishAadcPackages(s, list);
    progress.finish();
}

}  // namespace tallymark
