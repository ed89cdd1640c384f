// Reads whole, decimal and millionth numbers from settings lines, reporting damaged values.
#include "common/settings_number.h"

#include <cmath>
#include <sstream>

#include "common/text.h"

namespace common {

namespace {

std::string numberText(double v) {
    // Whole values below 1e15 print with no fraction, so 5.0 gives "5". Other values get 15
    // significant digits in the classic locale, so the decimal mark is always "." and 0.25 gives
    // "0.25".
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(15);
    out << v;
    return out.str();
}

std::string damagedLine(const std::string& file, std::size_t line, const std::string& form) {
    // Lines are indexed from 0 but shown from 1 to the user.
    return "The settings file " + file + " is damaged: its line " + std::to_string(line + 1) + " should hold " + form +
           ".";
}

}  // namespace

// For example, numberRangeText(0, 2.5) gives "0 to 2.5".
std::string numberRangeText(double lo, double hi) { return numberText(lo) + " to " + numberText(hi); }

std::string settingsDamagedMessage(const std::string& file, std::size_t line, const std::string& range) {
    // This message sends the user back to the setting's screen. The form() messages instead
    // suggest removing or correcting the file.
    return damagedLine(file, line, "a number from " + range) +
           " Please choose this setting again on its screen, or remove the file to go back to the default settings.";
}

SettingsDamaged::SettingsDamaged(const std::string& f, std::size_t l, const std::string& range)
    : platform::UserError(settingsDamagedMessage(f, l, range)), file(f), line(l) {}

SettingsDamaged::SettingsDamaged(std::string message, const std::string& f, std::size_t l)
    : platform::UserError(message), file(f), line(l) {}

// These are found as the settings are loaded, before any screen could choose them again.
SettingsDamaged SettingsDamaged::form(const std::string& f, std::size_t l, const std::string& what) {
    return SettingsDamaged(
        damagedLine(f, l, what) + " Please remove the file to go back to the default settings, or correct the line.", f,
        l);
}

SettingsDamaged SettingsDamaged::choice(const std::string& f, std::size_t l, const std::string& choices) {
    return form(f, l, "one of " + choices);
}

SettingsDamaged SettingsDamaged::emptied(const std::string& f) {
    // The line is reported as 0 because no single line is at fault.
    return SettingsDamaged("The settings file " + f +
                               " is damaged: it is empty. Please remove the file to go back to the default "
                               "settings, or put back a copy of it.",
                           f, 0);
}

long long settingInt(const LineList& list, const std::string& file, std::size_t line, long long lo, long long hi,
                     long long ifEmpty) {
    // Surrounding blanks are dropped first. An empty line returns ifEmpty unchecked against lo and
    // hi.
    const std::string text = trim(list.get(line));
    if (text.empty()) return ifEmpty;
    const auto v = parseInt(text);
    // A value that does not parse and one out of range give the same message.
    if (!v || *v < lo || *v > hi) throw SettingsDamaged(file, line, std::to_string(lo) + " to " + std::to_string(hi));
    return *v;
}

long long settingDigits(const LineList& list, const std::string& file, std::size_t line, long long lo, long long hi) {
    // This line is not trimmed, so a blank, a sign or any other character fails digitsOnly.
    const std::string text = list.get(line);
    // 18 digits always fit; more are beyond any range a setting takes.
    const bool digits = text.size() <= 18 && digitsOnly(text);
    // The -1 is never returned, because a failed digit check throws below.
    const long long v = digits ? std::stoll(text) : -1;
    if (!digits || v < lo || v > hi)
        throw SettingsDamaged::form(file, line, "a number from " + std::to_string(lo) + " to " + std::to_string(hi));
    return v;
}

double settingDecimal(const LineList& list, const std::string& file, std::size_t line, double lo, double hi,
                      double ifEmpty) {
    const std::string text = trim(list.get(line));
    if (text.empty()) return ifEmpty;
    const auto v = parseDecimal(text);
    // A NaN fails both range comparisons and would pass without the isfinite test; infinities are
    // rejected the same way.
    if (!v || !std::isfinite(*v) || *v < lo || *v > hi)
        throw SettingsDamaged(file, line, numberRangeText(lo, hi));
    return *v;
}

long long settingMillionths(const LineList& list, const std::string& file, std::size_t line, long long lo,
                            long long hi) {
    const std::string text = trim(list.get(line));
    // An empty line always reads as 0, whatever the range.
    if (text.empty()) return 0;
    const auto v = parseMillionths(text);
    if (!v || *v < lo || *v > hi)
        throw SettingsDamaged(file, line, numberRangeText(lo / 1e6, hi / 1e6));
    return *v;
}

}  // namespace common
