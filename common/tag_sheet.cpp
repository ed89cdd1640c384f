// Decides whether the printer can print the tag sheet's first row of cards.
#include "common/tag_sheet.h"

#include "common/print_text.h"
#include "common/tag_layout.h"

namespace common {

namespace {

int printableTop(const platform::Printer& printer, double dotsPerPointY) {
    return pointsToDots(getoffsets(printer).y, dotsPerPointY);
}

}  // namespace

bool tagsMoveOneCardDown(const platform::Printer& printer, double dotsPerPointY) {
    return printableTop(printer, dotsPerPointY) > pointsToDots(kTagPositions.firstRowY, dotsPerPointY);
}

int firstTagRowTop(const platform::Printer& printer, double dotsPerPointY) {
    const auto& sheet = kTagPositions;
    const double row = tagsMoveOneCardDown(printer, dotsPerPointY) ? sheet.lowerFirstRowY : sheet.firstRowY;
    return pointsToDots(row, dotsPerPointY) - printableTop(printer, dotsPerPointY);
}

}  // namespace common
