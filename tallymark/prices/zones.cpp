// Finds the postal zone of a destination or package and counts pieces into the zone totals.
#include "tallymark/prices/zones.h"

#include <array>
#include <set>

#include "common/text.h"
#include "tallymark/prices/prices_layer.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {
namespace {

// Skips leading spaces, then reads at most nine digits and stops at any other character. So
// "43215" gives 43215, and the nine-digit limit keeps the value inside int32_t.
int32_t leadingInt(const std::string& text) {
    int64_t v = 0;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    size_t start = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - start < 9)
        v = v * 10 + (text[i++] - '0');
    return static_cast<int32_t>(v);
}

bool inOverride(int32_t zip) {
    return (zip >= 96900 && zip <= 96938) || (zip >= 96945 && zip <= 96959) || (zip >= 96961 && zip <= 96969) ||
           (zip >= 96971 && zip <= 96999);
}

}  // namespace

// A negative key is read by its absolute value. d and m are the three-digit prefixes of the
// destination and of the mailer: 43001 gives 430, and a mailer ZIP of 43215 gives 432.
std::string zoneFinder(const PricesLayer& s, int32_t zipI) {
    const int32_t zip = zipI < 0 ? -zipI : zipI;
    const int32_t d = (zip % 100000) / 100;
    const auto& mailer = s.settings.MailerSettings;
    const int32_t m = leadingInt(mailer.zip()) / 100;
    const std::optional<MailType> code = s.presort.mailType;
    std::string result;
    // Periodicals entered at the SCF or NDC compare the two prefixes' chart lines first. A match
    // gives "SCF" or "ADC", and then the local zone chart is not read.
    if (classIs(code, MailClass::Periodicals)) {
        const Entry kind = mailer.entry();
        if (kind == Entry::Scf) {
            const auto& chart = s.sortingTables[ST::scfchrt];
            if (chart.get(static_cast<size_t>(m)) == chart.get(static_cast<size_t>(d))) result = "SCF";
        } else if (kind == Entry::Ndc) {
            const auto& chart = s.sortingTables[periodicalRules(code).zoneByAadcChart ? ST::aadschrt : ST::adcpchrt];
            const std::string own = chart.get(static_cast<size_t>(m));
            // An own line of "0" never matches, even against a destination line that is also 0.
            if (own != "0" && own == chart.get(static_cast<size_t>(d))) result = "ADC";
        }
    }
    // This runs after the Periodicals step, so it replaces an SCF or ADC result too. Only a mailer
    // whose own prefix is 962 to 969 keeps the chart for these ZIPs.
    if ((m < 962 || m > 969) && inOverride(zip % 100000)) result = "8";
    if (result.empty()) {
        // Zones 1 and 2 share "1-2". Zones 3 to 9 must be whole numbers, so 0, 4.5, 10 or
        // unparsable text leave the result empty, which callers take as no zone.
        if (const auto z = common::parseDecimal(s.settings.LocalZoneChart.zoneText(static_cast<size_t>(d)))) {
            if (*z == 1 || *z == 2) result = "1-2";
            else if (*z >= 3 && *z <= 9 && *z == static_cast<int>(*z)) result = std::to_string(static_cast<int>(*z));
        }
    }
    return result;
}

