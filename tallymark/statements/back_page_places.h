#pragma once
// The places of a part on a back page of a statement form, in points (the statement's
// fixed points): its check box, its totals and its full-service discount line. A form
// keeps one table of them, which both the drawing of its back pages and the values
// printed on them read, so a box and its value stay together.

#include <optional>
#include <span>
#include <string_view>

namespace tallymark {

struct PagePoint {
    double x = 0, y = 0;
};

// The box of a total: the printed amount ends at `right`, its top at `top`.
struct PartTotal {
    double right = 0, top = 0;
    std::string_view caption;
};

// The full-service discount: the pieces printed from `count` (the caption ends just
// before them), the amount in its own total box.
struct FullServiceLine {
    PagePoint count;
    PartTotal amount;
    double captionRight() const { return count.x - 4; }
};

struct PartPlaces {
    std::string_view page;   // "3602r_p2"
    std::string_view part;   // part code of the line tables ("A", "BA")
    std::string_view letter; // the part of the form it is, as its heading and check box name it
    std::string_view title;  // page heading; empty for a second part on a page
    PagePoint mark;          // top left of the "x" in the part's check box
    std::optional<PartTotal> total = {};
    // A part printed over two pages shows the whole part's total on its second page.
    std::optional<PartTotal> partTotal = {};
    std::optional<FullServiceLine> fullService = {};
};

// The row of a page's part; nullptr when the table has none.
inline const PartPlaces* findPart(std::span<const PartPlaces> table, std::string_view page, std::string_view part) {
    for (const PartPlaces& p : table)
        if (p.page == page && p.part == part) return &p;
    return nullptr;
}

}  // namespace tallymark
