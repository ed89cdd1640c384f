#pragma once
// The font-size rule both Tag Fonts dialogs apply when OK is pressed.

#include <string>

namespace common {

inline constexpr const char* kFontSizeMissing = "Each font size must have a numeric value.";
inline constexpr const char* kFontSizeZero = "Each font size must be 1 or more.";

// A size of 0 (or 00) would print the tag's text invisibly, and the tag printers refuse it.
inline bool isZeroFontSize(const std::string& size) {
    return !size.empty() && size.find_first_not_of('0') == std::string::npos;
}

}  // namespace common