// Adds the pieces of the chosen ZIP groups into zoneTotals without resetting them. The pkgI,
// pkgrateS and bagentryS filters each apply only when nonzero or nonempty.
std::string zonepkg(PricesLayer& s, int32_t pkgI, const std::string& pkgrateS, const std::string& bagentryS) {
    const auto& t = s.sort;
    auto& zt = s.prices.zoneTotals;
    const bool periodical = classIs(s.presort.mailType, MailClass::Periodicals);
    const bool inCountyClaimed = periodical && s.settings.PeriodicalSettings.inCountyPrices();
    // Marks: IC, SCF, ADC, 1-2 (slot 2), 3..9.
    std::array<bool, 13> mark{};
    bool incomplete = false;

    auto visit = [&](int32_t g) {
        const auto gi = static_cast<size_t>(g);
        const int32_t p = t.zipGroupPackage[gi];
        if (pkgI != 0 && p != pkgI) return;
        // A group linked to package 0, -1 or past the tables fails both filters instead of
        // indexing out of range.
        const bool hasPackage = p >= 1 && p < static_cast<int32_t>(t.packageRateLevel.size());
        if (!pkgrateS.empty() && (!hasPackage || t.packageRateLevel[static_cast<size_t>(p)] != pkgrateS)) return;
        if (!bagentryS.empty()) {
            const int32_t c = hasPackage ? t.packageContainer[static_cast<size_t>(p)] : 0;
            if (c < 1 || c >= static_cast<int32_t>(t.containerEntryLevel.size()) ||
                t.containerEntryLevel[static_cast<size_t>(c)] != bagentryS)
                return;
        }
        const int32_t n = t.zipGroupPieces[gi];
        int32_t c = t.zipGroupInCountyPieces[gi];
        // In-county copies come out of the zone counts only where they are priced as such.
        if (inCountyClaimed && c > 0) {
            zt.zoneInCountyPieces += c;
            mark[0] = true;
            // A group that is all in-county needs no zone. With 10 pieces and 4 in-county, 4 go
            // here and 6 go to the zone below.
            if (n <= c) return;
        } else {
            c = 0;
        }
        const std::string zone = zoneFinder(s, t.zipGroupZip[gi]);
        // A zoneless group counts nowhere, but the scan goes on so the other groups still add
        // their pieces. The text is then dropped as incomplete.
        if (zone.empty()) {
            incomplete = true;
            const int32_t zip = t.zipGroupZip[gi];
            s.prices.zonelessZips.insert(zip < 0 ? -zip : zip);
            return;
        }
        if (zone == "SCF") {
            zt.zoneScfPieces += n - c;
            mark[1] = true;
        } else if (zone == "ADC") {
            zt.zoneAdcPieces += n - c;
            mark[2] = true;
        } else {
            const int slot = zone == "1-2" ? 2 : zone[0] - '0';
            zt.zonePieces[static_cast<size_t>(slot)] += n - c;
            if (hasPackage && t.packageNonbarcoded[static_cast<size_t>(p)] == "1")
                zt.zoneNonbarcodedPieces[static_cast<size_t>(slot)] += n;
            mark[static_cast<size_t>(slot + 1)] = true;
        }
    };

    if (pkgI != 0) {
        // Refreshing first makes groupsOf follow the current links, even after the tables are
        // refilled with the same counts.
        s.prices.index.refresh(s);
        for (int32_t g : s.prices.index.groupsOf(pkgI)) visit(g);
    } else {
        for (int32_t g = 1; g <= s.presort.zipGroupCount; ++g) visit(g);
    }
    if (incomplete) return {};
    static const char* names[] = {"IC", "SCF", "ADC", "1-2", "3", "4", "5", "6", "7", "8", "9"};
    std::string text;
    for (size_t i = 0; i < 11; ++i)  // mark i: IC, SCF, ADC, then zone slots 2..9
        if (mark[i]) text += std::string("/") + names[i];
    if (!text.empty()) text.erase(0, 1);
    return text;
}

// Lists the destination prefixes that zoneFinder leaves without a zone, sorted, without duplicates
// and zero-padded to three digits: 5 and 555 give "005, 555".
std::string zonelessWarning(PricesLayer& s) {
    // Only Bound Printed Matter and Periodicals pay by zone.
    const std::optional<MailType> code = s.presort.mailType;
    const bool periodicals = classIs(code, MailClass::Periodicals);
    if (!periodicals && !classIs(code, MailClass::BoundPrintedMatter)) return {};
    const bool inCountyClaimed = periodicals && s.settings.PeriodicalSettings.inCountyPrices();
    std::set<int32_t> prefixes;
    for (int32_t g = 1; g <= s.presort.zipGroupCount; ++g) {
        const auto gi = static_cast<size_t>(g);
        // Copies priced in-county need no zone.
        if (inCountyClaimed && s.sort.zipGroupPieces[gi] <= s.sort.zipGroupInCountyPieces[gi]) continue;
        const int32_t z = s.sort.zipGroupZip[gi];
        if (zoneFinder(s, z).empty()) prefixes.insert((z < 0 ? -z : z) % 100000 / 100);
    }
    if (prefixes.empty()) return {};
    std::string list;
    for (int32_t p : prefixes) {
        std::string t = std::to_string(p);
        list += (list.empty() ? "" : ", ") + std::string(3 - t.size(), '0') + t;
    }
    return "The zone chart has no zone for the destination ZIP prefixes " + list +
           ". Their pieces are not in the pound postage by zone; check the mailer's ZIP code and the zone chart.";
}

}  // namespace tallymark
