#pragma once
// Pave lists: fixed-width records after one header record, read straight into the piece
// table with their +4 rules.

#include <string>
#include <vector>

#include "tallymark/listio/list_layer.h"

namespace tallymark {

// Character positions (1-based) and widths of a Pave piece record.
inline constexpr std::size_t kPaveHeaderWidth = 136, kPaveRecordWidth = 165;
inline constexpr std::size_t kPaveCity = 68, kPaveCityWidth = 28, kPaveState = 96, kPaveZip = 98, kPavePlus4 = 103,
                             kPaveCounty = 126;

// Fills the piece table from the lines of a Pave list (line 1 the header), sets
// pieceCount and may ask the in-county question.
void paveReader(ListLayer& s, const std::string& path, const std::vector<std::string>& lines);

}  // namespace tallymark
