#include "tallymark/presort/three_digit_level.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "common/text.h"
#include "tallymark/presort/five_digit_level.h"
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
    const MailTypeFile& mt = s.settings.MailTypeSettings;
    const TrayCapacities& tc = s.trayCapacities;
    const std::string& kind = s.presort.containerKind;
    const double w = pieceWeight(s);
    const bool emm = mt.emmTrays();
    ThreeDigitParameters p;
    p.typeLetter = containerTypeLetter(s, kind);
    p.scheme = isBundledFlats(code) && mt.machinable();
    p.localRule = codeIn(code, {MailType::SAF, MailType::SCOF, MailType::PNAL, MailType::FML, MailType::FNAF, MailType::FAF}) ||
                  (codeIn(code, {MailType::SNML, MailType::SML, MailType::SNAF}) && s.settings.PrefsSettings.localThreeDigit());

    int32_t& cmin = p.containerMinimum;
    cmin = 125;
    if (codeIn(code, {MailType::SML, MailType::FML})) cmin = 110000;  // their trays come from the local rule alone
    if (code == MailType::SNML) {
        cmin = 150;
        p.containerMinimumRepeat = emm ? tc.emmTrayFullCount : tc.shortTrayFullCount;
    }
    if (codeIn(code, {MailType::FNAF, MailType::FAF})) cmin = tc.flatTrayMinimum;
    if (code == MailType::PNAL) cmin = 24;
    if (codeIn(code, {MailType::PAF, MailType::PNAF, MailType::PIP, MailType::PCOF})) cmin = periodicalSackMinimum(s);
    if (kind == "Bundles and Sacks" && classOf(code) != MailClass::Periodicals && mt.weightEntered() && w >= 1.92)
        cmin = roundedDiv(240, w);
    if (kind == "Sacks") cmin = roundedDiv(160, w);
    if (code == MailType::BIP) cmin = w > 32 ? roundedDiv(320, w) : 10;
    if (code == MailType::BNAF) cmin = w > 16 ? roundedDiv(320, w) : 20;
    if (codeIn(code, {MailType::BAF, MailType::BCOF})) cmin = 20;

    int32_t& pmin = p.packageMinimum;
    pmin = 10;
    if (codeIn(code, {MailType::SML, MailType::FML})) pmin = 1;
    if (codeIn(code, {MailType::PNAL, MailType::PAF, MailType::PNAF, MailType::PIP, MailType::PCOF})) pmin = 6;
    if (code == MailType::BIP) pmin = std::max(w >= 160 ? cmin : (w > 16 ? roundedDiv(160, w) : 10), 2);
    if (codeIn(code, {MailType::BNAF, MailType::BAF, MailType::BCOF}))
        pmin = std::max(w > 16 ? roundedDiv(160, w) : 10, 2);

    if (codeIn(code, {MailType::FNAF, MailType::FAF})) p.trayCapacity = tc.flatTrayCapacity;
    if (code == MailType::SNML) p.trayCapacity = emm ? tc.emmTrayCapacity : tc.letterTrayCapacity;
    return p;
}

