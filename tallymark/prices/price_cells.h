#pragma once
// Reading a price cell as a number, and the rules that pick the cell of a price line.
// A cell outside its block or one that holds no price is never read as 0: it raises
// NoPrice, whose message names the block and cell.

#include <stdexcept>
#include <string>

#include "common/platform/user_error.h"
#include "tallymark/prices/number_text.h"
#include "tallymark/prices/price_tables.h"
#include "tallymark/tables/price_rules.h"

namespace tallymark {

struct PricesLayer;

class NoPrice : public common::platform::UserError {
public:
    using UserError::UserError;
};

// The cell's text, checked: NoPrice when out of bounds or empty.
const std::string& priceText(const PriceBlock& b, int row, int col = 1);
double priceValue(const PriceBlock& b, int row, int col = 1);
// The cell's price as Money, exactly as the cell writes it.
Money priceMoney(const PriceBlock& b, int row, int col = 1);
std::string noPriceMessage(const std::string& block, int row, int col);

// Row offset of the Standard Mail tables: 0 commercial, 10 any other category.
int standardRowOffset(const PricesLayer& s);
// "None" 1, "DNDC" 2, "DSCF" 3; 0 for anything else.
int entryIndex(const std::string& entry);
// Column of a price level in the Standard Mail and First-Class blocks (1-5); 0 none.
int levelColumn(const std::string& level);
// First-Class weight step of letters, flats or parcels; 0 when the weight is missing.
int firstClassStep(const PricesLayer& s);
// Weight rounded up to whole ounces; 0 when missing or not above 0.
int ouncesStep(double ounces);
// Lightweight column by level and entry; 0 none.
int lightweightColumn(const std::string& level, const std::string& entry);
// Bound Printed Matter pound column of zone slot 2..9.
inline int bpmZoneColumn(int slot) { return slot >= 9 ? 8 : slot; }
// Periodicals outside-county piece row by level ("5D"/"5B" 1 ... "SD"/"SB" 9); 0 none.
int periodicalPieceRow(const std::string& level);

// A block row in the mailing's price category.
int categoryRow(const PricesLayer& s, CategoryRow row);
// The block of the tables; an empty one for PriceBlockId::None.
const PriceBlock& priceBlock(const PriceTables& t, PriceBlockId id);

// The message for a mailing whose prices the tables do not hold, naming the price
// category; empty when every price the mailing needs is there. Of the sorted type, or of
// the type about to be sorted.
std::string unpricedCategoryMessage(const PricesLayer& s);
std::string unpricedCategoryMessage(const PricesLayer& s, std::optional<MailType> type);

}  // namespace tallymark
