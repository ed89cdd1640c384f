#include "tallymark/prices/price_cells.h"

#include <cmath>

#include "common/text.h"
#include "tallymark/presort/presort_common.h"
#include "tallymark/prices/prices_layer.h"

namespace tallymark {

std::string noPriceMessage(const std::string& block, int row, int col) {
    return "This mailing needs a price that is not in Tallymark's price tables (" + block + " [" +
           std::to_string(row) + "," + std::to_string(col) + "]). The postage cannot be computed.";
}

const std::string& priceText(const PriceBlock& b, int row, int col) {
    if (!b.inBounds(row, col) || b.at(row, col).empty()) throw NoPrice(noPriceMessage(b.name(), row, col));
    return b.at(row, col);
}

double priceValue(const PriceBlock& b, int row, int col) {
    const auto v = common::parseDecimal(priceText(b, row, col));
    if (!v) throw NoPrice(noPriceMessage(b.name(), row, col));
    return *v;
}

int standardRowOffset(const PricesLayer& s) { return s.settings.MailTypeSettings.commercialPrices() ? 0 : 10; }

int entryIndex(const std::string& entry) {
    if (entry == "None") return 1;
    if (entry == "DNDC") return 2;
    if (entry == "DSCF") return 3;
    return 0;
}

int levelColumn(const std::string& l) {
    if (l == "MB" || l == "MD" || l == "MNDC") return 1;
    if (l == "AB" || l == "AD" || l == "NDC") return 2;
    if (l == "3B" || l == "3D" || l == "SCF") return 3;
    if (l == "5B" || l == "5D") return 4;
    if (l == "SB" || l == "SD") return 5;
    return 0;
}

int ouncesStep(double w) {
    if (!(w > 0)) return 0;
    return static_cast<int>(std::ceil(w - 1e-9));
}

int firstClassStep(const PricesLayer& s) {
    const auto& mt = s.settings.MailTypeSettings;
    const SizeCategory size = mt.sizeCategory();
    if (size == SizeCategory::Letters || size == SizeCategory::Postcards) {
        if (size == SizeCategory::Postcards) return 5;
        if (mt.minimumWeight()) return 1;
        const double w = pieceWeight(s);
        if (!(w > 0)) return 0;
        return w <= 1.0 ? 1 : w <= 2.0 ? 2 : w <= 3.0 ? 3 : 4;
    }
    if (size == SizeCategory::Flats && mt.minimumWeight()) return 1;
    return ouncesStep(pieceWeight(s));
}

int lightweightColumn(const std::string& level, const std::string& entry) {
    if (level == "MNDC" && entry == "None") return 1;
    if (level == "NDC" && entry == "None") return 2;
    if (level == "NDC" && entry == "DNDC") return 3;
    if (level == "SCF" && entry == "DNDC") return 4;
    if (level == "SCF" && entry == "DSCF") return 5;
    if (level == "5D" && entry == "DNDC") return 6;
    if (level == "5D" && entry == "DSCF") return 7;
    return 0;
}

int periodicalPieceRow(const std::string& l) {
    if (l == "5D" || l == "5B") return 1;
    if (l == "3D" || l == "3B") return 2;
    if (l == "AD" || l == "AB") return 3;
    if (l == "MD" || l == "MB") return 4;
    if (l == "SD" || l == "SB") return 9;
    return 0;
}

std::string unpricedCategoryMessage(const PricesLayer& s) {
    // The one category whose prices the tables lack: nonprofit marketing parcels.
    if (mailTypeFor(s.settings.MailTypeSettings) == MailType::SMKP && !s.settings.MailTypeSettings.commercialPrices())
        return "Tallymark has no prices for Standard Mail nonprofit marketing parcels, so it cannot compute the "
               "postage of this mailing. The mailing is not sorted.\r\rChoose commercial prices, or prepare the "
               "mailing as irregular or machinable parcels, in Mailing Categories.";
    return {};
}

}  // namespace tallymark
