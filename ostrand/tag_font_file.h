#pragma once
// Ostrand's fonts.dat: the tag font family (line 1), the five sizes (lines 2-6), the sack
// tag height (line 7, "0" one inch) and the cutting box (line 8, "t").

#include <string>

#include "common/line_list.h"
#include "common/settings_choice.h"
#include "common/settings_number.h"
#include "common/tag_font_sizes.h"
#include "common/tag_layout.h"

namespace ostrand {

class TagFontFile : public common::TagFontLines {
public:
    using TagFontLines::TagFontLines;

    common::TagFontSizes sizes() const {
        return common::TagFontSizes::read(*this, common::TagFontSizes::Reading::LeadingWholeNumber);
    }
    // Size i (lines 2-6) in whole points as the Tag Fonts dialog takes it: digits, from 1 to
    // the largest the tag has room for.
    long long sizePoints(std::size_t i) const {
        return common::settingDigits(*this, "fonts.dat", 2 + i, 1,
                                     static_cast<long long>(common::kLargestTagFontSizes[i]));
    }
    // Sack tags "0" one inch high, "1" two inches.
    bool oneInchSackTags() const { return common::settingDigit<int>(*this, "fonts.dat", 7, 2) == 0; }
    void setOneInchSackTags(bool on) { set(7, on ? "0" : "1"); }
    bool drawBox() const { return common::settingFlag(*this, "fonts.dat", 8); }
    void setDrawBox(bool on) { set(8, common::flagText(on)); }
    // Throws common::SettingsDamaged for the first line not of its form; the family (line
    // 1) is any font's name.
    void checkValues() const {
        for (std::size_t i = 0; i < kSizes; ++i) sizePoints(i);
        oneInchSackTags();
        drawBox();
    }
};

}  // namespace ostrand
