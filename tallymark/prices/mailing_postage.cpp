#include "tallymark/prices/mailing_postage.h"

#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/bpm_zone_lines.h"
#include "tallymark/prices/extra_services.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/periodical_statement.h"
#include "tallymark/prices/price_cells.h"
#include "tallymark/prices/price_lines.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {
namespace {

const char* kEntries[] = {"None", "DNDC", "DSCF"};

bool piecePound(const PricesLayer& s) {
    return classIs(s.presort.mailType, MailClass::Standard) && weightEntered(s) && pieceWeight(s) > 3.3;
}

// Letters and flats: levels in order, the mixed one last and left out at DSCF.
void lettersAndFlats(const PricesLayer& s, std::vector<PriceLine>& out, std::vector<std::string> levels,
                     const PriceBlock* block, int ppRow) {
    const int k = standardRowOffset(s);
    const bool pp = piecePound(s);
    const auto& pp3 = s.priceTables.StandardPiecePoundPrices;
    const auto& fss = s.priceTables.StandardFssPiecePoundPrices;
    for (int e = 1; e <= 3; ++e) {
        for (size_t i = 0; i < levels.size(); ++i) {
            if (e == 3 && i + 1 == levels.size()) break;
            const std::string& lv = levels[i];
            const int col = levelColumn(lv);
            PriceLine l{lv, kEntries[e - 1], {}, {}};
            if (!pp) {
                l.piecePrice = priceText(*block, k + e, col);
            } else if (ppRow == 0) {  // automation letters: their own piece price, no pound price
                l.piecePrice = priceText(*block, k + e, col);
                l.poundPrice = ".000";
            } else if (col == 5) {
                const int row = k + (lv == "SD" ? 1 : 2);
                l.piecePrice = priceText(fss, row, e);
                l.poundPrice = priceText(fss, row, 3 + e);
            } else {
                l.piecePrice = priceText(pp3, k + ppRow, col);
                l.poundPrice = priceText(pp3, k + ppRow, 4 + e);
            }
            out.push_back(l);
        }
    }
}

void parcels(const PricesLayer& s, std::vector<PriceLine>& out, const PriceBlock* block, int ppRow, bool scf) {
    const int k = standardRowOffset(s);
    const bool pp = piecePound(s);
    const auto& pp3 = s.priceTables.StandardPiecePoundPrices;
    const std::vector<std::vector<std::string>> groups = {
        {"NDC", "MNDC"}, scf ? std::vector<std::string>{"5D", "SCF", "NDC"} : std::vector<std::string>{"5D", "NDC"},
        scf ? std::vector<std::string>{"5D", "SCF"} : std::vector<std::string>{"5D"}};
    for (int e = 1; e <= 3; ++e)
        for (const auto& lv : groups[static_cast<size_t>(e - 1)]) {
            const int col = levelColumn(lv);
            PriceLine l{lv, kEntries[e - 1], {}, {}};
            if (pp) {
                l.piecePrice = priceText(pp3, ppRow, col);
                l.poundPrice = priceText(pp3, ppRow, 4 + e);
            } else {
                l.piecePrice = priceText(*block, k + e, col);
            }
            out.push_back(l);
        }
}

}  // namespace

