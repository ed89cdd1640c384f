#pragma once
// Numbers read from settings files. Every one goes through this checked conversion with
// the range the value can take, so a damaged file is reported instead of overflowing.

#include <cstddef>
#include <stdexcept>
#include <string>

#include "common/line_list.h"
#include "common/platform/user_error.h"

namespace common {

class SettingsDamaged : public platform::UserError {
public:
    SettingsDamaged(const std::string& file, std::size_t line, const std::string& range);
    // A line that holds none of its choices (`choices` as the message lists them).
    static SettingsDamaged choice(const std::string& file, std::size_t line, const std::string& choices);
    // A file of no lines at all: written over or cut short, not one of any layout.
    static SettingsDamaged emptied(const std::string& file);
    // A line not of its form (`form` as the message words it: "a Mailer ID of 6 or 9 digits"),
    // found as the file is loaded.
    static SettingsDamaged form(const std::string& file, std::size_t line, const std::string& form);
    std::string file;  // name of the settings file, without its folder
    std::size_t line;  // line index (line 0 is the file's first line)

private:
    SettingsDamaged(std::string message, const std::string& file, std::size_t line);
};

// "lo to hi" as the messages write a range ("0.01 to 500").
std::string numberRangeText(double lo, double hi);

// The message naming the file and the line as a text editor counts it (first line 1).
std::string settingsDamagedMessage(const std::string& file, std::size_t line, const std::string& range);

// Line `line` of `list` (the settings file `file`) as an integer in [lo, hi]; an empty or
// missing line reads as `ifEmpty`. Throws SettingsDamaged otherwise.
long long settingInt(const LineList& list, const std::string& file, std::size_t line, long long lo, long long hi,
                     long long ifEmpty = 0);
// The same for a decimal number ("4.2", ".307").
double settingDecimal(const LineList& list, const std::string& file, std::size_t line, double lo, double hi,
                      double ifEmpty = 0);

// The same for a line typed into an edit that takes digits only: nothing but the digits
// 0-9 (no sign, no blank), as a number in [lo, hi] (lo >= 0). An empty line is damaged too.
// Checked as the file is loaded: the message says so (SettingsDamaged::form).
long long settingDigits(const LineList& list, const std::string& file, std::size_t line, long long lo, long long hi);

// The same in millionths, for exact arithmetic ("4.48" -> 4480000); lo and hi in millionths.
long long settingMillionths(const LineList& list, const std::string& file, std::size_t line, long long lo,
                            long long hi);

}  // namespace common
