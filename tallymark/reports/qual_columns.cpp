#include "tallymark/reports/qual_columns.h"
#include "tallymark/tables/mail_types.h"

#include <initializer_list>

namespace tallymark {

namespace {

using T = MailType;

bool periodical(T t) { return classOf(t) == MailClass::Periodicals; }
bool boundPrinted(T t) { return classOf(t) == MailClass::BoundPrintedMatter; }
// BMP, and BIP of 160 ounces or more, have neither bundle nor destination columns.
bool noBundles(T t, long long w) { return t == T::BMP || (t == T::BIP && isHeavy(t, w)); }
// SMKP prices as irregular parcels below 6 ounces, as machinable ones from there on.
bool irregularParcels(T t, long long w) { return (t == T::SMKP && !isHeavy(t, w)) || codeIn(t, {T::SIP, T::LIP}); }
bool machinableParcels(T t, long long w) { return (t == T::SMKP && isHeavy(t, w)) || codeIn(t, {T::SMP, T::LMP}); }

}  // namespace

QualGroup qualGroup(T t) {
    if (codeIn(t, {T::SCOF, T::PCOF})) return QualGroup::CoSacked;
    if (codeIn(t, {T::SNAF, T::SAF, T::PNAF, T::PAF, T::PIP}) || boundPrinted(t)) return QualGroup::Flat;
    return QualGroup::Letter;
}
bool isParcelCode(T t) { return codeIn(t, {T::SMKP, T::SIP, T::SMP, T::LIP, T::LMP}); }
bool isLetterProper(T t) { return codeIn(t, {T::SNML, T::SML, T::SAL, T::FML, T::FAL, T::PNAL, T::PAL}); }

std::string qualSortLine(T t, long long w) {
    const MailTypeRow& r = mailTypeRow(t);
    const char* rule = isHeavy(t, w) && r.heavySortRule ? r.heavySortRule : r.qualSortRule;
    return rule ? std::string("Sort: ") + rule : std::string();
}

std::vector<QualText> qualHeadingRow1(T t, long long w, TrayType trayType) {
    std::vector<QualText> out;
    switch (qualGroup(t)) {
        case QualGroup::CoSacked:
            out = {{54, "Sack"}, {91, "Sack"}, {130, "Sack"}, {179, "Bndl"}, {400, "Prices", true}};
            out.push_back({t == T::PCOF ? 555.0 : 540.0, "Running"});
            break;
        case QualGroup::Flat:
            out = {{54, "Sack"}, {108, "Sack"}, {162, "Sack"}};
            if (!noBundles(t, w)) out.push_back({216, "Bndl"});
            out.push_back({periodical(t) ? 372.0 : 408.0, "Prices", true});
            out.push_back({540, "Running"});
            break;
        case QualGroup::Letter: {
            const std::string W = isParcelCode(t) ? "Sack" : "Tray";
            out.push_back({54, W});
            if (isLetterProper(t) && trayType == TrayType::MM) out.push_back({108, W});
            out.push_back({162, W});
            out.push_back({216, W});
            if (codeIn(t, {T::SAL, T::FAL}))
                out.push_back({270, "Scheme"});
            else if (codeIn(t, {T::FML, T::PAL}))
                out.push_back({270, "Group"});
            else if (!isParcelCode(t) && t != T::SML)
                out.push_back({270, "Bndl"});
            if (!codeIn(t, {T::FML, T::FNAF}))
                out.push_back({codeIn(t, {T::SAL, T::FAL}) || periodical(t) ? 414.0 : 444.0, "Prices", true});
            out.push_back({540, "Running"});
            break;
        }
    }
    return out;
}

std::vector<QualText> qualHeadingRow2(T t, long long w, TrayType trayType,
                                      Machinability machinability) {
    std::vector<QualText> out;
    switch (qualGroup(t)) {
        case QualGroup::CoSacked:
            out = {{54, "#"}, {91, "Lvl"}, {130, "Zip"}, {179, "Dest"}};
            if (t == T::PCOF) out.push_back({216, "Zone"});
            for (const QualText& t : std::initializer_list<QualText>{{270, "SB"}, {297, "5B"}, {324, "3B"},
                                                                     {351, "AB"}, {378, "MB"}, {405, "5D"},
                                                                     {432, "3D"}, {459, "AD"}, {486, "MD"}})
                out.push_back(t);
            if (t == T::PCOF) {
                out.push_back({513, "BS"});
                out.push_back({555, "Total"});
            } else {
                out.push_back({540, "Total"});
            }
            break;
        case QualGroup::Flat:
            out = {{54, "#"}, {108, "Lvl"}, {162, "Zip"}};
            if (!noBundles(t, w)) out.push_back({216, "Dest"});
            if (periodical(t) || boundPrinted(t)) out.push_back({270, "Zone"});
            if (codeIn(t, {T::PNAF, T::PIP})) out.push_back({306, "BS"});
            if (t == T::PAF) out.push_back({306, "BB"});
            if (machinability == Machinability::Machinable && !codeIn(t, {T::BMP, T::BIP})) out.push_back({342, "SB"});
            if (boundPrinted(t)) {
                out.push_back({486, "Presort"});
            } else {
                const bool nonauto = codeIn(t, {T::SNAF, T::PNAF, T::PIP});
                const char* const heads[4] = {nonauto ? "5D" : "5B", nonauto ? "3D" : "3B", nonauto ? "AD" : "AB",
                                              nonauto ? "MD" : "MB"};
                for (int i = 0; i < 4; ++i) out.push_back({378.0 + 36 * i, heads[i]});
            }
            out.push_back({540, "Total"});
            break;
        case QualGroup::Letter: {
            out.push_back({54, "#"});
            if (isLetterProper(t) && trayType == TrayType::MM) out.push_back({108, "Size"});
            out.push_back({162, "Lvl"});
            out.push_back({216, "Zip"});
            if (codeIn(t, {T::SAL, T::FAL}))
                out.push_back({270, "Zips"});
            else if (!isParcelCode(t) && t != T::SML)
                out.push_back({270, "Dest"});
            if (periodical(t)) {
                out.push_back({306, "Zone"});
                out.push_back({342, t == T::PAL ? "BB" : "BS"});
            }
            std::array<const char*, 4> heads{};
            if (codeIn(t, {T::SNML, T::PNAL}))
                heads = {"5D", "3D", "AD", "MD"};
            else if (codeIn(t, {T::SAL, T::FAL, T::FAF, T::PAL}))
                heads = {"5B", "3B", "AB", "MB"};
            else if (t == T::SML)
                heads = {nullptr, "AB", nullptr, "MB"};
            else if (codeIn(t, {T::FML, T::FNAF}))
                heads = {nullptr, nullptr, nullptr, "Presort"};
            else if (irregularParcels(t, w))
                heads = {"5D", "SCF", "NDC", "MNDC"};
            else if (machinableParcels(t, w))
                heads = {"5D", nullptr, "NDC", "MNDC"};
            for (int i = 0; i < 4; ++i)
                if (heads[static_cast<std::size_t>(i)]) out.push_back({378.0 + 36 * i, heads[static_cast<std::size_t>(i)]});
            out.push_back({540, "Total"});
            break;
        }
    }
    return out;
}

QualColumns qualPriceColumns(T t, const std::string& R, const std::string& I) {
    const bool co = qualGroup(t) == QualGroup::CoSacked;
    struct Row {
        QualCat cat;
        std::initializer_list<const char*> codes;
        bool onI, onR;
        double xCo, xOther;
    };
    const bool sml = t == T::SML;
    const Row rows[] = {
        {QualCat::BB, {"BB"}, true, false, 243, codeIn(t, {T::SAF, T::PAF}) ? 306.0 : 342.0},
        {QualCat::SB, {"SB", "SD"}, true, true, 270, 342},
        {QualCat::B5, {"5B"}, true, true, 297, 378},
        {QualCat::B3, {"3B"}, true, true, 324, 414},
        {QualCat::AB, {"AB"}, true, true, 351, sml ? 414.0 : 450.0},
        {QualCat::MB, {"MB"}, false, true, 378, 486},
        {QualCat::BS, {"BS"}, true, false, 513, codeIn(t, {T::SNAF, T::PNAF, T::PIP}) ? 306.0 : 342.0},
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
            // SML counts its AADC pieces as the nonautomation AADC and mixed AADC prices.
            if (sml && cat == QualCat::AB) cat = QualCat::AD;
            if (sml && cat == QualCat::MB) cat = QualCat::MD;
            out.totalR = static_cast<int>(cat);
        }
    }
    return out;
}

