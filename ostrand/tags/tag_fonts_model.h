#pragma once
// The Tag Fonts dialog's rules without widgets: the five sizes of traditional tags, the
// sack tag height and the cutting box, kept in fonts.dat.

#include <array>
#include <string>

#include "ostrand/state.h"

namespace ostrand {

class TagFontsModel {
public:
    explicit TagFontsModel(State& s);

    int Tag = 0;
    // trayleftfont, trayrightfont, traybtmfont, sackleftfont, sackrightfont.
    std::array<std::string, 5> sizes;
    bool sackTagSize1 = false;  // one-inch sack tags
    bool drawbox = false;

    void FormShow();
    // Returns the modal result: 1 saved and closed, 0 kept open after a warning.
    int OKBtnClick();

private:
    State& s_;
};

}  // namespace ostrand
