#pragma once
// Tests read numbers back out of recorded drawing calls ("font Arial 9.5", "text 302.1,10 A").

#include <charconv>
#include <string>

namespace common::testing {

// The number a text starts with, read with a period whatever the locale (std::stod reads
// "9.5" as 9 under a German locale).
inline double leadingNumber(const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace common::testing
