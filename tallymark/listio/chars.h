#pragma once
// Character (not byte) positions in UTF-8 text, for the layouts that count characters.

#include <string>
#include <string_view>

namespace tallymark {

inline bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Byte offset of character number `chars` (0-based), or the size when the text is shorter.
inline std::size_t charOffset(std::string_view s, std::size_t chars) {
    std::size_t i = 0;
    while (chars > 0 && i < s.size()) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --chars;
    }
    return i;
}

inline std::size_t charLength(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// Characters start.. (0-based), at most count of them.
inline std::string charSub(std::string_view s, std::size_t start, std::size_t count = std::string_view::npos) {
    const std::size_t b = charOffset(s, start);
    if (count == std::string_view::npos) return std::string(s.substr(b));
    const std::size_t e = b + charOffset(s.substr(b), count);
    return std::string(s.substr(b, e - b));
}

// Upper case for the letters a to z only.
inline std::string upperAZ(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Blanks and control characters off both ends.
inline std::string trimControls(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return std::string(s.substr(b, e - b));
}

// Trailing blanks off while more than `keep` characters remain.
inline void trimTrailingBlanks(std::string& s, std::size_t keep = 1) {
    while (s.size() > keep && s.back() == ' ') s.pop_back();
}

}  // namespace tallymark
