#pragma once
// The qualification report's layout rules by mail type: the sort line, the headings,
// which column and total a package's price category takes, the totals row and the
// Price Summary lines. Pure functions of the mail type and the settings they name.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tallymark/tables/mail_types.h"
#include "tallymark/tables/qual_rules.h"

namespace tallymark {

// The thirteen piece totals, in the order they are tested.
enum class QualCat { BB, SB, B5, B3, AB, MB, BS, D5, D3, SCF, AD, NDC, MD, Count };
using QualTotals = std::array<int64_t, static_cast<std::size_t>(QualCat::Count)>;

QualGroup qualGroup(MailType t);
bool isParcelCode(MailType t);
bool isLetterProper(MailType t);

// w: the piece weight in millionths of an ounce (MailTypeSettings line 5).
std::string qualSortLine(MailType t, long long w);

struct QualText {
    double x;
    std::string text;
    bool centred = false;
};
// The two heading rows.
std::vector<QualText> qualHeadingRow1(MailType t, long long w, TrayType trayType);
std::vector<QualText> qualHeadingRow2(MailType t, long long w, TrayType trayType,
                                      Machinability machinability);

// Where a package's pieces print and which totals they join. R: its price category, I:
// its in-county price code (empty: none). 0 columns mean "not printed".
struct QualColumns {
    double xR = 0, xI = 0;
    int totalR = -1, totalI = -1;  // QualCat index, -1: none
};
QualColumns qualPriceColumns(MailType t, const std::string& R, const std::string& I);

// The totals row: which totals print where.
struct QualTotalCell {
    double x;
    QualCat cat;
};
std::vector<QualTotalCell> qualTotalsRow(MailType t, long long w, Machinability machinability);

// The Price Summary block of the codes other than the co-sacked ones: label and total,
// the last one underlined, then the TOTAL line's label.
struct QualSummaryLine {
    std::string label;
    QualCat cat;
};
std::vector<QualSummaryLine> qualSummaryLines(MailType t, long long w, Machinability machinability);
std::string qualSummaryTotalLabel(MailType t);

// The guide section the footnote names ("" for types without one).
std::string qualFootnoteSection(MailType t);

// The too-few-pieces notice. accepted: pieceCount - rejectCount.
bool qualTooFewPieces(MailType t, int64_t accepted, int64_t nonbarcoded, WeightMode weightMode, long long w);

// Amounts right-aligned in a column: a count as whole decimal text.
std::string qualCount(int64_t n);
// A ZIP group's ZIP as five digits, without the sign that marks it.
std::string qualZip(int32_t zip);

// The Container Report's entry text of a container price code: "ADADC" "Dest ADC",
// "MOPO" "Origin PO", "FFDNDC" "Dest NDC".
std::string containerEntryText(const std::string& priceCode);

}  // namespace tallymark
