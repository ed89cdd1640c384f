#pragma once
// Small text helpers shared by both programs.

#include <optional>
#include <string>
#include <string_view>

namespace common {

std::string upper(std::string_view s);
// Every letter of a UTF-8 text in upper case, as printed and typed texts need it (upper()
// changes a to z only, for comparing words): "José Müller" -> "JOSÉ MÜLLER". "ß" becomes
// "SS", which every font prints.
std::string upperText(std::string_view s);
std::string lower(std::string_view s);
std::string trim(std::string_view s);
// One character as upper() writes it; ASCII without a library call.
char upperChar(char c);
// trim() as a view of s.
std::string_view trimmedView(std::string_view s);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
// At least one character, each an ASCII digit: no sign, blank or point.
bool digitsOnly(std::string_view s);

// A whole decimal integer ("-12", "+7", surrounding blanks allowed); nothing otherwise.
std::optional<long long> parseInt(std::string_view s);
// A decimal number ("4.2", ".307", "-1"); nothing when the text is not one.
std::optional<double> parseDecimal(std::string_view s);
// A decimal number exactly, in millionths ("4.48" -> 4480000); digits beyond the sixth
// decimal are dropped. Nothing when the text is not a number or the value is out of reach.
std::optional<long long> parseMillionths(std::string_view s);
// The whole number a text starts with, as C's strtol reads it: blanks, a sign, digits,
// and whatever follows ignored ("12 pt" -> 12). Nothing when no digit starts it or the
// number does not fit an int.
std::optional<int> leadingInt(std::string_view s);
// Lenient forms for settings that may be damaged: 0 when the text is not a number.
long long intOr0(std::string_view s);
double decimalOr0(std::string_view s);

}  // namespace common
