#include "common/platform/heap_settings.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace common::platform {

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 64 MiB come from the heap and are reused there; the top of the heap is
    // given back only once 128 MiB lie free, and grows 16 MiB at a time.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

}  // namespace common::platform
