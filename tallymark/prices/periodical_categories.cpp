// Finds the Periodicals price categories of bundles and containers, in-county counts and charges.
#include "tallymark/prices/periodical_categories.h"

#include "tallymark/prices/zones.h"
#include "tallymark/prices/prices_layer.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {
namespace {

bool is(const std::string& v, std::initializer_list<const char*> any) {
    for (const char* a : any)
        if (v == a) return true;
    return false;
}

// Returns a reference, so the empty fallback is a function-local static that outlives the call. A
// container index of 0, or one at or beyond containerLevel's size, gives that empty level.
const std::string& containerLevelOfPackage(const PricesLayer& s, int32_t p) {
    static const std::string none;
    const int32_t c = s.sort.packageContainer.at(static_cast<size_t>(p));
    return c >= 1 && c < static_cast<int32_t>(s.sort.containerLevel.size()) ? s.sort.containerLevel[static_cast<size_t>(c)]
                                                                             : none;
}

}  // namespace

std::string bundlerate(const PricesLayer& s, int32_t pkgI) {
    const std::string& L = containerLevelOfPackage(s, pkgI);
    // Tray-priced types take the category from the container level alone, and return empty for any
    // level outside these lists.
    if (periodicalRules(s.presort.mailType).trayPriced) {
        if (is(L, {"MADC", "MAAD", "OMX"})) return "MMADC";
        if (is(L, {"ADC", "AADC"})) return "AADC";
        if (is(L, {"SCF", "3DG", "3DGS"})) return "33D";
        if (is(L, {"5DG", "5DGS"})) return "55D";
        return {};
    }
    const std::string& P = s.sort.packageLevel.at(static_cast<size_t>(pkgI));
    std::string bundle, container;
    // The category is the container letter followed by the bundle code. For example, a "3DG"
    // package in an "ADC" container gives "A3D". An unmatched level adds nothing, so an "FSS"
    // package in an unmatched container gives "FS".
    if (is(P, {"MADC", "MAAD", "OMX"})) bundle = "MADC";
    else if (is(P, {"ADC", "AADC"})) bundle = "ADC";
    else if (is(P, {"SCF", "3DG", "3DGS"})) bundle = "3D";
    else if (is(P, {"5DG", "5DGS"})) bundle = "5D";
    else if (P == "FSS") bundle = "FS";
    if (is(L, {"MADC", "MAAD", "OMX"})) container = "M";
    else if (is(L, {"ADC", "AADC"})) container = "A";
    else if (is(L, {"SCF", "3DG", "3DGS"})) container = "3";
    else if (L == "FSF") container = "F";
    else if (L == "FSS") container = "S";
    else if (is(L, {"5DG", "5DGS"})) container = "5";
    return container + bundle;
}

std::string containerrate(const PricesLayer& s, int32_t bagI) {
    const std::string& L = s.sort.containerLevel.at(static_cast<size_t>(bagI));
    const std::string& E = s.sort.containerEntryLevel.at(static_cast<size_t>(bagI));
    std::string code = "O";
    // Origin-entered containers get codes ending in 'O': "O", "MO", "AO", "3O", "FFO", "FSO" and
    // "5O". Destination codes end in the entry's letters instead, such as "3DSCF" or "5DDU".
    if (is(L, {"MADC", "MAAD", "OMX"})) code = "MO";
    else if (is(L, {"ADC", "AADC"})) code = E == "DNDC" ? "ADNDC" : E == "DADC" ? "ADADC" : "AO";
    else if (is(L, {"SCF", "3DG", "3DGS"}))
        code = is(E, {"DNDC", "DADC", "DSCF"}) ? "3" + E : "3O";
    else if (L == "FSF") code = is(E, {"DNDC", "DADC", "DFSS", "DSCF"}) ? "FF" + E : "FFO";
    else if (L == "FSS") code = is(E, {"DNDC", "DADC", "DFSS", "DSCF"}) ? "FS" + E : "FSO";
    else if (is(L, {"5DG", "5DGS"})) code = is(E, {"DNDC", "DADC", "DSCF", "DDU"}) ? "5" + E : "5O";
    // Only origin codes get the mailer's entry appended. For example, "3O" with Entry::Ndc becomes
    // "3OADC".
    if (code.back() == 'O') {
        switch (s.settings.MailerSettings.entry()) {
            case Entry::Ndc: code += "ADC"; break;
            case Entry::Scf: code += "SCF"; break;
            case Entry::LocalPostOffice: code += "PO"; break;
        }
    }
    return code;
}

