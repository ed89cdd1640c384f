#pragma once
// The Bound Printed Matter and Parcel Select Lightweight statement (PS Form 3605) for the
// statement printer: its pages, its front page and its sections.

#include <string>
#include <vector>

#include "common/line_list.h"
#include "tallymark/statements/statement_print.h"

namespace tallymark {

// The form line of part "BA" a Bound Printed Matter zone row prints on; 0 for the rows
// of the zones the form has no line for.
int bpmFlatsFormLine(int row);
int bpmParcelsFormLine(int row);

// The weight-basis mark of the front page ("pkg_based_pc", "pkg_based_wt",
// "pkg_based_both"), empty for types without one.
std::string bpmBasisMark(MailType type, double ounces);

struct LightweightLine {
    std::string level, entry;
    int col = 1;  // of the ounce row of the Lightweight prices
    int formLine = 0;
};
std::vector<LightweightLine> lightweightLines(MailType type);

extern const StatementForm kForm3605;
extern const StatementSectionRun kBoundPrintedMatter;
extern const StatementSectionRun kLightweight;

}  // namespace tallymark
