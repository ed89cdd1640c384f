#pragma once
// Text encodings the workbooks' strings come in: UTF-8, UTF-16 and Windows-1252.

#include <cstdint>
#include <string>
#include <string_view>

namespace common::platform::wb {

// UTF-8 <-> UTF-16; invalid UTF-8 bytes become U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
// One code point (at most U+10FFFF) appended as UTF-8.
void appendUtf8(std::string& out, std::uint32_t cp);
// Single-byte Windows-1252 text to UTF-8.
std::string cp1252ToUtf8(std::string_view text);

}  // namespace common::platform::wb
