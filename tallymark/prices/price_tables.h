#pragma once
// The USPS price tables compiled into the program: twelve tables in 24 blocks of
// decimal texts in dollars, indexed from 1 in both directions as their readers do.

#include <initializer_list>
#include <string>
#include <vector>

namespace tallymark {

class PriceBlock {
public:
    PriceBlock() = default;
    PriceBlock(int rows, int cols, std::string name = {})
        : rows_(rows), cols_(cols), name_(std::move(name)), cells_(static_cast<size_t>(rows * cols)) {}
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // One-based; a cell no loader wrote is an empty text. Out of bounds throws.
    const std::string& at(int row, int col = 1) const { return cells_.at(index(row, col)); }
    void set(int row, int col, std::string v) { cells_.at(index(row, col)) = std::move(v); }
    void set(int n, std::string v) { set(n, 1, std::move(v)); }
    int filledCells() const;
    // "StandardLetterPrices.automation": how messages name the block.
    const std::string& name() const { return name_; }
    bool inBounds(int row, int col = 1) const { return row >= 1 && row <= rows_ && col >= 1 && col <= cols_; }
    // Assigns a row's cells from column `first` on; an empty literal leaves its cell alone.
    void setRow(int row, std::initializer_list<const char*> texts, int first = 1);

private:
    size_t index(int row, int col) const;
    int rows_ = 0, cols_ = 0;
    std::string name_;
    std::vector<std::string> cells_;
};

struct StandardLetterPricesBlocks { PriceBlock machinable, automation, nonmachinable; };
struct StandardNonletterPricesBlocks { PriceBlock nonbarcodedFlats, barcodedFlats, marketingParcels, irregularParcels; };
struct FirstClassPricesBlocks { PriceBlock lettersMachinable, lettersAutomation, flatsNonautomation, flatsAutomation, parcels; };
struct BoundPrintedMatterPricesBlocks { PriceBlock flatsPound, flatsPiece, parcelsPound, parcelsPiece; };

struct PriceTables {
    StandardLetterPricesBlocks StandardLetterPrices;
    StandardNonletterPricesBlocks StandardNonletterPrices;
    PriceBlock StandardPiecePoundPrices;
    PriceBlock StandardFssPiecePoundPrices;
    FirstClassPricesBlocks FirstClassPrices;
    PriceBlock ParcelSelectLightweightPrices;
    PriceBlock PeriodicalPoundPrices;
    PriceBlock PeriodicalPiecePrices;
    PriceBlock PeriodicalBundlePrices;
    PriceBlock PeriodicalContainerPrices;
    PriceBlock ExtraServicePrices;
    BoundPrintedMatterPricesBlocks BoundPrintedMatterPrices;
};

// The twelve loaders. Each gives its table the blocks' bounds and assigns its fixed
// price texts; nothing else is touched.
void loadstdltrrates(PriceTables& t);
void loadstdnlrates(PriceTables& t);
void loadstdpclbrates(PriceTables& t);
void loadstdfsspclbrates(PriceTables& t);
void loadfcrates(PriceTables& t);
void loadltwrates(PriceTables& t);
void loadperlbrates(PriceTables& t);
void loadperpcrates(PriceTables& t);
void loadperbundlerates(PriceTables& t);
void loadpercontrates(PriceTables& t);
void loadextrassrates(PriceTables& t);
void loadBpmrates(PriceTables& t);

// All twelve in start-up order: Standard letters, Standard nonletters, Standard
// piece/pound, Standard FSS piece/pound, First-Class, Parcel Select Lightweight,
// Periodicals pound, piece, bundle and container, extra services, Bound Printed Matter.
void loadAllPriceTables(PriceTables& t);

}  // namespace tallymark
