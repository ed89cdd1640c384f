// libFuzzer target: every input is read as a text list, a dBase table and a Pave list.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tallymark/listio/tests/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("tm_listio_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    if (!tallymark::testing::runListReaders(data, size, folder).empty()) std::abort();
    return 0;
}
