#pragma once
// The Mailer ID both programs put into barcodes and tray numbers, and the 24-digit
// tray label number built around it.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/line_list.h"

namespace common {

// A Mailer ID is a number of 6 or 9 digits assigned by USPS.
bool isMailerId(std::string_view text);
// Only its length: where a Mailer ID of digits is checked apart.
bool isMailerIdLength(std::size_t length);
// The warning for a Mailer ID that breaks that rule; `notSameAs` names the numbers it is
// mistaken for.
std::string mailerIdWarning(const std::string& notSameAs);

// A settings line that holds the Mailer ID: 6 or 9 digits as the dialogs take them, or
// empty before one is given. Anything else throws SettingsDamaged naming the file and line.
std::string settingMailerId(const LineList& list, const std::string& file, std::size_t line);

// The tray serial after a Mailer ID of this length: 8 digits after 6, 5 after 9.
std::size_t traySerialDigits(std::size_t mailerIdLength);

// The tray serial as the number carries it: zero-padded to its digits (a longer one is
// kept whole) and followed by the check digit of its layout, "1" after a 6-digit Mailer
// ID, "8" otherwise.
std::string traySerialField(std::string serial, std::size_t mailerIdLength);

// The 24-digit tray label number: the key's destination ZIP (its first 8 characters)
// and its content digit (its 10th), the Mailer ID, then the serial field.
std::string trayLabelNumber(std::string_view key, std::string_view mailerId, std::string_view serialField);

// A 24-digit number grouped for reading: destination, Mailer ID, serial. A number of
// another length, or one whose Mailer ID is not 6 or 9 long, is left as it is.
std::string groupedTrayNumber(const std::string& number, std::size_t mailerIdLength);

}  // namespace common
