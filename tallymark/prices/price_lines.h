#pragma once
// The price-line engine: counts the pieces of one price category, prices them and
// appends a row to StatementLines.

#include <cstdint>
#include <string>

#include "tallymark/prices/number_text.h"

namespace tallymark {

struct PricesLayer;

// Pieces of the packages at price level priceCode whose container is entered at
// entryCode (Periodicals: every entry, less in-county copies when those prices are
// claimed).
int32_t countPieces(PricesLayer& s, const std::string& priceCode, const std::string& entryCode);

// One line; poundFlag 0 piece line, 1 pound line (permit imprint only). Returns the
// line's postage: exact for a piece line, to 4 decimals for a pound line. Throws NoPrice
// when priceText is not a price.
Money ratecalc(PricesLayer& s, uint8_t poundFlag, const std::string& priceCode, const std::string& entryCode,
                const std::string& priceText);

// Piece and pound price combined per piece, rounded up to the next tenth of a cent:
// "0.322", as general text ("0.75") or, for the instructions, fixed text ("0.750").
std::string pcrate(const PricesLayer& s, const std::string& piecePrice, const std::string& poundPrice,
                   bool instructions = false);

// The full-service discount of a line as fixed text with 4 or 3 decimals; empty when
// fullService is not set.
std::string discount(const PricesLayer& s, int32_t pieces, bool fullService, bool fourDecimals);

// Full-service discount per piece of the mailing's class (0 when it has none).
double discountPerPiece(const PricesLayer& s);

// Whether a line of priceCode takes the full-service discount.
bool fullServiceLine(const PricesLayer& s, const std::string& priceCode);

}  // namespace tallymark
