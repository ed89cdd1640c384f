#include "tallymark/reports/qual_columns.h"

#include <initializer_list>

#include "tallymark/presort/presort_common.h"

namespace tallymark {

namespace {

bool periodical(const std::string& code) { return !code.empty() && code[0] == 'P'; }
bool boundPrinted(const std::string& code) { return !code.empty() && code[0] == 'B'; }
// BMP, and BIP of 160 ounces or more, have neither bundle nor destination columns.
bool noBundles(const std::string& code, double w) { return code == "BMP" || (code == "BIP" && w >= 160); }
// SMKP prices as irregular parcels below 6 ounces, as machinable ones from there on.
bool irregularParcels(const std::string& code, double w) {
    return (code == "SMKP" && w < 6) || code == "SIP" || code == "LIP";
}
bool machinableParcels(const std::string& code, double w) {
    return (code == "SMKP" && w >= 6) || code == "SMP" || code == "LMP";
}

}  // namespace

QualGroup qualGroup(const std::string& code) {
    if (codeIn(code, {"SCOF", "PCOF"})) return QualGroup::CoSacked;
    if (codeIn(code, {"SNAF", "SAF", "PNAF", "PAF", "PIP"}) || boundPrinted(code)) return QualGroup::Flat;
    return QualGroup::Letter;
}
bool isParcelCode(const std::string& code) { return codeIn(code, {"SMKP", "SIP", "SMP", "LIP", "LMP"}); }
bool isLetterProper(const std::string& code) { return codeIn(code, {"SNML", "SML", "SAL", "FML", "FAL", "PNAL", "PAL"}); }

std::string qualSortLine(const std::string& code, double w) {
    static const std::array<std::pair<const char*, const char*>, 23> lines = {{
        {"FML", "First Class, DMM 235.5.2"},          {"FAL", "First Class, DMM 235.6.0"},
        {"FNAF", "First Class, DMM 235.7.0"},         {"FAF", "First Class, DMM 235.8.0"},
        {"SNML", "Standard Mail, DMM 245.5.4"},       {"SML", "Standard Mail, DMM 245.5.3"},
        {"SAL", "Standard Mail, DMM 245.7.0"},        {"SNAF", "Standard Mail, DMM 245.8.0"},
        {"SAF", "Standard Mail, DMM 245.10.0"},       {"SCOF", "Standard Mail, DMM 705.9.3"},
        {"SIP", "Standard Mail, DMM 245.11.4"},       {"SMP", "Standard Mail, DMM 245.11.3"},
        {"LIP", "Parcel Select Lightweight, DMM 255.7.3"}, {"LMP", "Parcel Select Lightweight, DMM 255.7.2"},
        {"BNAF", "Bound Printed Matter, DMM 265.5.0"}, {"BAF", "Bound Printed Matter, DMM 265.7.0"},
        {"BCOF", "Bound Printed Matter, DMM 705.9.4"}, {"BMP", "Bound Printed Matter, DMM 265.8.5"},
        {"PNAL", "Periodical Mail, DMM 207.22.5"},    {"PNAF", "Periodical Mail, DMM 207.22.6"},
        {"PIP", "Periodical Mail, DMM 207.22.6"},     {"PAL", "Periodical Mail, DMM 207.24.0"},
        {"PAF", "Periodical Mail, DMM 207.25.0"},
    }};
    if (code == "SMKP") return w < 6 ? "Sort: Standard Mail, DMM 245.11.4" : "Sort: Standard Mail, DMM 245.11.3";
    if (code == "BIP")
        return w < 160 ? "Sort: Bound Printed Matter, DMM 265.8.2" : "Sort: Bound Printed Matter, DMM 265.8.3";
    if (code == "PCOF") return "Sort: Periodical Mail, DMM 705.9.2";
    for (const auto& [c, t] : lines)
        if (code == c) return std::string("Sort: ") + t;
    return "";
}

std::vector<QualText> qualHeadingRow1(const std::string& code, double w, const std::string& line8) {
    std::vector<QualText> out;
    switch (qualGroup(code)) {
        case QualGroup::CoSacked:
            out = {{54, "Sack"}, {91, "Sack"}, {130, "Sack"}, {179, "Bndl"}, {400, "Prices", true}};
            out.push_back({code == "PCOF" ? 555.0 : 540.0, "Running"});
            break;
        case QualGroup::Flat:
            out = {{54, "Sack"}, {108, "Sack"}, {162, "Sack"}};
            if (!noBundles(code, w)) out.push_back({216, "Bndl"});
            out.push_back({periodical(code) ? 372.0 : 408.0, "Prices", true});
            out.push_back({540, "Running"});
            break;
        case QualGroup::Letter: {
            const std::string W = isParcelCode(code) ? "Sack" : "Tray";
            out.push_back({54, W});
            if (isLetterProper(code) && line8 == "0") out.push_back({108, W});
            out.push_back({162, W});
            out.push_back({216, W});
            if (codeIn(code, {"SAL", "FAL"}))
                out.push_back({270, "Scheme"});
            else if (codeIn(code, {"FML", "PAL"}))
                out.push_back({270, "Group"});
            else if (!isParcelCode(code) && code != "SML")
                out.push_back({270, "Bndl"});
            if (!codeIn(code, {"FML", "FNAF"}))
                out.push_back({codeIn(code, {"SAL", "FAL"}) || periodical(code) ? 414.0 : 444.0, "Prices", true});
            out.push_back({540, "Running"});
            break;
        }
    }
    return out;
}

std::vector<QualText> qualHeadingRow2(const std::string& code, double w, const std::string& line8,
                                      const std::string& line10) {
    std::vector<QualText> out;
    switch (qualGroup(code)) {
        case QualGroup::CoSacked:
            out = {{54, "#"}, {91, "Lvl"}, {130, "Zip"}, {179, "Dest"}};
            if (code == "PCOF") out.push_back({216, "Zone"});
            for (const QualText& t : std::initializer_list<QualText>{{270, "SB"}, {297, "5B"}, {324, "3B"},
                                                                     {351, "AB"}, {378, "MB"}, {405, "5D"},
                                                                     {432, "3D"}, {459, "AD"}, {486, "MD"}})
                out.push_back(t);
            if (code == "PCOF") {
                out.push_back({513, "BS"});
                out.push_back({555, "Total"});
            } else {
                out.push_back({540, "Total"});
            }
            break;
        case QualGroup::Flat:
            out = {{54, "#"}, {108, "Lvl"}, {162, "Zip"}};
            if (!noBundles(code, w)) out.push_back({216, "Dest"});
            if (periodical(code) || boundPrinted(code)) out.push_back({270, "Zone"});
            if (codeIn(code, {"PNAF", "PIP"})) out.push_back({306, "BS"});
            if (code == "PAF") out.push_back({306, "BB"});
            if (line10 == "0" && !codeIn(code, {"BMP", "BIP"})) out.push_back({342, "SB"});
            if (boundPrinted(code)) {
                out.push_back({486, "Presort"});
            } else {
                const bool nonauto = codeIn(code, {"SNAF", "PNAF", "PIP"});
                const char* const heads[4] = {nonauto ? "5D" : "5B", nonauto ? "3D" : "3B", nonauto ? "AD" : "AB",
                                              nonauto ? "MD" : "MB"};
                for (int i = 0; i < 4; ++i) out.push_back({378.0 + 36 * i, heads[i]});
            }
            out.push_back({540, "Total"});
            break;
        case QualGroup::Letter: {
            out.push_back({54, "#"});
            if (isLetterProper(code) && line8 == "0") out.push_back({108, "Size"});
            out.push_back({162, "Lvl"});
            out.push_back({216, "Zip"});
            if (codeIn(code, {"SAL", "FAL"}))
                out.push_back({270, "Zips"});
            else if (!isParcelCode(code) && code != "SML")
                out.push_back({270, "Dest"});
            if (periodical(code)) {
                out.push_back({306, "Zone"});
                out.push_back({342, code == "PAL" ? "BB" : "BS"});
            }
            std::array<const char*, 4> heads{};
            if (codeIn(code, {"SNML", "PNAL"}))
                heads = {"5D", "3D", "AD", "MD"};
            else if (codeIn(code, {"SAL", "FAL", "FAF", "PAL"}))
                heads = {"5B", "3B", "AB", "MB"};
            else if (code == "SML")
                heads = {nullptr, "AB", nullptr, "MB"};
            else if (codeIn(code, {"FML", "FNAF"}))
                heads = {nullptr, nullptr, nullptr, "Presort"};
            else if (irregularParcels(code, w))
                heads = {"5D", "SCF", "NDC", "MNDC"};
            else if (machinableParcels(code, w))
                heads = {"5D", nullptr, "NDC", "MNDC"};
            for (int i = 0; i < 4; ++i)
                if (heads[static_cast<std::size_t>(i)]) out.push_back({378.0 + 36 * i, heads[static_cast<std::size_t>(i)]});
            out.push_back({540, "Total"});
            break;
        }
    }
    return out;
}

QualColumns qualPriceColumns(const std::string& code, const std::string& R, const std::string& I) {
    const bool co = qualGroup(code) == QualGroup::CoSacked;
    struct Row {
        QualCat cat;
        std::initializer_list<const char*> codes;
        bool onI, onR;
        double xCo, xOther;
    };
    const bool sml = code == "SML";
    const Row rows[] = {
        {QualCat::BB, {"BB"}, true, false, 243, codeIn(code, {"SAF", "PAF"}) ? 306.0 : 342.0},
        {QualCat::SB, {"SB", "SD"}, true, true, 270, 342},
        {QualCat::B5, {"5B"}, true, true, 297, 378},
        {QualCat::B3, {"3B"}, true, true, 324, 414},
        {QualCat::AB, {"AB"}, true, true, 351, sml ? 414.0 : 450.0},
        {QualCat::MB, {"MB"}, false, true, 378, 486},
        {QualCat::BS, {"BS"}, true, false, 513, codeIn(code, {"SNAF", "PNAF", "PIP"}) ? 306.0 : 342.0},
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
            QualCat t = r.cat;
            // SML counts its AADC pieces as the nonautomation AADC and mixed AADC prices.
            if (sml && t == QualCat::AB) t = QualCat::AD;
            if (sml && t == QualCat::MB) t = QualCat::MD;
            out.totalR = static_cast<int>(t);
        }
    }
    return out;
}

