// Gathers free ZIP groups into 3-digit packages and free packages into 3-digit trays or sacks.
#include "tallymark/presort/three_digit_level.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "common/text.h"
#include "tallymark/presort/five_digit_level.h"
#include "tallymark/presort/level_minimums.h"
#include "tallymark/presort/level_progress.h"
#include "tallymark/presort/level_support.h"
#include "tallymark/presort/lookups.h"
#include "tallymark/presort/presort_common.h"

namespace tallymark {

namespace {

// The integer a key text reads as; 0 when it is not a number.
int64_t keyValue(const std::string& key) {
    const auto v = common::parseInt(key);
    return v ? *v : 0;
}

// threeSchemeFinder of every prefix 1..999, worked out once per level.
class SchemeKeys {
public:
    explicit SchemeKeys(const PresortLayer& s) : s_(s) {}
    const std::string& of(int32_t prefix) {
        const auto i = static_cast<std::size_t>(std::clamp(prefix, 0, 999));
        if (!known_[i]) {
            keys_[i] = threeSchemeFinder(s_, std::to_string(prefix));
            known_[i] = true;
        }
        return keys_[i];
    }

private:
    const PresortLayer& s_;
    std::array<std::string, 1000> keys_;
    std::array<bool, 1000> known_{};
};

// The key a free ZIP group is grouped under: its 3-digit scheme key (with "-" for the
// nonbarcoded pieces of a co-sacked mailing), or zipGroupZip div 100 when the scheme is
// off or its key does not read as a number.
std::string groupKey(SchemeKeys& keys, bool scheme, int32_t zip) {
    if (scheme) {
        const std::string& k = keys.of(std::abs(zip) / 100);
        if (keyValue(k) != 0) return (zip < 0 ? "-" : "") + k;
    }
    return std::to_string(zip / 100);
}

// The tag line of a 3-digit tray or sack: the area's name, a blank and the prefix.
std::string threeDigitLabel(const PresortLayer& s, int32_t prefix, const std::string& destination) {
    const std::string* name = labelLine(s.sortingTables[ST::tdlist], chartValue(s.sortingTables[ST::tdchrt], prefix));
    return (name ? *name : std::string()) + " " + destination;
}

// The free ZIP groups gathered under their group key in the grouping table; returns the
// grouping row of each ZIP group. With progress given, the stages follow the rows read.
std::vector<int32_t> groupFreeZipGroups(PresortLayer& s, SchemeKeys& keys, bool scheme, StageProgress* progress) {
    SortTables& t = s.sort;
    t.groupingReset();
    const int32_t zipGroups = s.presort.zipGroupCount;
    std::vector<int32_t> groupOf(static_cast<std::size_t>(zipGroups) + 1, 0);
    for (int32_t r = 1; r <= zipGroups; ++r) {
        if (t.zipGroupPackage[r] < 1)
            groupOf[r] = t.groupingAdd(groupKey(keys, scheme, t.zipGroupZip[r]), t.zipGroupPieces[r]);
        if (progress) progress->advance(r);
    }
    return groupOf;
}

// A package for a group, counted into the packaged pieces; the group keeps its number.
void appendGroupPackage(PresortLayer& s, int32_t group, const PackageRow& row) {
    s.sort.groupingNumber[group] = s.sort.appendPackage(row);
    s.presort.packagedPieces += row.pieces;
    ++s.presort.nextPackage;
}

// Every free ZIP group takes its group's package, or -1 when the group made none.
void markZipGroupPackages(SortTables& t, int32_t zipGroups, const std::vector<int32_t>& groupOf) {
    for (int32_t r = 1; r <= zipGroups; ++r)
        if (t.zipGroupPackage[r] < 1) {
            const int32_t pkg = t.groupingNumber[groupOf[r]];
            t.zipGroupPackage[r] = pkg > 0 ? pkg : -1;
        }
}

// A package for every group that reaches the package minimum.
void packageGroupsAtMinimum(PresortLayer& s, const ThreeDigitParameters& prm) {
    const SortTables& t = s.sort;
    const bool bundles = s.presort.containerKind.rfind("Bundles", 0) == 0;
    for (int32_t g = 1; g <= t.groupingRows(); ++g) {
        if (t.groupingPieces[g] < prm.packageMinimum) continue;
        const int64_t key = keyValue(t.groupingKey[g]);
        PackageRow row;
        row.destination = pad3(key);
        row.level = prm.scheme && chartValue(s.sortingTables[ST::tdbndlchrt], std::abs(key)) != 0 ? "3DGS" : "3DG";
        if (bundles) row.label = (row.level == "3DGS" ? "SCH 3-DIGIT " : "3-DIGIT ") + row.destination;
        row.nonbarcoded = key <= 0 ? "1" : "0";
        row.pieces = t.groupingPieces[g];
        appendGroupPackage(s, g, row);
    }
}

// The free packages of each 3-digit prefix chained in table order, with the pieces of
// those not yet passed over or containerized.
class PrefixChains {
public:
    explicit PrefixChains(const LevelEdit& edit)
        : prefix_(static_cast<std::size_t>(edit.handles()) + 1, -1), nextSame_(prefix_.size(), 0) {
        std::array<int32_t, 1000> tail{};
        for (int32_t h = edit.first(); h != 0; h = edit.next(h)) {
            if (edit.container(h) != 0) continue;
            const int32_t prefix = prefixOf(edit.package(h).destination);
            if (prefix < 0 || prefix > 999) continue;
            prefix_[h] = prefix;
            if (tail[prefix]) nextSame_[tail[prefix]] = h;
            tail[prefix] = h;
            freeAhead_[prefix] += edit.pieces(h);
        }
    }
    int32_t prefix(int32_t h) const { return prefix_[h]; }
    int32_t nextSame(int32_t h) const { return nextSame_[h]; }
    int64_t freeAhead(int32_t prefix) const { return freeAhead_[prefix]; }
    void taken(int32_t prefix, int64_t pieces) { freeAhead_[prefix] -= pieces; }
    // The part split off h now follows it in its prefix's chain.
    void insertBehind(int32_t h, int32_t part, int32_t handles) {
        prefix_.resize(static_cast<std::size_t>(handles) + 1, -1);
        nextSame_.resize(prefix_.size(), 0);
        prefix_[part] = prefix_[h];
        nextSame_[part] = nextSame_[h];
        nextSame_[h] = part;
    }

private:
    std::vector<int32_t> prefix_, nextSame_;
    std::array<int64_t, 1000> freeAhead_{};
};

// Fills box with the free packages of first's prefix chain, from first on; with capped,
// up to capacity pieces. Returns the pieces put in.
int32_t fillPrefixContainer(LevelEdit& edit, PrefixChains& chains, int32_t first, int32_t box, bool capped,
                            int64_t capacity) {
    const int32_t prefix = chains.prefix(first);
    int32_t count = 0;
    for (int32_t q = first; q != 0; q = chains.nextSame(q)) {
        if (edit.container(q) != 0) continue;
        const int32_t n = edit.pieces(q);
        if (capped && count + n > capacity) {
            // Cut the package that overflows; both parts keep a bundle's 10 pieces,
            // or it waits whole for the next tray (an empty tray takes it whole).
            const int64_t over = count + n - capacity;
            const int32_t move = static_cast<int32_t>(over < 10 ? 10 : over);
            if (n - move >= 10) {
                const int32_t rest = edit.pkgSplit(q, move, 0);
                chains.insertBehind(q, rest, edit.handles());
                edit.setContainer(q, box);
                count += edit.pieces(q);
                chains.taken(prefix, edit.pieces(q));
            } else if (count == 0) {
                edit.setContainer(q, box);
                count += n;
                chains.taken(prefix, n);
            }
            break;
        }
        edit.setContainer(q, box);
        count += n;
        chains.taken(prefix, n);
    }
    return count;
}

// Trays or sacks by prefix, over every package still without a container.
void containersByPrefix(PresortLayer& s, const ThreeDigitParameters& prm) {
    const ThreeDigitRules& rules = threeDigitRules(s.presort.type());
    LevelEdit edit(s);
    const TrayCapacities& tc = s.trayCapacities;
    const bool capped = rules.trayCut != TrayCut::None;
    const bool mm = !s.settings.MailTypeSettings.emmTrays();
    PrefixChains chains(edit);
    int32_t lastPrefix = -1;
    for (int32_t h = edit.first(); h != 0; h = edit.next(h)) {
        if (edit.container(h) != 0 || chains.prefix(h) < 0) continue;
        const int32_t prefix = chains.prefix(h);
        const int64_t total = chains.freeAhead(prefix);
        const int32_t minimum =
            rules.repeatTakesFullTray && prefix == lastPrefix ? prm.containerMinimumRepeat : prm.containerMinimum;
        if (total < minimum && !(prm.localRule && total >= 1 && inEntryScf(s, prefix))) {
            chains.taken(prefix, edit.pieces(h));  // passed over; waits for the next level
            continue;
        }
        int64_t capacity = prm.trayCapacity;
        if (rules.trayCut == TrayCut::LetterTray && mm && total <= tc.shortTrayCapacity) capacity = tc.shortTrayCapacity;

        ContainerRow row;
        row.level = "3DG";
        row.destination = pad3(prefix);
        row.label = threeDigitLabel(s, prefix, row.destination);
        const int32_t box = edit.containers().make(row, prefix);
        const int32_t count = fillPrefixContainer(edit, chains, h, box, capped, capacity);
        ContainerRow& made = edit.containers()[box];
        made.pieces = count;
        made.type = typeFor(s, prm.typeLetter, count);
        made.entryLevel = entryDisc(s, made.level, made.destination);
        s.presort.containerizedPieces += count;
        lastPrefix = prefix;
    }
    edit.commit();
}

// The price level of a package judged by its own level; empty when it has none here.
std::string ownLevelRate(MailType code, const std::string& level, bool nonbarcoded) {
    if (level != "3DG" && level != "3DGS") return {};
    return threeDigitRules(code).ownLevelRate.of(nonbarcoded);
}

// The price level of a package judged by the 3-digit container that holds heldPieces.
std::string containerRate(MailType code, int32_t heldPieces, const ThreeDigitParameters& prm) {
    const HeldRate& rate = threeDigitRules(code).containerRate;
    const int32_t minimum = rate.minimum > 0 ? rate.minimum : prm.containerMinimum;
    return heldPieces >= minimum ? rate.reached : rate.below;
}

// Price levels of the packages still without one.
void threeDigitPriceLevels(PresortLayer& s, const ThreeDigitParameters& prm) {
    const MailType code = s.presort.type();
    SortTables& t = s.sort;
    for (int32_t p = 1; p < s.presort.nextPackage; ++p) {
        if (!t.packageRateLevel[p].empty()) continue;
        const std::string& level = t.packageLevel[p];
        if (pricedByOwnLevel(code, t.packageNonbarcoded[p])) {
            if (level != "3DG" && level != "3DGS") continue;
            t.packageRateLevel[p] = ownLevelRate(code, level, t.packageNonbarcoded[p] == "1");
        } else {
            const int32_t box = t.packageContainer[p];
            if (level == "FSS" || box < 1 || t.containerLevel[box] != "3DG") continue;
            t.packageRateLevel[p] = containerRate(code, t.containerPieces[box], prm);
        }
    }
}

// Packages of the scheme groups that reach groupMinimum or lie in the entry SCF.
void packageSchemeGroups(PresortLayer& s, int32_t groupMinimum) {
    const SortTables& t = s.sort;
    const common::LineList& trayChart = s.sortingTables[ST::tdscchrt];
    for (int32_t g = 1; g <= t.groupingRows(); ++g) {
        const int64_t key = keyValue(t.groupingKey[g]);
        const int32_t pieces = t.groupingPieces[g];
        if (!(pieces >= groupMinimum || (pieces >= 1 && inEntryScf(s, key)))) continue;
        PackageRow row;
        row.level = chartValue(trayChart, key) != 0 ? "3DGS" : "3DG";
        row.destination = pad3(key);
        row.pieces = pieces;
        row.nonbarcoded = key < 1 ? "1" : "0";
        appendGroupPackage(s, g, row);
    }
}

// The free packages under one tray scheme key, in table order.
struct SchemeKeyPackages {
    int64_t key;
    std::vector<int32_t> packages;
};

// The free packages gathered by the scheme key of their prefix (the prefix itself when
// it has none), the keys in the order of their first package.
std::vector<SchemeKeyPackages> freePackagesBySchemeKey(const PresortLayer& s, SchemeKeys& keys) {
    const SortTables& t = s.sort;
    std::vector<SchemeKeyPackages> byKey;
    std::unordered_map<int64_t, std::size_t> slot;
    for (int32_t p = 1; p < s.presort.nextPackage; ++p) {
        if (t.packageContainer[p] != 0) continue;
        const int32_t prefix = prefixOf(t.packageDestination[p]);
        int64_t key = keyValue(keys.of(prefix));
        if (key == 0) key = prefix;
        auto [it, fresh] = slot.emplace(key, byKey.size());
        if (fresh) byKey.push_back({key, {}});
        byKey[it->second].packages.push_back(p);
    }
    return byKey;
}

// A tray for a scheme key whose packages reach the tray minimum (all of them go in), or
// else for those of its packages that lie in the entry SCF.
void schemeTray(PresortLayer& s, const SchemeKeyPackages& group, int32_t trayMinimum, const std::string& letter,
                NewContainers& trays) {
    SortTables& t = s.sort;
    const common::LineList& trayChart = s.sortingTables[ST::tdscchrt];
    int64_t all = 0, local = 0;
    for (int32_t p : group.packages) {
        all += t.packagePieces[p];
        if (inEntryScf(s, prefixOf(t.packageDestination[p]))) local += t.packagePieces[p];
    }
    const bool whole = all >= trayMinimum;
    if (!whole && local == 0) return;

    ContainerRow row;
    const std::string* scheme = labelLine(s.sortingTables[ST::tdsclist], chartValue(trayChart, group.key));
    if (chartValue(trayChart, group.key) != 0 && scheme) {
        row.level = "3DGS";
        row.label = *scheme;
    } else {
        row.level = "3DG";
        row.label = threeDigitLabel(s, static_cast<int32_t>(group.key), pad3(group.key));
    }
    row.destination = starKey(row.label);
    row.pieces = static_cast<int32_t>(whole ? all : local);
    row.type = letter == "E" ? "E" : typeFor(s, "2", row.pieces);
    row.entryLevel = entryDisc(s, row.level, row.destination);
    const int32_t box = trays.make(row, keyValue(row.destination));
    for (int32_t p : group.packages)
        if (whole || inEntryScf(s, prefixOf(t.packageDestination[p]))) t.packageContainer[p] = box;
    s.presort.containerizedPieces += row.pieces;
}

// Price levels of the packages in the 3-digit scheme trays.
void schemeTrayPriceLevels(PresortLayer& s) {
    const char* const below = threeDigitRules(s.presort.type()).schemeTrayBelowRate;
    SortTables& t = s.sort;
    for (int32_t p = 1; p < s.presort.nextPackage; ++p) {
        const int32_t box = t.packageContainer[p];
        if (!t.packageRateLevel[p].empty() || box < 1) continue;
        if (t.containerLevel[box] != "3DG" && t.containerLevel[box] != "3DGS") continue;
        t.packageRateLevel[p] = t.containerPieces[box] < 150 ? below : "3B";
    }
}

}  // namespace

std::string threeSchemeFinder(const PresortLayer& s, const std::string& prefix) {
    const bool bundles = isBundledFlats(s.presort.type());
    const common::LineList& chart = s.sortingTables[bundles ? ST::tdbndlchrt : ST::tdscchrt];
    const common::LineList& list = s.sortingTables[bundles ? ST::tdbndllist : ST::tdsclist];
    const int32_t value = chartValue(chart, common::intOr0(prefix));
    if (value == 0) return prefix;
    const std::string* line = labelLine(list, value);
    return line ? starKey(*line) : prefix;
}

ThreeDigitParameters threeDigitParameters(const PresortLayer& s) {
    const MailType code = s.presort.type();
    const ThreeDigitRules& rules = threeDigitRules(code);
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const TrayCapacities& tc = s.trayCapacities;
    const double w = pieceWeight(s);
    ThreeDigitParameters p;
    p.typeLetter = containerTypeLetter(s, s.presort.containerKind);
    p.scheme = isBundledFlats(code) && mt.machinable();
    switch (mailTypeRow(code).localThreeDigit) {
        case LocalThreeDigit::Always: p.localRule = true; break;
        case LocalThreeDigit::WhenPreferred: p.localRule = s.settings.PrefsSettings.localThreeDigit(); break;
        case LocalThreeDigit::Never: break;
    }
    p.containerMinimum = containerMinimumOf(s, rules.containerMinimum, w);
    if (rules.repeatTakesFullTray) p.containerMinimumRepeat = mt.emmTrays() ? tc.emmTrayFullCount : tc.shortTrayFullCount;
    p.packageMinimum = packageMinimumOf(s, rules.packageMinimum, w, p.containerMinimum);
    p.trayCapacity = trayCapacityOf(s, rules.trayCut);
    return p;
}

void threeSort(PresortLayer& s) {
    const MailType code = s.presort.type();
    PresortState& ps = s.presort;

    // Sticker, caption, progress and the level's parameters.
    showSticker(s, "3", common::kStickerGreen);
    StageProgress progress(s, std::max(s.counters.pieceCount - ps.packagedPieces, 1));
    progress.start();
    const ThreeDigitParameters prm = threeDigitParameters(s);
    const bool pacedByGroups = threeDigitRules(code).groupingShowsProgress;

    // Groups of the free ZIP groups by prefix or 3-digit scheme, packages of those that
    // reach the minimum, the rest marked as passed over.
    SchemeKeys keys(s);
    const std::vector<int32_t> groupOf = groupFreeZipGroups(s, keys, prm.scheme, pacedByGroups ? &progress : nullptr);
    packageGroupsAtMinimum(s, prm);
    markZipGroupPackages(s.sort, ps.zipGroupCount, groupOf);

    containersByPrefix(s, prm);
    threeDigitPriceLevels(s, prm);
    progress.finish();
}

void threeSchemeSortTray(PresortLayer& s) {
    const MailType code = s.presort.type();
    PresortState& ps = s.presort;

    // Sticker, progress and the minimums.
    showSticker(s, "3", common::kStickerGreen);
    StageProgress progress(s, std::max(s.counters.pieceCount - ps.packagedPieces, 1));
    progress.start();
    const std::string letter = s.settings.MailTypeSettings.emmTrays() ? "E" : "2";
    const int32_t groupMinimum = threeDigitRules(code).schemeGroupMinimum;
    const int32_t trayMinimum = 150;

    // Groups by 3-digit tray scheme, packages of those that qualify, the rest passed over.
    SchemeKeys keys(s);
    const std::vector<int32_t> groupOf = groupFreeZipGroups(s, keys, true, &progress);
    packageSchemeGroups(s, groupMinimum);
    markZipGroupPackages(s.sort, ps.zipGroupCount, groupOf);

    // Trays by scheme key, decided at the first free package of each key.
    NewContainers trays(ps.nextContainer - 1);
    for (const SchemeKeyPackages& group : freePackagesBySchemeKey(s, keys))
        schemeTray(s, group, trayMinimum, letter, trays);
    trays.commit(s);

    schemeTrayPriceLevels(s);
    progress.finish();
}

}  // namespace tallymark
