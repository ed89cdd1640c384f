#pragma once
// One input run through the workbook readers; shared by the fuzz target and the test that
// runs it over random and mutated inputs.

#include <cstddef>
#include <cstdint>
#include <string>

namespace common::platform::testing {

// The bytes are read four ways: as a whole workbook file, as the sheet part and as the
// shared strings part of an otherwise sound .xlsx, and as the Workbook stream of an .xls.
// Each workbook that opens is read through (sheets, ranges, cells, an edit). Returns ""
// when every reader either refused the input with its error or answered consistently,
// else what was wrong.
std::string runWorkbookReaders(const std::uint8_t* data, std::size_t size);

// An .xlsx holding one sheet named "S" with these parts (an empty text leaves the part out).
std::string makeXlsx(const std::string& sheetXml, const std::string& sharedStringsXml,
                     const std::string& stylesXml = "");

}  // namespace common::platform::testing
