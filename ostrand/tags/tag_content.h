#pragma once
// What a tray tag or a container placard says: the contents choices offered per mail
// type, the content line and content identifier, the tray keys and the 24-digit tray
// label, the placard's second line and its container symbol.

#include <string>
#include <vector>

#include "ostrand/tag_mail_type.h"

namespace ostrand {

bool isPeriodicals(int code);

// The contents choices of the tag dialog and of the placard dialog for a mail type.
std::vector<std::string> tagContentsList(int code);
std::vector<std::string> placardContentsList(int code);

// The destination text split at its last blank (outer blanks removed): the destination
// line and the ZIP word as typed.
struct Destination {
    std::string line;
    std::string zipWord;
};
Destination splitDestination(const std::string& dest);
// The ZIP as printed: the first 5 characters, every non-digit as "0".
std::string printedZip(const std::string& zipWord);
// True when the characters printed as the ZIP (the first 5, so a ZIP+4 passes) are all
// digits. The dialogs refuse any other: a "0" in place of a typed letter would make a
// barcode for a ZIP nobody typed.
bool printedZipTypedAsDigits(const std::string& zipWord);
// The ZIP part of the keys: the printed ZIP right-padded with "0" to 5 digits.
std::string keyZip(const std::string& zipWord);

// The content line and 3-digit content identifier of a tag; both empty when the mail
// type has no such contents choice.
struct TagContent {
    std::string line;
    std::string cin;
};
TagContent tagContent(const MailChoice& mail, const std::string& contents);

// "01" for machinable and automation mail, else "07" (Intelligent Mail tags count the
// Bound Printed Matter automation flats too).
std::string trayKeySuffix(int code, bool intelligent);

// True when a traditional tag of this mail type is a one-inch sack tag when the tag fonts
// ask for one-inch sack tags.
bool oneInchSackTag(int code, bool oneInchSackTags);

// The longest tray number a Mailer ID leaves room for: 5 digits after a 9-digit one,
// else 8.
std::size_t trayNumberLength(const std::string& mailerId);
// The longest container ID a Mailer ID leaves room for: 9 after a 9-digit one, else 12.
std::size_t containerIdLength(const std::string& mailerId);

// The 24-digit tray label number from the 10-digit key, the Mailer ID and the tray number.
std::string ImTrayLabelNumber(const std::string& key, const std::string& mailerId, const std::string& tray);
// The number in groups of 9, 6, 9 (6-digit Mailer ID) or 9, 9, 6 (9-digit).
std::string groupedTrayLabel(const std::string& number, const std::string& mailerId);

// The placard's second line.
std::string PlacardLineRule(const MailChoice& mail, const std::string& contents);

// The container ID padded as the container symbol carries it: to 12 characters after a
// 6-digit Mailer ID, to 9 after a 9-digit one.
std::string paddedContainerId(const std::string& containerId, const std::string& mailerId);
// The symbol texts of the container symbol, without start, check and stop ("H2", "99",
// "H0", "45", ...), and its check text.
std::vector<std::string> ImContainerBarcodePieces(const std::string& mailerId, const std::string& containerId);
std::string code128Check(const std::vector<std::string>& pieces);
// "99  M  123456  000000001234".
std::string containerReadableLine(const std::string& mailerId, const std::string& containerId);

}  // namespace ostrand
