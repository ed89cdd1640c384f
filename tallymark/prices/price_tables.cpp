#include "tallymark/prices/price_tables.h"

#include <stdexcept>

namespace tallymark {

size_t PriceBlock::index(int row, int col) const {
    if (row < 1 || row > rows_ || col < 1 || col > cols_)
        throw std::out_of_range("price cell [" + std::to_string(row) + "," + std::to_string(col) + "]");
    return static_cast<size_t>((row - 1) * cols_ + (col - 1));
}

int PriceBlock::filledCells() const {
    int n = 0;
    for (const auto& c : cells_) n += c.empty() ? 0 : 1;
    return n;
}

// The price texts themselves come with the price dialogs; the loaders below lay out
// every block with the bounds its readers index.
void loadstdltrrates(PriceTables& t) {
    t.StandardLetterPrices = {PriceBlock(13, 2), PriceBlock(14, 4), PriceBlock(13, 5)};
}
void loadstdnlrates(PriceTables& t) {
    t.StandardNonletterPrices = {PriceBlock(13, 5), PriceBlock(13, 5), PriceBlock(13, 4), PriceBlock(13, 4)};
}
void loadstdpclbrates(PriceTables& t) { t.StandardPiecePoundPrices = PriceBlock(18, 7); }
void loadstdfsspclbrates(PriceTables& t) { t.StandardFssPiecePoundPrices = PriceBlock(12, 6); }
void loadfcrates(PriceTables& t) {
    t.FirstClassPrices = {PriceBlock(5, 1), PriceBlock(6, 4), PriceBlock(13, 1), PriceBlock(14, 4), PriceBlock(18, 1)};
}
void loadltwrates(PriceTables& t) { t.ParcelSelectLightweightPrices = PriceBlock(17, 7); }
void loadperlbrates(PriceTables& t) { t.PeriodicalPoundPrices = PriceBlock(4, 9); }
void loadperpcrates(PriceTables& t) { t.PeriodicalPiecePrices = PriceBlock(9, 6); }
void loadperbundlerates(PriceTables& t) { t.PeriodicalBundlePrices = PriceBlock(5, 6); }
void loadpercontrates(PriceTables& t) { t.PeriodicalContainerPrices = PriceBlock(5, 6); }
void loadextrassrates(PriceTables& t) { t.ExtraServicePrices = PriceBlock(7, 8); }
void loadBpmrates(PriceTables& t) {
    t.BoundPrintedMatterPrices = {PriceBlock(3, 8), PriceBlock(7, 1), PriceBlock(3, 8), PriceBlock(3, 1)};
}

void loadAllPriceTables(PriceTables& t) {
    loadstdltrrates(t);
    loadstdnlrates(t);
    loadstdpclbrates(t);
    loadstdfsspclbrates(t);
    loadfcrates(t);
    loadltwrates(t);
    loadperlbrates(t);
    loadperpcrates(t);
    loadperbundlerates(t);
    loadpercontrates(t);
    loadextrassrates(t);
    loadBpmrates(t);
}

}  // namespace tallymark
