#pragma once
// The number format of each cell style of an .xlsx, and how a cell shows through it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/workbook_xlsx_package.h"

namespace common::platform::wb::xlsx {

class CellStyles {
public:
    // Reads the styles part. Throws WorkbookError when it is not valid XML.
    void load(const ZipReader& zip, const std::string& part);
    // The number format code of style `style`; "General" for a style the part lacks.
    const std::string& format(std::uint32_t style) const;
    // A date cell's ISO text as its format shows it (General as m/d/yyyy); the text as it
    // is when it is no date.
    std::string isoDateText(std::string_view iso, std::uint32_t style) const;

private:
    std::vector<std::string> formats_;  // by cell style index
};

}  // namespace common::platform::wb::xlsx
