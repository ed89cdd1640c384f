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

}  // namespace tallymark
