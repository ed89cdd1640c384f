#pragma once
// Opening a mailing list: choosing it, telling its kind, measuring it, guessing and
// confirming its columns, and reading its records into the piece table.

#include <string>

#include "common/list_opening.h"
#include "tallymark/listio/list_layer.h"

namespace tallymark {

// The open dialog's filter.
inline constexpr const char* kOpenListFilter =
    "All Files|*.*|Access|*.MDB;*.ACCDB|Ascii Comma-delimited|*.TXT|Ascii Tab-delimited|*.TXT|Ascii "
    "Merge|*.TXT|dBase|*.DBF;*.DBT|Excel|*.XLS;*.XLSX";

// Reads a list for a sort (mode "sort") or a verification ("verify"). Returns the list's
// path, or "" when nothing was read (a message has then been shown where one is due).
std::string fileReader(ListLayer& s, const std::string& mode);

using common::kindByExtension;

// The text of the "could not read" warning for a list.
std::string couldNotReadMessage(const std::string& path);

}  // namespace tallymark