std::vector<PriceLine> priceLinesOf(const PricesLayer& s) {
    const std::optional<MailType> code = s.presort.mailType;
    const auto& t = s.priceTables;
    const int k = standardRowOffset(s);
    const bool pp = piecePound(s);
    std::vector<PriceLine> out;
    const bool fssFlats = s.settings.MailTypeSettings.machinable();
    if (code == MailType::SNML) lettersAndFlats(s, out, {"5D", "3D", "AD", "MD"}, &t.StandardLetterPrices.nonmachinable, 3);
    else if (code == MailType::SML) {
        if (!pp) lettersAndFlats(s, out, {"AB", "MB"}, &t.StandardLetterPrices.machinable, 0);
    } else if (code == MailType::SAL) lettersAndFlats(s, out, {"5B", "3B", "AB", "MB"}, &t.StandardLetterPrices.automation, 0);
    else if (classIs(code, MailClass::Standard) && shapeIs(code, MailShape::Flats)) {
        const bool permit = s.settings.StatementInfo.permitImprint();
        if (code == MailType::SCOF && pp && permit) return out;
        if (code != MailType::SNAF)
            lettersAndFlats(s, out, {"SB", "5B", "3B", "AB", "MB"}, &t.StandardNonletterPrices.barcodedFlats, 2);
        if (code != MailType::SAF) {
            std::vector<std::string> levels = {"5D", "3D", "AD", "MD"};
            if (code == MailType::SCOF || fssFlats) levels.insert(levels.begin(), "SD");
            lettersAndFlats(s, out, levels, &t.StandardNonletterPrices.nonbarcodedFlats, 1);
        }
    } else if (code == MailType::SMKP) parcels(s, out, &t.StandardNonletterPrices.marketingParcels, k + 5, true);
    else if (code == MailType::SIP) parcels(s, out, &t.StandardNonletterPrices.irregularParcels, 16, true);
    else if (code == MailType::SMP) {
        if (pp) parcels(s, out, nullptr, 17, false);
    } else if (classIs(code, MailClass::FirstClass)) {
        const int J = firstClassStep(s);
        const auto& f = t.FirstClassPrices;
        if (code == MailType::FML) out.push_back({"PRESORT", "None", priceText(f.lettersMachinable, J), {}});
        if (code == MailType::FNAF) out.push_back({"PRESORT", "None", priceText(f.flatsNonautomation, J), {}});
        if (code == MailType::FAL || code == MailType::FAF) {
            const PriceBlock& b = code == MailType::FAL ? f.lettersAutomation : f.flatsAutomation;
            for (const char* lv : {"5B", "3B", "AB", "MB"}) out.push_back({lv, "None", priceText(b, J, levelColumn(lv)), {}});
        }
        if (code == MailType::FMP || code == MailType::FIP) {
            out.push_back({"MD", "None", priceText(f.parcels, J), {}});
            if (code == MailType::FIP) out.push_back({"MD", "None", priceText(f.parcels, 18), {}});
        }
    } else if (classIs(code, MailClass::Lightweight)) {
        const int J = ouncesStep(pieceWeight(s));
        const std::vector<std::pair<const char*, const char*>> lines =
            code == MailType::LIP ? std::vector<std::pair<const char*, const char*>>{{"NDC", "None"}, {"MNDC", "None"}, {"5D", "DNDC"},
                                                                          {"SCF", "DNDC"}, {"NDC", "DNDC"}, {"5D", "DSCF"},
                                                                          {"SCF", "DSCF"}}
                          : std::vector<std::pair<const char*, const char*>>{
                                {"NDC", "None"}, {"MNDC", "None"}, {"5D", "DNDC"}, {"NDC", "DNDC"}, {"5D", "DSCF"}};
        for (const auto& [lv, e] : lines)
            out.push_back({lv, e, priceText(t.ParcelSelectLightweightPrices, J, lightweightColumn(lv, e)), {}});
    }
    return out;
}

double mailingPostage(PricesLayer& s) {
    const std::optional<MailType> type = s.presort.mailType;
    s.prices.statementLines.clear();
    s.prices.permitImprint = s.settings.StatementInfo.permitImprint();
    if (classIs(type, MailClass::Periodicals)) return perbackcalc(s).netPostageDue.toDouble();
    if (classIs(type, MailClass::BoundPrintedMatter)) return bpmZoneCalc(s);
    Money total;
    for (const PriceLine& l : priceLinesOf(s)) {
        if (l.poundPrice.empty()) {
            total += Money::rounded(ratecalc(s, 0, l.priceCode, l.entryCode, l.piecePrice), 6, 15);
        } else if (!s.prices.permitImprint) {
            total += Money::rounded(ratecalc(s, 0, l.priceCode, l.entryCode, pcrate(s, l.piecePrice, l.poundPrice)), 6, 15);
        } else {
            total += Money::rounded(ratecalc(s, 0, l.priceCode, l.entryCode, l.piecePrice), 6, 15);
            total += Money::rounded(ratecalc(s, 1, l.priceCode, l.entryCode, l.poundPrice), 6, 15);
        }
    }
    // Nonbarcoded Standard parcels outside 5-digit containers pay the surcharge.
    if (type == MailType::SMKP || type == MailType::SIP || (type == MailType::SMP && piecePound(s))) {
        const double surcharge = priceValue(s.priceTables.StandardPiecePoundPrices, standardRowOffset(s) + 8, 1);
        total += Money::rounded(surcharge * surchargepc(s), 6, 15);
    }
    return total.toDouble();
}

}  // namespace tallymark
