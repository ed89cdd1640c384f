#pragma once
// The hand-off files for the barcode program (tmostr) and the parcel-label program
// (tmhrg), and the starting of those programs after a sort.

#include <optional>
#include <string>

#include "tallymark/listio/list_layer.h"

namespace tallymark {

// Writes line 1 of tmhrg, the local date and time of the sort (yyyyMMddhhmm).
void savetransaction(ProgramLayer& s);
// Writes tmostr for the list just sorted.
void saveOstrandInfo(ListLayer& s);
// Completes tmhrg with the mailing's settings and one line per placed piece; false, after
// a warning, when the Mailer ID cannot make a 24-digit container number.
bool saveParcelInfo(ListLayer& s);

// kind "parcel": tmhrg and the parcel-label program; otherwise tmostr and Ostrand. A
// program that is not there is reported and the run goes on.
void runOstrand(ListLayer& s, const std::string& listPath, const std::string& kind);

// A container label cut into its ZIP part (the last 5 characters, or the 3-digit prefix
// after a blank) and the destination line in upper case. Text after a "*" is not part of
// either.
struct ContainerLabelParts {
    std::string zipPart, destination;
};
ContainerLabelParts splitContainerLabel(const std::string& containerLabel);
// The 10 characters of container j's tray key: the ZIP part (a prefix followed by "00")
// and the content identifier with its processing code.
std::string TrayLabelKey(const ListLayer& s, int container);
// The 24-digit Intelligent Mail number of container j; nothing for a Mailer ID that is
// not 6 or 9 digits.
std::optional<std::string> ImTrayLabelNumber(const ListLayer& s, int container);
// The serial and last digit of an Intelligent Mail tray number. A serial above its range
// (99999999 after a 6-digit Mailer ID, 99999 after a 9-digit one) is wrapped into 1..range.
std::string trayLabelSerial(long long serial, std::size_t mailerIdLength);
// The 5-digit destination of a container label.
std::string trayLabelDestination(const std::string& containerLabel);

}  // namespace tallymark
