#pragma once
// How a field choice box and its drop-down list fit their entries, in pixels. Closed, a
// box asks room for its longest entry; open, its list is as wide as its longest entry,
// never narrower than the box nor wider than the dialog; an entry cut in the box or in the
// list shows whole in its tip.

#include <vector>

namespace common {

// The width a closed box asks for: room for its longest entry and never less than for
// the "* not needed *" mark, but at most a quarter of the screen, so that the dialog's
// two columns of captions and boxes stay on it. `chrome`: a box's width beside its text.
int closedBoxWidth(const std::vector<int>& textWidths, int markWidth, int chrome, int screenWidth);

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
