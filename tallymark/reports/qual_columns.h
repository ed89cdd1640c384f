#pragma once
// The qualification report's layout rules by mail type: the sort line, the headings,
// which column and total a package's price category takes, the totals row and the
// Price Summary lines. Pure functions of the code and the settings they name.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tallymark {

// The thirteen piece totals, in the order they are tested.
enum class QualCat { BB, SB, B5, B3, AB, MB, BS, D5, D3, SCF, AD, NDC, MD, Count };
using QualTotals = std::array<int64_t, static_cast<std::size_t>(QualCat::Count)>;

enum class QualGroup { CoSacked, Flat, Letter };
QualGroup qualGroup(const std::string& code);
bool isParcelCode(const std::string& code);
bool isLetterProper(const std::string& code);

// w: the piece weight in ounces (MailTypeSettings line 5).
std::string qualSortLine(const std::string& code, double w);

struct QualText {
    double x;
    std::string text;
    bool centred = false;
};
// The two heading rows; line8/line10: MailTypeSettings lines 8 and 10.
std::vector<QualText> qualHeadingRow1(const std::string& code, double w, const std::string& line8);
std::vector<QualText> qualHeadingRow2(const std::string& code, double w, const std::string& line8,
                                      const std::string& line10);

// Where a package's pieces print and which totals they join. R: its price category, I:
// its in-county price code (empty: none). 0 columns mean "not printed".
struct QualColumns {
    double xR = 0, xI = 0;
    int totalR = -1, totalI = -1;  // QualCat index, -1: none
};
QualColumns qualPriceColumns(const std::string& code, const std::string& R, const std::string& I);

// The totals row: which totals print where.
struct QualTotalCell {
    double x;
    QualCat cat;
};
std::vector<QualTotalCell> qualTotalsRow(const std::string& code, double w, const std::string& line10);

// The Price Summary block of the codes other than the co-sacked ones: label and total,
// the last one underlined, then the TOTAL line's label.
struct QualSummaryLine {
    std::string label;
    QualCat cat;
};
std::vector<QualSummaryLine> qualSummaryLines(const std::string& code, double w, const std::string& line10);
std::string qualSummaryTotalLabel(const std::string& code);

// The guide section the footnote names ("" for codes without one).
std::string qualFootnoteSection(const std::string& code);

// The too-few-pieces notice. accepted: pieceCount - rejectCount.
bool qualTooFewPieces(const std::string& code, int64_t accepted, int64_t nonbarcoded, const std::string& line4,
                      double w);

// Amounts right-aligned in a column: a count as whole decimal text.
std::string qualCount(int64_t n);

// The Container Report's entry text of a container price code: "ADADC" "Dest ADC",
// "MOPO" "Origin PO", "FFDNDC" "Dest NDC".
std::string containerEntryText(const std::string& priceCode);

}  // namespace tallymark
