#pragma once
// Ostrand's fonts.dat: the tag font family (line 1), the five sizes (lines 2-6), the sack
// tag height (line 7, "0" one inch) and the cutting box (line 8, "t").

#include <string>

#include "common/line_list.h"
#include "common/settings_choice.h"
#include "common/tag_font_sizes.h"

namespace ostrand {

class TagFontFile : public common::TagFontLines {
public:
    using TagFontLines::TagFontLines;

    common::TagFontSizes sizes() const {
        return common::TagFontSizes::read(*this, common::TagFontSizes::Reading::LeadingWholeNumber);
    }
    // Sack tags "0" one inch high, "1" two inches.
    bool oneInchSackTags() const { return common::settingDigit<int>(*this, "fonts.dat", 7, 2) == 0; }
    void setOneInchSackTags(bool on) { set(7, on ? "0" : "1"); }
    bool drawBox() const { return common::settingFlag(*this, "fonts.dat", 8); }
    void setDrawBox(bool on) { set(8, common::flagText(on)); }
    void checkChoices() const {
        oneInchSackTags();
        drawBox();
    }
};

}  // namespace ostrand
