// Bound Printed Matter prices and the extra-service fees.

#include "tallymark/prices/price_tables.h"

namespace tallymark {

// Fills the extra-service fee block, which has 7 rows of up to 8 columns. Each row is one service,
// read by row and column in extra_services.cpp. Assigning a new PriceBlock replaces any values
// loaded earlier.
void loadextrassrates(PriceTables& t) {
    auto& p = t.ExtraServicePrices;
    p = PriceBlock(7, 8, "ExtraServicePrices");
    p.set(1, 1, "3.30");                                                             // certified
    // Columns 1-7 are the fees for insured values up to $50, $100, $200, $300, $400, $500 and
    // $600. insuranceFee adds column 8 once for each further $100 step above $600.
    p.setRow(2, {"2.10", "2.65", "3.35", "4.35", "5.50", "6.65", "9.05", "1.25"});  // insurance
    p.set(3, 1, "4.95");                                                             // restricted
    // Column 1 is the return receipt, column 2 the electronic one and column 3 the receipt for
    // merchandise. extrascalc reads them for its rows 9, 10 and 8.
    p.setRow(4, {"2.70", "1.35", "4.20"});                                           // return receipts
    p.set(5, 1, "2.35");                                                             // signature
    // Column 1 is the fee with no declared value. Columns 2-4 cover values up to $100, $500 and
    // $1000. registeredFee adds column 5 once per further $1000 step.
    p.setRow(6, {"11.70", "12.50", "14.55", "16.10", "1.55"});                       // registered
    p.set(7, 1, ".35");                                                              // tracking
}

// Fills the pound prices and piece prices. Row 1, 2 or 3 is the entry "None", "DNDC" or "DSCF", in
// the order bpmZoneCalc walks them.
void loadBpmrates(PriceTables& t) {
    auto& p = t.BoundPrintedMatterPrices;
    p = {PriceBlock(3, 8, "BoundPrintedMatterPrices.flatsPound"), PriceBlock(7, 1, "BoundPrintedMatterPrices.flatsPiece"),
         PriceBlock(3, 8, "BoundPrintedMatterPrices.parcelsPound"), PriceBlock(3, 1, "BoundPrintedMatterPrices.parcelsPiece")};
    // Zone columns 2 (zones 1-2) to 8 (zones 8-9); "0" where the entry does not reach.
    p.flatsPound.setRow(1, {".135", ".143", ".194", ".247", ".316", ".357", ".480"}, 2);
    // Rows 2 and 3 keep all seven zone columns, so every entry has a cell for every zone that
    // bpmZoneCalc reads.
    p.flatsPound.setRow(2, {".062", ".069", ".124", ".186", "0", "0", "0"}, 2);
    p.flatsPound.setRow(3, {".035", "0", "0", "0", "0", "0", "0"}, 2);
    p.parcelsPound.setRow(1, {".182", ".217", ".264", ".326", ".400", ".461", ".603"}, 2);
    p.parcelsPound.setRow(2, {".099", ".134", ".188", ".250", "0", "0", "0"}, 2);
    p.parcelsPound.setRow(3, {".071", "0", "0", "0", "0", "0", "0"}, 2);
    // Presort by entry, FSS by entry, full-service discount.
    const char* flats[] = {"1.241", "1.125", ".658", "1.239", "1.123", ".656", ".001"};
    // bpmZoneCalc reads row e for presort and row 3+e for the second price kind. For example, DNDC
    // (e = 2) on the second kind reads row 5, "1.123". Row 7 is charged once per barcoded piece
    // under full service.
    for (int i = 1; i <= 7; ++i) p.flatsPiece.set(i, flats[i - 1]);
    const char* parcels[] = {"1.503", "1.387", ".897"};
    // Parcels have only the presort kind, so row e alone is used.
    for (int i = 1; i <= 3; ++i) p.parcelsPiece.set(i, parcels[i - 1]);
}

}  // namespace tallymark
