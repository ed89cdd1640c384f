// libFuzzer target: every input is read as a workbook file, a sheet part, a shared strings
// part and an .xls Workbook stream.
#include <cstdlib>

#include "common/platform/tests/workbook_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!common::platform::testing::runWorkbookReaders(data, size).empty()) std::abort();
    return 0;
}
