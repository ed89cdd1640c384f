#pragma once
// Where a sheet of business-card tags starts for the printer at hand: the one rule both
// programs' tag printing follows.

#include "common/platform/printer.h"

namespace common {

// True when the printer cannot print as high as the sheet's first row of cards (36 points
// below the paper's top), so every tag moves one card down. The printable top and the row
// are compared in whole dots, each rounded as it is drawn, so a printable area that starts
// exactly at the row keeps the row whatever the precision of the dots per point.
bool tagsMoveOneCardDown(const platform::Printer& printer, double dotsPerPointY);

// The top of the sheet's first used row of cards, in dots below the printable area's top.
int firstTagRowTop(const platform::Printer& printer, double dotsPerPointY);

}  // namespace common
