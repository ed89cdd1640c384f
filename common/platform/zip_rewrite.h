#pragma once
// A zip archive written again with some entries replaced: the entries that did not change
// are copied as they are stored (headers and compressed bytes), the replaced ones deflated
// anew, a big one on several threads.

#include <map>
#include <optional>
#include <set>
#include <string>

namespace common::platform::wb {

// `original` with the entries named in `replaced` given their new content (one not in the
// archive is added at its end) and those in `removed` left out. Nothing when the archive
// is not one this writer copies (several disks, 64-bit sizes, damage): the caller then
// writes it another way.
std::optional<std::string> rewriteStoredZip(const std::string& original,
                                            const std::map<std::string, std::string>& replaced,
                                            const std::set<std::string>& removed);

// `data` as a raw deflate stream at the fastest level, and its CRC-32. A large text is cut
// into pieces deflated side by side, each primed with the 32 KB before it.
struct Deflated {
    std::string bytes;
    unsigned long crc = 0;
};
Deflated deflateFast(const std::string& data);

}  // namespace common::platform::wb
