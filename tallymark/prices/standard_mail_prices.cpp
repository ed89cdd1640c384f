// Standard Mail prices of the 10 April 2016 price list. Rows 1-3 are commercial, rows
// 11-13 (and 15-18) nonprofit, by entry None, DNDC, DSCF.
//
// Nonprofit cells marked "derived" were not taken from the list itself but worked out
// from the cells it does give, by one of two rules:
//   rule A: a flats or parcel minimum per piece = piece price + pound price x 3.3/16,
//           rounded half up to 3 decimals (every listed flats and parcel cell obeys it);
//   rule B: nonprofit discounts equal commercial ones, so within one shape a nonprofit
//           cell is the commercial cell less one constant: .115 letters, .139 flats,
//           .118 for the piece part of flats piece/pound prices (with the nonprofit FSS
//           pound prices as the pound part).
// The nonprofit marketing parcel cells (marketingParcels rows 11-13 and piece/pound row
// 15) are not known and stay empty: a mailing that needs them is refused before it is
// priced.

#include "tallymark/prices/price_tables.h"

namespace tallymark {

void loadstdltrrates(PriceTables& t) {
    auto& p = t.StandardLetterPrices;
    p = {PriceBlock(13, 2, "StandardLetterPrices.machinable"), PriceBlock(14, 4, "StandardLetterPrices.automation"),
         PriceBlock(13, 5, "StandardLetterPrices.nonmachinable")};
    p.machinable.setRow(1, {".307", ".290"});
    p.machinable.setRow(2, {".272", ".255"});
    p.machinable.setRow(3, {".246"}, 2);
    p.machinable.setRow(11, {".192", ".175"});  // [11,2] derived, rule B
    p.machinable.setRow(12, {".157", ".140"});  // derived, rule B
    p.machinable.setRow(13, {".131"}, 2);       // derived, rule B

    p.automation.setRow(1, {".291", ".274", ".274", ".255"});
    p.automation.setRow(2, {".256", ".239", ".239", ".220"});
    p.automation.setRow(3, {".230", ".230", ".211"}, 2);
    p.automation.set(4, 1, ".001");  // full-service discount per piece
    p.automation.setRow(11, {".176", ".159", ".159", ".140"});  // [11,1..3] derived, rule B
    p.automation.setRow(12, {".141", ".124", ".124", ".105"});  // derived, rule B
    p.automation.setRow(13, {".115", ".115", ".096"}, 2);       // derived, rule B
    p.automation.set(14, 1, ".001");

    p.nonmachinable.setRow(1, {".653", ".579", ".553", ".464"});
    p.nonmachinable.setRow(2, {".618", ".544", ".518", ".429"});
    p.nonmachinable.setRow(3, {".535", ".509", ".420"}, 2);
    p.nonmachinable.setRow(11, {".538", ".464", ".438", ".349"});  // derived, rule B
    p.nonmachinable.setRow(12, {".503", ".429", ".403", ".314"});  // derived, rule B
    p.nonmachinable.setRow(13, {".420", ".394", ".305"}, 2);       // derived, rule B
}

void loadstdnlrates(PriceTables& t) {
    auto& p = t.StandardNonletterPrices;
    p = {PriceBlock(13, 5, "StandardNonletterPrices.nonbarcodedFlats"),
         PriceBlock(13, 5, "StandardNonletterPrices.barcodedFlats"),
         PriceBlock(13, 4, "StandardNonletterPrices.marketingParcels"),
         PriceBlock(13, 4, "StandardNonletterPrices.irregularParcels")};
    p.nonbarcodedFlats.setRow(1, {".580", ".546", ".494", ".425", ".410"});
    p.nonbarcodedFlats.setRow(2, {".547", ".513", ".461", ".392", ".377"});
    p.nonbarcodedFlats.setRow(3, {".503", ".451", ".382", ".367"}, 2);
    // Nonprofit flats derived, rule B (.139); the FSS column also agrees with rule A.
    p.nonbarcodedFlats.setRow(11, {".441", ".407", ".355", ".286", ".271"});
    p.nonbarcodedFlats.setRow(12, {".408", ".374", ".322", ".253", ".238"});
    p.nonbarcodedFlats.setRow(13, {".364", ".312", ".243", ".228"}, 2);

    p.barcodedFlats.setRow(1, {".539", ".522", ".467", ".376", ".331"});
    p.barcodedFlats.setRow(2, {".506", ".489", ".434", ".343", ".298"});
    p.barcodedFlats.setRow(3, {".479", ".424", ".333", ".288"}, 2);
    // Nonprofit derived, rule B; [11,4] ".237" is also a published figure of the list.
    p.barcodedFlats.setRow(11, {".400", ".383", ".328", ".237", ".192"});
    p.barcodedFlats.setRow(12, {".367", ".350", ".295", ".204", ".159"});
    p.barcodedFlats.setRow(13, {".340", ".285", ".194", ".149"}, 2);

    p.marketingParcels.setRow(1, {"1.596", "1.195"});
    p.marketingParcels.setRow(2, {"1.144", ".817", ".722"}, 2);
    p.marketingParcels.setRow(3, {".763", ".668"}, 3);
    // Rows 11-13 unknown: left empty.

    p.irregularParcels.setRow(11, {"1.616", "1.282"});
    p.irregularParcels.setRow(12, {"1.232", ".851", ".773"}, 2);
    p.irregularParcels.setRow(13, {".796", ".718"}, 3);
}

void loadstdpclbrates(PriceTables& t) {
    auto& p = t.StandardPiecePoundPrices;
    p = PriceBlock(18, 7, "StandardPiecePoundPrices");
    p.setRow(1, {".423", ".389", ".337", ".268", ".763", ".602", ".554"});
    p.setRow(2, {".382", ".365", ".310", ".219", ".763", ".602", ".554"});
    p.setRow(3, {".423", ".389", ".337", ".268", ".763", ".602", ".554"});
    p.setRow(5, {"1.362", ".961", ".634", ".539", "1.133", ".888", ".625"});
    p.set(8, 1, ".061");
    // Rows 11-13 derived: piece part rule B (.118), pound part the nonprofit FSS pound
    // prices; row 13 equals row 11 as commercial row 3 equals row 1.
    p.setRow(11, {".305", ".271", ".219", ".150", ".660", ".499", ".451"});
    p.setRow(12, {".264", ".247", ".192", ".101", ".660", ".499", ".451"});
    p.setRow(13, {".305", ".271", ".219", ".150", ".660", ".499", ".451"});
    // Row 15 unknown: left empty.
    p.setRow(16, {"1.400", "1.066", ".685", ".607", "1.048", ".803", ".540"});
    p.setRow(17, {"1.291", ".893", "", ".607", "1.048", ".803", ".540"});
    p.set(18, 1, ".061");
}

void loadstdfsspclbrates(PriceTables& t) {
    auto& p = t.StandardFssPiecePoundPrices;
    p = PriceBlock(12, 6, "StandardFssPiecePoundPrices");
    p.setRow(1, {".253", ".253", ".253", ".763", ".602", ".554"});
    p.setRow(2, {".174", ".174", ".174", ".763", ".602", ".554"});
    p.setRow(11, {".135", ".135", ".135", ".660", ".499", ".451"});
    p.setRow(12, {".056", ".056", ".056", ".660", ".499", ".451"});
}

}  // namespace tallymark
