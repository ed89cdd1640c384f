// Implements the small text helpers: case, trimming, prefixes and checked number parsing.
#include "common/text.h"

#include <QString>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <limits>

namespace common {

// Only a to z are shifted directly. Other ASCII passes unchanged, and higher bytes go to
// std::toupper, which follows the C locale's LC_CTYPE, so under the default "C" locale "ü" stays
// as it is.
char upperChar(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (static_cast<unsigned char>(c) < 0x80) return c;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = upperChar(c);
    return out;
}

std::string upperText(std::string_view s) {
    // Pure ASCII skips Qt and falls through to upper(); the first byte of 0x80 or more sends the
    // whole text through QString instead.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) {
            const QString text = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
            // A text that is not UTF-8 keeps its other bytes rather than gain replacement marks.
            if (text.toUtf8() != QByteArray(s.data(), static_cast<qsizetype>(s.size()))) return upper(s);
            return text.toUpper().toStdString();
        }
    return upper(s);
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A text of blanks only gives an empty view: for "  " both b and e end at 2.
std::string_view trimmedView(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

std::string trim(std::string_view s) { return std::string(trimmedView(s)); }

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
// The size check comes first so that s.size() - suffix.size() cannot wrap around for a longer
// suffix.
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::optional<long long> parseInt(std::string_view s) {
    std::string_view v = trimmedView(s);
    // std::from_chars takes no plus sign, so one is removed first. It must also consume every
    // byte, so "1.5" and "12a" give nothing, as does a value out of range.
    if (!v.empty() && v.front() == '+') v.remove_prefix(1);
    if (v.empty()) return std::nullopt;
    long long out = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
    return out;
}

std::optional<double> parseDecimal(std::string_view s) {
    std::string t = trim(s);
    if (t.empty()) return std::nullopt;
    bool digit = false, point = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        if ((c == '-' || c == '+') && i == 0) continue;
        if (c == '.' && !point) { point = true; continue; }
        if (std::isdigit(static_cast<unsigned char>(c))) { digit = true; continue; }
        return std::nullopt;
    }
    if (!digit) return std::nullopt;
    // from_chars ignores the user's locale (strtod would stop at the period under a comma locale).
    std::string_view v = t;
    // from_chars takes no plus sign, and a bare point gets a leading zero: ".307" becomes "0.307"
    // and "-.25" becomes "-0.25".
    if (v.front() == '+') v.remove_prefix(1);
    std::string n(v);
    if (n.front() == '.') n.insert(0, "0");
    else if (n.size() > 1 && n[0] == '-' && n[1] == '.') n.insert(1, "0");
    double out = 0;
    const auto r = std::from_chars(n.data(), n.data() + n.size(), out);
    if (r.ec != std::errc() || r.ptr != n.data() + n.size()) return std::nullopt;
    return out;
}

std::optional<long long> parseMillionths(std::string_view s) {
    // After this check t is non-empty and holds only an optional sign, digits and at most one
    // point, so the digit loop below needs no checks of its own.
    if (!parseDecimal(s)) return std::nullopt;
    const std::string t = trim(s);
    std::size_t i = 0;
    bool negative = false;
    if (t[i] == '-' || t[i] == '+') negative = t[i++] == '-';
    long long whole = 0, fraction = 0;
    int decimals = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] == '.') {
            point = true;
            continue;
        }
        const int d = t[i] - '0';
        if (!point) {
            if (whole > 999'999'999'999LL) return std::nullopt;
            whole = whole * 10 + d;
        } else if (decimals < 6) {
            fraction = fraction * 10 + d;
            ++decimals;
        }
    }
    // Scales to six places: "4.48" leaves fraction 48 with two decimals, times 10^4 is 480000,
    // plus 4 times a million gives 4480000.
    for (; decimals < 6; ++decimals) fraction *= 10;
    const long long v = whole * 1'000'000 + fraction;
    return negative ? -v : v;
}

std::optional<int> leadingInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    // The sign counts only right before digits: in "- 5" a blank follows it, so first equals i and
    // nothing is returned.
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    long long v = 0;
    const std::size_t first = i;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        // Stopping once past INT_MAX + 1 keeps long long from overflowing on long digit runs. That
        // bound lets "-2147483648" reach INT_MIN, while "2147483648" passes it and is refused
        // after the sign is applied.
        if (v > 1LL + std::numeric_limits<int>::max()) return std::nullopt;
    }
    if (i == first) return std::nullopt;
    if (negative) v = -v;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

bool digitsOnly(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

long long intOr0(std::string_view s) { return parseInt(s).value_or(0); }
double decimalOr0(std::string_view s) { return parseDecimal(s).value_or(0.0); }

}  // namespace common
