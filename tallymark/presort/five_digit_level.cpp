// Builds ZIP groups, FSS scheme bundles, 5-digit packages and their trays or sacks with price levels.
#include "tallymark/presort/five_digit_level.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "tallymark/presort/level_minimums.h"
#include "tallymark/presort/level_progress.h"
#include "tallymark/presort/level_support.h"
#include "tallymark/presort/lookups.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/presort/sorting_tables.h"
#include "tallymark/tables/level_rules.h"

namespace tallymark {

std::string containerKindOf(MailType type) {
    switch (mailTypeRow(type).preparation) {
        case Preparation::BundlesInTrays: return "Bundles and Trays";
        case Preparation::LooseLetterTrays: return "Trays";
        case Preparation::LooseParcelSacks: return "Sacks";
        case Preparation::BundlesInSacks: break;
    }
    return "Bundles and Sacks";
}

std::string containerTypeLetter(const PresortLayer& s, const std::string& kind) {
    if (kind == "Bundles and Sacks" || kind == "Sacks") return "S";
    if (inFlatTrays(s.presort.type())) return "T";
    return s.settings.MailTypeSettings.emmTrays() ? "E" : "2";
}

FiveDigitParameters fiveDigitParameters(const PresortLayer& s) {
    const MailType code = s.presort.type();
    const FiveDigitRules& rules = fiveDigitRules(code);
    const TrayCapacities& tc = s.trayCapacities;
    const double w = pieceWeight(s);
    FiveDigitParameters p;
    p.kind = containerKindOf(code);
    p.typeLetter = containerTypeLetter(s, p.kind);
    p.containerMinimum = containerMinimumOf(s, rules.containerMinimum, w);
    if (rules.repeatTakesFullTray)
        p.containerMinimumRepeat = s.settings.MailTypeSettings.emmTrays() ? tc.emmTrayFullCount : tc.shortTrayFullCount;
    p.packageMinimum = packageMinimumOf(s, rules.packageMinimum, w, p.containerMinimum);
    p.fssMinimum = p.packageMinimum == 15 ? 10 : p.packageMinimum;
    p.trayCapacity = trayCapacityOf(s, rules.trayCut);
    const bool nonmachinable = s.settings.MailTypeSettings.nonmachinable();
    p.fss = schemeUsed(rules.fssBundles, nonmachinable);
    p.fiveScheme = schemeUsed(rules.fiveDigitSchemes, nonmachinable);
    return p;
}

namespace {

std::string pad5(int32_t zip) {
    std::string t = std::to_string(std::abs(zip));
    if (t.size() < 5) t.insert(0, 5 - t.size(), '0');
    return t;
}

std::string fromSeventh(const std::string& line) { return line.size() > 6 ? line.substr(6) : std::string(); }

// Price level of a 5-digit-level package, or empty when this level sets none.
std::string fiveDigitRate(const PresortLayer& s, int32_t p) {
    const SortTables& t = s.sort;
    const MailType code = s.presort.type();
    const std::string& level = t.packageLevel[p];
    const bool nonbc = t.packageNonbarcoded[p] == "1";
    const bool ownLevel = pricedByOwnLevel(code, t.packageNonbarcoded[p]) || level == "FSS";
    if (!ownLevel) {
        const int32_t c = t.packageContainer[p];
        if (c < 1 || c > t.containerRows() || !codeIn(t.containerLevel[c], {"5DG", "5DGS", "FSS"})) return {};
    }
    const FiveDigitRules& rules = fiveDigitRules(code);
    return (level == "FSS" ? rules.fssRate : rules.fiveDigitRate).of(nonbc);
}

// The parcel entry test: a destination outside the mailer's SCF (SCF entry) or outside its
// NDC or ASF (NDC entry) gets no 5-digit package.
bool parcelEntryAllows(const PresortLayer& s, const std::string& destination) {
    const SortingTables& t = s.sortingTables;
    const int32_t D = prefixOf(destination);
    const int32_t E = prefixOf(s.settings.MailerSettings.zip());
    const Entry entry = mailerEntry(s);
    if (entry == Entry::Scf) return std::abs(chartValue(t[ST::scfchrt], D)) == std::abs(chartValue(t[ST::scfchrt], E));
    if (entry == Entry::Ndc) {
        const int32_t asfE = chartValue(t[ST::asfchrt], E);
        if (asfE > 0) return chartValue(t[ST::asfchrt], D) == asfE;
        return !(chartValue(t[ST::asfchrt], D) > 0 || chartValue(t[ST::ndcchrt], D) != chartValue(t[ST::ndcchrt], E));
    }
    return true;
}

struct Group {
    int32_t zip, pieces, inCounty, firstSeen;
};

// The sticker of the level: "3" or "A" for the letter and flat codes without packages
// (as the preferences choose), "5" for the others; FIP and FMP show none.
void showFiveDigitSticker(PresortLayer& s) {
    const FiveDigitSticker sticker = fiveDigitRules(s.presort.type()).sticker;
    if (sticker == FiveDigitSticker::None) return;
    if (sticker == FiveDigitSticker::FiveDigit) {
        showSticker(s, "5", common::kStickerRed);
    } else if (s.settings.PrefsSettings.localThreeDigit()) {
        showSticker(s, "3", common::kStickerGreen);
    } else {
        showSticker(s, "A", common::kStickerCoral);
    }
}

// ZIP groups: one per signed ZIP, in ascending |ZIP|, the two rows of one ZIP in the order
// the list first showed them.
void makeZipGroups(PresortLayer& s, StageProgress& progress, bool paced) {
    SortTables& t = s.sort;
    std::vector<int32_t> slot(199999, -1);  // by key + 99999
    std::vector<Group> groups;
    const auto& keys = s.pieces.pieceZipKey;
    const auto& inCounty = s.pieces.pieceInCounty;
    const int32_t rows = std::min<int32_t>(s.counters.pieceCount, static_cast<int32_t>(keys.size()) - 1);
    for (int32_t i = 1; i <= rows; ++i) {
        const int32_t key = keys[i];
        if (key > -100000 && key < 100000 && key != 0) {
            int32_t& g = slot[static_cast<std::size_t>(key + 99999)];
            if (g < 0) {
                g = static_cast<int32_t>(groups.size());
                groups.push_back({key, 0, 0, i});
            }
            ++groups[g].pieces;
            if (static_cast<std::size_t>(i) < inCounty.size() && inCounty[i] != 0) ++groups[g].inCounty;
        }
        if (paced) progress.advance(i);
    }
    // Ascending |ZIP| by walking the ZIP values; the two rows of one ZIP by first sight.
    t.zipGroupZip.assign(1, 0);
    t.zipGroupPieces.assign(1, 0);
    t.zipGroupInCountyPieces.assign(1, 0);
    t.zipGroupPackage.assign(1, 0);
    for (int32_t z = 1; z <= 99999; ++z) {
        int32_t a = slot[static_cast<std::size_t>(z + 99999)], b = slot[static_cast<std::size_t>(99999 - z)];
        if (a < 0 && b < 0) continue;
        if (a >= 0 && b >= 0 && groups[b].firstSeen < groups[a].firstSeen) std::swap(a, b);
        for (int32_t g : {a, b})
            if (g >= 0) t.appendZipGroup(groups[g].zip, groups[g].pieces, groups[g].inCounty, 0);
    }
    s.presort.zipGroupCount = static_cast<int32_t>(groups.size());
}

// Some codes make no 5-digit packages; loose parcels only when entered at an SCF or NDC.
bool makesFiveDigitPackages(const PresortLayer& s) {
    switch (fiveDigitRules(s.presort.type()).packages) {
        case FiveDigitPackages::Never: return false;
        case FiveDigitPackages::ScfOrNdcEntryOnly: return mailerEntry(s) == Entry::Scf || mailerEntry(s) == Entry::Ndc;
        case FiveDigitPackages::Always: break;
    }
    return true;
}

// The FSS and 5-digit scheme keys of the ZIP group rows (from 1; "" for none): the last
// five characters of the upper-cased scheme line, as the finders would give it, signed
// as the row's ZIP.
struct SchemeKeys {
    std::vector<std::string> fss, five;
};

SchemeKeys schemeKeysOfRows(const PresortLayer& s, const FiveDigitParameters& prm) {
    const SortTables& t = s.sort;
    const int32_t Z = s.presort.zipGroupCount;
    SchemeKeys keys;
    keys.fss.resize(static_cast<std::size_t>(Z) + 1);
    keys.five.resize(static_cast<std::size_t>(Z) + 1);
    const ST fiveFile = fiveSchemeFile(s.presort.type());
    auto keyOf = [&](ST file, const std::string& key) -> std::string {
        const std::string* line = s.sortingTables.schemeLine(file, key);
        return line ? common::upper(lastChars(*line, 5)) : std::string();
    };
    for (int32_t r = 1; r <= Z; ++r) {
        const std::string key = schemeKey(std::to_string(t.zipGroupZip[r]));
        const char* sign = t.zipGroupZip[r] < 0 ? "-" : "";
        if (prm.fss) {
            const std::string k = keyOf(ST::fsssch, key);
            if (!k.empty()) keys.fss[r] = sign + k;
        }
        if (prm.fiveScheme) {
            const std::string k = keyOf(fiveFile, key);
            if (!k.empty()) keys.five[r] = sign + k;
        }
    }
    return keys;
}

std::string nonbarcodedFlag(const SortTables& t, int32_t row) { return t.zipGroupZip[row] < 0 ? "1" : "0"; }

// The unpackaged rows of each scheme key, in row order.
std::unordered_map<std::string, std::vector<int32_t>> rowsByKey(const SortTables& t, int32_t Z,
                                                                const std::vector<std::string>& key) {
    std::unordered_map<std::string, std::vector<int32_t>> m;
    for (int32_t r = 1; r <= Z; ++r)
        if (!key[r].empty() && t.zipGroupPackage[r] == 0) m[key[r]].push_back(r);
    return m;
}

// FSS scheme bundles. The first unpackaged row of a key sees all the key's rows, so the
// key is decided there once.
void makeFssBundles(PresortLayer& s, const FiveDigitParameters& prm, const std::vector<std::string>& fssKey) {
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    const int32_t Z = ps.zipGroupCount;
    auto byKey = rowsByKey(t, Z, fssKey);
    for (int32_t j = 1; j <= Z; ++j) {
        if (t.zipGroupPackage[j] > 0 || fssKey[j].empty()) continue;
        auto it = byKey.find(fssKey[j]);
        if (it == byKey.end()) continue;
        int32_t sum = 0;
        for (int32_t r : it->second) sum += t.zipGroupPieces[r];
        if (sum >= prm.fssMinimum) {
            const std::string dest = lastChars(fssKey[j], 5);
            const int32_t pkg =
                t.appendPackage({"FSS", dest, "SCH 5-DIGIT " + dest + " FSS", sum, 0, "", nonbarcodedFlag(t, j)});
            for (int32_t r : it->second) t.zipGroupPackage[r] = pkg;
            ps.packagedPieces += sum;
            ++ps.nextPackage;
        }
        byKey.erase(it);
    }
}

// The rows of a 5-digit scheme key still unpackaged; the key is then done with.
std::vector<int32_t> takeSchemeMembers(const SortTables& t,
                                       std::unordered_map<std::string, std::vector<int32_t>>& byKey,
                                       const std::string& key) {
    std::vector<int32_t> members;
    auto it = byKey.find(key);
    if (it == byKey.end()) return members;
    for (int32_t r : it->second)
        if (t.zipGroupPackage[r] == 0) members.push_back(r);
    byKey.erase(it);
    return members;
}

// An SNML or FNAF package's ZIP group written in rows of at most tray capacity T: each
// surplus of 10 or more pieces a package of its own (a copy of the one before), a smaller
// surplus a ZIP group without a package.
void appendCutToTraySize(SortTables& t, PresortState& ps, SortTables& out, int32_t zip, int32_t pieces,
                         int32_t inc, int32_t pkg, int32_t T) {
    while (pkg > 0 && pieces > T) {
        const int32_t surplus = pieces - T;
        const int32_t surplusInc = inc > T ? inc - T : 0;
        out.appendZipGroup(zip, T, std::min(inc, T), pkg);
        t.packagePieces[pkg] = T;
        if (surplus >= 10) {
            PackageRow more = t.package(pkg);
            more.pieces = surplus;
            pkg = t.appendPackage(more);
            ++ps.nextPackage;
        } else {
            pkg = 0;  // fewer than 10 left: a ZIP group without a package
        }
        pieces = surplus;
        inc = surplusInc;
    }
    out.appendZipGroup(zip, pieces, inc, pkg);
    ++ps.nextPackage;
}

// 5-digit scheme and 5-digit packages. The ZIP group table is written anew: SNML and FNAF
// packages are cut to tray size, their surplus rows written directly behind.
void makeFiveDigitPackages(PresortLayer& s, const FiveDigitParameters& prm, const std::vector<std::string>& fiveKey) {
    const FiveDigitRules& rules = fiveDigitRules(s.presort.type());
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    const int32_t Z = ps.zipGroupCount;
    auto byFive = prm.fiveScheme ? rowsByKey(t, Z, fiveKey) : std::unordered_map<std::string, std::vector<int32_t>>{};
    const bool bundles = prm.kind.rfind("Bundles", 0) == 0;
    const bool parcels = rules.packages == FiveDigitPackages::ScfOrNdcEntryOnly;
    const bool traySized = rules.trayCut != TrayCut::None;
    const int32_t T = prm.trayCapacity;
    SortTables out;
    out.reset();
    for (auto* column : {&out.zipGroupZip, &out.zipGroupPieces, &out.zipGroupInCountyPieces, &out.zipGroupPackage})
        column->reserve(static_cast<std::size_t>(Z) + 1);
    for (int32_t j = 1; j <= Z; ++j) {
        const int32_t zip = t.zipGroupZip[j];
        int32_t pieces = t.zipGroupPieces[j], inc = t.zipGroupInCountyPieces[j];
        if (t.zipGroupPackage[j] != 0) {
            out.appendZipGroup(zip, pieces, inc, t.zipGroupPackage[j]);
            continue;
        }
        const bool scheme = prm.fiveScheme && !fiveKey[j].empty();
        std::vector<int32_t> members;
        int32_t count = pieces;
        if (scheme) {
            members = takeSchemeMembers(t, byFive, fiveKey[j]);
            count = 0;
            for (int32_t r : members) count += t.zipGroupPieces[r];
        }
        std::string destination = scheme ? lastChars(fiveKey[j], 5) : pad5(zip);
        if (parcels && count >= prm.packageMinimum && !parcelEntryAllows(s, destination)) count = 0;
        if (count < prm.packageMinimum || count <= 0) {
            out.appendZipGroup(zip, pieces, inc, 0);
            continue;
        }
        PackageRow row;
        row.level = scheme ? "5DGS" : "5DG";
        row.destination = destination;
        if (bundles) row.label = (scheme ? "SCH 5-DIGIT " : "5-DIGIT ") + destination;
        row.pieces = count;
        row.nonbarcoded = nonbarcodedFlag(t, j);
        int32_t pkg = t.appendPackage(row);
        ps.packagedPieces += count;
        if (scheme)
            for (int32_t r : members) t.zipGroupPackage[r] = pkg;
        if (!traySized || T < 1) {
            out.appendZipGroup(zip, pieces, inc, pkg);
            ++ps.nextPackage;
            continue;
        }
        appendCutToTraySize(t, ps, out, zip, pieces, inc, pkg, T);
    }
    // The rewritten ZIP group table replaces the old one.
    t.zipGroupZip = std::move(out.zipGroupZip);
    t.zipGroupPieces = std::move(out.zipGroupPieces);
    t.zipGroupInCountyPieces = std::move(out.zipGroupInCountyPieces);
    t.zipGroupPackage = std::move(out.zipGroupPackage);
    ps.zipGroupCount = t.zipGroupRows();
}

// The label of a 5-digit-level container: the scheme's name for FSS and scheme packages,
// else the destination's city and ZIP.
std::string fiveDigitContainerLabel(const PresortLayer& s, const std::string& level, const std::string& dest,
                                    const PieceZipIndex& cities) {
    if (level == "FSS") return fromSeventh(FSSSchemeFinder(s, dest));
    if (level == "5DGS") return fromSeventh(fiveSchemeFinder(s, dest));
    std::string city = cityLabels(s, dest, &cities);
    if (city.empty() || city.rfind("  ", 0) == 0) city = "<<CITY NOT READ>>";
    return city + " " + dest;
}

// Containers: every package (a co-sacked pair of one destination together) that reaches
// the container minimum gets a tray or sack of its own.
void makeFiveDigitContainers(PresortLayer& s, const FiveDigitParameters& prm) {
    const MailType code = s.presort.type();
    const FiveDigitRules& rules = fiveDigitRules(code);
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    const bool pairs = isCoSacked(code);
    const PieceZipIndex cities(s);
    for (int32_t p = 1; p < ps.nextPackage;) {
        int32_t count = t.packagePieces[p];
        const bool pair = pairs && p + 1 < ps.nextPackage && t.packageDestination[p + 1] == t.packageDestination[p];
        if (pair) count += t.packagePieces[p + 1];
        int32_t minimum = prm.containerMinimum;
        if (rules.repeatTakesFullTray && p > 1 && t.packageDestination[p - 1] == t.packageDestination[p])
            minimum = prm.containerMinimumRepeat;
        if (count >= minimum && count > 0) {
            const int32_t box = ps.nextContainer;
            t.packageContainer[p] = box;
            if (pair) t.packageContainer[p + 1] = box;
            const std::string& level = t.packageLevel[p];
            const std::string& dest = t.packageDestination[p];
            ContainerRow c;
            c.label = fiveDigitContainerLabel(s, level, dest, cities);
            c.level = rules.schemeContainersAsFiveDigit ? "5DG" : level;
            c.destination = dest;
            c.type = prm.typeLetter == "2" && count <= s.trayCapacities.shortTrayCapacity ? "1" : prm.typeLetter;
            c.pieces = count;
            c.entryLevel = entryDisc(s, c.level, c.destination);
            t.appendContainer(c);
            ps.containerizedPieces += count;
            ++ps.nextContainer;
        }
        p += pair ? 2 : 1;
    }
}

// Price levels of the packages that have none yet.
void setFiveDigitRates(PresortLayer& s) {
    SortTables& t = s.sort;
    for (int32_t p = 1; p < s.presort.nextPackage; ++p)
        if (t.packageRateLevel[p].empty()) t.packageRateLevel[p] = fiveDigitRate(s, p);
}

}  // namespace

void dSort(PresortLayer& s) {
    const MailType code = s.presort.type();
    PresortState& ps = s.presort;

    showBuilding(s);
    showFiveDigitSticker(s);
    const FiveDigitParameters prm = fiveDigitParameters(s);
    setContainerKind(s, prm.kind);
    const double left = s.counters.pieceCount - ps.packagedPieces;
    StageProgress progress(s, left);
    progress.start();

    makeZipGroups(s, progress, fiveDigitRules(code).sticker != FiveDigitSticker::ThreeOrMixed && left >= 1);
    if (!makesFiveDigitPackages(s)) return;

    ps.containerizedPieces = 0;
    const SchemeKeys keys = schemeKeysOfRows(s, prm);
    if (prm.fss) makeFssBundles(s, prm, keys.fss);
    makeFiveDigitPackages(s, prm, keys.five);
    makeFiveDigitContainers(s, prm);
    setFiveDigitRates(s);
    progress.finish();
}

}  // namespace tallymark
