#pragma once
// Cell display rules shared by the .xls and .xlsx sides: number formats as a spreadsheet
// shows them and the built-in format table (and, through its include, the text encodings).

#include <cstdint>
#include <string>
#include <string_view>

#include "common/platform/workbook_encodings.h"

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

}  // namespace common::platform::wb