std::vector<QualTotalCell> qualTotalsRow(const std::string& code, double w, const std::string& line10) {
    using C = QualCat;
    const std::vector<QualTotalCell> auto4 = {{378, C::B5}, {414, C::B3}, {450, C::AB}, {486, C::MB}};
    const std::vector<QualTotalCell> nonauto4 = {{378, C::D5}, {414, C::D3}, {450, C::AD}, {486, C::MD}};
    auto join = [](std::vector<QualTotalCell> a, const std::vector<QualTotalCell>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const bool sbLine = line10 == "0";
    if (code == "SCOF" || code == "PCOF") {
        std::vector<QualTotalCell> out = {{270, C::SB}, {297, C::B5}, {324, C::B3}, {351, C::AB}, {378, C::MB},
                                          {405, C::D5}, {432, C::D3}, {459, C::AD}, {486, C::MD}};
        if (code == "PCOF") {
            out.insert(out.begin(), {243, C::BB});
            out.push_back({513, C::BS});
        }
        return out;
    }
    if (code == "SNML") return nonauto4;
    if (code == "SML") return {{414, C::AD}, {486, C::MD}};
    if (codeIn(code, {"SAL", "FAL", "FAF"})) return auto4;
    if (code == "SNAF") return join(sbLine ? std::vector<QualTotalCell>{{342, C::SB}} : std::vector<QualTotalCell>{}, nonauto4);
    if (code == "SAF") return join({{342, C::SB}}, auto4);
    if (irregularParcels(code, w)) return {{378, C::D5}, {414, C::SCF}, {450, C::NDC}, {486, C::MD}};
    if (machinableParcels(code, w)) return {{378, C::D5}, {450, C::NDC}, {486, C::MD}};
    if (codeIn(code, {"FML", "FNAF", "BMP", "BIP"})) return {{486, C::MD}};
    if (code == "PNAL") return join({{342, C::BS}}, nonauto4);
    if (code == "PAL") return join({{342, C::BB}}, auto4);
    if (code == "PNAF") {
        std::vector<QualTotalCell> out = {{306, C::BS}};
        if (sbLine) out.push_back({342, C::SB});
        return join(out, nonauto4);
    }
    if (code == "PIP") return join({{306, C::BS}}, nonauto4);
    if (code == "PAF") return join({{306, C::BB}, {342, C::SB}}, auto4);
    if (code == "BNAF") return sbLine ? std::vector<QualTotalCell>{{342, C::SB}, {486, C::MD}}
                                      : std::vector<QualTotalCell>{{486, C::MD}};
    if (codeIn(code, {"BAF", "BCOF"})) return {{342, C::SB}, {486, C::MD}};
    return {};
}

std::vector<QualSummaryLine> qualSummaryLines(const std::string& code, double w, const std::string& line10) {
    using C = QualCat;
    std::vector<QualSummaryLine> out;
    const std::vector<QualSummaryLine> nonauto = {
        {"5-Digit (5D)", C::D5}, {"3-Digit (3D)", C::D3}, {"ADC (AD)", C::AD}, {"Mixed ADC (MD)", C::MD}};
    auto append = [&out](const std::vector<QualSummaryLine>& v) { out.insert(out.end(), v.begin(), v.end()); };
    if (codeIn(code, {"SNML", "PNAL"})) {
        if (code == "PNAL") out.push_back({"In-County Basic (BS)", C::BS});
        append(nonauto);
    } else if (codeIn(code, {"SNAF", "PNAF", "PIP"})) {
        if (code != "SNAF") out.push_back({"In-County Basic (BS)", C::BS});
        if (line10 != "1") out.push_back({"FSS Scheme (SB)", C::SB});
        append(nonauto);
    } else if (isParcelCode(code)) {
        out.push_back({"5-Digit (5D)", C::D5});
        if (irregularParcels(code, w)) out.push_back({"SCF", C::SCF});
        out.push_back({"NDC", C::NDC});
        out.push_back({"Mixed NDC (MNDC)", C::MD});
    } else if (code == "SML") {
        out = {{"AADC (AB)", C::AD}, {"Mixed AADC (MB)", C::MD}};
    } else if (codeIn(code, {"FML", "FNAF"}) || boundPrinted(code)) {
        if (codeIn(code, {"BAF", "BCOF"}) || (code == "BNAF" && line10 != "1")) out.push_back({"FSS Scheme (SB)", C::SB});
        out.push_back({"Presort", C::MD});
    } else if (codeIn(code, {"SAL", "FAL", "PAL", "PAF"})) {
        if (code == "PAL" || code == "PAF") out.push_back({"In-County Auto Basic (BB)", C::BB});
        if (code == "PAF") out.push_back({"FSS Scheme (SB)", C::SB});
        append({{"Automation 5-Digit (5B)", C::B5}, {"Automation 3-Digit (3B)", C::B3},
                {"Automation AADC (AB)", C::AB}, {"Automation Mixed AADC (MB)", C::MB}});
    } else if (codeIn(code, {"SAF", "FAF"})) {
        if (code == "SAF") out.push_back({"FSS Scheme (SB)", C::SB});
        append({{"Automation 5-Digit (5B)", C::B5}, {"Automation 3-Digit (3B)", C::B3},
                {"Automation ADC (AB)", C::AB}, {"Automation Mixed ADC (MB)", C::MB}});
    }
    return out;
}

std::string qualSummaryTotalLabel(const std::string& code) {
    if (codeIn(code, {"SNML", "PNAL", "SNAF", "PNAF", "PIP", "SML"})) return "TOTAL Nonauto.";
    if (code == "SMKP") return "TOTAL Markt:";
    if (codeIn(code, {"SIP", "LIP"})) return "TOTAL Irreg:";
    if (codeIn(code, {"SMP", "LMP"})) return "TOTAL Mach:";
    if (code == "BCOF") return "TOTAL Co-Sacked";
    if (codeIn(code, {"FML", "FNAF", "BNAF"})) return "TOTAL Nonauto";
    return "TOTAL Automation";
}

std::string qualFootnoteSection(const std::string& code) {
    if (code == "SNML") return "240a";
    if (code == "SNAF") return "240e";
    if (code == "SML") return "240b";
    if (code == "SAL") return "240c";
    if (code == "SAF" || code == "SCOF") return "240f";
    if (code == "FAL") return "230c";
    return "";
}

bool qualTooFewPieces(const std::string& code, int64_t accepted, int64_t nonbarcoded, const std::string& line4,
                      double w) {
    if (code.empty() || periodical(code)) return false;
    if (code[0] == 'F') return accepted < 500;
    if (boundPrinted(code)) return accepted < 300;
    auto few = [&](int64_t n) { return n < 200 && (line4 == "0" || static_cast<double>(n) * w < 800); };
    if (few(accepted)) return true;
    return code == "SCOF" && few(accepted - nonbarcoded);
}

std::string qualCount(int64_t n) { return std::to_string(n); }

std::string containerEntryText(const std::string& priceCode) {
    const std::size_t drop = !priceCode.empty() && priceCode[0] == 'F' ? 2 : 1;
    if (priceCode.size() <= drop) return "";
    const std::string rest = priceCode.substr(drop);
    if (rest[0] == 'D') return "Dest " + rest.substr(1);
    if (rest[0] == 'O') return "Origin " + rest.substr(1);
    return rest;
}

}  // namespace tallymark
