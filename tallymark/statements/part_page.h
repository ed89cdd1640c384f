#pragma once
// A back page of a statement form drawn from the part tables: the page's title, the
// part's heading, one ruled row for every line the tables place, its line number and
// caption, and the column heads and rules round the places its values print at, so the
// printed lines sit in their cells.

#include <string>
#include <vector>

#include "common/platform/printer.h"
#include "tallymark/statements/back_page_places.h"
#include "tallymark/statements/statement_geometry.h"

namespace tallymark {

struct PartPageLayout {
    std::string formNumber;  // "PS Form 3602-R"
    std::string title;       // "Part A: Letters"
    std::string part;        // part code of the line tables
    std::string letter;      // the form's part, as the heading and the check box name it
    char classLetter = 'S';
    bool piecePound = false;
    // Piece/pound lines print their piece charge, pounds and pound charge (permit imprint);
    // without, those columns are left out.
    bool poundColumns = true;
    int pageNumber = 2;
    // The lines of the part this page holds; 0 for no bound.
    int firstLine = 0, lastLine = 0;
    // Captions of the lines by line number; lines without one show their number only.
    std::vector<std::pair<int, std::string>> captions;
    // Check boxes at the points where the statement marks the part ("x" top left).
    std::vector<std::pair<double, double>> marks;
    // Where the middle of the printed mark lies from its top left: a small "x" in 16,
    // or the Periodicals' capital "X".
    std::pair<double, double> markMiddle{2.6, 6.8};
    // Boxes of the part's totals: the right edge and top of the printed amount.
    struct Total {
        double right, top;
        std::string caption;
        // Where the caption ends; 0 for just left of the box. A total with a count printed
        // before its box has its caption end before the count.
        double captionRight = 0;
    };
    std::vector<Total> totals;
};

// The mark and the totals of a part's row of its form's table, in the order they are drawn.
void placePart(PartPageLayout& layout, const PartPlaces& places);
void addTotal(PartPageLayout& layout, const PartTotal& total, double captionRight = 0);

void drawPartPage(common::platform::Canvas& canvas, const StatementGeometry& g, double dpi, const PartPageLayout& field);

}  // namespace tallymark
