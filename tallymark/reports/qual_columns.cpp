// Decides the qualification report's sort line, headings, price columns, totals and summary by type.
#include "tallymark/reports/qual_columns.h"
#include "tallymark/tables/qual_rules.h"

#include <cassert>
#include <initializer_list>

namespace tallymark {

namespace {

using T = MailType;
using C = QualCat;

// What each column set prints: the four price headings at 378, 414, 450 and 486 (none
// where empty), the totals row's cells and the Price Summary's lines after the in-county
// and FSS ones.
struct HeadSet {
    // The QualHeads value this entry stands for. headSet checks it against the entry's position in
    // the table.
    QualHeads heads;
    // A null heading leaves that price column without a heading.
    std::array<const char*, 4> headings;
    std::vector<QualTotalCell> totals;
    std::vector<QualSummaryLine> summary;
};

// These x positions are the four price heading columns that pushHeadings uses, so each total
// prints under its heading.
const std::vector<QualTotalCell> kAutoTotals = {{378, C::B5}, {414, C::B3}, {450, C::AB}, {486, C::MB}};
const std::vector<QualTotalCell> kNonautoTotals = {{378, C::D5}, {414, C::D3}, {450, C::AD}, {486, C::MD}};

// The automation columns, whose summary names the AADC or the ADC levels.
HeadSet automation(QualHeads h, const std::string& adc) {
    // The adc text goes only into the AB and MB summary labels. With "AADC", the MB line reads
    // "Automation Mixed AADC (MB)".
    return {h,
            {"5B", "3B", "AB", "MB"},
            kAutoTotals,
            {{"Automation 5-Digit (5B)", C::B5},
             {"Automation 3-Digit (3B)", C::B3},
             {"Automation " + adc + " (AB)", C::AB},
             {"Automation Mixed " + adc + " (MB)", C::MB}}};
}

const HeadSet& headSet(QualHeads h) {
    // The table is indexed by the QualHeads value, so its entries must stay in enum order. None
    // and CoSacked have no headings, totals or summary lines, so qualSummaryLines returns nothing
    // for them.
    static const std::array<HeadSet, 9> kSets = {{
        {QualHeads::None, {}, {}, {}},
        {QualHeads::CoSacked, {}, {}, {}},
        automation(QualHeads::AutomationAadc, "AADC"),
        automation(QualHeads::AutomationAdc, "ADC"),
        {QualHeads::Nonautomation,
         {"5D", "3D", "AD", "MD"},
         kNonautoTotals,
         {{"5-Digit (5D)", C::D5}, {"3-Digit (3D)", C::D3}, {"ADC (AD)", C::AD}, {"Mixed ADC (MD)", C::MD}}},
        {QualHeads::MachinableAadc,
         {nullptr, "AB", nullptr, "MB"},
         {{414, C::AD}, {486, C::MD}},
         {{"AADC (AB)", C::AD}, {"Mixed AADC (MB)", C::MD}}},
        {QualHeads::Presort, {nullptr, nullptr, nullptr, "Presort"}, {{486, C::MD}}, {{"Presort", C::MD}}},
        {QualHeads::IrregularParcels,
         {"5D", "SCF", "NDC", "MNDC"},
         {{378, C::D5}, {414, C::SCF}, {450, C::NDC}, {486, C::MD}},
         {{"5-Digit (5D)", C::D5}, {"SCF", C::SCF}, {"NDC", C::NDC}, {"Mixed NDC (MNDC)", C::MD}}},
        {QualHeads::MachinableParcels,
         {"5D", nullptr, "NDC", "MNDC"},
         {{378, C::D5}, {450, C::NDC}, {486, C::MD}},
         {{"5-Digit (5D)", C::D5}, {"NDC", C::NDC}, {"Mixed NDC (MNDC)", C::MD}}},
    }};
    const HeadSet& set = kSets[static_cast<std::size_t>(h)];
    // In builds with assertions, this catches a table entry that is out of enum order.
    assert(set.heads == h);
    return set;
}

void pushHeadings(std::vector<QualText>& out, QualHeads h) {
    const auto& heads = headSet(h).headings;
    for (std::size_t i = 0; i < heads.size(); ++i)
        if (heads[i]) out.push_back({378.0 + 36 * static_cast<double>(i), heads[i]});
}

// The in-county column's heading text and where it prints; no text: none.
QualText inCountyHeading(const QualRules& r) {
    switch (r.inCounty) {
        case QualInCounty::None: break;
        case QualInCounty::Basic: return {r.basicX, "BS"};
        case QualInCounty::AutoBasic: return {r.autoBasicX, "BB"};
    }
    // The None case returns an empty text. Callers test for that and add no in-county heading.
    return {0, ""};
}

}  // namespace

QualGroup qualGroup(T t) { return qualRules(t).group; }
bool isParcelCode(T t) { return qualRules(t).parcels; }
bool isLetterProper(T t) { return qualRules(t).traySizeColumn; }

std::string qualSortLine(T t, long long w) {
    const MailTypeRow& r = mailTypeRow(t);
    // The heavy sort rule is used only when the piece weight counts as heavy and the row has such
    // a rule; otherwise the ordinary rule is used. With no rule at all, the result is an empty
    // string with no "Sort: " prefix.
    const char* rule = isHeavy(t, w) && r.heavySortRule ? r.heavySortRule : r.qualSortRule;
    return rule ? std::string("Sort: ") + rule : std::string();
}

std::vector<QualText> qualHeadingRow1(T t, long long w, TrayType trayType) {
    const QualRules& r = qualRules(t);
    const std::string bundle = r.destinationHeading;
    std::vector<QualText> out;
    switch (r.group) {
        case QualGroup::CoSacked:
            out = {{54, "Sack"}, {91, "Sack"}, {130, "Sack"}, {179, bundle}, {r.pricesX, "Prices", true}};
            break;
        case QualGroup::Flat:
            out = {{54, "Sack"}, {108, "Sack"}, {162, "Sack"}};
            // Flats without bundles drop the destination column, and heading row 2 and qualPkg
            // drop it under the same test.
            if (!qualNoBundles(t, w)) out.push_back({216, bundle});
            out.push_back({r.pricesX, "Prices", true});
            break;
        case QualGroup::Letter: {
            // Parcels head the container columns with "Sack", all other letter-group types with
            // "Tray".
            const std::string W = r.parcels ? "Sack" : "Tray";
            out.push_back({54, W});
            // The column at 108 exists only for tray-size types with MM trays. It lines up with
            // row 2's "Size" and the container type printed by qualSack.
            if (r.traySizeColumn && trayType == TrayType::MM) out.push_back({108, W});
            out.push_back({162, W});
            out.push_back({216, W});
            if (!bundle.empty()) out.push_back({270, bundle});
            // A pricesX of 0 means the type has no "Prices" heading.
            if (r.pricesX > 0) out.push_back({r.pricesX, "Prices", true});
            break;
        }
    }
    out.push_back({r.runningX, "Running"});
    return out;
}

std::vector<QualText> qualHeadingRow2(T t, long long w, TrayType trayType,
                                      Machinability machinability) {
    const QualRules& r = qualRules(t);
    const QualText inCounty = inCountyHeading(r);
    const std::string dest = r.destinationHeading2;
    std::vector<QualText> out;
    switch (r.group) {
        case QualGroup::CoSacked:
            out = {{54, "#"}, {91, "Lvl"}, {130, "Zip"}, {179, dest}};
            if (r.zoneX > 0) out.push_back({r.zoneX, "Zone"});
            // Co-sacked types list all nine price codes at 27-point steps from 270 to 486. These x
            // positions are the xCo values in qualPriceColumns.
            for (const QualText& t : std::initializer_list<QualText>{{270, "SB"}, {297, "5B"}, {324, "3B"},
                                                                     {351, "AB"}, {378, "MB"}, {405, "5D"},
                                                                     {432, "3D"}, {459, "AD"}, {486, "MD"}})
                out.push_back(t);
            if (!inCounty.text.empty()) out.push_back(inCounty);
            break;
        case QualGroup::Flat:
            out = {{54, "#"}, {108, "Lvl"}, {162, "Zip"}};
            if (!qualNoBundles(t, w)) out.push_back({216, dest});
            if (r.zoneX > 0) out.push_back({r.zoneX, "Zone"});
            if (!inCounty.text.empty()) out.push_back(inCounty);
            // The FSS heading at 342 appears only for machinable pieces of types that have an FSS
            // heading. It matches the SB price column.
            if (machinability == Machinability::Machinable && r.fssHeading) out.push_back({342, "SB"});
            pushHeadings(out, qualHeads(t, w));
            break;
        case QualGroup::Letter: {
            out.push_back({54, "#"});
            if (r.traySizeColumn && trayType == TrayType::MM) out.push_back({108, "Size"});
            out.push_back({162, "Lvl"});
            out.push_back({216, "Zip"});
            if (!dest.empty()) out.push_back({270, dest});
            if (r.zoneX > 0) out.push_back({r.zoneX, "Zone"});
            if (!inCounty.text.empty()) out.push_back(inCounty);
            pushHeadings(out, qualHeads(t, w));
            break;
        }
    }
    // Row 2 names the running column "Total", under row 1's "Running".
    out.push_back({r.runningX, "Total"});
    return out;
}

QualColumns qualPriceColumns(T t, const std::string& R, const std::string& I) {
    const QualRules& r = qualRules(t);
    const bool co = r.group == QualGroup::CoSacked;
    struct Row {
        QualCat cat;
        std::initializer_list<const char*> codes;
        // onI lets a row match the in-county code I, and onR lets it match the price category R.
        // So BB and BS are in-county only, and MB, SCF, NDC and MD are price categories only.
        bool onI, onR;
        double xCo, xOther;
    };
    // Machinable letters count their AADC pieces as the nonautomation AADC and mixed AADC prices.
    const bool machinableAadc = r.heads == QualHeads::MachinableAadc;
    const Row rows[] = {
        {QualCat::BB, {"BB"}, true, false, r.autoBasicX, r.autoBasicX},
        {QualCat::SB, {"SB", "SD"}, true, true, 270, 342},
        {QualCat::B5, {"5B"}, true, true, 297, 378},
        {QualCat::B3, {"3B"}, true, true, 324, 414},
        {QualCat::AB, {"AB"}, true, true, 351, machinableAadc ? 414.0 : 450.0},
        {QualCat::MB, {"MB"}, false, true, 378, 486},
        {QualCat::BS, {"BS"}, true, false, r.basicX, r.basicX},
        {QualCat::D5, {"5D"}, true, true, 405, 378},
        {QualCat::D3, {"3D"}, true, true, 432, 414},
        {QualCat::SCF, {"SCF"}, false, true, 414, 414},
        {QualCat::AD, {"AD"}, true, true, 459, 450},
        {QualCat::NDC, {"NDC"}, false, true, 450, 450},
        {QualCat::MD, {"MD", "MNDC", "PRESORT"}, false, true, 486, 486},
    };
    QualColumns out;
    auto matches = [](const Row& r, const std::string& v) {
        if (v.empty()) return false;
        for (const char* c : r.codes)
            if (v == c) return true;
        return false;
    };
    for (const Row& r : rows) {
        const double x = co ? r.xCo : r.xOther;
        if (r.onI && matches(r, I)) {
            out.xI = x;
            out.totalI = static_cast<int>(r.cat);
        } else if (r.onR && matches(r, R)) {
            out.xR = x;
            QualCat cat = r.cat;
            // Machinable letters count AB pieces in the AD total and MB pieces in the MD total.
            // This matches their head set's totals cells, {414, AD} and {486, MD}.
            if (machinableAadc && cat == QualCat::AB) cat = QualCat::AD;
            if (machinableAadc && cat == QualCat::MB) cat = QualCat::MD;
            out.totalR = static_cast<int>(cat);
        }
    }
    return out;
}

std::vector<QualTotalCell> qualTotalsRow(T t, long long w, Machinability machinability) {
    const QualRules& r = qualRules(t);
    // Co-sacked types use nine fixed cells. An in-county type adds BB before them and BS after
    // them, at its own x positions.
    if (r.group == QualGroup::CoSacked) {
        std::vector<QualTotalCell> out = {{270, C::SB}, {297, C::B5}, {324, C::B3}, {351, C::AB}, {378, C::MB},
                                          {405, C::D5}, {432, C::D3}, {459, C::AD}, {486, C::MD}};
        if (r.inCounty != QualInCounty::None) {
            out.insert(out.begin(), {r.autoBasicX, C::BB});
            out.push_back({r.basicX, C::BS});
        }
        return out;
    }
    std::vector<QualTotalCell> out;
    // For other groups the order is the in-county cell, then the FSS cell at 342, then the head
    // set's cells.
    if (r.inCounty == QualInCounty::Basic) out.push_back({r.basicX, C::BS});
    if (r.inCounty == QualInCounty::AutoBasic) out.push_back({r.autoBasicX, C::BB});
    if (qualFssApplies(r.fssTotal, machinability)) out.push_back({342, C::SB});
    const auto& totals = headSet(qualHeads(t, w)).totals;
    out.insert(out.end(), totals.begin(), totals.end());
    return out;
}

std::vector<QualSummaryLine> qualSummaryLines(T t, long long w, Machinability machinability) {
    const QualRules& r = qualRules(t);
    const auto& lines = headSet(qualHeads(t, w)).summary;
    std::vector<QualSummaryLine> out;
    // When the head set has no summary lines, nothing is listed, even for in-county or FSS types.
    if (lines.empty()) return out;
    if (r.inCounty == QualInCounty::Basic) out.push_back({"In-County Basic (BS)", C::BS});
    if (r.inCounty == QualInCounty::AutoBasic) out.push_back({"In-County Auto Basic (BB)", C::BB});
    if (qualFssApplies(r.fssSummary, machinability)) out.push_back({"FSS Scheme (SB)", C::SB});
    out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

std::string qualSummaryTotalLabel(T t) { return mailTypeRow(t).qualSummaryTotal; }

std::string qualFootnoteSection(T t) { return mailTypeRow(t).qualFootnoteSection; }

bool qualTooFewPieces(T t, int64_t accepted, int64_t nonbarcoded, WeightMode weightMode, long long w) {
    switch (classOf(t)) {
        case MailClass::Periodicals: return false;
        // First-Class and Bound Printed Matter use only a piece threshold. Periodicals never get
        // the notice.
        case MailClass::FirstClass: return accepted < 500;
        case MailClass::BoundPrintedMatter: return accepted < 300;
        default: break;
    }
    // Other classes have too few pieces under 200, but only when the weight mode is at minimum or
    // n*w is below 800*kMillion. For example, 150 pieces at w = 3*kMillion give 450*kMillion,
    // which counts as too few.
    auto few = [&](int64_t n) { return n < 200 && (weightMode == WeightMode::AtMinimum || n * w < 800 * kMillion); };
    if (few(accepted)) return true;
    // For these types, the barcoded pieces alone (accepted minus nonbarcoded) must also meet the
    // minimum.
    return qualRules(t).barcodedMeetMinimum && few(accepted - nonbarcoded);
}

std::string qualCount(int64_t n) { return std::to_string(n); }

std::string qualZip(int32_t zip) {
    // The value is negated through int64_t, so even the smallest int32_t turns positive without
    // overflow. It is then padded to five digits: 601 becomes "00601", and -2134 becomes "02134".
    std::string t = std::to_string(zip < 0 ? -static_cast<int64_t>(zip) : zip);
    while (t.size() < 5) t.insert(t.begin(), '0');
    return t;
}

std::string containerEntryText(const std::string& priceCode) {
    // Codes starting with 'F' lose two characters, all others one. A code no longer than that
    // gives "". A rest that begins with neither 'D' nor 'O' is returned unchanged, so "A5D" gives
    // "5D".
    const std::size_t drop = !priceCode.empty() && priceCode[0] == 'F' ? 2 : 1;
    if (priceCode.size() <= drop) return "";
    const std::string rest = priceCode.substr(drop);
    if (rest[0] == 'D') return "Dest " + rest.substr(1);
    if (rest[0] == 'O') return "Origin " + rest.substr(1);
    return rest;
}

}  // namespace tallymark
