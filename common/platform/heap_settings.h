#pragma once
// How the programs' heap behaves over a whole run.

// Set where a sanitizer brings an allocator of its own, which these settings do not reach.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define TM_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TM_OWN_ALLOCATOR 1
#endif

namespace common::platform {

// Keeps freed memory in the heap rather than handing it back to the system at once: a
// run grows and frees work tables of some megabytes again and again, and each fresh
// mapping costs page faults. The heap above its top at the call is also marked for huge
// pages, which the system then gives where it can. Called first thing in main.
void keepFreedMemoryForReuse();

}  // namespace common::platform
