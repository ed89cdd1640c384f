#pragma once
// Cell display rules shared by the .xls and .xlsx sides: number formats as a spreadsheet
// shows them, the built-in format table, and the text escapes of spreadsheet strings.

#include <cstdint>
#include <string>
#include <string_view>

namespace common::platform::wb {

// The format code of a built-in number format id; "General" for ids without one.
std::string builtinNumberFormat(int id);
// The built-in id whose code is `format` exactly, or -1.
int builtinNumberFormatId(std::string_view format);

// `value` as a cell with number format `format` shows it. Dates count from 1900 (with the
// spreadsheet's 29 February 1900) or, when date1904, from 1904.
std::string formatNumber(double value, std::string_view format, bool date1904 = false);
// A number in the General format: at most 11 characters, integers without a decimal point.
std::string generalNumber(double value);
// The serial date number of a calendar date and time (1900 system).
double serialFromDate(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

// UTF-8 <-> UTF-16; invalid UTF-8 bytes become U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);
// One code point (at most U+10FFFF) appended as UTF-8.
void appendUtf8(std::string& out, std::uint32_t cp);
// Single-byte Windows-1252 text to UTF-8.
std::string cp1252ToUtf8(std::string_view text);

}  // namespace common::platform::wb
