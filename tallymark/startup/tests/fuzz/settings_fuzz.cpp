// libFuzzer target: the print file reader and the settings files (migration, tray
// capacities, the sort's checks and the print file writer).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tallymark/startup/tests/settings_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        auto dir = std::filesystem::temp_directory_path() / ("tm_settings_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    if (const auto problem = tallymark::testing::runSettingsFuzzInput(data, size, folder); !problem.empty()) {
        std::fprintf(stderr, "settings fuzz: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
