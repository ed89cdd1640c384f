#pragma once
// Where the Periodicals statement (PS Form 3541) puts things: the front page's postage
// summary, each back page's check box and totals, and the tables of the pound, bundle
// and container pages, in points. The pages are drawn from these places and the
// section prints its values at them.

#include <span>

#include "tallymark/statements/back_page_places.h"
#include "tallymark/statements/grid_cells.h"

namespace tallymark {

std::span<const PartPlaces> form3541Parts();

// The postage summary of the front page, in the order the form lists its boxes.
inline constexpr PartTotal kInCountyPostage{550, 319, "Total In-County Postage"};
inline constexpr PartTotal kPoundPostage{460, 339, "Outside-County Pound Postage"};
inline constexpr PartTotal kPiecePostage{460, 361, "Outside-County Piece Postage"};
inline constexpr PartTotal kBundleCharges{460, 381, "Bundle Charges"};
inline constexpr PartTotal kContainerCharges{460, 402, "Container Charges"};
inline constexpr PartTotal kOutsideCountySubtotal{460, 424, "Outside-County Subtotal"};
inline constexpr PartTotal kPreferredDiscount{460, 445, "Less: Preferred Price Discount"};
inline constexpr PartTotal kOutsideLessDiscount{460, 466, "Outside-County Postage less Discount"};
inline constexpr PartTotal kRideAlongPostage{460, 487, "Ride-Along Postage"};
inline constexpr PartTotal kOutsideCountyPostage{550, 509, "Total Outside-County Postage"};
inline constexpr PartTotal kTotalPostage{550, 533, "Total Postage"};
inline constexpr PartTotal kPostageSummary[] = {
    kInCountyPostage,       kPoundPostage,      kPiecePostage,        kBundleCharges,
    kContainerCharges,      kOutsideCountySubtotal, kPreferredDiscount, kOutsideLessDiscount,
    kRideAlongPostage,      kOutsideCountyPostage,  kTotalPostage};

// The pound page's rows are this high; each table's columns are the right edges of
// its values.
inline constexpr double kPoundRowHeight = 14;

// Advertising pounds by entry and zone: DSCF, DADC, zones 1 & 2 to 9 and the total.
struct AdvertisingPoundTable {
    double top;
    double subscriberCopies, otherCopies, totalCopies, pounds, advertisingPounds, advertisingPostage;
};
inline constexpr AdvertisingPoundTable kAdvertisingPounds{182, 150, 198, 247, 302, 352, 558};

// Nonadvertising pounds by entry (DSCF, DADC, all others) and their totals.
struct NonadvertisingPoundTable {
    double top;
    double pounds, advertisingPounds, nonadvertisingPounds, postage;
    PartTotal nonadvertisingTotal, poundTotal;
};
inline constexpr NonadvertisingPoundTable kNonadvertisingPounds{
    418, 120, 205, 320, 558,
    {558, 460, "Total Nonadvertising Pound Postage"}, {558, 486.6, "Total Pound Postage"}};

// Pound postage when advertising is not priced apart, by entry, and its totals.
struct WholePoundTable {
    double top;
    double subscriberCopies, otherCopies, totalCopies, pounds, postage;
    PartTotal nonadvertisingTotal, poundTotal;
};
inline constexpr WholePoundTable kWholePounds{
    606, 160, 228, 282, 342, 558,
    {558, 648, "Total Nonadvertising Pound Postage"}, {558, 669, "Total Pound Postage"}};

// The zoneless warning stands below the pound tables.
inline constexpr double kPoundZonelessTop = 512;

// The in-county page: line 2 parts its copies into subscribers' and others' and gives
// their pounds; the piece lines give pieces and copies; line 19 the full-service copies.
struct InCountyColumns {
    double subscriberCopies, otherCopies, totalCopies, pounds, pieces, copies, fullServiceCopies, postage;
};
inline constexpr InCountyColumns kInCountyColumns{190, 250, 325, 395, 300, 380, 420, 558};

// The outside-county piece page: line 36 gives the nonadvertising percentage and the
// adjustment it makes, line 38 the full-service copies.
struct OutsidePieceColumns {
    double copies, pieces, postage, nonadvertisingPercent, adjustment, fullServiceCopies;
};
inline constexpr OutsidePieceColumns kOutsidePieceColumns{284, 374, 558, 200, 460, 430};

// The columns each line of those pages prints its values at, with their heads.
GridLine inCountyLine(int line);
GridLine outsidePieceLine(int line);

// The bundle and container pages: the count and the charge of each line.
struct ChargeColumns {
    double count, charge;
};
inline constexpr ChargeColumns kChargeColumns{350, 550};

// The y in points of bundle line j (1 to 15, in the order of the bundle price codes)
// and of container line j (1 to 41, in the order of the container price codes).
double bundleLineY(int j);
double containerLineY(int j);
inline constexpr double kBundleLineHeight = 14.6, kContainerLineHeight = 12.82;

}  // namespace tallymark
