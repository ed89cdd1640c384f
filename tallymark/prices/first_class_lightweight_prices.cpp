// First-Class Mail presort prices and Parcel Select Lightweight prices.

#include "tallymark/prices/price_tables.h"

namespace tallymark {

// Replaces the whole First-Class price set with five new blocks and then fills their cells. The
// row and column numbers used below stay within the sizes passed here: letters machinable 5×1,
// letters automation 6×4, flats non-automation 13×1, flats automation 14×4 and parcels 18×1.
// Assigning the set means a second call starts again from empty blocks rather than keeping old
// cells.
void loadfcrates(PriceTables& t) {
    auto& p = t.FirstClassPrices;
    p = {PriceBlock(5, 1, "FirstClassPrices.lettersMachinable"), PriceBlock(6, 4, "FirstClassPrices.lettersAutomation"),
         PriceBlock(13, 1, "FirstClassPrices.flatsNonautomation"), PriceBlock(14, 4, "FirstClassPrices.flatsAutomation"),
         PriceBlock(18, 1, "FirstClassPrices.parcels")};
    // Letters by weight step: 1 oz, 2 oz (the 1-ounce price), 3 oz, 3.5 oz, postcards.
    const char* machinable[] = {".452", ".452", ".702", ".827", ".283"};
    // Rows are numbered from 1 and the array from 0, so row j takes machinable[j - 1]. Rows 1 and
    // 2 get the same .452, which is the 2-ounce step priced at 1 ounce.
    for (int j = 1; j <= 5; ++j) p.lettersMachinable.set(j, machinable[j - 1]);
    // Each automation row follows the same weight steps as the machinable rows, with four level
    // columns. Rows 1 and 2 are equal for the same reason as in the machinable loop.
    p.lettersAutomation.setRow(1, {".419", ".399", ".399", ".376"});
    p.lettersAutomation.setRow(2, {".419", ".399", ".399", ".376"});
    p.lettersAutomation.setRow(3, {".669", ".649", ".649", ".626"});
    p.lettersAutomation.setRow(4, {".794", ".774", ".774", ".751"});
    p.lettersAutomation.setRow(5, {".272", ".263", ".263", ".250"});
    // Only column 1 of row 6 is set. The other three cells of that row are never filled here.
    p.lettersAutomation.set(6, 1, ".003");  // full-service discount per piece

    // Flats by ounce: the 1-ounce price plus .210 for each further ounce.
    p.flatsNonautomation.set(1, ".798");
    // The automation columns keep the same .210 step per ounce. For example, row 2 column 1 is
    // .750 + .210 = .960, and row 13 column 4 is .438 + 12 × .210 = 2.958.
    p.flatsAutomation.setRow(1, {".750", ".670", ".630", ".438"});
    p.flatsNonautomation.set(2, "1.008");
    p.flatsAutomation.setRow(2, {".960", ".880", ".840", ".648"});
    p.flatsNonautomation.set(3, "1.218");
    p.flatsAutomation.setRow(3, {"1.170", "1.090", "1.050", ".858"});
    p.flatsNonautomation.set(4, "1.428");
    p.flatsAutomation.setRow(4, {"1.380", "1.300", "1.260", "1.068"});
    p.flatsNonautomation.set(5, "1.638");
    p.flatsAutomation.setRow(5, {"1.590", "1.510", "1.470", "1.278"});
    p.flatsNonautomation.set(6, "1.848");
    p.flatsAutomation.setRow(6, {"1.800", "1.720", "1.680", "1.488"});
    p.flatsNonautomation.set(7, "2.058");
    p.flatsAutomation.setRow(7, {"2.010", "1.930", "1.890", "1.698"});
    p.flatsNonautomation.set(8, "2.268");
    p.flatsAutomation.setRow(8, {"2.220", "2.140", "2.100", "1.908"});
    p.flatsNonautomation.set(9, "2.478");
    p.flatsAutomation.setRow(9, {"2.430", "2.350", "2.310", "2.118"});
    p.flatsNonautomation.set(10, "2.688");
    p.flatsAutomation.setRow(10, {"2.640", "2.560", "2.520", "2.328"});
    p.flatsNonautomation.set(11, "2.898");
    p.flatsAutomation.setRow(11, {"2.850", "2.770", "2.730", "2.538"});
    p.flatsNonautomation.set(12, "3.108");
    p.flatsAutomation.setRow(12, {"3.060", "2.980", "2.940", "2.748"});
    p.flatsNonautomation.set(13, "3.318");
    p.flatsAutomation.setRow(13, {"3.270", "3.190", "3.150", "2.958"});
    // Row 14 holds the same per-piece full-service discount as letters row 6, again in column 1
    // only.
    p.flatsAutomation.set(14, 1, ".003");

    // Parcels by ounce (16 covers up to 15.999 oz); 17 the IMpb penalty, 18 the
    // irregular shape surcharge.
    p.parcels.set(1, "2.60");
    // Rows 1 to 8 all carry 2.60. From row 9 at 3.30 the price climbs by .05 per ounce to 3.65 at
    // row 16.
    p.parcels.set(2, "2.60");
    p.parcels.set(3, "2.60");
    p.parcels.set(4, "2.60");
    p.parcels.set(5, "2.60");
    p.parcels.set(6, "2.60");
    p.parcels.set(7, "2.60");
    p.parcels.set(8, "2.60");
    p.parcels.set(9, "3.30");
    p.parcels.set(10, "3.35");
    p.parcels.set(11, "3.40");
    p.parcels.set(12, "3.45");
    p.parcels.set(13, "3.50");
    p.parcels.set(14, "3.55");
    p.parcels.set(15, "3.60");
    p.parcels.set(16, "3.65");
    // Rows 17 and 18 hold per-piece add-ons rather than weight prices. mailing_postage.cpp reads
    // row 18 as the irregular shape surcharge.
    p.parcels.set(17, ".20");
    p.parcels.set(18, ".20");
}

// Replaces the Lightweight block with 17 rows by 7 columns. Rows 1 to 16 are ounce steps priced in
// three bands (1–8, 9–12 and 13–16), with every row of a band equal. Row 17 holds the fee, in
// column 1 only.
void loadltwrates(PriceTables& t) {
    auto& p = t.ParcelSelectLightweightPrices;
    p = PriceBlock(17, 7, "ParcelSelectLightweightPrices");
    // Columns: MNDC/None, NDC/None, NDC/DNDC, SCF/DNDC, SCF/DSCF, 5D/DNDC, 5D/DSCF.
    p.setRow(1, {"3.20", "2.82", "2.52", "2.01", "1.70", "1.62", "1.57"});
    p.setRow(2, {"3.20", "2.82", "2.52", "2.01", "1.70", "1.62", "1.57"});
    p.setRow(3, {"3.20", "2.82", "2.52", "2.01", "1.70", "1.62", "1.57"});
    p.setRow(4, {"3.20", "2.82", "2.52", "2.01", "1.70", "1.62", "1.57"});
    p.setRow(5, {"3.20", "2.82", "2.52", "2.01", "1.70", "1.62", "1.57"});
    p.setRow(6, {"3.20", "2.82", "2.52", "2.01", "1.70", "1.62", "1.57"});
    p.setRow(7, {"3.20", "2.82", "2.52", "2.01", "1.70", "1.62", "1.57"});
    p.setRow(8, {"3.20", "2.82", "2.52", "2.01", "1.70", "1.62", "1.57"});
    p.setRow(9, {"3.42", "3.01", "2.70", "2.31", "2.00", "1.90", "1.86"});
    p.setRow(10, {"3.42", "3.01", "2.70", "2.31", "2.00", "1.90", "1.86"});
    p.setRow(11, {"3.42", "3.01", "2.70", "2.31", "2.00", "1.90", "1.86"});
    p.setRow(12, {"3.42", "3.01", "2.70", "2.31", "2.00", "1.90", "1.86"});
    p.setRow(13, {"3.64", "3.20", "2.88", "2.60", "2.29", "2.18", "2.15"});
    p.setRow(14, {"3.64", "3.20", "2.88", "2.60", "2.29", "2.18", "2.15"});
    p.setRow(15, {"3.64", "3.20", "2.88", "2.60", "2.29", "2.18", "2.15"});
    p.setRow(16, {"3.64", "3.20", "2.88", "2.60", "2.29", "2.18", "2.15"});
    p.set(17, 1, ".20");  // fee for a parcel without a compliant IMpb
}

}  // namespace tallymark