std::vector<QualTotalCell> qualTotalsRow(T t, long long w, Machinability machinability) {
    using C = QualCat;
    const std::vector<QualTotalCell> auto4 = {{378, C::B5}, {414, C::B3}, {450, C::AB}, {486, C::MB}};
    const std::vector<QualTotalCell> nonauto4 = {{378, C::D5}, {414, C::D3}, {450, C::AD}, {486, C::MD}};
    auto join = [](std::vector<QualTotalCell> a, const std::vector<QualTotalCell>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const bool sbLine = machinability == Machinability::Machinable;
    if (t == T::SCOF || t == T::PCOF) {
        std::vector<QualTotalCell> out = {{270, C::SB}, {297, C::B5}, {324, C::B3}, {351, C::AB}, {378, C::MB},
                                          {405, C::D5}, {432, C::D3}, {459, C::AD}, {486, C::MD}};
        if (t == T::PCOF) {
            out.insert(out.begin(), {243, C::BB});
            out.push_back({513, C::BS});
        }
        return out;
    }
    if (t == T::SNML) return nonauto4;
    if (t == T::SML) return {{414, C::AD}, {486, C::MD}};
    if (codeIn(t, {T::SAL, T::FAL, T::FAF})) return auto4;
    if (t == T::SNAF) return join(sbLine ? std::vector<QualTotalCell>{{342, C::SB}} : std::vector<QualTotalCell>{}, nonauto4);
    if (t == T::SAF) return join({{342, C::SB}}, auto4);
    if (irregularParcels(t, w)) return {{378, C::D5}, {414, C::SCF}, {450, C::NDC}, {486, C::MD}};
    if (machinableParcels(t, w)) return {{378, C::D5}, {450, C::NDC}, {486, C::MD}};
    if (codeIn(t, {T::FML, T::FNAF, T::BMP, T::BIP})) return {{486, C::MD}};
    if (t == T::PNAL) return join({{342, C::BS}}, nonauto4);
    if (t == T::PAL) return join({{342, C::BB}}, auto4);
    if (t == T::PNAF) {
        std::vector<QualTotalCell> out = {{306, C::BS}};
        if (sbLine) out.push_back({342, C::SB});
        return join(out, nonauto4);
    }
    if (t == T::PIP) return join({{306, C::BS}}, nonauto4);
    if (t == T::PAF) return join({{306, C::BB}, {342, C::SB}}, auto4);
    if (t == T::BNAF) return sbLine ? std::vector<QualTotalCell>{{342, C::SB}, {486, C::MD}}
                                      : std::vector<QualTotalCell>{{486, C::MD}};
    if (codeIn(t, {T::BAF, T::BCOF})) return {{342, C::SB}, {486, C::MD}};
    return {};
}

std::vector<QualSummaryLine> qualSummaryLines(T t, long long w, Machinability machinability) {
    using C = QualCat;
    std::vector<QualSummaryLine> out;
    const std::vector<QualSummaryLine> nonauto = {
        {"5-Digit (5D)", C::D5}, {"3-Digit (3D)", C::D3}, {"ADC (AD)", C::AD}, {"Mixed ADC (MD)", C::MD}};
    auto append = [&out](const std::vector<QualSummaryLine>& v) { out.insert(out.end(), v.begin(), v.end()); };
    if (codeIn(t, {T::SNML, T::PNAL})) {
        if (t == T::PNAL) out.push_back({"In-County Basic (BS)", C::BS});
        append(nonauto);
    } else if (codeIn(t, {T::SNAF, T::PNAF, T::PIP})) {
        if (t != T::SNAF) out.push_back({"In-County Basic (BS)", C::BS});
        if (machinability != Machinability::Nonmachinable) out.push_back({"FSS Scheme (SB)", C::SB});
        append(nonauto);
    } else if (isParcelCode(t)) {
        out.push_back({"5-Digit (5D)", C::D5});
        if (irregularParcels(t, w)) out.push_back({"SCF", C::SCF});
        out.push_back({"NDC", C::NDC});
        out.push_back({"Mixed NDC (MNDC)", C::MD});
    } else if (t == T::SML) {
        out = {{"AADC (AB)", C::AD}, {"Mixed AADC (MB)", C::MD}};
    } else if (codeIn(t, {T::FML, T::FNAF}) || boundPrinted(t)) {
        if (codeIn(t, {T::BAF, T::BCOF}) || (t == T::BNAF && machinability != Machinability::Nonmachinable)) out.push_back({"FSS Scheme (SB)", C::SB});
        out.push_back({"Presort", C::MD});
    } else if (codeIn(t, {T::SAL, T::FAL, T::PAL, T::PAF})) {
        if (t == T::PAL || t == T::PAF) out.push_back({"In-County Auto Basic (BB)", C::BB});
        if (t == T::PAF) out.push_back({"FSS Scheme (SB)", C::SB});
        append({{"Automation 5-Digit (5B)", C::B5}, {"Automation 3-Digit (3B)", C::B3},
                {"Automation AADC (AB)", C::AB}, {"Automation Mixed AADC (MB)", C::MB}});
    } else if (codeIn(t, {T::SAF, T::FAF})) {
        if (t == T::SAF) out.push_back({"FSS Scheme (SB)", C::SB});
        append({{"Automation 5-Digit (5B)", C::B5}, {"Automation 3-Digit (3B)", C::B3},
                {"Automation ADC (AB)", C::AB}, {"Automation Mixed ADC (MB)", C::MB}});
    }
    return out;
}

std::string qualSummaryTotalLabel(T t) { return mailTypeRow(t).qualSummaryTotal; }

std::string qualFootnoteSection(T t) { return mailTypeRow(t).qualFootnoteSection; }

bool qualTooFewPieces(T t, int64_t accepted, int64_t nonbarcoded, WeightMode weightMode, long long w) {
    switch (classOf(t)) {
        case MailClass::Periodicals: return false;
        case MailClass::FirstClass: return accepted < 500;
        case MailClass::BoundPrintedMatter: return accepted < 300;
        default: break;
    }
    auto few = [&](int64_t n) { return n < 200 && (weightMode == WeightMode::AtMinimum || n * w < 800 * kMillion); };
    if (few(accepted)) return true;
    return t == T::SCOF && few(accepted - nonbarcoded);
}

std::string qualCount(int64_t n) { return std::to_string(n); }

std::string qualZip(int32_t zip) {
    std::string t = std::to_string(zip < 0 ? -static_cast<int64_t>(zip) : zip);
    while (t.size() < 5) t.insert(t.begin(), '0');
    return t;
}

std::string containerEntryText(const std::string& priceCode) {
    const std::size_t drop = !priceCode.empty() && priceCode[0] == 'F' ? 2 : 1;
    if (priceCode.size() <= drop) return "";
    const std::string rest = priceCode.substr(drop);
    if (rest[0] == 'D') return "Dest " + rest.substr(1);
    if (rest[0] == 'O') return "Origin " + rest.substr(1);
    return rest;
}

}  // namespace tallymark
