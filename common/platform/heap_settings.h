#pragma once
// How the programs' heap behaves over a whole run.

namespace common::platform {

// Keeps freed memory in the heap rather than handing it back to the system at once: a
// run grows and frees work tables of some megabytes again and again, and each fresh
// mapping costs page faults. The heap above its top at the call is also marked for huge
// pages, which the system then gives where it can. Called first thing in main.
void keepFreedMemoryForReuse();

}  // namespace common::platform
