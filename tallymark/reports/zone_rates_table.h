#pragma once
// The instructions' table of Periodicals outside-county pound prices by zone, with the
// nonadvertising section and the pound postage total.

#include <string>

#include "common/print_frame.h"
#include "tallymark/prices/periodical_pounds.h"
#include "tallymark/reports/reports_layer.h"

namespace tallymark {

// Draws the table of the figures from y (dots) when the unit draws this page; returns
// the y of its last line (the pound postage total) either way.
int drawZoneRates(common::platform::Canvas& c, const common::PrintUnit& u, int y, const PeriodicalPounds& p);

// The front page's call: computes the pounds (zeroing and refilling the zone and
// in-county counts), draws the table at Printout's pen, leaves the pen on its last line
// and returns the figures.
PeriodicalPounds zoneRates(ReportsLayer& s);

}  // namespace tallymark
