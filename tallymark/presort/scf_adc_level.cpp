// Makes SCF packages and sacks and groups the free ZIP groups into ADC packages and containers.
#include "tallymark/presort/scf_adc_level.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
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

// Parcels: one SCF package and sack for each SCF the entry facility serves whose free
// ZIP groups reach ten pounds.
void parcelScf(PresortLayer& s) {
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    const SortingTables& st = s.sortingTables;
    const common::LineList& scfList = st[ST::scflist];
    const int32_t E = entryPrefix(s);
    const Entry entry = mailerEntry(s);

    // The SCFs, as scflist.dat line numbers, in file order.
    std::vector<int32_t> scfs;
    if (entry != Entry::Ndc) {
        if (const int32_t v = chartValue(st[ST::scfchrt], E)) scfs.push_back(v);
    } else {
        const int32_t a = chartValue(st[ST::asfchrt], E);
        const int32_t n = chartValue(st[ST::ndcchrt], E);
        for (std::size_t l = 1; l < scfList.count(); ++l) {
            const int32_t prefix = static_cast<int32_t>(common::intOr0(bangPrefix(scfList[l])));
            const bool served = a >= 1 ? chartValue(st[ST::asfchrt], prefix) == a
                                       : n != 0 && chartValue(st[ST::asfchrt], prefix) == 0 &&
                                             chartValue(st[ST::ndcchrt], prefix) == n;
            if (served) scfs.push_back(static_cast<int32_t>(l));
        }
    }

    // The free ZIP groups by the SCF value of their prefix.
    std::unordered_map<int32_t, std::vector<int32_t>> byScf;
    for (int32_t r = 1; r <= ps.zipGroupCount; ++r)
        if (t.zipGroupPackage[r] < 1)
            byScf[chartValue(st[ST::scfchrt], std::abs(t.zipGroupZip[r]) / 100)].push_back(r);

    const int32_t minimum = roundedDiv(160, pieceWeight(s));
    for (int32_t scf : scfs) {
        auto it = byScf.find(scf);
        const std::string* line = labelLine(scfList, scf);
        if (it == byScf.end() || !line) continue;
        int32_t sum = 0;
        for (int32_t r : it->second) sum += t.zipGroupPieces[r];
        if (sum < minimum || sum < 1) continue;
        for (int32_t r : it->second) t.zipGroupPackage[r] = ps.nextPackage;
        byScf.erase(it);
        const std::string destination = bangPrefix(*line);
        t.appendPackage({"SCF", destination, "", sum, ps.nextContainer, "SCF", ""});
        t.appendContainer({"SCF", destination, "S", *line, sum, entry == Entry::Scf ? "DSCF" : "DNDC"});
        ps.packagedPieces += sum;
        ps.containerizedPieces += sum;
        ++ps.nextPackage;
        ++ps.nextContainer;
    }
}

// The other codes: the free packages of each SCF into an SCF sack, in ascending order of
// the SCF's prefix.
void packageScf(PresortLayer& s) {
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    const MailType code = ps.type();
    const common::LineList& chart = s.sortingTables[ST::scfchrt];
    const double w = pieceWeight(s);
    const int32_t minimum =
        classOf(code) == MailClass::Periodicals ? periodicalSackMinimum(s) : (w > 32 ? roundedDiv(320, w) : 10);
    const int32_t mine = chartValue(chart, entryPrefix(s));

    struct Scf {
        int32_t value;
        std::vector<int32_t> packages;
        int32_t pieces = 0;
    };
    std::vector<Scf> scfs;  // in order of their first free package
    std::unordered_map<int32_t, std::size_t> slot;
    for (int32_t p = 1; p < ps.nextPackage; ++p) {
        if (t.packageContainer[p] > 0) continue;
        const int32_t m = chartValue(chart, prefixOf(t.packageDestination[p]));
        if (m == 0) continue;
        auto [it, fresh] = slot.emplace(m, scfs.size());
        if (fresh) scfs.push_back({m, {}, 0});
        scfs[it->second].packages.push_back(p);
        scfs[it->second].pieces += t.packagePieces[p];
    }

    NewContainers sacks(ps.nextContainer - 1);
    for (const Scf& f : scfs) {
        // The mailer's own SCF gets its sack below the minimum (not Bound Printed Matter).
        if (f.pieces < minimum && !(f.pieces >= 1 && classOf(code) != MailClass::BoundPrintedMatter && f.value == mine))
            continue;
        const std::string* line = labelLine(s.sortingTables[ST::scflist], f.value);
        if (!line) continue;
        ContainerRow row;
        row.level = "SCF";
        row.type = "S";
        row.label = "SCF " + *line;
        row.destination = bangPrefix(row.label);
        row.pieces = f.pieces;
        row.entryLevel = entryDisc(s, row.level, row.destination);
        const int32_t box = sacks.make(row, common::intOr0(row.destination));
        for (int32_t p : f.packages) t.packageContainer[p] = box;
        ps.containerizedPieces += f.pieces;
    }
    sacks.commit(s);
}

}  // namespace

