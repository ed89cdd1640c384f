// Reads one record of a measured text, dBase or sheet list and finds columns by their header words.
#include "common/list_records.h"

#include <algorithm>
#include <climits>

namespace common {

std::optional<std::string_view> textRecordLine(const ListState& list, int r) {
    if (r < 1) return std::nullopt;
    // A header line shifts each record down one line: with a header, record 1 is line index 1.
    const std::size_t line = static_cast<std::size_t>(r - 1) + (hasHeaderLine(list.inputKind) ? 1 : 0);
    if (line >= list.textLines.size()) return std::nullopt;
    return list.textLines[line];
}

bool textRecord(const ListState& list, int r, std::vector<std::string>& fields, TextListRules rules) {
    const std::optional<std::string_view> line = textRecordLine(list, r);
    if (!line) return false;
    // The line is split into the list's fieldCount fields by the rules of its kind.
    parseAsciiRecord(list.fieldCount, *line, fields, list.inputKind, list.inputEncoding, rules);
    return true;
}

bool headerFieldNames(const ListState& list, std::vector<std::string>& fields, TextListRules rules) {
    if (list.textLines.empty()) return false;
    std::string_view splitAs = list.inputKind;
    // The header line of a merge list is split as its index variant.
    if (splitAs == kKindMerge) splitAs = kKindMergeIndex;
    if (splitAs == kKindTabMerge) splitAs = kKindTabMergeIndex;
    parseAsciiRecord(list.fieldCount, list.textLines.front(), fields, splitAs, list.inputEncoding, rules);
    return true;
}

bool sheetRecord(const ListState& list, int r, int lastRow, std::vector<std::string>& fields) {
    if (!list.inputWorkbook || r < 1 || r > lastRow) return false;
    // The vector is resized to fieldCount, with a negative count taken as 0, so a reused vector
    // drops any old extra fields.
    fields.assign(static_cast<std::size_t>(std::max(list.fieldCount, 0)), std::string());
    // Cells are numbered from 1 and fields from 0.
    for (int c = 1; c <= list.fieldCount; ++c) fields[c - 1] = list.inputWorkbook->cellText(r, c);
    return true;
}

void measureTextList(platform::Ui& ui, const std::string& program, ListState& list, TextFile& file,
                     TextListRules rules) {
    list.textLines = std::move(file.lines);
    list.inputByteOrderMark = file.byteOrderMark;
    list.inputLineEnd = file.lineEnd;
    list.fieldCount = AsciiFldCtr(ui, program, list.textLines, list.inputKind, list.inputEncoding, rules);
    // For an empty text list with a header line this is -1, hence the signed type. The record
    // count then comes out as 0, as it also does when there are fewer than one field.
    const long long records =
        static_cast<long long>(list.textLines.size()) - (hasHeaderLine(list.inputKind) ? 1 : 0);
    list.recordCount =
        list.fieldCount >= 1 && records > 0 ? static_cast<int>(std::min<long long>(records, INT_MAX)) : 0;
}

void takeDbfLayout(ListState& list, const DbfLayout& layout) {
    // A 32-bit record count above INT_MAX is held at INT_MAX.
    list.recordCount = layout.recordCount > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX
                                                                               : static_cast<int>(layout.recordCount);
    list.fieldCount = layout.fieldCount();
    list.DbfFieldLengths = layout.lengths;
    list.dbfFieldNames = layout.names;
    list.dbfHeaderLength = layout.headerLength;
    list.dbfRecordLength = layout.recordLength;
}

bool columnByHeaderWords(const std::vector<std::string>& names, int& column, const std::vector<const char*>& words) {
    bool found = false;
    for (const char* word : words) {
        // Names must match exactly, and the first matching field wins. Because later words
        // overwrite column, the last word found decides, and column is left untouched when no word
        // matches.
        const auto at = std::find(names.begin(), names.end(), word);
        if (at == names.end()) continue;
        column = static_cast<int>(at - names.begin());
        found = true;
    }
    return found;
}

}  // namespace common
