#pragma once
// Ostrand's fonts.dat: the tag font family (line 1), the five sizes (lines 2-6), the sack
// tag height (line 7, "0" one inch) and the cutting box (line 8, "t").

#include <string>

#include "common/line_list.h"
#include "common/tag_font_sizes.h"

namespace ostrand {

class TagFontFile : public common::TagFontLines {
public:
    using TagFontLines::TagFontLines;

    common::TagFontSizes sizes() const {
        return common::TagFontSizes::read(*this, common::TagFontSizes::Reading::LeadingWholeNumber);
    }
    std::string sackTagHeight() const { return get(7); }
    bool oneInchSackTags() const { return get(7) == "0"; }
    void setOneInchSackTags(bool on) { set(7, on ? "0" : "1"); }
    bool drawBox() const { return get(8) == "t"; }
    void setDrawBox(bool on) { set(8, on ? "t" : "f"); }
};

}  // namespace ostrand