std::string icrate(const PricesLayer& s, int32_t bagI, int32_t pkgI) {
    const auto& t = s.sort;
    const auto c = static_cast<size_t>(bagI);
    const std::string& L = t.containerLevel.at(c);
    const PeriodicalRules& rules = periodicalRules(s.presort.mailType);
    if (rules.trayPriced) {
        if (is(L, {"5DG", "5DGS"})) return "5B";
        if (is(L, {"3DG", "3DGS"})) {
            // A 3-digit tray also counts as "3B" when the container just before it has the same
            // level and destination. The check requires bagI > 1 so that index c - 1 is at least
            // 1.
            const bool further = bagI > 1 && t.containerLevel[c - 1] == L &&
                                 t.containerDestination[c - 1] == t.containerDestination[c];
            return t.containerPieces[c] >= 150 || further ? "3B" : "BB";
        }
        if (is(L, {"SCF", "ADC", "AADC", "OMX", "MADC", "MAAD"})) return "BB";
        return {};
    }
    const auto p = static_cast<size_t>(pkgI);
    const std::string& P = t.packageLevel.at(p);
    const int32_t N = t.packagePieces.at(p);
    const std::string& B = t.packageNonbarcoded.at(p);
    // Packages of 6 or more copies qualify for the 5-digit and 3-digit categories.
    const bool big = N >= 6;
    // A package is barcoded either because the rules say all copies are, or because barcoding is
    // kept apart and the package's flag is "0". The nonbarcoded test mirrors this with "1".
    const bool barcoded = rules.copies == CopyBarcoding::Barcoded || (rules.barcodingApart() && B == "0");
    const bool nonbarcoded = rules.copies == CopyBarcoding::Nonbarcoded || (rules.barcodingApart() && B == "1");
    // FSS packages enter this branch even when not barcoded. Within it they split by barcoding,
    // and return empty when neither test holds.
    if (barcoded || P == "FSS") {
        if (is(P, {"5DG", "5DGS"})) return big ? "5B" : "BB";
        if (P == "FSS") {
            if (barcoded) return big ? "5B" : "BB";
            if (nonbarcoded) return big ? "5D" : "BS";
            return {};
        }
        if (is(P, {"3DG", "3DGS"})) return big ? "3B" : "BB";
        if (is(P, {"ADC", "AADC", "OMX", "MADC", "MAAD"})) return "BB";
        return {};
    }
    // Small nonbarcoded packages are always "BS". Larger ones take their category from the
    // container level.
    if (!big) return "BS";
    if (is(L, {"5DG", "5DGS"})) return "5D";
    if (is(L, {"3DG", "3DGS"})) return "3D";
    if (is(L, {"SCF", "ADC", "AADC", "OMX", "MADC", "MAAD"})) return "BS";
    return {};
}

int32_t incountyPackage(PricesLayer& s, int32_t pkgI, int32_t countI, const std::string&) {
    const auto& t = s.sort;
    auto& it = s.prices.inCountyTotals;
    // The index is refreshed before groupsOf, so the zip groups read reflect the current sort.
    s.prices.index.refresh(s);
    for (int32_t g : s.prices.index.groupsOf(pkgI)) {
        const int32_t c = t.zipGroupInCountyPieces[static_cast<size_t>(g)];
        if (c <= 0) continue;
        const std::string code = icrate(s, t.packageContainer[static_cast<size_t>(pkgI)], pkgI);
        const char first = code.empty() ? '\0' : code[0];
        // First letters 'B', '3' and '5' pick the basic, 3-digit and 5-digit counters. When
        // barcoding is kept apart, groups with a zip of 0 or less go to the nonbarcoded counters.
        // Any other code letter counts nothing, but its pieces are still subtracted.
        if (periodicalRules(s.presort.mailType).barcodingApart() && t.zipGroupZip[static_cast<size_t>(g)] <= 0) {
            if (first == 'B') it.inCountyBasicNonbarcodedPieces += c;
            else if (first == '3') it.inCounty3DigitNonbarcodedPieces += c;
            else if (first == '5') it.inCounty5DigitNonbarcodedPieces += c;
        } else {
            if (first == 'B') it.inCountyBasicPieces += c;
            else if (first == '3') it.inCounty3DigitPieces += c;
            else if (first == '5') it.inCounty5DigitPieces += c;
        }
        // Returns countI less the in-county pieces met. For example, a countI of 10 with groups of
        // 4 and 3 pieces returns 3.
        countI -= c;
    }
    return countI;
}

