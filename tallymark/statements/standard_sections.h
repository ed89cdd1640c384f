#pragma once
// The Standard Mail price-line sections of the statement, and the extra services page
// that every parcel section ends with.

#include "tallymark/statements/statement_print.h"

namespace tallymark {

extern const StatementSectionRun kStandardLetters;
extern const StatementSectionRun kStandardFlats;
extern const StatementSectionRun kStandardCoSackedFlats;
extern const StatementSectionRun kStandardParcels;

// Page 3 with the extra services that have an amount; nothing when none has.
void extrasprint(StatementCopy& c);

// The Part S lines the rows with an amount print on, in printing order: (row, line).
// Restricted delivery goes beside the service it restricts, never on a line of its own.
std::vector<std::pair<int, int>> extrasLines(const ExtrasRows& rows);
// The captions of the Part S lines, the services named as the instructions name them.
std::vector<std::pair<int, std::string>> extrasLineCaptions();

}  // namespace tallymark
