#pragma once
// Reading a measured list's records, as both programs' column guess, field
// identification dialog and readers do, and the list-measuring steps they share.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/dbase.h"
#include "common/list_state.h"
#include "common/platform/ui.h"
#include "common/text_records.h"

namespace common {

// The line of text record r (from 1): the r-th line after any header line; nothing past
// the end.
std::optional<std::string_view> textRecordLine(const ListState& list, int r);

// Text record r (from 1) split by the list's kind; false when there is none.
bool textRecord(const ListState& list, int r, std::vector<std::string>& fields,
                TextListRules rules = kTallymarkTextRules);

// Line 1 of a text list split as field names (a merge header splits as its index
// variant); false when the list has no lines.
bool headerFieldNames(const ListState& list, std::vector<std::string>& fields,
                      TextListRules rules = kTallymarkTextRules);

// Row r (from 1) of the open sheet up to row lastRow, one text a field; false past it.
bool sheetRecord(const ListState& list, int r, int lastRow, std::vector<std::string>& fields);

// A decoded text list measured: its lines, byte-order mark and line break are kept, and
// the fields a record and the records after any header line counted (none after a
// warning about its fields).
void measureTextList(platform::Ui& ui, const std::string& program, ListState& list, TextFile& file,
                     TextListRules rules = kTallymarkTextRules);

// A dBase table's layout and size kept in the list.
void takeDbfLayout(ListState& list, const DbfLayout& layout);

// Sets column to the first field named by each of words in turn: the last word found
// wins. False when none is found. Names are compared as given.
bool columnByHeaderWords(const std::vector<std::string>& names, int& column, const std::vector<const char*>& words);

// Each column still unknown takes the majority of its candidate in the three samples.
template <class Columns, class Candidates>
void voteColumns(Columns& columns, const std::array<Candidates, 3>& samples,
                 std::initializer_list<std::pair<int Columns::*, int Candidates::*>> votes) {
    for (const auto& [column, candidate] : votes)
        if (columns.*column == -1)
            columns.*column =
                bestGuess(samples[0].*candidate, samples[1].*candidate, samples[2].*candidate);
}

}  // namespace common
