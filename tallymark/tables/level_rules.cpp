// The levels' rules of the 28 mail types.
#include "tallymark/tables/level_rules.h"

#include "tallymark/tables/type_rows.h"

namespace tallymark {

namespace {

using T = MailType;
using P = FiveDigitPackages;
using St = FiveDigitSticker;
using Cut = TrayCut;
using U = SchemeUse;

// Alias so rows read kNone. The rows that never make 5-digit packages (SML, FML, FMP, FIP) pair it
// with kNoRate.
constexpr MinimumColumn kNone = kNoMinimum;
// The same fixedMinimum shorthand as in the other rule tables.
constexpr MinimumColumn fixed(int32_t n) { return fixedMinimum(n); }
// Short names for the shared minimums; kPeriodicalSacks fills the Periodicals rows of each level
// table.
constexpr MinimumColumn kFlatTray = kFlatTrayMinimum;
constexpr MinimumColumn kPeriodicalSacks = kPeriodicalSackMinimum;

// Both halves are empty, meaning the row sets no price at that level.
constexpr RatePair kNoRate{"", ""};
// Both halves carry one code: same("5B") gives {"5B", "5B"}.
constexpr RatePair same(const char* r) { return {r, r}; }
// Pairs whose halves differ, used only by the co-sacked rows SCOF and PCOF for their FSS and
// 5-digit prices.
constexpr RatePair kFssCoSacked{"SB", "SD"};
constexpr RatePair kFiveCoSacked{"5B", "5D"};

// Cells are positional, following FiveDigitRules' field order. SML and FML take the ThreeOrMixed
// sticker and FMP and FIP take none. SMKP, SMP, SIP, LMP and LIP make 5-digit packages only at SCF
// or NDC entry. Only SNML repeats into a full tray and cuts letter trays, only FNAF cuts flat
// trays, and only FAF treats scheme trays as 5-digit.
constexpr std::array<FiveDigitRules, kMailTypeCount> kRows = {{
    // type, packages, sticker, container minimum, repeat takes a full tray, package minimum,
    // tray cut, FSS bundles, 5-digit schemes, FSS price, 5-digit price, scheme trays as 5-digit
    {T::SAL, P::Always, St::FiveDigit, fixed(150), false, kSameAsContainer, Cut::None, U::Never, U::Always, kNoRate,
     same("5B"), false},
    {T::SML, P::Never, St::ThreeOrMixed, kNone, false, kNone, Cut::None, U::Never, U::Always, kNoRate, kNoRate, false},
    {T::SNML, P::Always, St::FiveDigit, fixed(150), true, fixed(10), Cut::LetterTray, U::Never, U::Never, kNoRate,
     same("5D"), false},
    {T::SAF, P::Always, St::FiveDigit, kStandardFlatSacks, false, kLightFlats, Cut::None, U::MachinableOnly, U::Always,
     same("SB"), same("5B"), false},
    {T::SNAF, P::Always, St::FiveDigit, kStandardFlatSacks, false, kLightFlats, Cut::None, U::MachinableOnly,
     U::MachinableOnly, same("SD"), same("5D"), false},
    {T::SCOF, P::Always, St::FiveDigit, kStandardFlatSacks, false, kLightFlats, Cut::None, U::MachinableOnly,
     U::MachinableOnly, kFssCoSacked, kFiveCoSacked, false},
    {T::SMKP, P::ScfOrNdcEntryOnly, St::FiveDigit, kParcelSacks, false, kSameAsContainer, Cut::None, U::Never,
     U::Always, kNoRate, same("5D"), false},
    {T::SMP, P::ScfOrNdcEntryOnly, St::FiveDigit, kParcelSacks, false, kSameAsContainer, Cut::None, U::Never, U::Always,
     kNoRate, same("5D"), false},
    {T::SIP, P::ScfOrNdcEntryOnly, St::FiveDigit, kParcelSacks, false, kSameAsContainer, Cut::None, U::Never, U::Always,
     kNoRate, same("5D"), false},
    {T::FAL, P::Always, St::FiveDigit, fixed(150), false, kSameAsContainer, Cut::None, U::Never, U::Always, kNoRate,
     same("5B"), false},
    {T::FML, P::Never, St::ThreeOrMixed, kNone, false, kNone, Cut::None, U::Never, U::Always, kNoRate, kNoRate, false},
    {T::FAF, P::Always, St::FiveDigit, kFlatTray, false, fixed(10), Cut::None, U::Never, U::Always, kNoRate,
     same("5B"), true},
    {T::FNAF, P::Always, St::FiveDigit, kFlatTray, false, fixed(10), Cut::FlatTray, U::Never, U::Never, kNoRate,
     same("PRESORT"), false},
    {T::FMP, P::Never, St::None, kNone, false, kNone, Cut::None, U::Never, U::Always, kNoRate, kNoRate, false},
    {T::FIP, P::Never, St::None, kNone, false, kNone, Cut::None, U::Never, U::Always, kNoRate, kNoRate, false},
    {T::PAL, P::Always, St::FiveDigit, fixed(150), false, kSameAsContainer, Cut::None, U::Never, U::Always, kNoRate,
     same("5B"), false},
    {T::PNAL, P::Always, St::FiveDigit, fixed(24), false, fixed(6), Cut::None, U::Never, U::Never, kNoRate,
     same("5D"), false},
    {T::PAF, P::Always, St::FiveDigit, kPeriodicalSacks, false, fixed(6), Cut::None, U::MachinableOnly, U::Always,
     same("SB"), same("5B"), false},
    {T::PNAF, P::Always, St::FiveDigit, kPeriodicalSacks, false, fixed(6), Cut::None, U::MachinableOnly,
     U::MachinableOnly, same("SD"), same("5D"), false},
    {T::PCOF, P::Always, St::FiveDigit, kPeriodicalSacks, false, fixed(6), Cut::None, U::MachinableOnly,
     U::MachinableOnly, kFssCoSacked, kFiveCoSacked, false},
    {T::PIP, P::Always, St::FiveDigit, kPeriodicalSacks, false, fixed(6), Cut::None, U::Never, U::Never, kNoRate,
     same("5D"), false},
    {T::BAF, P::Always, St::FiveDigit, fixed(20), false, kBoundFlatBundles, Cut::None, U::MachinableOnly, U::Always,
     same("SB"), same("PRESORT"), false},
    {T::BNAF, P::Always, St::FiveDigit, kBoundFlatSacks, false, kBoundFlatBundles, Cut::None, U::MachinableOnly,
     U::MachinableOnly, same("SB"), same("PRESORT"), false},
    {T::BCOF, P::Always, St::FiveDigit, fixed(20), false, kBoundFlatBundles, Cut::None, U::MachinableOnly,
     U::MachinableOnly, same("SB"), same("PRESORT"), false},
    {T::BMP, P::Always, St::FiveDigit, kBoundParcelSacks, false, kSameAsContainer, Cut::None, U::Never, U::Always,
     same("SB"), same("PRESORT"), false},
    {T::BIP, P::Always, St::FiveDigit, kBoundParcelSacks, false, kBoundParcelBundles, Cut::None, U::Never, U::Always,
     same("SB"), same("PRESORT"), false},
    {T::LMP, P::ScfOrNdcEntryOnly, St::FiveDigit, kParcelSacks, false, kSameAsContainer, Cut::None, U::Never,
     U::Always, kNoRate, same("5D"), false},
    {T::LIP, P::ScfOrNdcEntryOnly, St::FiveDigit, kParcelSacks, false, kSameAsContainer, Cut::None, U::Never,
     U::Always, kNoRate, same("5D"), false},
}};

// A minimum column holding only its rule, with its other members value-initialized. It is the
// container minimum of the SML and FML 3-digit rows, both of which have a package minimum of 1.
constexpr MinimumColumn kLocalRuleOnly{MinimumRule::LocalRuleOnly};
// Empty codes and a zero count, for rows that set no price by container.
constexpr HeldRate kNoHeldRate{"", "", 0};
// Both codes the same with a count of 0, as heldSame("AB") gives for SML.
constexpr HeldRate heldSame(const char* r) { return {r, r, 0}; }
// Shared by SNAF and SCOF. SNML writes the same codes inline with 150 as its count, the only
// nonzero count in the table.
constexpr HeldRate kThreeOrMixedDigit{"3D", "AD", 0};

// The scheme group minimum is 150 in every row except PAL's 1, and PAL alone prices scheme trays
// under 150 pieces at "3B" instead of "AB". Only BAF, BNAF and BCOF show progress while grouping.
// Only SNML repeats into a full tray. PCOF's own-level price is the only pair written with
// different halves.
constexpr std::array<ThreeDigitRules, kMailTypeCount> kThreeRows = {{
    // type, container minimum, repeat takes a full tray, package minimum, tray cut, grouping
    // shows progress, own-level price, price by container, scheme group minimum, scheme tray
    // price under 150 pieces
    {T::SAL, fixed(125), false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 150, "AB"},
    {T::SML, kLocalRuleOnly, false, fixed(1), Cut::None, false, kNoRate, heldSame("AB"), 150, "AB"},
    {T::SNML, fixed(150), true, fixed(10), Cut::LetterTray, false, kNoRate, {"3D", "AD", 150}, 150, "AB"},
    {T::SAF, kStandardFlatSacks, false, fixed(10), Cut::None, false, same("3B"), kNoHeldRate, 150, "AB"},
    {T::SNAF, kStandardFlatSacks, false, fixed(10), Cut::None, false, kNoRate, kThreeOrMixedDigit, 150, "AB"},
    {T::SCOF, kStandardFlatSacks, false, fixed(10), Cut::None, false, same("3B"), kThreeOrMixedDigit, 150, "AB"},
    {T::SMKP, kParcelSacks, false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 150, "AB"},
    {T::SMP, kParcelSacks, false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 150, "AB"},
    {T::SIP, kParcelSacks, false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 150, "AB"},
    {T::FAL, fixed(125), false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 150, "AB"},
    {T::FML, kLocalRuleOnly, false, fixed(1), Cut::None, false, kNoRate, heldSame("PRESORT"), 150, "AB"},
    {T::FAF, kFlatTray, false, fixed(10), Cut::FlatTray, false, same("3B"), kNoHeldRate, 150, "AB"},
    {T::FNAF, kFlatTray, false, fixed(10), Cut::FlatTray, false, kNoRate, heldSame("PRESORT"), 150, "AB"},
    {T::FMP, kParcelSacks, false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 150, "AB"},
    {T::FIP, kParcelSacks, false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 150, "AB"},
    {T::PAL, fixed(125), false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 1, "3B"},
    {T::PNAL, fixed(24), false, fixed(6), Cut::None, false, same("3D"), kNoHeldRate, 150, "AB"},
    {T::PAF, kPeriodicalSacks, false, fixed(6), Cut::None, false, same("3B"), kNoHeldRate, 150, "AB"},
    {T::PNAF, kPeriodicalSacks, false, fixed(6), Cut::None, false, same("3D"), kNoHeldRate, 150, "AB"},
    {T::PCOF, kPeriodicalSacks, false, fixed(6), Cut::None, false, {"3B", "3D"}, kNoHeldRate, 150, "AB"},
    {T::PIP, kPeriodicalSacks, false, fixed(6), Cut::None, false, same("3D"), kNoHeldRate, 150, "AB"},
    {T::BAF, fixed(20), false, kBoundFlatBundles, Cut::None, true, same("PRESORT"), kNoHeldRate, 150, "AB"},
    {T::BNAF, kBoundFlatSacks, false, kBoundFlatBundles, Cut::None, true, same("PRESORT"), kNoHeldRate, 150, "AB"},
    {T::BCOF, fixed(20), false, kBoundFlatBundles, Cut::None, true, same("PRESORT"), kNoHeldRate, 150, "AB"},
    {T::BMP, kParcelSacks, false, fixed(10), Cut::None, false, same("PRESORT"), kNoHeldRate, 150, "AB"},
    {T::BIP, kBoundParcelSacks, false, kBoundParcelBundles, Cut::None, false, same("PRESORT"), kNoHeldRate, 150, "AB"},
    {T::LMP, kParcelSacks, false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 150, "AB"},
    {T::LIP, kParcelSacks, false, fixed(10), Cut::None, false, kNoRate, kNoHeldRate, 150, "AB"},
}};

// SCF sacks of loose parcels are set for SMKP, SIP and LIP, not for SMP or LMP. SAL, SML, SNML,
// FAL, FML and PAL have no container minimum. PNAL alone uses the short letter tray cut and a
// 24-piece container minimum. A price in an ADC container is set only for SNML, SNAF and SCOF
// ("AD") and for FNAF ("PRESORT"); "" means none.
constexpr std::array<AdcRules, kMailTypeCount> kAdcRows = {{
    // type, SCF sacks of loose parcels, container minimum, package minimum, tray cut,
    // own-level price, price in an ADC container
    {T::SAL, false, kNone, fixed(10), Cut::None, same("AB"), ""},
    {T::SML, false, kNone, fixed(10), Cut::None, same("AB"), ""},
    {T::SNML, false, kNone, fixed(10), Cut::LetterTray, same("AB"), "AD"},
    {T::SAF, false, kStandardFlatSacks, fixed(10), Cut::None, same("AB"), ""},
    {T::SNAF, false, kStandardFlatSacks, fixed(10), Cut::None, same("AB"), "AD"},
    {T::SCOF, false, kStandardFlatSacks, fixed(10), Cut::None, same("AB"), "AD"},
    {T::SMKP, true, kParcelSacks, fixed(10), Cut::None, same("AB"), ""},
    {T::SMP, false, kParcelSacks, fixed(10), Cut::None, same("AB"), ""},
    {T::SIP, true, kParcelSacks, fixed(10), Cut::None, same("AB"), ""},
    {T::FAL, false, kNone, fixed(10), Cut::None, same("AB"), ""},
    {T::FML, false, kNone, fixed(10), Cut::None, same("AB"), ""},
    {T::FAF, false, kFlatTray, fixed(10), Cut::FlatTray, same("AB"), ""},
    {T::FNAF, false, kFlatTray, fixed(10), Cut::FlatTray, same("AB"), "PRESORT"},
    {T::FMP, false, kParcelSacks, fixed(10), Cut::None, same("AB"), ""},
    {T::FIP, false, kParcelSacks, fixed(10), Cut::None, same("AB"), ""},
    {T::PAL, false, kNone, fixed(10), Cut::None, same("AB"), ""},
    {T::PNAL, false, fixed(24), fixed(6), Cut::ShortLetterTray, same("AD"), ""},
    {T::PAF, false, kPeriodicalSacks, fixed(6), Cut::None, same("AB"), ""},
    {T::PNAF, false, kPeriodicalSacks, fixed(6), Cut::None, same("AD"), ""},
    {T::PCOF, false, kPeriodicalSacks, fixed(6), Cut::None, {"AB", "AD"}, ""},
    {T::PIP, false, kPeriodicalSacks, fixed(6), Cut::None, same("AD"), ""},
    {T::BAF, false, fixed(20), kBoundFlatBundles, Cut::None, same("PRESORT"), ""},
    {T::BNAF, false, kBoundFlatSacks, kBoundFlatBundles, Cut::None, same("PRESORT"), ""},
    {T::BCOF, false, fixed(20), kBoundFlatBundles, Cut::None, same("PRESORT"), ""},
    {T::BMP, false, kParcelSacks, fixed(10), Cut::None, same("PRESORT"), ""},
    {T::BIP, false, kBoundParcelSacks, kBoundParcelBundles, Cut::None, same("PRESORT"), ""},
    {T::LMP, false, kParcelSacks, fixed(10), Cut::None, same("AB"), ""},
    {T::LIP, true, kParcelSacks, fixed(10), Cut::None, same("AB"), ""},
}};

using L = MixedLabel;
// The origin-mixed price of PAF and PCOF; every other row uses same("MD").
constexpr RatePair kOriginMixedBarcoded{"MB", "MD"};

// Package and container levels differ only for PAL ("MADC" package, "MAAD" container) and BIP
// ("MNDC" package, "MADC" container). Only SAL, SML and PAL use the NDC AADC label at NDC entry.
// Only PCOF keeps barcoding apart in its origin mixed packages. An empty mixed-container price
// means none is set.
constexpr std::array<ResidualRules, kMailTypeCount> kResidualRows = {{
    // type, label, NDC AADC label at NDC entry, package level, container level, origin mixed
    // packages keep barcoding apart, origin mixed price, own-level price, price in a mixed container
    {T::SAL, L::NonNdcLetters, true, "MAAD", "MAAD", false, same("MD"), same("MB"), "MB"},
    {T::SML, L::NonNdcLetters, true, "MAAD", "MAAD", false, same("MD"), same("MB"), "MB"},
    {T::SNML, L::NonNdcLetters, false, "MADC", "MADC", false, same("MD"), same("MB"), "MD"},
    {T::SAF, L::MixedAdc, false, "MADC", "MADC", false, same("MD"), same("MB"), ""},
    {T::SNAF, L::MixedAdc, false, "MADC", "MADC", false, same("MD"), same("MB"), "MD"},
    {T::SCOF, L::MixedAdc, false, "MADC", "MADC", false, same("MD"), same("MB"), "MD"},
    {T::SMKP, L::Ndc, false, "MNDC", "MNDC", false, same("MD"), same("MB"), "MNDC"},
    {T::SMP, L::Ndc, false, "MNDC", "MNDC", false, same("MD"), same("MB"), "MNDC"},
    {T::SIP, L::Ndc, false, "MNDC", "MNDC", false, same("MD"), same("MB"), "MNDC"},
    {T::FAL, L::OriginMixedOfEntry, false, "MAAD", "MAAD", false, same("MD"), same("MB"), "MB"},
    {T::FML, L::OriginMixedOfEntry, false, "MAAD", "MAAD", false, same("MD"), same("MB"), "PRESORT"},
    {T::FAF, L::OriginMixedOfEntry, false, "MADC", "MADC", false, same("MD"), same("MB"), ""},
    {T::FNAF, L::OriginMixedOfEntry, false, "MADC", "MADC", false, same("MD"), same("MB"), "PRESORT"},
    {T::FMP, L::OriginMixed, false, "MADC", "MADC", false, same("MD"), same("MB"), "MD"},
    {T::FIP, L::OriginMixed, false, "MADC", "MADC", false, same("MD"), same("MB"), "MD"},
    {T::PAL, L::NonNdcPeriodicalLetters, true, "MADC", "MAAD", false, same("MD"), same("MB"), "MB"},
    {T::PNAL, L::NonNdcPeriodicalLetters, false, "MADC", "MADC", false, same("MD"), same("MD"), ""},
    {T::PAF, L::PeriodicalMixedAdc, false, "MADC", "MADC", false, kOriginMixedBarcoded, same("MB"), ""},
    {T::PNAF, L::PeriodicalMixedAdc, false, "MADC", "MADC", false, same("MD"), same("MD"), ""},
    {T::PCOF, L::PeriodicalMixedAdc, false, "MADC", "MADC", true, kOriginMixedBarcoded, {"MB", "MD"}, ""},
    {T::PIP, L::PeriodicalMixedAdc, false, "MADC", "MADC", false, same("MD"), same("MD"), ""},
    {T::BAF, L::MixedAdc, false, "MADC", "MADC", false, same("MD"), same("PRESORT"), ""},
    {T::BNAF, L::MixedAdc, false, "MADC", "MADC", false, same("MD"), same("PRESORT"), ""},
    {T::BCOF, L::MixedAdc, false, "MADC", "MADC", false, same("MD"), same("PRESORT"), ""},
    {T::BMP, L::Ndc, false, "MNDC", "MNDC", false, same("MD"), same("PRESORT"), ""},
    {T::BIP, L::MixedAdc, false, "MNDC", "MADC", false, same("MD"), same("PRESORT"), ""},
    {T::LMP, L::Ndc, false, "MNDC", "MNDC", false, same("MD"), same("MB"), "MNDC"},
    {T::LIP, L::Ndc, false, "MNDC", "MNDC", false, same("MD"), same("MB"), "MNDC"},
}};

using Ch = AadcChart;

// Every row uses the Standard chart, a group minimum of 150, no tray chart and an "AB" tray price,
// with three exceptions. FAL groups and routes on the FirstClass chart. FML groups from 1 piece on
// the FirstClass chart and trays by capacity on it at "PRESORT", with Standard destinations. PAL
// groups from 1 piece and trays on the Standard chart.
constexpr std::array<AadcRules, kMailTypeCount> kAadcRows = {{
    // type, group chart, group minimum, tray chart, trays by capacity, destination chart, tray price
    {T::SAL, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::SML, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::SNML, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::SAF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::SNAF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::SCOF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::SMKP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::SMP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::SIP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::FAL, Ch::FirstClass, 150, Ch::None, false, Ch::FirstClass, "AB"},
    {T::FML, Ch::FirstClass, 1, Ch::FirstClass, true, Ch::Standard, "PRESORT"},
    {T::FAF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::FNAF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::FMP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::FIP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::PAL, Ch::Standard, 1, Ch::Standard, false, Ch::Standard, "AB"},
    {T::PNAL, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::PAF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::PNAF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::PCOF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::PIP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::BAF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::BNAF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::BCOF, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::BMP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::BIP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::LMP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
    {T::LIP, Ch::Standard, 150, Ch::None, false, Ch::Standard, "AB"},
}};

// Every row shares kParcelSacks, the "NDC" price and a sack for an NDC-served mailer, except BMP,
// which uses kBoundParcelSacks, "PRESORT" and no such sack.
constexpr std::array<ParcelEntryRules, kMailTypeCount> kParcelEntryRows = {{
    // type, sack minimum, price, a sack for a mailer served by an NDC
    {T::SAL, kParcelSacks, "NDC", true},
    {T::SML, kParcelSacks, "NDC", true},
    {T::SNML, kParcelSacks, "NDC", true},
    {T::SAF, kParcelSacks, "NDC", true},
    {T::SNAF, kParcelSacks, "NDC", true},
    {T::SCOF, kParcelSacks, "NDC", true},
    {T::SMKP, kParcelSacks, "NDC", true},
    {T::SMP, kParcelSacks, "NDC", true},
    {T::SIP, kParcelSacks, "NDC", true},
    {T::FAL, kParcelSacks, "NDC", true},
    {T::FML, kParcelSacks, "NDC", true},
    {T::FAF, kParcelSacks, "NDC", true},
    {T::FNAF, kParcelSacks, "NDC", true},
    {T::FMP, kParcelSacks, "NDC", true},
    {T::FIP, kParcelSacks, "NDC", true},
    {T::PAL, kParcelSacks, "NDC", true},
    {T::PNAL, kParcelSacks, "NDC", true},
    {T::PAF, kParcelSacks, "NDC", true},
    {T::PNAF, kParcelSacks, "NDC", true},
    {T::PCOF, kParcelSacks, "NDC", true},
    {T::PIP, kParcelSacks, "NDC", true},
    {T::BAF, kParcelSacks, "NDC", true},
    {T::BNAF, kParcelSacks, "NDC", true},
    {T::BCOF, kParcelSacks, "NDC", true},
    {T::BMP, kBoundParcelSacks, "PRESORT", false},
    {T::BIP, kParcelSacks, "NDC", true},
    {T::LMP, kParcelSacks, "NDC", true},
    {T::LIP, kParcelSacks, "NDC", true},
}};

// PAL to PIP use the Periodicals sack minimum. BAF and BCOF take a fixed 20 and BNAF takes
// kBoundFlatSacks, the same split as their sack minimums in the container rules. The other rows
// use kStandardFlatSacks.
constexpr std::array<FacilityRules, kMailTypeCount> kFacilityRows = {{
    // type, sack minimum
    {T::SAL, kStandardFlatSacks},
    {T::SML, kStandardFlatSacks},
    {T::SNML, kStandardFlatSacks},
    {T::SAF, kStandardFlatSacks},
    {T::SNAF, kStandardFlatSacks},
    {T::SCOF, kStandardFlatSacks},
    {T::SMKP, kStandardFlatSacks},
    {T::SMP, kStandardFlatSacks},
    {T::SIP, kStandardFlatSacks},
    {T::FAL, kStandardFlatSacks},
    {T::FML, kStandardFlatSacks},
    {T::FAF, kStandardFlatSacks},
    {T::FNAF, kStandardFlatSacks},
    {T::FMP, kStandardFlatSacks},
    {T::FIP, kStandardFlatSacks},
    {T::PAL, kPeriodicalSacks},
    {T::PNAL, kPeriodicalSacks},
    {T::PAF, kPeriodicalSacks},
    {T::PNAF, kPeriodicalSacks},
    {T::PCOF, kPeriodicalSacks},
    {T::PIP, kPeriodicalSacks},
    {T::BAF, fixed(20)},
    {T::BNAF, kBoundFlatSacks},
    {T::BCOF, fixed(20)},
    {T::BMP, kStandardFlatSacks},
    {T::BIP, kStandardFlatSacks},
    {T::LMP, kStandardFlatSacks},
    {T::LIP, kStandardFlatSacks},
}};

// One compile-time check over all seven tables; if rowsInTypeOrder rejects any of them, the build
// stops with this message.
static_assert(rowsInTypeOrder(kRows) && rowsInTypeOrder(kThreeRows) && rowsInTypeOrder(kAdcRows) &&
                  rowsInTypeOrder(kResidualRows) && rowsInTypeOrder(kAadcRows) &&
                  rowsInTypeOrder(kParcelEntryRows) && rowsInTypeOrder(kFacilityRows),
              "one row per mail type, in the types' order");

}  // namespace

// The whole 5-digit table, one row per type in MailType order as checked above, for callers that
// walk every type instead of looking one up.
const std::array<FiveDigitRules, kMailTypeCount>& fiveDigitRulesTable() { return kRows; }
// Each lookup returns t's row of its table through rowOf. The tables are constexpr at namespace
// scope, so their rows exist for the whole run.
const FiveDigitRules& fiveDigitRules(MailType t) { return rowOf(kRows, t); }
const ThreeDigitRules& threeDigitRules(MailType t) { return rowOf(kThreeRows, t); }
const AdcRules& adcRules(MailType t) { return rowOf(kAdcRows, t); }
const ResidualRules& residualRules(MailType t) { return rowOf(kResidualRows, t); }
const AadcRules& aadcRules(MailType t) { return rowOf(kAadcRows, t); }
const ParcelEntryRules& parcelEntryRules(MailType t) { return rowOf(kParcelEntryRows, t); }
// The facility sack minimum of t, read from kFacilityRows above.
const FacilityRules& facilityRules(MailType t) { return rowOf(kFacilityRows, t); }

}  // namespace tallymark
