// Which functions compute and print each statement section. A section that is not
// listed makes the statement refuse to print with a message.

#include "tallymark/statements/form3541_statement.h"
#include "tallymark/statements/form3600_statement.h"
#include "tallymark/statements/form3605_statement.h"
#include "tallymark/statements/standard_sections.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark {

namespace {

void nothing(StatementCopy&) {}

// No price lines, no totals and no back page.
const StatementSectionRun kFrontOnly{nothing, nothing, nothing};

}  // namespace

const StatementSectionRun* statementSectionRun(StatementSection section) {
    switch (section) {
    case StatementSection::FrontOnly: return &kFrontOnly;
    case StatementSection::StandardLetters: return &kStandardLetters;
    case StatementSection::StandardFlats: return &kStandardFlats;
    case StatementSection::StandardCoSackedFlats: return &kStandardCoSackedFlats;
    case StatementSection::StandardParcels: return &kStandardParcels;
    case StatementSection::FirstClass: return &kFirstClass;
    case StatementSection::BoundPrintedMatter: return &kBoundPrintedMatter;
    case StatementSection::Lightweight: return &kLightweight;
    case StatementSection::Periodicals: return &kPeriodicals;
    default: return nullptr;
    }
}

}  // namespace tallymark
