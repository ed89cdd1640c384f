#pragma once
// Reads a sheet of an .xlsx as it unpacks into compact cell columns.

#include <memory>
#include <string>

#include "common/platform/workbook_xlsx_sheet.h"

namespace common::platform::wb::xlsx {

class ZipReader;

// The values of the sheet in `part`, with where each row lies in the part. `workbook` and
// `sheet` name them in messages; a shared string index is good below `sharedCount`.
// Throws WorkbookError for a damaged part.
std::unique_ptr<ReadSheet> readSheetValues(const ZipReader& zip, const std::string& part, const std::string& workbook,
                                           const std::string& sheet, size_t sharedCount);

}  // namespace common::platform::wb::xlsx
