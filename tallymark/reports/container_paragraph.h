#pragma once
// The paragraph before each container's packages in the instructions: its heading and
// the sentence that says how its ZIP Codes, groups or bundles go in.

#include <string>

#include "tallymark/reports/reports_layer.h"

namespace tallymark {

// How the packages of container j are listed: "bundle", "group" or "none".
std::string packageWord(const ReportsLayer& s, int j);
// The heading sentence, e.g. "Make a mixed adc sack totaling 40 pieces in the remaining zip codes:".
std::string containerHeading(const ReportsLayer& s, int j);

// Draws the paragraph of container j at the pen and returns its package word; on an
// exhausted page range sets stopPrinting and leaves word and pen as they were.
void sackheader(ReportsLayer& s, int j, std::string& word);

}  // namespace tallymark
