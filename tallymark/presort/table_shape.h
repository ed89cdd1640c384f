#pragma once
// The shape each sorting table must have for its readers: a chart holds a whole number
// for every prefix 1-999 that points inside its label list, a label line ends in the
// destination its readers take from it, a scheme line starts with its ZIP and ends in its
// key, a range line reads. A table cut short or damaged would otherwise change the sort
// without a word (charts pointing past a half list read as "no destination").

#include <array>
#include <string>

#include "common/line_list.h"
#include "common/platform/files.h"

namespace tallymark {

// A sorting table that is not of its shape; what() names it and says what is wrong.
class DamagedTable : public common::platform::FileError {
public:
    DamagedTable(const std::string& file, const std::string& message)
        : common::platform::FileError(message), file(file) {}
    std::string file;  // the file name, without its folder
};

// Throws DamagedTable for the first table (in load order) that is not of its shape.
// `lists` are the 36 tables in load order, read from `folder`.
void checkTableShapes(const std::array<common::LineList, 36>& lists, const std::string& folder);

}  // namespace tallymark
