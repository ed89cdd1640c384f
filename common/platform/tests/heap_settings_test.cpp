// Tests that large blocks stay in the heap and fresh heap is marked for huge pages.
#include <gtest/gtest.h>

#include <cstdlib>

#include "common/platform/heap_settings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A block of some megabytes, as a run's work tables grow to, comes from the heap once the
// programs have set it up, not from a mapping of its own that is unmapped when freed.
TEST(HeapSettings, LargeBlocksStayInTheHeap) {
#if !defined(__GLIBC__) || defined(TM_OWN_ALLOCATOR)
    GTEST_SKIP() << "glibc's allocator only";
#else
    common::platform::keepFreedMemoryForReuse();
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* block = std::malloc(32u << 20);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
    std::free(block);
#endif
}

#if defined(__linux__) && defined(__GLIBC__) && !defined(TM_OWN_ALLOCATOR)
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// The flags of the mapping that holds `p`, as /proc/self/smaps lists them.
std::string mappingFlags(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-' && line.find(' ') > line.find('-')) {
            inside = from <= at && at < to;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line;
        }
    }
    return {};
}

}  // namespace
#endif

// A run's work tables, taken from the heap after the set-up, lie where huge pages were
// asked for; without that hint a 100,000-record run spends as long faulting pages in.
TEST(HeapSettings, FreshHeapIsMarkedForHugePages) {
#if !defined(__linux__) || !defined(__GLIBC__) || defined(TM_OWN_ALLOCATOR)
    GTEST_SKIP() << "glibc's allocator on Linux only";
#else
    common::platform::keepFreedMemoryForReuse();
    auto* block = static_cast<char*>(std::malloc(24u << 20));
    ASSERT_NE(block, nullptr);
    const std::string flags = mappingFlags(block + (12u << 20));
    std::free(block);
    ASSERT_FALSE(flags.empty()) << "no mapping listed for the block";
    EXPECT_NE(flags.find(" hg"), std::string::npos) << flags;
#endif
}
