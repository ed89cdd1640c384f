// Each mail type's statement lines, marks, parts and pages, one row a type.
#include "tallymark/tables/statement_rules.h"

#include "tallymark/tables/type_rows.h"

namespace tallymark {

namespace {

using T = MailType;
using P = ParcelLineSet;
using B = StandardPieceBlock;
using Pp = StandardPoundPrices;
using W = FirstClassWeightRow;

// Empty line set for types without Standard lines of that kind. The two flats sets below are
// shared by SAF, SNAF and SCOF, so editing either one changes all three types.
constexpr StandardLineSet kNone{};
constexpr StandardLineSet kBarcodedFlats{"SB 5B 3B AB MB", B::BarcodedFlats, Pp::FlatPieces, 2, 2};
constexpr StandardLineSet kNonbarcodedFlats{"SD 5D 3D AD MD", B::NonbarcodedFlats, Pp::FlatPieces, 1, 1};
// Default values that rows use for the parts a type lacks, so each row names the absent part
// instead of spelling out its zeros.
constexpr StandardParcelPart kNoParcelPart{};
constexpr SecondPartPages kNoSecondPart{};
constexpr FirstClassLineRules kNoFirstClass{};
constexpr PriceBasisMark kNoBasis{};
// Zero-filled outside-county form rows, used by every type except PAL, PNAL and PIP, which list
// four rows each.
constexpr std::array<int, 4> kNoLines{};
constexpr OnePartMark kNoOnePart{};

// Fields follow StatementRules in order. The level strings go through levelList, so SML's "AB MB"
// yields two levels, while the parcel rows' "" yields none. PAL and PNAL interleave their
// outside-county rows, 23, 25, 27, 29 against 24, 26, 28, 30. Only LMP and LIP set a first
// Lightweight form row, 1 and 7, and only BNAF leaves the CASS date off.
constexpr std::array<StatementRules, kMailTypeCount> kRows = {{
    // type, barcoded set, nonbarcoded set, parcel lines, first per-piece and piece/pound form rows,
    // gap between entries, AADC levels, parcel part, second part pages, First-Class lines,
    // category mark, price basis, CASS date, first Lightweight form row, outside-county lines,
    // in-county column, one-part mark, caption parts. Nonautomation flats mark a point
    // above the box.
    {T::SAL, {"5B 3B AB MB", B::AutomationLetters, Pp::AutomationLetterPiece, 0, 0}, kNone, P::None, 1, 12, false,
     true, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat", kNoBasis, true, 0, kNoLines, 0, {"A", {0, 0}}, "A"},
    {T::SML, kNone, {"AB MB", B::MachinableLetters, Pp::LetterPieces, 3, 3}, P::None, 1, 0, false, true,
     kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat", kNoBasis, true, 0, kNoLines, 0, {"B", {0, 0}}, "B"},
    {T::SNML, kNone, {"5D 3D AD MD", B::NonmachinableLetters, Pp::LetterPieces, 3, 3}, P::None, 6, 17, false, false,
     kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat", kNoBasis, true, 0, kNoLines, 0, {"B", {0, 0}}, "B"},
    {T::SAF, kBarcodedFlats, kNonbarcodedFlats, P::None, 2, 21, true, false, kNoParcelPart, kNoSecondPart,
     kNoFirstClass, "cat_flat", kNoBasis, true, 0, kNoLines, 0, {"D", {0, 0}}, ""},
    {T::SNAF, kBarcodedFlats, kNonbarcodedFlats, P::None, 2, 21, true, false, kNoParcelPart, kNoSecondPart,
     kNoFirstClass, "cat_flat", kNoBasis, true, 0, kNoLines, 0, {"E", {0, -1}}, ""},
    {T::SCOF, kBarcodedFlats, kNonbarcodedFlats, P::None, 2, 21, true, false, kNoParcelPart,
     {"3602r_p8", "3602n_p8"}, kNoFirstClass, "cat_flat", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, "DE"},
    {T::SMKP, kNone, {"", B::MarketingParcels, Pp::ParcelPieces, 5, 15}, P::WithScf, 1, 10, false, false,
     {"G", 9, 18, false}, kNoSecondPart, kNoFirstClass, "cat_market", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, "GJ"},
    {T::SMP, kNone, {"", B::None, Pp::ParcelPieces, 17, 17}, P::WithoutScf, 0, 1, false, false,
     {"I", 9, 7, false}, kNoSecondPart, kNoFirstClass, "cat_mach", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, "I"},
    {T::SIP, kNone, {"", B::IrregularParcels, Pp::ParcelPieces, 16, 16}, P::WithScf, 1, 10, false, false,
     {"J", 9, 18, true}, kNoSecondPart, kNoFirstClass, "cat_irreg", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},

    {T::FAL, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart,
     {"5B 3B AB MB", W::Letter, 5, 1, 0}, "cat_flat", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::FML, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart,
     {"PRESORT", W::Letter, 3, 1, 0}, "cat_flat", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::FAF, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart,
     {"5B 3B AB MB", W::Ounce, 9, 9, 0}, "cat_flat", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::FNAF, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart,
     {"PRESORT", W::Ounce, 14, 14, 0}, "cat_flat", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::FMP, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, {"MD", W::Ounce, 1, 1, 0},
     "cat_flat", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::FIP, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, {"MD", W::Ounce, 1, 1, 18},
     "cat_flat", kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},

    {T::PAL, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat",
     kNoBasis, true, 0, {23, 25, 27, 29}, 1, kNoOnePart, ""},
    {T::PNAL, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat",
     kNoBasis, true, 0, {24, 26, 28, 30}, 0, kNoOnePart, ""},
    {T::PAF, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat",
     kNoBasis, true, 0, kNoLines, 2, kNoOnePart, ""},
    {T::PNAF, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat",
     kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::PCOF, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat",
     kNoBasis, true, 0, kNoLines, 2, kNoOnePart, ""},
    {T::PIP, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat",
     kNoBasis, true, 0, {19, 20, 21, 22}, 0, kNoOnePart, ""},

    {T::BAF, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat",
     kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::BNAF, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat",
     {16, 0}, false, 0, kNoLines, 0, kNoOnePart, ""},
    {T::BCOF, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_flat",
     kNoBasis, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::BMP, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_mach",
     {32, 0}, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::BIP, kNone, kNone, P::None, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass, "cat_irreg",
     {16, 32}, true, 0, kNoLines, 0, kNoOnePart, ""},
    {T::LMP, kNone, kNone, P::WithoutScf, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass,
     "cat_mach", kNoBasis, true, 1, kNoLines, 0, kNoOnePart, ""},
    {T::LIP, kNone, kNone, P::WithScf, 0, 0, false, false, kNoParcelPart, kNoSecondPart, kNoFirstClass,
     "cat_irreg", kNoBasis, true, 7, kNoLines, 0, kNoOnePart, ""},
}};

// Compile-time check of the row order, which the direct index in statementRules relies on.
static_assert(rowsInTypeOrder(kRows), "one row per mail type, in the types' order");

}  // namespace

// Direct index by the enum's value, which gives each type its own row only because the rows stand
// in type order.
const StatementRules& statementRules(MailType t) { return kRows[static_cast<std::size_t>(t)]; }

// Splits a space-separated level string into its words, in order. Runs of spaces and spaces at
// either end give no empty words, so "SB 5B 3B AB MB" gives five levels and "" gives none. The
// pointer must not be null, since it is read before any check.
std::vector<std::string> levelList(const char* levels) {
    std::vector<std::string> out;
    std::string word;
    for (const char* p = levels; *p; ++p) {
        if (*p != ' ') {
            word += *p;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    // The last word has no space after it, so it is pushed here or it would be lost.
    if (!word.empty()) out.push_back(word);
    return out;
}

// Builds the parcel level and entry pairs in the form's order. None gives an empty list.
// WithoutScf gives five pairs: NDC and MNDC at None, 5D at DNDC, NDC at DNDC and 5D at DSCF.
// WithScf adds SCF at DNDC and SCF at DSCF, seven pairs in all.
std::vector<std::pair<std::string, std::string>> parcelLineList(ParcelLineSet set) {
    if (set == ParcelLineSet::None) return {};
    const bool scf = set == ParcelLineSet::WithScf;
    std::vector<std::pair<std::string, std::string>> out = {{"NDC", "None"}, {"MNDC", "None"}, {"5D", "DNDC"}};
    // Placed right after the DNDC 5D pair so that SCF keeps its place among the DNDC lines; adding
    // it anywhere else would shift every later line.
    if (scf) out.emplace_back("SCF", "DNDC");
    out.emplace_back("NDC", "DNDC");
    out.emplace_back("5D", "DSCF");
    // SCF at DSCF comes last, after the DSCF 5D pair, matching the form's order.
    if (scf) out.emplace_back("SCF", "DSCF");
    return out;
}

}  // namespace tallymark