void scfSort(PresortLayer& s) {
    if (adcRules(s.presort.type()).scfLooseParcelSacks)
        parcelScf(s);
    else
        packageScf(s);
}

AdcParameters adcParameters(const PresortLayer& s) {
    const AdcRules& rules = adcRules(s.presort.type());
    const double w = pieceWeight(s);
    AdcParameters p;
    p.typeLetter = containerTypeLetter(s, s.presort.containerKind);
    p.containerMinimum = containerMinimumOf(s, rules.containerMinimum, w);
    p.packageMinimum = packageMinimumOf(s, rules.packageMinimum, w, p.containerMinimum);
    return p;
}

namespace {

// The free ZIP groups gathered by ADC; a co-sacked mailing's nonbarcoded pieces apart. A
// prefix whose chart value is below 1 has no ADC here. Gives each row's group (0: none).
std::vector<int32_t> groupFreeZipGroupsByAdc(PresortLayer& s, const common::LineList& chart, const common::LineList& list,
                                             StageProgress& progress) {
    SortTables& t = s.sort;
    const bool coSacked = isCoSacked(s.presort.type());
    t.groupingReset();
    const int32_t Z = s.presort.zipGroupCount;
    std::vector<int32_t> groupOf(static_cast<std::size_t>(Z) + 1, 0);
    for (int32_t r = 1; r <= Z; ++r) {
        if (t.zipGroupPackage[r] < 1) {
            const int32_t zip = t.zipGroupZip[r];
            const int32_t v = chartValue(chart, std::abs(zip) / 100);
            if (positiveLabel(list, v)) {
                const int32_t key = coSacked && zip < 0 ? -v : v;
                groupOf[r] = t.groupingAdd(std::to_string(key), t.zipGroupPieces[r]);
            }
        }
        progress.advance(r);
    }
    return groupOf;
}

// ADC packages of the groups that reach the package minimum, in the order of their
// labels' sort numbers; their ZIP group rows join them.
void makeAdcPackages(PresortLayer& s, const AdcParameters& prm, const common::LineList& list,
                     const std::vector<int32_t>& groupOf) {
    SortTables& t = s.sort;
    std::vector<PackageRow> rows;
    std::vector<int64_t> keys;
    std::vector<int32_t> groups;
    for (int32_t g = 1; g <= t.groupingRows(); ++g) {
        if (t.groupingPieces[g] < prm.packageMinimum) continue;
        const int64_t key = common::intOr0(t.groupingKey[g]);
        rows.push_back({"ADC", std::to_string(std::llabs(key)), "", t.groupingPieces[g], 0, "", key < 1 ? "1" : "0"});
        keys.push_back(sortNumber(*labelLine(list, key)));
        groups.push_back(g);
        s.presort.packagedPieces += t.groupingPieces[g];
    }
    const std::vector<int32_t> number = appendOrderedPackages(s, rows, keys);
    for (std::size_t i = 0; i < groups.size(); ++i) t.groupingNumber[groups[i]] = number[i];
    const int32_t Z = s.presort.zipGroupCount;
    for (int32_t r = 1; r <= Z; ++r)
        if (t.zipGroupPackage[r] < 1) t.zipGroupPackage[r] = groupOf[r] ? t.groupingNumber[groupOf[r]] : 0;
}

// The ADC of a free package (0: none): the destination of an ADC package, else the ADC
// chart value of its destination's prefix. The value is compared signed: a negative one
// gathers its own containers, labelled with the line of its positive value.
int32_t adcOfPackage(const LevelEdit& edit, int32_t h, const common::LineList& chart, const common::LineList& list) {
    const PackageRow& p = edit.package(h);
    const int32_t v = p.level == "ADC" ? prefixOf(p.destination) : chartValue(chart, prefixOf(p.destination));
    return labelLine(list, v) ? v : 0;
}

// An ADC container's limits.
TrayLimits adcTrayLimits(const PresortLayer& s, const AdcParameters& prm, bool alreadyTrayed, int64_t total) {
    const TrayCut cut = adcRules(s.presort.type()).trayCut;
    const TrayCapacities& tc = s.trayCapacities;
    const bool emm = s.settings.MailTypeSettings.emmTrays();
    TrayLimits lim;
    lim.minimum = prm.containerMinimum;
    if (cut == TrayCut::ShortLetterTray) lim.capacity = emm ? tc.emmTrayCapacity : tc.shortTrayCapacity;
    if (cut == TrayCut::LetterTray) {
        lim.capacity = emm ? tc.emmTrayCapacity : tc.letterTrayCapacity;
        lim.minimum = alreadyTrayed ? (emm ? tc.emmTrayFullCount : tc.shortTrayFullCount) : 150;
    }
    if (cut == TrayCut::FlatTray) lim.capacity = tc.flatTrayCapacity;
    lim.reached = total >= lim.minimum;
    if (!lim.reached) return lim;
    // Enough for a full letter tray: the tray is a full one.
    if (cut == TrayCut::LetterTray && total >= (emm ? tc.emmTrayFullCount : tc.letterTrayFullCount)) {
        lim.capacity = emm ? tc.emmTrayCapacity : tc.letterTrayCapacity;
        lim.minimum = emm ? tc.emmTrayFullCount : tc.letterTrayFullCount;
    }
    if (cut == TrayCut::ShortLetterTray && !emm && total > lim.capacity) lim.capacity = tc.letterTrayCapacity;
    return lim;
}

// Trays or sacks by ADC over every free package.
void fillAdcContainers(PresortLayer& s, const AdcParameters& prm, const common::LineList& chart,
                       const common::LineList& list) {
    const TrayCut cut = adcRules(s.presort.type()).trayCut;
    LevelEdit edit(s);
    const bool tray = cut != TrayCut::None;
    const bool flats = cut == TrayCut::FlatTray;
    FreePackageChains ch =
        chainFreePackages(edit, [&](int32_t h) { return adcOfPackage(edit, h, chart, list); });
    std::unordered_set<int32_t> trayed;  // the ADCs that have a container
    for (int32_t h = edit.first(), after = 0; h != 0; h = after) {
        after = edit.next(h);
        if (edit.container(h) > 0 || static_cast<std::size_t>(h) >= ch.key.size() || ch.key[h] == 0) continue;
        const int32_t A = ch.key[h];
        const int64_t total = ch.freeAhead[A];
        const TrayLimits lim = adcTrayLimits(s, prm, trayed.count(A) > 0, total);
        if (!lim.reached) {
            ch.freeAhead[A] -= edit.pieces(h);
            continue;
        }
        const std::string& label = *labelLine(list, A);
        ContainerRow row;
        row.level = "ADC";
        row.label = label;
        row.destination = lastWord(label);
        const int32_t box = edit.containers().make(row, sortNumber(label));
        // A flat tray below its capacity, any other below its minimum, takes part of the
        // package that would pass the capacity.
        const ContainerFill fill{lim.capacity, flats ? lim.capacity : lim.minimum, prm.packageMinimum,
                                 tray && total > lim.capacity};
        const int32_t count = fillFromChain(s, edit, ch, fill, h, box, after);
        if (count == 0) {
            edit.containers().dropLast();
            ch.freeAhead[A] -= edit.pieces(h);
            continue;
        }
        ContainerRow& c = edit.containers()[box];
        c.pieces = count;
        c.type = typeFor(s, prm.typeLetter, count);
        c.entryLevel = entryDisc(s, "ADC", c.destination.substr(0, 3));
        s.presort.containerizedPieces += count;
        trayed.insert(A);
    }
    edit.commit();
}

// The price level of a package that has none yet, when the ADC level sets one.
std::string adcRate(const PresortLayer& s, int32_t p) {
    const MailType code = s.presort.type();
    const SortTables& t = s.sort;
    const bool nonbc = t.packageNonbarcoded[p] == "1";
    std::string rate;
    if (pricedByOwnLevel(code, t.packageNonbarcoded[p])) {
        if (t.packageLevel[p] == "ADC") rate = adcRules(code).ownLevelRate.of(nonbc);
    } else {
        const int32_t c = t.packageContainer[p];
        if (c >= 1 && t.containerLevel[c] == "ADC") rate = adcRules(code).containerRate;
    }
    return rate;
}

// Price levels, and the destination and label of the ADC packages.
void finishAdcPackages(PresortLayer& s, const common::LineList& list) {
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    const bool bundles = ps.containerKind.rfind("Bundles", 0) == 0;
    for (int32_t p = 1; p < ps.nextPackage; ++p) {
        if (t.packageRateLevel[p].empty()) t.packageRateLevel[p] = adcRate(s, p);
        if (t.packageLevel[p] == "ADC") {
            if (const std::string* line = labelLine(list, common::intOr0(t.packageDestination[p]))) {
                t.packageDestination[p] = lastWord(*line);
                t.packageLabel[p] = bundles ? "ALL FOR ADC " + t.packageDestination[p] : std::string();
            }
        }
    }
}

}  // namespace

void adcSort(PresortLayer& s) {
    const SortingTables& st = s.sortingTables;
    const common::LineList& chart = st[adcChartOf(s.presort.type())];
    const common::LineList& list = st[ST::adclist];

    showSticker(s, "A", common::kStickerCoral);
    StageProgress progress(s, std::max(s.counters.pieceCount - s.presort.packagedPieces, 1));
    progress.start();
    const AdcParameters prm = adcParameters(s);

    const std::vector<int32_t> groupOf = groupFreeZipGroupsByAdc(s, chart, list, progress);
    makeAdcPackages(s, prm, list, groupOf);
    fillAdcContainers(s, prm, chart, list);
    finishAdcPackages(s, list);
    progress.finish();
}

}  // namespace tallymark
