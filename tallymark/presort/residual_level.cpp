// Makes the origin mixed ADC sack and puts whatever is left into one last mixed container.
#include "tallymark/presort/residual_level.h"

#include <bitset>
#include <cstdlib>
#include <vector>

#include "common/text.h"
#include "tallymark/presort/five_digit_level.h"
#include "tallymark/presort/level_support.h"
#include "tallymark/presort/lookups.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/tables/level_rules.h"

namespace tallymark {

namespace {

bool inSet(const std::bitset<1000>& set, int64_t prefix) {
    return prefix >= 1 && prefix <= 999 && set[static_cast<std::size_t>(prefix)];
}

// "MXD " and the label-list line a chart gives the mailer's prefix; "MXD " alone when the
// prefix has none.
std::string mixedLabel(const PresortLayer& s, ST list, ST chart, int64_t prefix) {
    const std::string* line = labelLine(s.sortingTables[list], chartValue(s.sortingTables[chart], prefix));
    return "MXD " + (line ? *line : std::string());
}

// An origin mixed ADC line with its first word replaced by "MXD ".
std::string originMixedLabel(const PresortLayer& s, int64_t prefix) {
    const std::string* line =
        labelLine(s.sortingTables[ST::omxelist], chartLine(s.sortingTables[ST::omxechrt], prefix));
    if (!line) return "MXD ";
    return "MXD " + (line->size() > 4 ? line->substr(4) : std::string());
}

// The prefix of the facility a mailer enters at an NDC or ASF through: the 3-digit start
// of the ZIP its NDC/ASF entry label ends in, or the prefix it ends in.
int64_t entryFacilityPrefix(const PresortLayer& s, int64_t mine) {
    const std::string* line =
        labelLine(s.sortingTables[ST::ndcalist], chartValue(s.sortingTables[ST::ndcachrt], mine));
    if (!line) return mine;
    const std::string& l = *line;
    const std::size_t n = l.size();
    if (n >= 6 && l[n - 6] == ' ') return common::intOr0(l.substr(n - 5, 3));
    return common::intOr0(lastChars(l, 3));
}

std::string residualLabel(const PresortLayer& s) {
    const ResidualRules& rules = residualRules(s.presort.type());
    const bool ndcEntry = mailerEntry(s) == Entry::Ndc;
    const int64_t mine = mailerPrefix(s);
    if (rules.ndcEntryAadcLabel && ndcEntry) return mixedLabel(s, ST::ndcalist, ST::ndcachrt, mine);
    switch (rules.label) {
        case MixedLabel::NonNdcLetters: break;
        case MixedLabel::NonNdcPeriodicalLetters: return mixedLabel(s, ST::nndclist, ST::nndpchrt, mine);
        case MixedLabel::MixedAdc: return mixedLabel(s, ST::madclist, ST::madschrt, mine);
        case MixedLabel::PeriodicalMixedAdc: return mixedLabel(s, ST::madclist, ST::madpchrt, mine);
        case MixedLabel::Ndc: return mixedLabel(s, ST::ndclist, ST::ndcchrt, mine);
        case MixedLabel::OriginMixed: return originMixedLabel(s, mine);
        case MixedLabel::OriginMixedOfEntry: return originMixedLabel(s, ndcEntry ? entryFacilityPrefix(s, mine) : mine);
    }
    return mixedLabel(s, ST::nndclist, ST::nndschrt, mine);
}

}  // namespace

std::string unreadableRangeMessage(std::size_t line, const std::string& entry) {
    return "Line " + std::to_string(line) + " of the sorting table omxdchrt.dat (origin mixed ADC destinations) holds \"" +
           entry +
           "\", which is neither a 3-digit ZIP Code prefix nor a range of prefixes.\r\rThe sort went on without it: "
           "pieces for the prefixes it was meant to name were not put in the origin mixed ADC sack.";
}

void omxSort(PresortLayer& s) {
    const MailType code = s.presort.type();
    SortTables& t = s.sort;
    PresortState& ps = s.presort;
    const SortingTables& st = s.sortingTables;

    // The mailer's origin mixed ADC and the prefixes it serves.
    const int32_t number = chartLine(st[ST::omxechrt], mailerPrefix(s));
    const std::string* label = labelLine(st[ST::omxelist], number);
    if (!label) return;
    const std::string destination = lastWord(*label);
    std::vector<std::string> unreadable;
    const std::bitset<1000> set = prefixRangeSet(st[ST::omxdchrt].get(static_cast<std::size_t>(number)), &unreadable);
    if (s.services.ui)
        for (const std::string& entry : unreadable)
            common::platform::showWarning(*s.services.ui, unreadableRangeMessage(static_cast<std::size_t>(number), entry));

    // The free ZIP groups bound for the set; a co-sacked mailing's nonbarcoded apart.
    const ResidualRules& rules = residualRules(code);
    const bool pcof = rules.originMixedBarcodingApart;
    auto makePackage = [&](bool nonbarcoded) {
        int32_t sum = 0;
        std::vector<int32_t> rows;
        for (int32_t r = 1; r <= ps.zipGroupCount; ++r) {
            const int32_t zip = t.zipGroupZip[r];
            if (t.zipGroupPackage[r] >= 1 || !inSet(set, std::abs(zip) / 100)) continue;
            if (pcof && (zip < 0) != nonbarcoded) continue;
            rows.push_back(r);
            sum += t.zipGroupPieces[r];
        }
        if (sum < 1) return;
        for (int32_t r : rows) t.zipGroupPackage[r] = ps.nextPackage;
        PackageRow row;
        row.level = "OMX";
        row.destination = destination;
        row.label = "ORIGIN MIXED ADC " + destination;
        row.pieces = sum;
        row.rateLevel = rules.originMixedRate.of(nonbarcoded);
        row.nonbarcoded = pcof ? (nonbarcoded ? "1" : "0") : "";
        t.appendPackage(row);
        ps.packagedPieces += sum;
        ++ps.nextPackage;
    };
    makePackage(false);
    if (pcof) makePackage(true);

    // The sack: every free OMX package and every free package bound for the set.
    const int32_t box = ps.nextContainer;
    int32_t pieces = 0;
    for (int32_t p = ps.nextPackage - 1; p >= 1; --p) {
        if (t.packageContainer[p] != 0) continue;
        if (t.packageLevel[p] != "OMX" && !inSet(set, prefixOf(t.packageDestination[p]))) continue;
        t.packageContainer[p] = box;
        pieces += t.packagePieces[p];
    }
    if (pieces == 0) return;
    t.appendContainer({"OMX", destination, "S", *label, pieces, entryDisc(s, "OMX", "")});
    ps.containerizedPieces += pieces;
    ++ps.nextContainer;
}

void lastBagSort(PresortLayer& s) {
    const MailType code = s.presort.type();
    SortTables& t = s.sort;
    PresortState& ps = s.presort;

    // The container kind, type letter and levels of the mixed packages and container.
    const std::string kind = containerKindOf(code);
    const std::string letter = containerTypeLetter(s, kind);
    const ResidualRules& rules = residualRules(code);
    const std::string packageLevel = rules.packageLevel, containerLevel = rules.containerLevel;

    // The free ZIP groups in one mixed package (two for a co-sacked mailing).
    auto mixedPackage = [&](bool nonbarcoded, const std::string& level) {
        int32_t sum = 0;
        for (int32_t r = 1; r <= ps.zipGroupCount; ++r)
            if (t.zipGroupPackage[r] < 1 && (!nonbarcoded || t.zipGroupZip[r] < 0)) {
                t.zipGroupPackage[r] = ps.nextPackage;
                sum += t.zipGroupPieces[r];
            }
        if (sum < 1) return;
        t.appendPackage({level, "", "", sum, 0, "", nonbarcoded ? "1" : "0"});
        ps.packagedPieces += sum;
        ++ps.nextPackage;
    };
    if (isCoSacked(code)) mixedPackage(true, "MADC");
    mixedPackage(false, packageLevel);

    // Every free package into one mixed container.
    const int32_t box = ps.nextContainer;
    int32_t pieces = 0;
    for (int32_t p = ps.nextPackage - 1; p >= 1; --p)
        if (t.packageContainer[p] == 0) {
            t.packageContainer[p] = box;
            pieces += t.packagePieces[p];
        }
    if (pieces == 0) return;

    // The mixed container, its label and type.
    ContainerRow c;
    c.level = containerLevel;
    c.label = residualLabel(s);
    c.destination = lastWord(c.label);
    c.type = typeFor(s, letter, pieces);
    c.pieces = pieces;
    c.entryLevel = entryDisc(s, c.level, "");
    t.appendContainer(c);
    ps.containerizedPieces += pieces;
    const bool bundles = kind.rfind("Bundles", 0) == 0;
    for (int32_t p = 1; p < ps.nextPackage; ++p)
        if (t.packageContainer[p] == box && t.packageDestination[p].empty()) {
            t.packageDestination[p] = c.destination;
            if (bundles) t.packageLabel[p] = "MIXED ADC " + c.destination;
        }
    ++ps.nextContainer;

    // Price levels.
    for (int32_t p = 1; p < ps.nextPackage; ++p) {
        if (!t.packageRateLevel[p].empty()) continue;
        const std::string& level = t.packageLevel[p];
        const bool nonbc = t.packageNonbarcoded[p] == "1";
        std::string rate;
        if (pricedByOwnLevel(code, t.packageNonbarcoded[p])) {
            if (level != "MADC" && level != "MNDC") continue;
            rate = rules.ownLevelRate.of(nonbc);
        } else {
            const int32_t k = t.packageContainer[p];
            if (k < 1 || !codeIn(t.containerLevel[k], {"MADC", "MAAD", "MNDC"})) continue;
            rate = rules.containerRate;
        }
        t.packageRateLevel[p] = rate;
    }
}

}  // namespace tallymark
