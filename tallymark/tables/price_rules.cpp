// How the 28 mail types are priced.
#include "tallymark/tables/price_rules.h"

#include "tallymark/tables/type_rows.h"

namespace tallymark {

namespace {

using T = MailType;
using B = PriceBlockId;
using Lay = PriceLineLayout;
using Lp = LinesPriced;
using Pp = PiecePoundRegime;
using Cb = CopyBarcoding;

constexpr CategoryRow kNoRow{0, false};
constexpr CategoryRow byCategory(int8_t row) { return {row, true}; }
constexpr CategoryRow fixedRow(int8_t row) { return {row, false}; }

constexpr PriceGroup kNoGroup{B::None, {}, kNoRow};
constexpr PriceCell kNoDiscount{B::None, kNoRow};
// Every Standard line takes the automation letters' discount.
constexpr PriceCell kStandardDiscount{B::StandardLettersAutomation, byCategory(4)};

// Four levels fill a five-slot array, so the fifth slot is value-initialized to nullptr;
// kMachinableLetters leaves three trailing nullptr slots and the First-Class PRESORT and MD lists
// leave four.
constexpr std::array<const char*, 5> kBarcodedLevels{"5B", "3B", "AB", "MB"};
constexpr std::array<const char*, 5> kNonbarcodedLevels{"5D", "3D", "AD", "MD"};
// The flat level lists fill all five slots, with SB or SD ahead of the 5-digit level, so flats
// price one more level than letters.
constexpr std::array<const char*, 5> kBarcodedFlatLevels{"SB", "5B", "3B", "AB", "MB"};
constexpr std::array<const char*, 5> kNonbarcodedFlatLevels{"SD", "5D", "3D", "AD", "MD"};
// SCOF takes both flat groups, barcoded in category row 2 and nonbarcoded in row 1; SAF and SNAF
// each take only one.
constexpr PriceGroup kBarcodedFlats{B::StandardBarcodedFlats, kBarcodedFlatLevels, byCategory(2)};
constexpr PriceGroup kNonbarcodedFlats{B::StandardNonbarcodedFlats, kNonbarcodedFlatLevels, byCategory(1)};

// A line whose code is nullptr only pads a table to its fixed length: five lines, or ten for
// co-sacked tables.
constexpr PeriodicalPieceLine kGap{nullptr, 0, 0};
// The last number is the same on every line of one table: 2 here, 1 for barcoded letters, 4 and 6
// for nonbarcoded flats.
constexpr PeriodicalPieceLine kNonbarcodedLetterLines[] = {{"MD", 4, 2}, {"AD", 3, 2}, {"3D", 2, 2}, {"5D", 1, 2}, kGap};
constexpr PeriodicalPieceLine kBarcodedLetterLines[] = {{"MB", 4, 1}, {"AB", 3, 1}, {"3B", 2, 1}, {"5B", 1, 1}, kGap};
constexpr PeriodicalPieceLine kMachinableNonbarcodedFlatLines[] = {
    {"MD", 4, 4}, {"AD", 3, 4}, {"3D", 2, 4}, {"5D", 1, 4}, {"SD", 9, 4}};
constexpr PeriodicalPieceLine kNonbarcodedFlatLines[] = {{"MD", 4, 6}, {"AD", 3, 6}, {"3D", 2, 6}, {"5D", 1, 6}, kGap};
constexpr PeriodicalPieceLine kMachinableBarcodedFlatLines[] = {
    {"MB", 4, 3}, {"AB", 3, 3}, {"3B", 2, 3}, {"5B", 1, 3}, {"SB", 9, 3}};
// Nonmachinable barcoded 5-digit copies take the machinable 5-digit price [1,3].
constexpr PeriodicalPieceLine kBarcodedFlatLines[] = {{"MB", 4, 5}, {"AB", 3, 5}, {"3B", 2, 5}, {"5B", 1, 3}, kGap};
// Co-sacked tables join the barcoded lines and then the nonbarcoded ones, so the two halves come
// from separate tables: the machinable barcoded and nonbarcoded flat tables here.
constexpr PeriodicalPieceLine kMachinableCoSackedLines[] = {
    {"MB", 4, 3}, {"AB", 3, 3}, {"3B", 2, 3}, {"5B", 1, 3}, {"SB", 9, 3},
    {"MD", 4, 4}, {"AD", 3, 4}, {"3D", 2, 4}, {"5D", 1, 4}, {"SD", 9, 4}};
// With no SB or SD lines, the nonmachinable co-sacked table ends in two gaps so it keeps the ten
// lines of kMachinableCoSackedLines.
constexpr PeriodicalPieceLine kCoSackedLines[] = {
    {"MB", 4, 5}, {"AB", 3, 5}, {"3B", 2, 5}, {"5B", 1, 3}, {"MD", 4, 6},
    {"AD", 3, 6}, {"3D", 2, 6}, {"5D", 1, 6}, kGap,         kGap};

// The in-county column of the codes without one of their own.
constexpr int8_t kNonbarcodedInCounty = kNotPeriodical.inCountyColumn;

// Only SMKP's row carries this text as its nonprofit refusal; every other row has nullptr there.
constexpr const char* kNoNonprofitMarketingParcels =
    "Tallymark has no prices for Standard Mail nonprofit marketing parcels, so it cannot compute the "
    "postage of this mailing. The mailing is not sorted.\r\rChoose commercial prices, or prepare the "
    "mailing as irregular or machinable parcels, in Mailing Categories.";

// Automation letters price all four barcoded levels but take no category row (kNoRow);
// nonmachinable letters price the nonbarcoded levels in row 3.
constexpr PriceGroup kAutomationLetters{B::StandardLettersAutomation, kBarcodedLevels, kNoRow};
constexpr PriceGroup kMachinableLetters{B::StandardLettersMachinable, {"AB", "MB"}, kNoRow};
constexpr PriceGroup kNonmachinableLetters{B::StandardLettersNonmachinable, kNonbarcodedLevels, byCategory(3)};
// Every First-Class group gets kNoRow; only the block and level list vary.
constexpr PriceGroup firstClass(B block, std::array<const char*, 5> levels) { return {block, levels, kNoRow}; }

// Rows must stay in the exact order of the MailType enumerators, because priceRules indexes this
// array by the enumerator's value. Periodicals rows leave the layout None and both groups empty
// and carry their pricing in the Periodicals rules column instead. FMP and FIP share one group and
// differ only in the irregular shape surcharge flag. Of the 28 rows, only SMKP sets the final
// flag, the one for content pairs by the heavy weight.
constexpr std::array<PriceRules, kMailTypeCount> kRows = {{
    // type, layout, barcoded group, nonbarcoded group, lines priced, FSS level machinable only,
    // SCF level, irregular shape surcharge, nonbarcoded surcharge, piece/pound regime,
    // full-service discount, nonprofit refusal, Periodicals rules, content pairs by the heavy weight
    {T::SAL, Lay::LevelsAtEachEntry, kAutomationLetters, kNoGroup, Lp::Always, false, false, false, false,
     Pp::HeavyEnteredWeight, kStandardDiscount, nullptr, kNotPeriodical, false},
    {T::SML, Lay::LevelsAtEachEntry, kMachinableLetters, kNoGroup, Lp::PerPieceOnly, false, false, false, false,
     Pp::HeavyEnteredWeight, kStandardDiscount, nullptr, kNotPeriodical, false},
    {T::SNML, Lay::LevelsAtEachEntry, kNoGroup, kNonmachinableLetters, Lp::Always, false, false, false, false,
     Pp::HeavyEnteredWeight, kStandardDiscount, nullptr, kNotPeriodical, false},
    {T::SAF, Lay::LevelsAtEachEntry, kBarcodedFlats, kNoGroup, Lp::Always, false, false, false, false,
     Pp::HeavyEnteredWeight, kStandardDiscount, nullptr, kNotPeriodical, false},
    {T::SNAF, Lay::LevelsAtEachEntry, kNoGroup, kNonbarcodedFlats, Lp::Always, true, false, false, false,
     Pp::HeavyEnteredWeight, kStandardDiscount, nullptr, kNotPeriodical, false},
    {T::SCOF, Lay::LevelsAtEachEntry, kBarcodedFlats, kNonbarcodedFlats, Lp::UnlessPiecePoundWithPermit, false, false,
     false, false, Pp::HeavyEnteredWeight, kStandardDiscount, nullptr, kNotPeriodical, false},
    {T::SMKP, Lay::ParcelEntries, kNoGroup, {B::StandardMarketingParcels, {}, byCategory(5)}, Lp::Always, false, true,
     false, true, Pp::HeavyEnteredWeight, kStandardDiscount, kNoNonprofitMarketingParcels, kNotPeriodical, true},
    {T::SMP, Lay::ParcelEntries, kNoGroup, {B::None, {}, fixedRow(17)}, Lp::PiecePoundOnly, false, false, false, true,
     Pp::HeavyEnteredWeight, kStandardDiscount, nullptr, kNotPeriodical, false},
    {T::SIP, Lay::ParcelEntries, kNoGroup, {B::StandardIrregularParcels, {}, fixedRow(16)}, Lp::Always, false, true,
     false, true, Pp::HeavyEnteredWeight, kStandardDiscount, nullptr, kNotPeriodical, false},
    {T::FAL, Lay::WeightStepByLevel, firstClass(B::FirstClassLettersAutomation, kBarcodedLevels), kNoGroup, Lp::Always,
     false, false, false, false, Pp::Never, {B::FirstClassLettersAutomation, fixedRow(6)}, nullptr, kNotPeriodical, false},
    {T::FML, Lay::WeightStep, firstClass(B::FirstClassLettersMachinable, {"PRESORT"}), kNoGroup, Lp::Always, false,
     false, false, false, Pp::Never, kNoDiscount, nullptr, kNotPeriodical, false},
    {T::FAF, Lay::WeightStepByLevel, firstClass(B::FirstClassFlatsAutomation, kBarcodedLevels), kNoGroup, Lp::Always,
     false, false, false, false, Pp::Never, {B::FirstClassFlatsAutomation, fixedRow(14)}, nullptr, kNotPeriodical, false},
    {T::FNAF, Lay::WeightStep, firstClass(B::FirstClassFlatsNonautomation, {"PRESORT"}), kNoGroup, Lp::Always, false,
     false, false, false, Pp::Never, kNoDiscount, nullptr, kNotPeriodical, false},
    {T::FMP, Lay::WeightStep, kNoGroup, firstClass(B::FirstClassParcels, {"MD"}), Lp::Always, false, false, false,
     false, Pp::Never, kNoDiscount, nullptr, kNotPeriodical, false},
    {T::FIP, Lay::WeightStep, kNoGroup, firstClass(B::FirstClassParcels, {"MD"}), Lp::Always, false, false, true,
     false, Pp::Never, kNoDiscount, nullptr, kNotPeriodical, false},
    // Periodicals rules: tray priced, zone by the AADC chart, copies, in-county column,
    // machinable lines, other lines
    {T::PAL, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Never, kNoDiscount, nullptr,
     {true, true, Cb::Barcoded, 1, kBarcodedLetterLines, kBarcodedLetterLines}, false},
    {T::PNAL, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Never, kNoDiscount, nullptr,
     {false, false, Cb::Nonbarcoded, kNonbarcodedInCounty, kNonbarcodedLetterLines, kNonbarcodedLetterLines}, false},
    {T::PAF, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Never, kNoDiscount, nullptr,
     {false, false, Cb::Barcoded, 3, kMachinableBarcodedFlatLines, kBarcodedFlatLines}, false},
    {T::PNAF, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Never, kNoDiscount, nullptr,
     {false, false, Cb::Nonbarcoded, kNonbarcodedInCounty, kMachinableNonbarcodedFlatLines, kNonbarcodedFlatLines}, false},
    {T::PCOF, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Never, kNoDiscount, nullptr,
     {false, false, Cb::ByPackage, 3, kMachinableCoSackedLines, kCoSackedLines}, false},
    {T::PIP, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Never, kNoDiscount, nullptr,
     {false, false, Cb::Nonbarcoded, kNonbarcodedInCounty, kNonbarcodedFlatLines, kNonbarcodedFlatLines}, false},
    // Bound Printed Matter is priced by zone, always by piece and pound.
    {T::BAF, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Always, kNoDiscount, nullptr,
     kNotPeriodical, false},
    {T::BNAF, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Always, kNoDiscount, nullptr,
     kNotPeriodical, false},
    {T::BCOF, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Always, kNoDiscount, nullptr,
     kNotPeriodical, false},
    {T::BMP, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Always, kNoDiscount, nullptr,
     kNotPeriodical, false},
    {T::BIP, Lay::None, kNoGroup, kNoGroup, Lp::Always, false, false, false, false, Pp::Always, kNoDiscount, nullptr,
     kNotPeriodical, false},
    {T::LMP, Lay::LightweightEntries, kNoGroup, {B::Lightweight, {}, kNoRow}, Lp::Always, false, false, false, false,
     Pp::Never, kNoDiscount, nullptr, kNotPeriodical, false},
    {T::LIP, Lay::LightweightEntries, kNoGroup, {B::Lightweight, {}, kNoRow}, Lp::Always, false, true, false, false,
     Pp::Never, kNoDiscount, nullptr, kNotPeriodical, false},
}};

// Checked at compile time, so adding a type or reordering rows without matching the enum stops the
// build instead of pricing one type by another's row.
static_assert(rowsInTypeOrder(kRows), "one row per mail type, in the types' order");

}  // namespace

// The enumerators run from 0 to 27 with no gaps, so the underlying value is a valid index. For
// example, FAL (the tenth enumerator) has value 9 and reads kRows[9], FAL's row.
const PriceRules& priceRules(MailType t) { return kRows[static_cast<std::size_t>(t)]; }
// With no type chosen yet, callers get kNotPeriodical, the same rules a non-Periodicals row
// carries.
const PeriodicalRules& periodicalRules(std::optional<MailType> t) { return t ? priceRules(*t).periodical : kNotPeriodical; }

// Only the Standard rows (HeavyEnteredWeight) depend on the settings; First-Class, Periodicals and
// Lightweight are never priced by piece and pound, and Bound Printed Matter always is.
bool pricedByPieceAndPound(MailType t, const MailTypeFile& mailType) {
    switch (priceRules(t).piecePound) {
        case PiecePoundRegime::Never: return false;
        case PiecePoundRegime::Always: return true;
        case PiecePoundRegime::HeavyEnteredWeight:
            // The && checks weightEntered first, so the piece weight is only compared for an
            // entered weight. The comparison is strict: a piece weighing exactly
            // kPiecePoundAboveMicroOunces stays on piece prices.
            return mailType.weightEntered() && mailType.pieceMicroOuncesOr0() > kPiecePoundAboveMicroOunces;
    }
    // Reached only for a value outside the three enumerators, which is then treated as not priced
    // by piece and pound.
    return false;
}

}  // namespace tallymark
