#pragma once
// The fields of a hand-off line between the two programs. A TAB ends a field and a line
// break ends the line, so a field that holds either (a list's path, a sheet's name) has
// its control characters escaped. The escape is itself a control character, so a field
// without any is written byte for byte as it is.

#include <string>
#include <string_view>
#include <vector>

namespace common {

// A control character c is written as ESC followed by c ^ 0x40 ("\t" as ESC "I").
std::string encodeHandoffField(std::string_view field);
std::string decodeHandoffField(std::string_view field);

// The fields encoded and joined by TABs, without a line end.
std::string joinHandoffFields(const std::vector<std::string>& fields);
// A line split at its TABs into `count` fields, each decoded; missing fields are empty and
// anything after the last is left out.
std::vector<std::string> splitHandoffFields(std::string_view line, std::size_t count);

}  // namespace common
