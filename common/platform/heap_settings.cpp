// Sets up the heap for a whole run: huge pages above its top and freed memory kept for reuse.
#include "common/platform/heap_settings.h"

#include <cstdint>
#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace common::platform {

namespace {

constexpr std::size_t kHugePage = 2u << 20;

// Asks for the heap above its present top to be backed by huge pages where the system
// gives them on request: a large run touches some hundred megabytes of fresh heap, and
// faulting that in 4 KiB pages costs about as much as the work itself. The blocks are taken
// from the heap's top and given straight back, so the heap keeps the space and the hint.
void askHugePagesAboveHeapTop() {
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_HUGEPAGE) && !defined(TM_OWN_ALLOCATOR)
    // 180 MiB in all: with the top's pad that stays below the trim threshold, so freeing
    // the blocks keeps them in the heap. Only what a run touches is ever backed.
    constexpr std::size_t kBlock = 30u << 20;
    constexpr int kBlocks = 6;
    void* blocks[kBlocks] = {};
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    for (void*& b : blocks) b = std::malloc(kBlock);
    // Only blocks that came from the heap itself share its future; mapped ones are freed.
    if (mallinfo2().hblkhd == mappedBefore) {
        for (void* b : blocks) {
            if (!b) continue;
            const auto at = reinterpret_cast<std::uintptr_t>(b);
            const std::uintptr_t first = (at + kHugePage - 1) & ~(kHugePage - 1);
            const std::uintptr_t last = (at + kBlock) & ~(kHugePage - 1);
            if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
        }
    }
    for (int i = kBlocks; i-- > 0;) std::free(blocks[i]);
#endif
}

}  // namespace

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 64 MiB come from the heap and are reused there; the top of the heap is
    // given back only once 256 MiB lie free, and grows 16 MiB at a time.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    // The few worker threads share that heap rather than each mapping an arena of its own.
    mallopt(M_ARENA_MAX, 1);
#endif
    askHugePagesAboveHeapTop();
}

}  // namespace common::platform
