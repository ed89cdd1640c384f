// Periodicals pound, piece, bundle and container prices.

#include "tallymark/prices/price_tables.h"

namespace tallymark {

// A block of 4 rows and 9 columns; cells that are not set stay empty, and priceText refuses them.
// Row 2 fills only the first three columns, the DSCF, DADC and zones 1-2 groups, which are the
// only groups periodicalPounds reads it for.
void loadperlbrates(PriceTables& t) {
    auto& p = t.PeriodicalPoundPrices;
    p = PriceBlock(4, 9, "PeriodicalPoundPrices");
    // DSCF/FSS, DADC, zones 1-2, 3, 4, 5, 6, 7, 8-9.
    p.setRow(1, {".176", ".188", ".212", ".230", ".291", ".364", ".445", ".539", ".623"});
    p.setRow(2, {".132", ".141", ".159"});  // science of agriculture
    p.setRow(3, {".132", ".141", ".157"});  // nonadvertising
    p.setRow(4, {".201", ".001"});          // in-county pound; full-service discount
}

// Rows 5 to 7 hold the in-county piece prices read for 5-digit, 3-digit and basic pieces. Row 8,
// column 1 is multiplied by the nonadvertising percentage in millionths.
void loadperpcrates(PriceTables& t) {
    auto& p = t.PeriodicalPiecePrices;
    p = PriceBlock(9, 6, "PeriodicalPiecePrices");
    p.setRow(1, {".216", ".311", ".300", ".311", ".329", ".329"});
    p.setRow(2, {".284", ".416", ".390", ".416", ".466", ".472"});
    p.setRow(3, {".304", ".435", ".407", ".435", ".554", ".579"});
    p.setRow(4, {".341", ".473", ".438", ".473", ".658", ".658"});
    p.setRow(5, {".051", ".115", ".109"});
    p.setRow(6, {".053", ".128", ".116"});
    p.setRow(7, {".064", ".141", ".124"});
    p.setRow(8, {".00108", ".008"});  // nonadvertising adjustment; in-county DDU discount
    p.setRow(9, {".230", ".360"}, 3);
}

void loadperbundlerates(PriceTables& t) {
    auto& p = t.PeriodicalBundlePrices;
    p = PriceBlock(5, 6, "PeriodicalBundlePrices");
    p.setRow(1, {".313", ".354", ".493", ".749"});
    p.setRow(2, {".314", ".456", ".703"}, 2);
    p.setRow(3, {".317", ".580"}, 3);
    p.set(4, 4, ".212");
    p.setRow(5, {".314", ".463", ".705", ".000", ".314"}, 2);
}

// Cells holding an empty string count as missing prices, and reading one throws NoPrice.
void loadpercontrates(PriceTables& t) {
    auto& p = t.PeriodicalContainerPrices;
    p = PriceBlock(5, 6, "PeriodicalContainerPrices");
    p.set(1, 1, ".974");
    p.setRow(2, {"1.407", ".866", "", "", ".866", ".866"});
    p.setRow(3, {"1.840", "1.299", ".866", "", "1.299", "1.299"});
    p.setRow(4, {"2.165", "1.624", "1.515", "", "1.624", "1.624"});
    p.setRow(5, {"2.922", "2.273", "2.167", ".462", "2.273", "2.273"});
}

}  // namespace tallymark
