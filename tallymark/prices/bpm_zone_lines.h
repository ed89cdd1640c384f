#pragma once
// Bound Printed Matter postage by entry, price kind and zone: three rows per zone and a
// closing total row in StatementLines.

#include "tallymark/prices/number_text.h"

namespace tallymark {

struct PricesLayer;

// Returns the sum of the zone postages, each to the cent as printed.
Money bpmZoneCalc(PricesLayer& s);

}  // namespace tallymark
