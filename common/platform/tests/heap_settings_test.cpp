#include <gtest/gtest.h>

#include <cstdlib>

#include "common/platform/heap_settings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TM_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TM_OWN_ALLOCATOR 1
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
