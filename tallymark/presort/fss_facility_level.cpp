// Gathers FSS scheme bundles left without a sack into one sack per FSS facility reaching the minimum.
#include "tallymark/presort/fss_facility_level.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "common/text.h"
#include "tallymark/presort/level_minimums.h"
#include "tallymark/presort/level_support.h"
#include "tallymark/presort/lookups.h"
#include "tallymark/presort/presort_common.h"

namespace tallymark {

int32_t fssFacilitySackMinimum(const PresortLayer& s) {
    return containerMinimumOf(s, facilityRules(s.presort.type()).sackMinimum, pieceWeight(s));
}

void fsfSort(PresortLayer& s) {
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    const int32_t minimum = fssFacilitySackMinimum(s);
    const int32_t P = ps.nextPackage - 1;
    if (P < 1) return;

    // The facility of every unplaced FSS bundle: the number in the last three characters
    // of its facility text. A bundle whose destination no facility line covers has none
    // and stays for the 3-digit level.
    const PackageZipIndex firstZips(s);
    struct Facility {
        std::string text;
        std::vector<int32_t> packages;
        int32_t pieces = 0;
    };
    std::vector<Facility> facilities;  // in order of their first bundle
    std::unordered_map<int64_t, std::size_t> byNumber;
    for (int32_t p = 1; p <= P; ++p) {
        if (t.packageLevel[p] != "FSS" || t.packageContainer[p] > 0) continue;
        const std::string text = FSSFacilityFinder(s, t.packageDestination[p], &firstZips);
        if (text.empty()) continue;
        const auto number = common::parseInt(lastChars(text, 3));
        if (!number) continue;
        auto [it, fresh] = byNumber.emplace(*number, facilities.size());
        if (fresh) facilities.push_back({text, {}, 0});
        Facility& f = facilities[it->second];
        f.packages.push_back(p);
        f.pieces += t.packagePieces[p];
    }

    // A facility is decided at its first bundle: its later bundles hold fewer pieces.
    for (const Facility& f : facilities) {
        if (f.pieces < minimum) continue;
        const int32_t box = ps.nextContainer;
        for (int32_t p : f.packages) t.packageContainer[p] = box;
        ContainerRow c;
        c.level = "FSF";
        c.label = f.text;
        c.destination = lastChars(f.text, 3);
        c.type = "S";
        c.pieces = f.pieces;
        c.entryLevel = entryDisc(s, c.level, c.destination);
        t.appendContainer(c);
        ps.containerizedPieces += f.pieces;
        ++ps.nextContainer;
    }
}

}  // namespace tallymark
