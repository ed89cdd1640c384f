// Holds the Periodicals statement's places, in points, of its summary, back-page totals and tables.
#include "tallymark/statements/form3541_layout.h"

namespace tallymark {

namespace {

// There are five back pages, one row each: in-county, pound, piece, bundle and container. Parts B,
// D and E have no line-table code, and only D and E carry a total box. The bundle page's check box
// sits higher, at y 52.
constexpr PartPlaces kParts[] = {
    {"3541_p2", "PA", "A", "Part A: In-County Prices", {30, 60}},
    {"3541_p3", "", "B", "Part B: Outside-County Pound Prices", {30, 60}},
    {"3541_p4", "P", "C", "Part C: Outside-County Piece Prices", {30, 59}},
    {"3541_p5", "", "D", "Part D: Outside-County Bundle Charges", {30, 52}, PartTotal{550, 518, "Total Bundle Charges"}},
    {"3541_p6", "", "E", "Part E: Outside-County Container Charges", {30, 60},
     PartTotal{550, 682, "Total Container Charges"}},
};

}  // namespace

std::span<const PartPlaces> form3541Parts() { return kParts; }

GridLine inCountyLine(int line) {
    const InCountyColumns& k = kInCountyColumns;
    const GridColumn postage{k.postage, "Postage", true};
    if (line == 2)
        return {{k.subscriberCopies, "Subscriber Copies"}, {k.otherCopies, "Other Copies"},
                {k.totalCopies, "Total Copies"}, {k.pounds, "Pounds"}, postage};
    if (line >= 4 && line <= 18) return {{k.pieces, "Pieces"}, {k.copies, "Copies"}, postage};
    if (line == 19) return {{k.fullServiceCopies, "FS Copies"}, postage};
    return {postage};
}

GridLine outsidePieceLine(int line) {
    const OutsidePieceColumns& o = kOutsidePieceColumns;
    const GridColumn copies{o.copies, "Copies"}, postage{o.postage, "Postage", true};
    if (line == 36) return {{o.nonadvertisingPercent, "Nonadv. %"}, {o.adjustment, "Adjustment", true}};
    if (line == 38) return {{o.fullServiceCopies, "FS Copies"}, postage};
    if (line == 37 || line == 39) return {copies, postage};
    return {copies, {o.pieces, "Pieces"}, postage};
}

double bundleLineY(int j) {
    // The bundles of each container level sit in their own group of lines.
    const int line = j <= 5 ? j : j <= 9 ? j + 2 : j <= 12 ? j + 4 : j + 6;
    return line * kBundleLineHeight + 85;
}

double containerLineY(int j) {
    const double d = j < 20 ? 0 : j == 20 ? 2 : j == 21 ? 7 : 9;
    return j * kContainerLineHeight + 103 + d;
}

}  // namespace tallymark
