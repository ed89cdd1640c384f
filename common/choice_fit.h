#pragma once
// How a field choice box and its drop-down list fit their entries, in pixels. Closed, a
// box asks room for the entry it shows; open, its list is as wide as its longest entry,
// never narrower than the box nor wider than the dialog; an entry cut in the box or in the
// list shows whole in its tip.

#include <vector>

namespace common {

struct ClosedBox {
    int markWidth = 0;    // the "* not needed *" mark's text width
    int chrome = 0;       // a box's width beside its text
    int screenWidth = 0;  // the screen's available width
    int before = 0;       // what the box asked for before, while it is on view; else 0
};

// The width a closed box asks for: room for the entry it shows (`chosen`, -1 for none) up
// to the screen's width; never less than for the mark, nor, while on view, than it asked
// before, so that it stands still as the user steps back through the records.
int closedBoxWidth(const std::vector<int>& textWidths, int chosen, const ClosedBox& box);

struct ChoiceRoom {
    int box = 0;         // the closed box's width
    int boxText = 0;     // the room for the chosen entry in the closed box
    int listChrome = 0;  // what the open list needs beside an entry's text: frame, margins, scroll bar
    int dialog = 0;      // the dialog's width, the widest the list may open
};

struct ChoiceFit {
    int listWidth = 0;
    bool boxCut = false;         // the chosen entry is cut in the closed box
    std::vector<bool> entryCut;  // each entry, cut in the open list
};

// textWidths: each entry's text width; chosen: the entry in the closed box, -1 for none.
ChoiceFit fitChoice(const std::vector<int>& textWidths, int chosen, const ChoiceRoom& room);

}  // namespace common
