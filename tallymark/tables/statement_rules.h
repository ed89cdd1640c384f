#pragma once
// How each mail type's postage statement prints, one row a type: the levels and entries
// its price lines count, the form rows they print on, the price blocks that price them and
// the marks its pages carry.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tallymark/tables/mail_types.h"

namespace tallymark {

// Parcel lines by NDC, mixed NDC and 5-digit at each entry; with SCF lines or without.
enum class ParcelLineSet : uint8_t { None, WithoutScf, WithScf };

// The Standard Mail per-piece price block a line set prices from.
enum class StandardPieceBlock : uint8_t {
    None,
    AutomationLetters,
    MachinableLetters,
    NonmachinableLetters,
    BarcodedFlats,
    NonbarcodedFlats,
    MarketingParcels,
    IrregularParcels,
};

// Where the piece/pound regime takes a line's piece and pound prices.
enum class StandardPoundPrices : uint8_t {
    None,
    AutomationLetterPiece,  // the per-piece automation price and no pound price
    LetterPieces,           // the piece/pound table's row (after the category's offset)
    FlatPieces,             // as LetterPieces, FSS lines from the FSS piece/pound table
    ParcelPieces,           // the piece/pound table's row of the price category, no offset
};

// One set of a Standard type's lines: its barcoded or its nonbarcoded pieces.
struct StandardLineSet {
    const char* levels = "";  // finest first, by spaces; empty for parcel lines
    StandardPieceBlock pieceBlock = StandardPieceBlock::None;
    StandardPoundPrices poundPrices = StandardPoundPrices::None;
    int poundRow = 0;           // of the piece/pound table
    int nonprofitPoundRow = 0;  // the same at nonprofit prices (parcels)
};

// Standard parcels' back page: the part their lines print and total on, the one part whose
// box they mark.
struct StandardParcelPart {
    const char* part = "";
    int perPieceSurchargeRow = 0;           // the nonbarcoded surcharge's form row per piece
    int piecePoundSurchargeRow = 0;         // and in the piece/pound regime
    bool perPieceTotalShifted = false;      // the per-piece total ends left of its box
};

// Which price row of the First-Class block a weight finds.
enum class FirstClassWeightRow : uint8_t { None, Letter, Ounce };

struct FirstClassLineRules {
    const char* levels = "";  // finest first, by spaces; priced from column count down to 1
    FirstClassWeightRow weightRow = FirstClassWeightRow::None;
    int firstFormRow = 0, firstCardFormRow = 0;
    int surchargeRow = 0;  // the irregular-shape surcharge's price row, a line after the others; 0: none
};

// Bound Printed Matter's front-page box for the basis of its prices, by piece weight.
struct PriceBasisMark {
    double piecesUpToOunces = 0;  // 0: no box
    double bothUpToOunces = 0;    // piece and weight basis up to here, above it the weight basis
};

// The second back page of co-sacked flats (their nonbarcoded set), by price category.
struct SecondPartPages {
    const char* regular = nullptr;
    const char* nonprofit = nullptr;
};

// How a type that fills one part alone (letters, flats) marks it: how far the printed mark
// stands from the part's box.
struct MarkShift {
    double x = 0, y = 0;
};
struct OnePartMark {
    const char* part = nullptr;  // nullptr: not printed on one part alone
    MarkShift shift;
};

struct StatementRules {
    MailType type;
    StandardLineSet barcoded, nonbarcoded;
    ParcelLineSet parcelLines;
    int firstPerPieceRow, firstPiecePoundRow;  // form rows; 0: the regime prints no lines
    bool gapBetweenEntries;                    // one form row skipped between the entry groups
    bool aadcLevels;                           // the AB and MB lines are named AADC
    StandardParcelPart parcelPart;
    SecondPartPages secondPart;
    FirstClassLineRules firstClass;
    const char* categoryMark;  // the front page's processing category box (Standard Mail: when in sacks)
    PriceBasisMark priceBasis;
    bool cassDate;             // the front page carries the CASS date
    int lightweightFirstFormRow;
    std::array<int, 4> outsideCountyLines;  // letters and parcels' outside-county form lines; 0: none
    int inCountyColumn;  // in-county lines: 0 nonautomation, 1 automation letters, 2 automation flats
    OnePartMark onePart;
    // The parts of the form's facsimile that caption their rows by this type's lines; of two,
    // the first shows the barcoded set, the second the nonbarcoded one.
    const char* captionParts;
};

const StatementRules& statementRules(MailType t);

// The levels of a line set, split at its spaces.
std::vector<std::string> levelList(const char* levels);
// Parcel lines (level, entry) in statement order.
std::vector<std::pair<std::string, std::string>> parcelLineList(ParcelLineSet set);

}  // namespace tallymark
