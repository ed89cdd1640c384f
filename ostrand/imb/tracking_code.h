#pragma once
// The 20-digit tracking code of an Intelligent Mail barcode: barcode identifier (2),
// service type identifier (3), Mailer ID (6 or 9) and serial number (9 or 6).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/line_list.h"
#include "ostrand/prefs_file.h"

namespace ostrand {

// The setup choices that pick a service type identifier, as the IMb setup dialog
// stores them.
struct ServiceSetup {
    ImbMailClass mailClass = ImbMailClass::FirstClass;
    AcsType acsType = AcsType::None;
    Notification notification = Notification::AsrOption1;
    bool secureDestruction = false;
    ImbServiceType imbService = ImbServiceType::Basic;  // nonautomation has the ids of basic
    bool tracing = false;
};

// The choices as held in OstrandPrefsSettings.
ServiceSetup serviceSetupFrom(const PrefsFile& OstrandPrefsSettings);

// The 3-digit identifier of ServiceTypeIdTable for a setup, or "" when it has none.
std::string_view serviceTypeIdFor(const ServiceSetup& setup);

// The identifier for the setup in OstrandPrefsSettings, or "".
std::string FindserviceCode(const PrefsFile& OstrandPrefsSettings);

// One row of ServiceTypeIdTable: the identifiers of a mail class and ACS type, for a
// notification option and secure destruction choice (none: that choice is not read).
struct ServiceTypeIdRow {
    ImbMailClass mailClass;
    AcsType acsType;
    std::optional<Notification> notification;
    std::optional<bool> secureDestruction;
    // basic, basic with tracing, full service, full service with tracing; "" for none.
    // Rows whose ACS type does not read the IMb service repeat the pair.
    std::array<std::string_view, 4> ids;
};
std::span<const ServiceTypeIdRow> ServiceTypeIdTable();

// "00", "10", "20", "30", "40" or "50" from the start of the piece's endorsement line.
std::string barcodeIdentifier(std::string_view endorsement);
// The same as a view of a constant text.
std::string_view endorsementIdentifier(std::string_view endorsement);

// Barcode identifier + service type identifier + Mailer ID (line 9) + serial as given.
std::string createTracking(const PrefsFile& OstrandPrefsSettings, std::string_view endorsement,
                           std::string_view serial);
// The same with the service type identifier and Mailer ID already read.
std::string createTracking(std::string_view serviceCode, std::string_view mailerId, std::string_view endorsement,
                           std::string_view serial);

// The 5-digit ReplyServiceTypeTable entry ("00" + service type id).
std::string_view replyServiceType(ReplyType replyType, bool midBased, bool tracing);

// The tracking code of a single reply-mail code: table entry + Mailer ID + serial
// 000001 (9-digit Mailer ID) or 000001001 (6-digit Mailer ID).
std::string replyTrackingCode(ReplyType replyType, bool midBased, bool tracing, std::string_view mailerId);

// Serial numbers: 9 digits with a 6-digit Mailer ID, 6 digits with a 9-digit one.
std::size_t serialLength(std::string_view mailerId);
// The serial left-padded with "0" to serialLength; a longer text is kept as it is.
std::string padSerial(std::string_view serial, std::string_view mailerId);
// The serial counter after one step: it wraps to 1 before reaching 999999999 (6-digit
// Mailer ID) or 999999 (9-digit), so those values are never used.
long long advanceSerial(long long counter, std::string_view mailerId);

}  // namespace ostrand
