// Indexes and fills the price blocks and loads all price tables compiled into the program.
#include "tallymark/prices/price_tables.h"

#include <stdexcept>

namespace tallymark {

// Maps a one-based cell to its row-major place, so a 13 x 2 block puts [11,2] at (10 x 2) + 1 =
// 21. A cell outside the bounds throws std::out_of_range with the block's name and the cell, e.g.
// "StandardLetterPrices.machinable [14,1]".
size_t PriceBlock::index(int row, int col) const {
    if (!inBounds(row, col))
        throw std::out_of_range(name_ + " [" + std::to_string(row) + "," + std::to_string(col) + "]");
    return static_cast<size_t>((row - 1) * cols_ + (col - 1));
}

// Counts the cells with non-empty text. Unwritten cells stay empty, so cells skipped by setRow are
// not counted.
int PriceBlock::filledCells() const {
    int n = 0;
    for (const auto& c : cells_) n += c.empty() ? 0 : 1;
    return n;
}

// An empty literal is skipped but the column still moves on, so later texts keep their places. In
// row 17 of StandardPiecePoundPrices, "" leaves [17,3] empty and ".607" lands in [17,4]. A text
// past the last column throws through set.
void PriceBlock::setRow(int row, std::initializer_list<const char*> texts, int first) {
    int col = first;
    for (const char* t : texts) {
        if (*t) set(row, col, t);
        ++col;
    }
}

// A loader that throws stops the loaders after it, which leaves their tables unfilled.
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