void threeSort(PresortLayer& s) {
    const MailType code = s.presort.type();
    SortTables& t = s.sort;
    PresortState& ps = s.presort;

    // 1.
    showSticker(s, "3", common::kStickerGreen);
    if (codeIn(code, {MailType::SML, MailType::FML})) setContainerKind(s, "Trays");
    StageProgress progress(s, std::max(s.counters.pieceCount - ps.packagedPieces, 1));
    progress.start();
    const ThreeDigitParameters prm = threeDigitParameters(s);
    const bool bundles = ps.containerKind.rfind("Bundles", 0) == 0;
    const bool pacedByGroups = codeIn(code, {MailType::BNAF, MailType::BAF, MailType::BCOF});

    // 2, 3. Groups of the free ZIP groups by prefix or 3-digit scheme.
    SchemeKeys keys(s);
    t.groupingReset();
    const int32_t Z = ps.zipGroupCount;
    std::vector<int32_t> groupOf(static_cast<std::size_t>(Z) + 1, 0);
    for (int32_t r = 1; r <= Z; ++r) {
        if (t.zipGroupPackage[r] < 1)
            groupOf[r] = t.groupingAdd(groupKey(keys, prm.scheme, t.zipGroupZip[r]), t.zipGroupPieces[r]);
        if (pacedByGroups) progress.advance(r);
    }

    // 4. A package for every group that reaches the package minimum.
    for (int32_t g = 1; g <= t.groupingRows(); ++g) {
        if (t.groupingPieces[g] < prm.packageMinimum) continue;
        const int64_t key = keyValue(t.groupingKey[g]);
        PackageRow row;
        row.destination = pad3(key);
        row.level =
            prm.scheme && chartValue(s.sortingTables[ST::tdbndlchrt], std::abs(key)) != 0 ? "3DGS" : "3DG";
        if (bundles) row.label = (row.level == "3DGS" ? "SCH 3-DIGIT " : "3-DIGIT ") + row.destination;
        row.nonbarcoded = key <= 0 ? "1" : "0";
        row.pieces = t.groupingPieces[g];
        t.groupingNumber[g] = t.appendPackage(row);
        ps.packagedPieces += row.pieces;
        ++ps.nextPackage;
    }

    // 5. Groups below the minimum are marked as passed over.
    for (int32_t r = 1; r <= Z; ++r)
        if (t.zipGroupPackage[r] < 1) {
            const int32_t pkg = t.groupingNumber[groupOf[r]];
            t.zipGroupPackage[r] = pkg > 0 ? pkg : -1;
        }

    // 6. Trays or sacks by prefix, over every package still without a container.
    {
        LevelEdit edit(s);
        const TrayCapacities& tc = s.trayCapacities;
        const bool capped = codeIn(code, {MailType::SNML, MailType::FNAF, MailType::FAF});
        const bool mm = !s.settings.MailTypeSettings.emmTrays();
        std::vector<int32_t> prefix(static_cast<std::size_t>(edit.handles()) + 1, -1), nextSame(prefix.size(), 0);
        std::array<int64_t, 1000> freeAhead{};  // pieces of the free packages not yet passed, by prefix
        std::array<int32_t, 1000> tail{};
        for (int32_t h = edit.first(); h != 0; h = edit.next(h)) {
            if (edit.container(h) != 0) continue;
            const int32_t P = prefixOf(edit.package(h).destination);
            if (P < 0 || P > 999) continue;
            prefix[h] = P;
            if (tail[P]) nextSame[tail[P]] = h;
            tail[P] = h;
            freeAhead[P] += edit.pieces(h);
        }
        int32_t lastPrefix = -1;
        for (int32_t h = edit.first(); h != 0; h = edit.next(h)) {
            if (edit.container(h) != 0 || prefix[h] < 0) continue;
            const int32_t P = prefix[h];
            const int64_t total = freeAhead[P];
            const int32_t minimum =
                code == MailType::SNML && P == lastPrefix ? prm.containerMinimumRepeat : prm.containerMinimum;
            if (total < minimum && !(prm.localRule && total >= 1 && inEntryScf(s, P))) {
                freeAhead[P] -= edit.pieces(h);  // passed over; waits for the next level
                continue;
            }
            int64_t C = prm.trayCapacity;
            if (code == MailType::SNML && mm && total <= tc.shortTrayCapacity) C = tc.shortTrayCapacity;

            ContainerRow row;
            row.level = "3DG";
            row.destination = pad3(P);
            row.label = threeDigitLabel(s, P, row.destination);
            const int32_t box = edit.containers().make(row, P);
            int32_t count = 0;
            for (int32_t q = h; q != 0; q = nextSame[q]) {
                if (edit.container(q) != 0) continue;
                const int32_t n = edit.pieces(q);
                if (capped && count + n > C) {
                    // Cut the package that overflows; both parts keep a bundle's 10 pieces,
                    // or it waits whole for the next tray (an empty tray takes it whole).
                    const int64_t over = count + n - C;
                    const int32_t move = static_cast<int32_t>(over < 10 ? 10 : over);
                    if (n - move >= 10) {
                        const int32_t r = edit.pkgSplit(q, move, 0);
                        prefix.resize(static_cast<std::size_t>(edit.handles()) + 1, -1);
                        nextSame.resize(prefix.size(), 0);
                        prefix[r] = P;
                        nextSame[r] = nextSame[q];
                        nextSame[q] = r;
                        edit.setContainer(q, box);
                        count += edit.pieces(q);
                        freeAhead[P] -= edit.pieces(q);
                    } else if (count == 0) {
                        edit.setContainer(q, box);
                        count += n;
                        freeAhead[P] -= n;
                    }
                    break;
                }
                edit.setContainer(q, box);
                count += n;
                freeAhead[P] -= n;
            }
            ContainerRow& c = edit.containers()[box];
            c.pieces = count;
            c.type = typeFor(s, prm.typeLetter, count);
            c.entryLevel = entryDisc(s, c.level, c.destination);
            ps.containerizedPieces += count;
            lastPrefix = P;
        }
        edit.commit();
    }

    // 7. Price levels.
    for (int32_t p = 1; p < ps.nextPackage; ++p) {
        if (!t.packageRateLevel[p].empty()) continue;
        const std::string& level = t.packageLevel[p];
        const bool nonbc = t.packageNonbarcoded[p] == "1";
        std::string rate;
        if (pricedByOwnLevel(code, t.packageNonbarcoded[p])) {
            if (level != "3DG" && level != "3DGS") continue;
            if (codeIn(code, {MailType::SAF, MailType::FAF, MailType::PAF, MailType::SCOF})) rate = "3B";
            if (codeIn(code, {MailType::PNAL, MailType::PNAF, MailType::PIP})) rate = "3D";
            if (code == MailType::PCOF) rate = nonbc ? "3D" : "3B";
            if (classOf(code) == MailClass::BoundPrintedMatter) rate = "PRESORT";
        } else {
            const int32_t c = t.packageContainer[p];
            if (level == "FSS" || c < 1 || t.containerLevel[c] != "3DG") continue;
            const int32_t held = t.containerPieces[c];
            if (code == MailType::SML) rate = "AB";
            if (code == MailType::SNML) rate = held >= 150 ? "3D" : "AD";
            if (code == MailType::SNAF || code == MailType::SCOF) rate = held >= prm.containerMinimum ? "3D" : "AD";
            if (codeIn(code, {MailType::FML, MailType::FNAF})) rate = "PRESORT";
        }
        t.packageRateLevel[p] = rate;
    }

    // 8.
    progress.finish();
}

