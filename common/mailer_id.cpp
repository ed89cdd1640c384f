// Checks a Mailer ID and builds the 24-digit tray label number and its grouped form around it.
#include "common/mailer_id.h"

#include "common/settings_number.h"

namespace common {

bool isMailerIdLength(std::size_t length) { return length == 6 || length == 9; }

// The length check comes first, so an empty text or one of any length but 6 or 9 fails before any
// character is looked at; then each character must be an ASCII digit.
bool isMailerId(std::string_view text) {
    if (!isMailerIdLength(text.size())) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string mailerIdWarning(const std::string& notSameAs) {
    return "Sorry, your mailer ID must be a 6-digit or 9-digit number. It is assigned to you by USPS. (It is NOT the "
           "same as " +
           notSameAs + ".)";
}

std::string settingMailerId(const LineList& list, const std::string& file, std::size_t line) {
    std::string id = list.get(line);
    // An empty line passes, meaning no Mailer ID has been given yet; only a non-empty line that is
    // not 6 or 9 digits throws.
    if (!id.empty() && !isMailerId(id)) throw SettingsDamaged::form(file, line, "a Mailer ID of 6 or 9 digits");
    return id;
}

std::size_t traySerialDigits(std::size_t mailerIdLength) { return mailerIdLength == 9 ? 5 : 8; }

std::string traySerialField(std::string serial, std::size_t mailerIdLength) {
    const bool sixDigit = mailerIdLength == 6;
    // Any length other than 6 gets the 9-digit layout: width 5 and check digit "8". Serial "42"
    // after a 6-digit ID gives "00000042" + "1", 9 characters; after a 9-digit ID, "00042" + "8",
    // 6 characters. Either way the number totals 24.
    const std::size_t width = sixDigit ? 8 : 5;
    if (serial.size() < width) serial.insert(0, width - serial.size(), '0');
    return serial + (sixDigit ? "1" : "8");
}

std::string trayLabelNumber(std::string_view key, std::string_view mailerId, std::string_view serialField) {
    // The key must hold at least 10 characters; its 9th character (index 8) is skipped. 8 + 1 + 6
    // + 9 or 8 + 1 + 9 + 6 gives 24.
    std::string n(key.substr(0, 8));
    n += key[9];
    n += mailerId;
    n += serialField;
    return n;
}

std::string groupedTrayNumber(const std::string& number, std::size_t mailerIdLength) {
    if (number.size() != 24 || (mailerIdLength != 6 && mailerIdLength != 9)) return number;
    // With a 6-digit ID the cuts fall at 9 and 15, giving groups of 9, 6 and 9 characters.
    return number.substr(0, 9) + " " + number.substr(9, mailerIdLength) + " " + number.substr(9 + mailerIdLength);
}

}  // namespace common
