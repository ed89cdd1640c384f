#pragma once
// The instructions' block of additional postage for the extra services of a parcel
// mailing ("Part S"), drawn from the rows the front page's extras computation filled.

#include "common/print_frame.h"
#include "tallymark/prices/extra_services.h"

namespace tallymark {

// One row r of the table at y (dots): name, fee, pieces, and the amount in the Subtotal
// and Total columns with the given decimals. Returns the y of the next line.
int extrasprint(common::platform::Canvas& c, const common::PrintUnit& u, const ExtrasRow& row, int y, int decimals);

// The whole block from y (dots) with the total of the rows; y unchanged and nothing
// drawn when no row has an amount. Draws only when the unit draws this page, but always
// returns the y below the block.
int extraslines(common::platform::Canvas& c, const common::PrintUnit& u, const ExtrasRows& extrasTable, int y,
                Money total, int decimals);

}  // namespace tallymark
