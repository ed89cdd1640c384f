#pragma once
// The postal sorting lists of the Instructions/Help menu: for every label of a list the
// 3-digit prefixes its chart gives it, and the label itself.

#include <array>
#include <string>
#include <vector>

#include "common/line_list.h"
#include "tallymark/reports/reports_layer.h"

namespace tallymark {

struct SortingListKind {
    const char* menuItem;
    const char* labelList;  // a file of SortingTables
    const char* chart;      // a file of SortingTables, or "zonechrt.dat" (LocalZoneChart)
    const char* caption;
};
// Kinds 1 to 19 in menu order (index 0 is kind 1).
extern const std::array<SortingListKind, 19> kSortingLists;

// The list's title: caption, edition and " Version".
std::string sortingListTitle(const ReportsLayer& s, int kind);

// The prefix text of label n: runs of member prefixes "001, 004-007"; for kind 16 the
// chart line itself.
std::string BuildZipList(int n, const common::LineList& chart, int kind);
// The prefix texts of labels 0 to count - 1, from one pass over the chart.
std::vector<std::string> BuildZipLists(const common::LineList& chart, int kind, std::size_t count);

// Prints one list alone, through the print dialog.
void PrintLists(ReportsLayer& s, int kind);

}  // namespace tallymark