int32_t incountyddu(PricesLayer& s) {
    const auto& t = s.sort;
    s.prices.index.refresh(s);
    int32_t sum = 0;
    // Containers are numbered from 1 up to nextContainer - 1. Only those entered at DDU contribute
    // their packages' in-county pieces.
    for (int32_t c = 1; c < s.presort.nextContainer; ++c) {
        if (t.containerEntryLevel[static_cast<size_t>(c)] != "DDU") continue;
        for (int32_t p : s.prices.index.packagesOf(c))
            for (int32_t g : s.prices.index.groupsOf(p)) sum += t.zipGroupInCountyPieces[static_cast<size_t>(g)];
    }
    return sum;
}

int32_t pseudobundle(const PricesLayer& s, int32_t bagI) {
    const int32_t p = s.sort.containerPieces.at(static_cast<size_t>(bagI));
    const int32_t M = s.trayCapacities.packageMaxPieces;
    const std::string& type = s.sort.containerType.at(static_cast<size_t>(bagI));
    // With M = 100, a type "2" container of 250 pieces counts 3 bundles, and anything over 300
    // counts 4. Other types count 1 up to M pieces and 2 beyond.
    if (type == "2" || type == "E") return p <= M ? 1 : p <= 2 * M ? 2 : p <= 3 * M ? 3 : 4;
    return p <= M ? 1 : 2;
}

std::string bundlecharge(PricesLayer& s, int32_t pkgI) {
    const int32_t kept = s.prices.zoneTotals.zoneInCountyPieces;
    const std::string z = zonepkg(s, pkgI, "", "");
    // The in-county zone total is restored, so calling zonepkg here leaves that total as it was.
    s.prices.zoneTotals.zoneInCountyPieces = kept;
    std::string result;
    // Packages with no in-county zone give "X", and purely in-county packages give an empty code.
    // Mixed packages give an empty code only at the 5DG, 5DGS or FSS levels.
    if (z.find("IC") == std::string::npos) result = "X";
    else if (z == "IC") result = "";
    else result = is(s.sort.packageLevel.at(static_cast<size_t>(pkgI)), {"5DG", "5DGS", "FSS"}) ? "" : "X";
    if (periodicalRules(s.presort.mailType).trayPriced) {
        const int32_t c = s.sort.packageContainer.at(static_cast<size_t>(pkgI));
        const std::string& type = s.sort.containerType.at(static_cast<size_t>(c));
        const int32_t n = s.sort.containerPieces.at(static_cast<size_t>(c));
        const auto& cap = s.trayCapacities;
        // For tray-priced types a tray at or above its type's full count makes the charge "F".
        // This replaces whatever the zone test gave.
        if ((type == "2" && n >= cap.letterTrayFullCount) || (type == "1" && n >= cap.shortTrayFullCount) ||
            (type == "E" && n >= cap.emmTrayFullCount))
            result = "F";
    }
    return result;
}

std::string containercharge(PricesLayer& s, int32_t bagI) {
    const int32_t kept = s.prices.zoneTotals.zoneInCountyPieces;
    s.prices.index.refresh(s);
    bool inCounty = false, outside = false;
    for (int32_t p : s.prices.index.packagesOf(bagI)) {
        const std::string z = zonepkg(s, p, "", "");
        if (z.find("IC") != std::string::npos) inCounty = true;
        // inCounty is set when any package has an in-county zone, and outside when any package is
        // not purely in-county. A container of only "IC" packages therefore returns an empty code.
        if (z != "IC") outside = true;
    }
    s.prices.zoneTotals.zoneInCountyPieces = kept;
    if (!inCounty) return "X";
    if (outside) return is(s.sort.containerLevel.at(static_cast<size_t>(bagI)), {"5DG", "5DGS"}) ? "" : "X";
    return "";
}

}  // namespace tallymark
