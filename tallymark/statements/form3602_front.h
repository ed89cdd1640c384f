#pragma once
// The filled front page of the Standard Mail statement: the form drawn into the page's
// box, then every value of the statement information and of the sort at its edit. The
// money block follows later, when the price lines are known.

#include <string>

#include "common/line_list.h"
#include "tallymark/settings/settings.h"
#include "common/platform/printer.h"
#include "tallymark/presort/sort_tables.h"
#include "tallymark/statements/statement_geometry.h"
#include "tallymark/statements/statement_state.h"
#include "tallymark/tables/mail_types.h"

namespace tallymark {

struct Front3602Inputs {
    const StatementFieldTexts& fields;
    const MailTypeFile& mailType;
    const SortTables& sort;
    int nextContainer = 1;
    int acceptedPieces = 0;  // pieceCount - rejectCount
    MailType type;
    std::string partLetter;  // statementPartLetter
    double extrasTotal = 0;
    std::string footer;
};

// The facsimile of the front page in the page's box.
void drawForm3602FrontImage(common::platform::Canvas& canvas, const StatementGeometry& g, bool nonprofit, double dpi);
// The values of the front page, in Arial 11.
void printForm3602Front(common::platform::Canvas& canvas, const StatementGeometry& g, const Front3602Inputs& in);

// The per-piece pounds of a piece weight in ounces as the front page prints them:
// "2500" for 4 oz, and the total for a number of pieces ("250.0000" for 1,000).
std::string pieceWeightDigits(double ounces);
// The same pounds per piece whole: "0.2500" for 4 oz, "1.2500" for 20 oz.
std::string poundsPerPieceText(double ounces);
std::string totalWeightText(double ounces, int pieces);

}  // namespace tallymark
