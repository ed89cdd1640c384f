// Looks up a container's entry level, a ZIP's scheme lines, a bundle's FSS facility and a ZIP's city.
#include "tallymark/presort/lookups.h"

#include <algorithm>
#include <cstdlib>

#include "common/text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/tables/container_rules.h"

namespace tallymark {

namespace {

// A null pointer stands for a ZIP with no scheme line and gives an empty string.
std::string upperLine(const std::string* line) { return line ? common::upper(*line) : std::string(); }

// Drops the first six characters; a line of six characters or fewer gives an empty string.
std::string fromSeventh(const std::string& line) { return line.size() > 6 ? line.substr(6) : std::string(); }

bool mixedLevel(const std::string& level, std::initializer_list<std::string_view> mixed) {
    return codeIn(level, mixed);
}

// Every prefix whose chart value is g has the SCF value s.
bool wholeGroupInScf(const SortingTables& t, ST chart, int32_t g, int32_t s) {
    // Scans every prefix from 1 to 999. A single prefix of group g with another SCF value fails
    // the group, and a group with no prefix at all passes.
    const auto& c = t[chart];
    const auto& scf = t[ST::scfchrt];
    for (int p = 1; p <= 999; ++p)
        if (chartValue(c, p) == g && chartValue(scf, p) != s) return false;
    return true;
}

// The ZIP groups of the packages that carry the number of the container being made all
// lie in the mailer's facility.
bool containerInFacility(const PresortLayer& s, bool asfServed, int32_t n) {
    const SortTables& t = s.sort;
    const auto& asf = s.sortingTables[ST::asfchrt];
    const auto& ndc = s.sortingTables[ST::ndcchrt];
    // The container being made already carries nextContainer, which is not yet raised, so the
    // packages holding that number are its contents.
    const int32_t box = s.presort.nextContainer;
    std::vector<char> inBox(t.packageContainer.size(), 0);
    bool any = false;
    for (int32_t p = 1; p < static_cast<int32_t>(t.packageContainer.size()); ++p)
        if (t.packageContainer[p] == box) inBox[p] = 1, any = true;
    // A container that no package carries yet counts as in the facility.
    if (!any) return true;
    for (int32_t r = 1; r < static_cast<int32_t>(t.zipGroupZip.size()); ++r) {
        const int32_t pkg = t.zipGroupPackage[r];
        if (pkg < 1 || pkg >= static_cast<int32_t>(inBox.size()) || !inBox[pkg]) continue;
        // The prefix is the ZIP5 with its sign dropped, divided by 100: for example -12345 gives
        // 123.
        const int32_t prefix = std::abs(t.zipGroupZip[r]) / 100;
        // An ASF-served mailer needs each prefix on its own ASF. An NDC-served one needs each
        // prefix on its NDC with no positive ASF value.
        if (asfServed) {
            if (chartValue(asf, prefix) != n) return false;
        } else if (chartValue(ndc, prefix) != n || chartValue(asf, prefix) > 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

ST fiveSchemeFile(MailType type) {
    // CityState and L606 have files of their own; L007 falls through to schemeL007.
    switch (mailTypeRow(type).fiveDigitSchemes) {
        case FiveDigitSchemes::CityState: return ST::schemeCS;
        case FiveDigitSchemes::L606: return ST::schemeL606;
        case FiveDigitSchemes::L007: break;
    }
    return ST::schemeL007;
}

std::string fiveSchemeFinder(const PresortLayer& s, const std::string& zip) {
    return upperLine(s.sortingTables.schemeLine(fiveSchemeFile(s.presort.type()), schemeKey(zip)));
}

std::string FSSSchemeFinder(const PresortLayer& s, const std::string& zip) {
    return upperLine(s.sortingTables.schemeLine(ST::fsssch, schemeKey(zip)));
}

PackageZipIndex::PackageZipIndex(const PresortLayer& s) : s_(s) {
    const SortTables& t = s.sort;
    const int32_t packages = t.packageRows();
    // Both walks run from last to first, so the lowest number overwrites: each destination keeps
    // its first package and each package keeps its lowest ZIP-group row. Rows with a package
    // outside 1..packages are skipped.
    for (int32_t p = packages; p >= 1; --p) firstPackage_[t.packageDestination[p]] = p;
    firstRow_.assign(static_cast<std::size_t>(packages) + 1, 0);
    for (int32_t r = t.zipGroupRows(); r >= 1; --r) {
        const int32_t pkg = t.zipGroupPackage[r];
        if (pkg >= 1 && pkg <= packages) firstRow_[pkg] = r;
    }
}

std::optional<int32_t> PackageZipIndex::firstZip(const std::string& key) const {
    int32_t best = 0;
    // Both the plain and the "-"-prefixed destination are tried, and the lower package number
    // wins. A package with no ZIP group gives nothing.
    for (const std::string& d : {key, "-" + key}) {
        auto it = firstPackage_.find(d);
        if (it != firstPackage_.end() && (best == 0 || it->second < best)) best = it->second;
    }
    if (best == 0 || firstRow_[best] == 0) return std::nullopt;
    return s_.sort.zipGroupZip[firstRow_[best]];
}

std::string FSSFacilityFinder(const PresortLayer& s, const std::string& text, const PackageZipIndex* index) {
    const std::string key = schemeKey(text);
    // The text's own scheme key is tried first. Only when it has no line is the ZIP of the
    // destination's first package looked up instead.
    const std::string* line = s.sortingTables.schemeLine(ST::fssfac, key);
    if (!line) {
        std::optional<int32_t> zip;
        if (index) {
            zip = index->firstZip(key);
        } else {
            const SortTables& t = s.sort;
            for (int32_t p = 1; p <= t.packageRows() && !zip; ++p) {
                if (t.packageDestination[p] != key && t.packageDestination[p] != "-" + key) continue;
                for (int32_t r = 1; r <= t.zipGroupRows(); ++r)
                    if (t.zipGroupPackage[r] == p) {
                        zip = t.zipGroupZip[r];
                        break;
                    }
                // Stops at the first package with the destination even when it has no ZIP group,
                // which gives the same result as firstZip.
                break;
            }
        }
        if (zip) line = s.sortingTables.schemeLine(ST::fssfac, schemeKey(std::to_string(*zip)));
    }
    return line ? fromSeventh(*line) : std::string();
}

PieceZipIndex::PieceZipIndex(const PresortLayer& s) : first_(100000, 0) {
    const auto& keys = s.pieces.pieceZipKey;
    // The count is limited both by pieceCount and by the rows pieceZipKey has, excluding the
    // placeholder row 0.
    const int32_t n = std::min<int32_t>(s.counters.pieceCount, static_cast<int32_t>(keys.size()) - 1);
    for (int32_t i = n; i >= 1; --i) {
        // Keys are taken absolute, so co-sacked negatives count. A rejected key such as
        // -(3*100000+12345) becomes 312345, which is above 99999 and is skipped.
        const int32_t z = std::abs(keys[i]);
        if (z <= 99999) first_[z] = i;
    }
}

int32_t PieceZipIndex::firstPiece(int64_t zip) const {
    // A ZIP outside 0..99999 gives 0, the same as a ZIP no piece has.
    return zip >= 0 && zip <= 99999 ? first_[static_cast<std::size_t>(zip)] : 0;
}

std::string cityLabels(const PresortLayer& s, const std::string& zip, const PieceZipIndex* index) {
    const auto value = common::parseInt(zip);
    // Text that does not parse as a number gives an empty result.
    if (!value) return {};
    int32_t row = 0;
    if (index) {
        row = index->firstPiece(*value);
    } else {
        const auto& keys = s.pieces.pieceZipKey;
        const int32_t n = std::min<int32_t>(s.counters.pieceCount, static_cast<int32_t>(keys.size()) - 1);
        for (int32_t i = 1; i <= n && !row; ++i)
            if (std::abs(static_cast<int64_t>(keys[i])) == *value) row = i;
    }
    // A row past the end of pieceCityState is treated as having no city.
    if (row == 0 || static_cast<std::size_t>(row) >= s.pieces.pieceCityState.size()) return {};
    return common::upper(s.pieces.pieceCityState[row]);
}

std::string entryDisc(const PresortLayer& s, const std::string& level, const std::string& destination) {
    const EntryRules& rules = entryRules(s.presort.type());
    const SortingTables& t = s.sortingTables;
    const Entry entry = mailerEntry(s);
    const int32_t mine = mailerPrefix(s);
    const int32_t dest = prefixOf(destination);

    if (rules.levels == EntryLevels::ByEntryOffice) {
        // At the local post office, DDU needs the mailer's own ZIP, or a match of the last five
        // characters of the scheme lines. Once the mailer has an FSS line, the 5-digit scheme is
        // not consulted.
        if (entry == Entry::LocalPostOffice && codeIn(level, {"5DG", "5DGS", "FSS"})) {
            const std::string& mailerZip = s.settings.MailerSettings.zip();
            if (destination == mailerZip) return "DDU";
            const std::string mineFss = FSSSchemeFinder(s, mailerZip);
            if (!mineFss.empty())
                return lastChars(mineFss, 5) == lastChars(FSSSchemeFinder(s, destination), 5) ? "DDU" : "None";
            const std::string mineFive = fiveSchemeFinder(s, mailerZip);
            if (!mineFive.empty())
                return lastChars(mineFive, 5) == lastChars(fiveSchemeFinder(s, destination), 5) ? "DDU" : "None";
            return "None";
        }
        if (entry == Entry::Ndc && !mixedLevel(level, {"MAAD", "MADC", "OMX"}) && rules.adcEntryAtNdc) {
            // Mailer and destination are both read from adcpchrt whatever the mail type. A mailer
            // value of 0 never gives DADC.
            const int32_t a = chartValue(t[ST::adcpchrt], mine);
            return a != 0 && chartValue(t[ST::adcpchrt], dest) == a ? "DADC" : "None";
        }
        if (entry == Entry::Scf && !mixedLevel(level, {"MAAD", "MADC", "OMX", "ADC", "AADC"})) {
            // DSCF needs a shared, nonzero SCF chart value. The mixed levels and the ADC and AADC
            // levels are excluded.
            const int32_t sv = chartValue(t[ST::scfchrt], mine);
            return sv != 0 && chartValue(t[ST::scfchrt], dest) == sv ? "DSCF" : "None";
        }
        return "None";
    }

    if (rules.levels == EntryLevels::ByServingFacility && entry != Entry::LocalPostOffice) {
        // n is the mailer's ASF value when it is positive, and otherwise its NDC value.
        int32_t n = chartValue(t[ST::asfchrt], mine);
        const bool asfServed = n > 0;
        if (!asfServed) n = chartValue(t[ST::ndcchrt], mine);
        const int32_t sv = chartValue(t[ST::scfchrt], mine);
        const bool mixed = mixedLevel(level, {"MNDC", "MADC", "MAAD", "OMX"});

        if (entry == Entry::Scf && !mixed) {
            if (sv != 0 && chartValue(t[ST::scfchrt], dest) == sv) {
                if (level == "ADC" || level == "AADC") {
                    // For ADC and AADC containers, the mailer's whole group in that chart must
                    // also lie within the mailer's SCF.
                    const ST chart = level == "ADC" ? ST::adcschrt : ST::aadschrt;
                    if (!wholeGroupInScf(t, chart, chartValue(t[chart], mine), sv)) return "None";
                }
                return "DSCF";
            }
            return "None";
        }
        if (entry == Entry::Ndc) {
            if (!mixed) {
                // At a non-mixed level the destination alone decides, by the same ASF or NDC test
                // that containerInFacility applies.
                if (asfServed) return chartValue(t[ST::asfchrt], dest) == n ? "DNDC" : "None";
                return chartValue(t[ST::ndcchrt], dest) == n && chartValue(t[ST::asfchrt], dest) == 0 ? "DNDC"
                                                                                                      : "None";
            }
            // At a mixed level an ASF-served mailer reaches DNDC only when the rules allow it. The
            // packages in the container then decide.
            const bool reaches = !asfServed || rules.mixedNdcEntryWhenAsfServed;
            if (n > 0 && reaches) return containerInFacility(s, asfServed, n) ? "DNDC" : "None";
        }
        return "None";
    }
    // Any other rule set gives None, and so does a local post office entry under
    // ByServingFacility.
    return "None";
}

}  // namespace tallymark
