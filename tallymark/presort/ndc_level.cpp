// Makes the parcel entry, origin NDC and NDC sacks from the free ZIP groups.
#include "tallymark/presort/ndc_level.h"

#include <array>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "common/text.h"
#include "tallymark/presort/level_minimums.h"
#include "tallymark/presort/level_support.h"
#include "tallymark/presort/lookups.h"
#include "tallymark/presort/presort_common.h"

namespace tallymark {

namespace {

// Puts every free ZIP group whose prefix passes into one new package in one new sack.
// Returns the pieces placed; nothing is made when they are fewer than minimum (or none).
template <class Belongs>
int32_t oneSack(PresortLayer& s, Belongs belongs, int32_t minimum, const std::string& label, const std::string& sackLevel,
                const std::string& rate, const std::string& entry) {
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    std::vector<int32_t> rows;
    int32_t sum = 0;
    for (int32_t r = 1; r <= ps.zipGroupCount; ++r)
        if (t.zipGroupPackage[r] < 1 && belongs(std::abs(t.zipGroupZip[r]) / 100)) {
            rows.push_back(r);
            sum += t.zipGroupPieces[r];
        }
    if (sum < 1 || sum < minimum) return 0;
    for (int32_t r : rows) t.zipGroupPackage[r] = ps.nextPackage;
    const std::string destination = labelDestination(label);
    t.appendPackage({"NDC", destination, "", sum, ps.nextContainer, rate, ""});
    t.appendContainer({sackLevel, destination, "S", label, sum, entry});
    ps.packagedPieces += sum;
    ps.containerizedPieces += sum;
    ++ps.nextPackage;
    ++ps.nextContainer;
    return sum;
}

}  // namespace

void asfndcEntrySort(PresortLayer& s) {
    const ParcelEntryRules& rules = parcelEntryRules(s.presort.type());
    const SortingTables& st = s.sortingTables;
    const common::LineList& asf = st[ST::asfchrt];
    const common::LineList& ndc = st[ST::ndcchrt];
    const int32_t E = entryPrefix(s);
    const int32_t minimum = containerMinimumOf(s, rules.sackMinimum, pieceWeight(s));
    const std::string rate = rules.rate;

    const int32_t a = chartValue(asf, E);
    if (a >= 1) {
        if (const std::string* label = labelLine(st[ST::asflist], a))
            oneSack(s, [&](int32_t p) { return chartValue(asf, p) == a; }, minimum, *label, "ASF", rate, "DNDC");
        return;
    }
    // Served by an NDC, not an ASF. A prefix without an NDC is entered nowhere.
    const int32_t n = chartValue(ndc, E);
    if (!rules.ndcServedSack || n == 0) return;
    if (const std::string* label = labelLine(st[ST::ndclist], n))
        oneSack(s, [&](int32_t p) { return chartValue(asf, p) == 0 && chartValue(ndc, p) == n; }, minimum, *label,
                "NDC", rate, "DNDC");
}

void originNDCSort(PresortLayer& s) {
    const SortingTables& st = s.sortingTables;
    const common::LineList& ndc = st[ST::ndcchrt];
    const int32_t n = chartValue(ndc, entryPrefix(s));
    if (n == 0) return;
    if (const std::string* label = labelLine(st[ST::ndclist], n))
        oneSack(s, [&](int32_t p) { return chartValue(ndc, p) == n; }, 0, *label, "NDC", "MNDC", "None");
}

void ndcSort(PresortLayer& s) {
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    const SortingTables& st = s.sortingTables;
    const common::LineList& ndc = st[ST::ndcchrt];
    const common::LineList& list = st[ST::ndclist];
    const double w = pieceWeight(s);
    const int32_t minimum = w > 32 ? roundedDiv(320, w) : 10;

    // The free ZIP groups by NDC, packaged in the order of their labels' sort numbers.
    const std::vector<int32_t> made = packageFreeZipGroupsByLabel(s, ndc, list, "NDC", minimum, "0");

    // NDC sacks over every free package, decided at the first package of each NDC.
    t.groupingReset();
    struct Ndc {
        int32_t line;
        std::vector<int32_t> packages;
        int64_t pieces = 0;
    };
    std::vector<Ndc> ndcs;
    std::unordered_map<int32_t, std::size_t> slot;
    for (int32_t p = 1; p < ps.nextPackage; ++p) {
        if (t.packageContainer[p] > 0) continue;
        const int32_t prefix = prefixOf(t.packageDestination[p]);
        // Compared signed: a negative chart value gathers its own sacks, labelled with the
        // line of its positive value.
        const int32_t v = t.packageLevel[p] == "NDC" ? prefix : chartValue(ndc, prefix);
        if (!labelLine(list, v)) continue;
        auto [it, fresh] = slot.emplace(v, ndcs.size());
        if (fresh) ndcs.push_back({v, {}, 0});
        ndcs[it->second].packages.push_back(p);
        ndcs[it->second].pieces += t.packagePieces[p];
    }
    NewContainers sacks(ps.nextContainer - 1);
    for (const Ndc& n : ndcs) {
        if (n.pieces < minimum) continue;
        ContainerRow row;
        row.level = "NDC";
        row.label = *labelLine(list, n.line);
        row.type = "S";
        row.pieces = static_cast<int32_t>(n.pieces);
        row.destination = lastWord(row.label);
        row.entryLevel = entryDisc(s, "NDC", row.destination.substr(0, 3));
        const int32_t box = sacks.make(row, sortNumber(row.label));
        for (int32_t p : n.packages) t.packageContainer[p] = box;
        ps.containerizedPieces += row.pieces;
    }
    sacks.commit(s);

    // Price levels; every NDC package of this level gets its NDC's ZIP or prefix as
    // destination, whatever the entry of its sack, as the packages of every other level do.
    for (int32_t p = 1; p < ps.nextPackage; ++p)
        if (t.packageRateLevel[p].empty()) t.packageRateLevel[p] = "PRESORT";
    for (int32_t p : made)
        if (const std::string* line = labelLine(list, common::intOr0(t.packageDestination[p]))) {
            t.packageDestination[p] = lastWord(*line);
            t.packageLabel[p].clear();
        }
}

}  // namespace tallymark
