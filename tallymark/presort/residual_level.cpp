#include "tallymark/presort/residual_level.h"

#include <bitset>
#include <cstdlib>
#include <vector>

#include "common/text.h"
#include "tallymark/presort/five_digit_level.h"
#include "tallymark/presort/level_support.h"
#include "tallymark/presort/lookups.h"
#include "tallymark/presort/presort_common.h"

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
    const MailType code = s.presort.type();
    const bool ndcEntry = mailerEntry(s) == Entry::Ndc;
    const int64_t mine = mailerPrefix(s);
    if (codeIn(code, {MailType::SML, MailType::SAL, MailType::PAL})) {
        if (ndcEntry) return mixedLabel(s, ST::ndcalist, ST::ndcachrt, mine);
        return mixedLabel(s, ST::nndclist, code == MailType::PAL ? ST::nndpchrt : ST::nndschrt, mine);
    }
    if (codeIn(code, {MailType::FML, MailType::FAL, MailType::FNAF, MailType::FAF}))
        return originMixedLabel(s, ndcEntry ? entryFacilityPrefix(s, mine) : mine);
    if (codeIn(code, {MailType::FIP, MailType::FMP})) return originMixedLabel(s, mine);
    if (codeIn(code, {MailType::SNAF, MailType::SAF, MailType::SCOF, MailType::BNAF, MailType::BAF, MailType::BCOF,
                      MailType::BIP}))
        return mixedLabel(s, ST::madclist, ST::madschrt, mine);
    if (codeIn(code, {MailType::SMKP, MailType::SIP, MailType::SMP, MailType::BMP, MailType::LIP, MailType::LMP}))
        return mixedLabel(s, ST::ndclist, ST::ndcchrt, mine);
    if (codeIn(code, {MailType::PNAF, MailType::PIP, MailType::PAF, MailType::PCOF}))
        return mixedLabel(s, ST::madclist, ST::madpchrt, mine);
    if (code == MailType::PNAL) return mixedLabel(s, ST::nndclist, ST::nndpchrt, mine);
    return mixedLabel(s, ST::nndclist, ST::nndschrt, mine);  // SNML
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
    const bool pcof = code == MailType::PCOF;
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
        row.rateLevel = nonbarcoded || !codeIn(code, {MailType::PAF, MailType::PCOF}) ? "MD" : "MB";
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
    std::string packageLevel = "MADC", containerLevel = "MADC";
    if (codeIn(code, {MailType::SAL, MailType::SML, MailType::FML, MailType::FAL}))
        packageLevel = containerLevel = "MAAD";
    if (code == MailType::PAL) containerLevel = "MAAD";
    if (codeIn(code, {MailType::SMKP, MailType::SIP, MailType::SMP, MailType::BMP, MailType::LIP, MailType::LMP}))
        packageLevel = containerLevel = "MNDC";
    if (code == MailType::BIP) packageLevel = "MNDC";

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
            rate = "MB";
            if (codeIn(code, {MailType::PNAL, MailType::PNAF, MailType::PIP})) rate = "MD";
            if (code == MailType::PCOF) rate = nonbc ? "MD" : "MB";
            if (classOf(code) == MailClass::BoundPrintedMatter) rate = "PRESORT";
        } else {
            const int32_t k = t.packageContainer[p];
            if (k < 1 || !codeIn(t.containerLevel[k], {"MADC", "MAAD", "MNDC"})) continue;
            if (codeIn(code, {MailType::SNML, MailType::SNAF, MailType::FIP, MailType::FMP, MailType::SCOF}))
                rate = "MD";
            if (codeIn(code, {MailType::SMKP, MailType::SIP, MailType::SMP, MailType::LIP, MailType::LMP}))
                rate = "MNDC";
            if (codeIn(code, {MailType::SML, MailType::SAL, MailType::FAL, MailType::PAL})) rate = "MB";
            if (codeIn(code, {MailType::FML, MailType::FNAF})) rate = "PRESORT";
        }
        t.packageRateLevel[p] = rate;
    }
}

}  // namespace tallymark
