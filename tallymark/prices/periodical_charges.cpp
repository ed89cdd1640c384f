// Lists the Periodicals piece lines by code and counts the bundles and containers paying a charge.
#include "tallymark/prices/periodical_charges.h"

#include "tallymark/prices/periodical_categories.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {

// Each bundle rate code with the row and column of its price in PeriodicalBundlePrices. The
// array's order sets the order of the counts and of the statement's bundle rows.
const std::array<PeriodicalChargeRow, 15> kPeriodicalBundleRows = {{
    {"MMADC", 4, 4}, {"MADC", 3, 4}, {"M3D", 2, 4}, {"MFS", 5, 4}, {"M5D", 1, 4},
    {"AADC", 3, 3},  {"A3D", 2, 3},  {"AFS", 5, 3}, {"A5D", 1, 3}, {"33D", 2, 2},
    {"3FS", 5, 2},   {"35D", 1, 2},  {"FFS", 5, 6}, {"SFS", 5, 5}, {"55D", 1, 1},
}};

// Container rate codes with their PeriodicalContainerPrices cells. FFDFSS and FSDFSS carry row 0,
// so the statement counts them but prices them at zero.
const std::array<PeriodicalChargeRow, 41> kPeriodicalContainerRows = {{
    {"MONDC", 5, 4},  {"MOADC", 5, 4},  {"MOSCF", 5, 4},  {"MOPO", 5, 4},   {"AONDC", 5, 3},  {"AOADC", 5, 3},
    {"AOSCF", 5, 3},  {"AOPO", 5, 3},   {"ADNDC", 4, 3},  {"ADADC", 3, 3},  {"3ONDC", 5, 2},  {"3OADC", 5, 2},
    {"3OSCF", 5, 2},  {"3OPO", 5, 2},   {"3DNDC", 4, 2},  {"3DADC", 3, 2},  {"3DSCF", 2, 2},  {"FFONDC", 5, 2},
    {"FFOADC", 5, 2}, {"FFOSCF", 5, 2}, {"FFOPO", 5, 2},  {"FFDNDC", 4, 2}, {"FFDADC", 3, 2}, {"FFDFSS", 0, 0},
    {"FFDSCF", 2, 2}, {"FSONDC", 5, 2}, {"FSOADC", 5, 2}, {"FSOSCF", 5, 2}, {"FSOPO", 5, 2},  {"FSDNDC", 4, 2},
    {"FSDADC", 3, 2}, {"FSDFSS", 0, 0}, {"FSDSCF", 2, 2}, {"5ONDC", 5, 1},  {"5OADC", 5, 1},  {"5OSCF", 5, 1},
    {"5OPO", 5, 1},   {"5DNDC", 4, 1},  {"5DADC", 3, 1},  {"5DSCF", 2, 1},  {"5DDU", 1, 1},
}};

namespace {

// A linear search by exact text that returns the first matching index, or -1 when the code is not
// listed; callers then leave the bundle or container out of every count.
template <size_t N>
int rowOf(const std::array<PeriodicalChargeRow, N>& rows, const std::string& code) {
    for (size_t i = 0; i < N; ++i)
        if (code == rows[i].code) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Copies the rules' span into a vector that the caller owns.
std::vector<PeriodicalPieceLine> periodicalPieceLines(std::optional<MailType> code, bool machinable) {
    const PeriodicalRules& r = periodicalRules(code);
    const std::span<const PeriodicalPieceLine> lines = machinable ? r.machinableLines : r.otherLines;
    return {lines.begin(), lines.end()};
}

std::vector<int32_t> periodicalBundleCounts(PricesLayer& s) {
    std::vector<int32_t> bundles(kPeriodicalBundleRows.size(), 0);
    const bool letters = periodicalRules(s.presort.mailType).trayPriced;
    // The package index is rebuilt before packagesOf is read, so it reflects the current layer.
    s.prices.index.refresh(s);
    // Container numbers start at 1, and nextContainer is one past the last.
    for (int32_t c = 1; c < s.presort.nextContainer; ++c) {
        const std::vector<int32_t> packages = s.prices.index.packagesOf(c);
        for (int32_t p : packages) {
            if (bundlecharge(s, p) == "X") {
                const int r = rowOf(kPeriodicalBundleRows, bundlerate(s, p));
                if (r >= 0) bundles[static_cast<size_t>(r)] += letters ? pseudobundle(s, c) : 1;
            }
            // The break runs whether or not the first package is charged, so an uncharged first
            // package leaves the whole tray uncounted.
            if (letters) break;  // a letter tray is looked at once, by its first package
        }
    }
    return bundles;
}

std::vector<int32_t> periodicalContainerCounts(PricesLayer& s) {
    std::vector<int32_t> containers(kPeriodicalContainerRows.size(), 0);
    // Only containers marked "X" are counted, one per container.
    for (int32_t c = 1; c < s.presort.nextContainer; ++c)
        if (containercharge(s, c) == "X") {
            const int r = rowOf(kPeriodicalContainerRows, containerrate(s, c));
            if (r >= 0) ++containers[static_cast<size_t>(r)];
        }
    return containers;
}

}  // namespace tallymark