void threeSchemeSortTray(PresortLayer& s) {
    const MailType code = s.presort.type();
    SortTables& t = s.sort;
    PresortState& ps = s.presort;

    // 1.
    showSticker(s, "3", common::kStickerGreen);
    StageProgress progress(s, std::max(s.counters.pieceCount - ps.packagedPieces, 1));
    progress.start();
    const std::string letter = s.settings.MailTypeSettings.emmTrays() ? "E" : "2";
    const int32_t groupMinimum = code == MailType::PAL ? 1 : 150;
    const int32_t trayMinimum = 150;
    const common::LineList& trayChart = s.sortingTables[ST::tdscchrt];

    // 2. Groups by 3-digit tray scheme.
    SchemeKeys keys(s);
    t.groupingReset();
    const int32_t Z = ps.zipGroupCount;
    std::vector<int32_t> groupOf(static_cast<std::size_t>(Z) + 1, 0);
    for (int32_t r = 1; r <= Z; ++r) {
        if (t.zipGroupPackage[r] < 1)
            groupOf[r] = t.groupingAdd(groupKey(keys, true, t.zipGroupZip[r]), t.zipGroupPieces[r]);
        progress.advance(r);
    }

    // 3. Packages of the groups that reach the minimum or lie in the entry SCF.
    for (int32_t g = 1; g <= t.groupingRows(); ++g) {
        const int64_t key = keyValue(t.groupingKey[g]);
        const int32_t pieces = t.groupingPieces[g];
        if (!(pieces >= groupMinimum || (pieces >= 1 && inEntryScf(s, key)))) continue;
        PackageRow row;
        row.level = chartValue(trayChart, key) != 0 ? "3DGS" : "3DG";
        row.destination = pad3(key);
        row.pieces = pieces;
        row.nonbarcoded = key < 1 ? "1" : "0";
        t.groupingNumber[g] = t.appendPackage(row);
        ps.packagedPieces += pieces;
        ++ps.nextPackage;
    }

    // 4.
    for (int32_t r = 1; r <= Z; ++r)
        if (t.zipGroupPackage[r] < 1) {
            const int32_t pkg = t.groupingNumber[groupOf[r]];
            t.zipGroupPackage[r] = pkg > 0 ? pkg : -1;
        }

    // 5. Trays by scheme key, decided at the first free package of each key.
    struct Key {
        int64_t key;
        std::vector<int32_t> packages;
    };
    std::vector<Key> byKey;
    std::unordered_map<int64_t, std::size_t> slot;
    for (int32_t p = 1; p < ps.nextPackage; ++p) {
        if (t.packageContainer[p] != 0) continue;
        const int32_t prefix = prefixOf(t.packageDestination[p]);
        int64_t K = keyValue(keys.of(prefix));
        if (K == 0) K = prefix;
        auto [it, fresh] = slot.emplace(K, byKey.size());
        if (fresh) byKey.push_back({K, {}});
        byKey[it->second].packages.push_back(p);
    }
    NewContainers trays(ps.nextContainer - 1);
    for (const Key& k : byKey) {
        int64_t all = 0, local = 0;
        for (int32_t p : k.packages) {
            all += t.packagePieces[p];
            if (inEntryScf(s, prefixOf(t.packageDestination[p]))) local += t.packagePieces[p];
        }
        const bool whole = all >= trayMinimum;
        if (!whole && local == 0) continue;

        ContainerRow row;
        const std::string* scheme = labelLine(s.sortingTables[ST::tdsclist], chartValue(trayChart, k.key));
        if (chartValue(trayChart, k.key) != 0 && scheme) {
            row.level = "3DGS";
            row.label = *scheme;
        } else {
            row.level = "3DG";
            row.label = threeDigitLabel(s, static_cast<int32_t>(k.key), pad3(k.key));
        }
        row.destination = starKey(row.label);
        row.pieces = static_cast<int32_t>(whole ? all : local);
        row.type = letter == "E" ? "E" : typeFor(s, "2", row.pieces);
        row.entryLevel = entryDisc(s, row.level, row.destination);
        const int32_t box = trays.make(row, keyValue(row.destination));
        for (int32_t p : k.packages)
            if (whole || inEntryScf(s, prefixOf(t.packageDestination[p]))) t.packageContainer[p] = box;
        ps.containerizedPieces += row.pieces;
    }
    trays.commit(s);

    // 6. Price levels of the packages in these trays.
    for (int32_t p = 1; p < ps.nextPackage; ++p) {
        const int32_t c = t.packageContainer[p];
        if (!t.packageRateLevel[p].empty() || c < 1) continue;
        if (t.containerLevel[c] != "3DG" && t.containerLevel[c] != "3DGS") continue;
        t.packageRateLevel[p] = t.containerPieces[c] < 150 && code != MailType::PAL ? "AB" : "3B";
    }

    // 7.
    progress.finish();
}

}  // namespace tallymark
