// Builds the 20-digit tracking code: barcode identifier, service type from the settings, serial.
#include "ostrand/imb/tracking_code.h"

#include "common/text.h"

namespace ostrand {

namespace {

// A row field set to kAny is not compared, so it matches any setup value.
constexpr std::nullopt_t kAny = std::nullopt;

// These short aliases keep each row of the table on one line.
constexpr auto FirstClass = ImbMailClass::FirstClass, Standard = ImbMailClass::Standard,
               Periodicals = ImbMailClass::Periodicals, BoundPrinted = ImbMailClass::BoundPrintedMatter;
constexpr auto NoAcs = AcsType::None, Manual = AcsType::Manual, Traditional = AcsType::Traditional,
               OneCode = AcsType::OneCode, FullServiceAcs = AcsType::FullService;
constexpr auto Asr1 = Notification::AsrOption1, Asr2 = Notification::AsrOption2, Csr1 = Notification::CsrOption1,
               Csr2 = Notification::CsrOption2, Rsr2 = Notification::RsrOption2, Trsr2 = Notification::TrsrOption2;

// Rows for the ACS types that read the IMb service: basic, basic + tracing, full
// service, full service + tracing. Rows for One-Code and full-service ACS do not read
// it and repeat (no tracing, tracing). A combination without a row has no identifier.
constexpr ServiceTypeIdRow kServiceTypeIds[] = {
    // First-Class Mail
    {FirstClass, NoAcs, kAny, kAny, {"300", "310", "260", "270"}},
    {FirstClass, Manual, kAny, kAny, {"700", "040", "036", "041"}},
    {FirstClass, Traditional, Asr1, kAny, {"501", "500", "505", "503"}},
    {FirstClass, Traditional, Asr2, kAny, {"507", "506", "509", "508"}},
    {FirstClass, Traditional, Csr1, false, {"517", "515", "521", "519"}},
    {FirstClass, Traditional, Csr1, true, {"528", "527", "523", "525"}},
    {FirstClass, Traditional, Csr2, false, {"510", "530", "512", "511"}},
    {FirstClass, Traditional, Csr2, true, {"531", "526", "533", "532"}},
    {FirstClass, Traditional, Rsr2, kAny, {"535", "534", "537", "536"}},
    {FirstClass, Traditional, Trsr2, kAny, {"543", "538", "545", "544"}},
    {FirstClass, OneCode, Asr1, kAny, {"230", "220", "230", "220"}},
    {FirstClass, OneCode, Asr2, kAny, {"080", "140", "080", "140"}},
    {FirstClass, OneCode, Csr1, false, {"504", "502", "504", "502"}},
    {FirstClass, OneCode, Csr1, true, {"520", "518", "520", "518"}},
    {FirstClass, OneCode, Csr2, false, {"082", "240", "082", "240"}},
    {FirstClass, OneCode, Csr2, true, {"315", "321", "315", "321"}},
    {FirstClass, OneCode, Rsr2, kAny, {"341", "340", "341", "340"}},
    {FirstClass, OneCode, Trsr2, kAny, {"345", "344", "345", "344"}},
    {FirstClass, FullServiceAcs, Asr1, kAny, {"320", "314", "320", "314"}},
    {FirstClass, FullServiceAcs, Asr2, kAny, {"081", "141", "081", "141"}},
    {FirstClass, FullServiceAcs, Csr1, false, {"516", "514", "516", "514"}},
    {FirstClass, FullServiceAcs, Csr1, true, {"524", "522", "524", "522"}},
    {FirstClass, FullServiceAcs, Csr2, false, {"083", "241", "083", "241"}},
    {FirstClass, FullServiceAcs, Csr2, true, {"335", "331", "335", "331"}},
    {FirstClass, FullServiceAcs, Rsr2, kAny, {"343", "342", "343", "342"}},
    {FirstClass, FullServiceAcs, Trsr2, kAny, {"232", "222", "232", "222"}},
    // Standard Mail
    {Standard, NoAcs, kAny, kAny, {"301", "311", "261", "271"}},
    {Standard, Manual, kAny, kAny, {"702", "042", "037", "043"}},
    {Standard, Traditional, Asr1, kAny, {"540", "539", "542", "541"}},
    {Standard, Traditional, Asr2, kAny, {"547", "546", "551", "549"}},
    {Standard, Traditional, Csr1, kAny, {"560", "559", "562", "561"}},
    {Standard, Traditional, Csr2, kAny, {"565", "564", "568", "566"}},
    {Standard, Traditional, Rsr2, kAny, {"570", "569", "572", "571"}},
    {Standard, OneCode, Asr1, kAny, {"090", "142", "090", "142"}},
    {Standard, OneCode, Asr2, kAny, {"334", "585", "334", "585"}},
    {Standard, OneCode, Csr1, kAny, {"092", "242", "092", "242"}},
    {Standard, OneCode, Csr2, kAny, {"513", "586", "513", "586"}},
    {Standard, OneCode, Rsr2, kAny, {"272", "262", "272", "262"}},
    {Standard, FullServiceAcs, Asr1, kAny, {"091", "143", "091", "143"}},
    {Standard, FullServiceAcs, Asr2, kAny, {"550", "548", "550", "548"}},
    {Standard, FullServiceAcs, Csr1, kAny, {"093", "243", "093", "243"}},
    {Standard, FullServiceAcs, Csr2, kAny, {"567", "231", "567", "231"}},
    {Standard, FullServiceAcs, Rsr2, kAny, {"529", "587", "529", "587"}},
    // Periodicals (no row without ACS)
    {Periodicals, Manual, kAny, kAny, {"704", "044", "264", "274"}},
    {Periodicals, Traditional, kAny, kAny, {"600", "599", "602", "601"}},
    {Periodicals, OneCode, kAny, kAny, {"784", "244", "784", "244"}},
    {Periodicals, FullServiceAcs, kAny, kAny, {"038", "045", "038", "045"}},
    // Bound Printed Matter
    {BoundPrinted, NoAcs, kAny, kAny, {"401", "451", "265", "351"}},
    {BoundPrinted, Manual, kAny, kAny, {"706", "452", "466", "352"}},
    {BoundPrinted, Traditional, Asr1, kAny, {"603", "458", "604", "358"}},
    {BoundPrinted, Traditional, Asr2, kAny, {"606", "459", "608", "359"}},
    {BoundPrinted, Traditional, Csr1, kAny, {"613", "460", "614", "360"}},
    {BoundPrinted, Traditional, Csr2, kAny, {"616", "461", "618", "361"}},
    {BoundPrinted, Traditional, Rsr2, kAny, {"620", "462", "622", "362"}},
    {BoundPrinted, OneCode, Asr1, kAny, {"424", "453", "424", "453"}},
    {BoundPrinted, OneCode, Asr2, kAny, {"605", "454", "605", "454"}},
    {BoundPrinted, OneCode, Csr1, kAny, {"431", "455", "431", "455"}},
    {BoundPrinted, OneCode, Csr2, kAny, {"615", "456", "615", "456"}},
    {BoundPrinted, OneCode, Rsr2, kAny, {"619", "457", "619", "457"}},
    {BoundPrinted, FullServiceAcs, Asr1, kAny, {"423", "353", "423", "353"}},
    {BoundPrinted, FullServiceAcs, Asr2, kAny, {"607", "354", "607", "354"}},
    {BoundPrinted, FullServiceAcs, Csr1, kAny, {"430", "355", "430", "355"}},
    {BoundPrinted, FullServiceAcs, Csr2, kAny, {"617", "356", "617", "356"}},
    {BoundPrinted, FullServiceAcs, Rsr2, kAny, {"621", "357", "621", "357"}},
};

// Rows: business and qualified business, permit, courtesy and metered reply; columns
// plain, tracing, MID-based, MID-based + tracing.
constexpr std::string_view kReplyServiceTypes[3][4] = {
    {"00708", "00052", "00072", "00032"},
    {"00701", "00051", "00071", "00031"},
    {"00703", "00050", "00070", "00030"},
};

// Links a text that can open an endorsement line to the two-digit barcode identifier it selects.
struct IdentifierPrefix {
    std::string_view text;
    std::string_view identifier;
};

// None of these texts begins another one, so at most one of them matches a given endorsement.
constexpr IdentifierPrefix kIdentifierPrefixes[] = {
    {"FIRM", "10"},     {"CAR-RT", "10"},      {"CR LOT", "10"},      {"ECRLOT", "10"},
    {"ECRWSH", "10"},   {"ECRWSS", "10"},      {"5-DIGIT", "20"},     {"SCH 5-DIGIT", "20"},
    {"3-DIGIT", "30"},  {"SCH 3-DIGIT", "30"}, {"ALL FOR ADC", "40"}, {"ORIGIN", "50"},
    {"MIXED ADC", "50"},
};

}  // namespace

// Gives callers read-only access to the whole table. The span's size comes from the array.
std::span<const ServiceTypeIdRow> ServiceTypeIdTable() { return kServiceTypeIds; }

// Copies the six choices that serviceTypeIdFor reads. No other setting affects the identifier.
ServiceSetup serviceSetupFrom(const PrefsFile& prefs) {
    ServiceSetup s;
    s.mailClass = prefs.mailClass();
    s.acsType = prefs.acsType();
    s.notification = prefs.notification();
    s.secureDestruction = prefs.secureDestruction();
    s.imbService = prefs.imbService();
    s.tracing = prefs.imbTracing();
    return s;
}

std::string_view serviceTypeIdFor(const ServiceSetup& s) {
    // Only no, manual and traditional ACS tell basic and full service apart.
    const bool readsService = s.acsType <= Traditional;
    // The column adds 2 for full service and 1 for tracing. For example, Traditional ACS with full
    // service and tracing gives 2 + 1 = 3, the fourth id. One-Code ACS ignores the service, so the
    // same setup there gives 0 + 1 = 1.
    const std::size_t column =
        (readsService && s.imbService == ImbServiceType::FullService ? 2u : 0u) + (s.tracing ? 1u : 0u);
    // The first row that matches wins. A row whose notification or secure destruction is kAny
    // matches any value of that choice. For example, First-Class with Traditional ACS, CSR option
    // 1 and secure destruction gives the row whose first id is "528".
    for (const ServiceTypeIdRow& row : kServiceTypeIds) {
        if (row.mailClass != s.mailClass || row.acsType != s.acsType) continue;
        if (row.notification && *row.notification != s.notification) continue;
        if (row.secureDestruction && *row.secureDestruction != s.secureDestruction) continue;
        return row.ids[column];
    }
    // Setups with no row come here, for example Periodicals without ACS, or Standard Mail with
    // Traditional ACS and TRSR option 2.
    return {};
}

// Returns an empty string when the setup has no identifier.
std::string FindserviceCode(const PrefsFile& OstrandPrefsSettings) {
    return std::string(serviceTypeIdFor(serviceSetupFrom(OstrandPrefsSettings)));
}

// Leading '*' and space characters are skipped first. For example, "** 5-digit 12345" becomes
// "5-digit 12345", which matches "5-DIGIT" and gives "20".
std::string_view endorsementIdentifier(std::string_view endorsement) {
    std::string_view rest = endorsement;
    while (!rest.empty() && (rest.front() == '*' || rest.front() == ' ')) rest.remove_prefix(1);
    // The prefixes are compared in capitals, the endorsement upper-cased as it is read.
    const auto startsWithUpper = [&](std::string_view prefix) {
        // A remainder shorter than the prefix cannot match it.
        if (rest.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (common::upperChar(rest[i]) != prefix[i]) return false;
        return true;
    };
    // "00" is kept when no prefix matches, and that includes an empty endorsement or one made only
    // of stars and spaces.
    std::string_view identifier = "00";
    for (const IdentifierPrefix& p : kIdentifierPrefixes)
        if (startsWithUpper(p.text)) identifier = p.identifier;
    // The view points into the constant table, not into the argument, so it stays valid after the
    // endorsement is gone.
    return identifier;
}

std::string barcodeIdentifier(std::string_view endorsement) { return std::string(endorsementIdentifier(endorsement)); }

std::string createTracking(const PrefsFile& OstrandPrefsSettings, std::string_view endorsement,
                           std::string_view serial) {
    // Reads the service type identifier and the Mailer ID from the same settings, then builds the
    // code with the overload below.
    return createTracking(FindserviceCode(OstrandPrefsSettings), OstrandPrefsSettings.mailerId(),
                          endorsement, serial);
}

std::string createTracking(std::string_view serviceCode, std::string_view mailerId, std::string_view endorsement,
                           std::string_view serial) {
    // The parts are joined without checking their lengths. A 20-digit code needs 2 + 3 + 6 + 9 or
    // 2 + 3 + 9 + 6 digits, and an empty service code leaves it three digits short.
    std::string tracking(endorsementIdentifier(endorsement));
    tracking += serviceCode;
    tracking += mailerId;
    tracking += serial;
    return tracking;
}

std::string_view replyServiceType(ReplyType replyType, bool midBased, bool tracing) {
    // Group 0 stays in place for any reply type not listed in the switch.
    std::size_t group = 0;
    switch (replyType) {
        case ReplyType::BusinessReply:
        case ReplyType::QualifiedBusinessReply: group = 0; break;
        case ReplyType::PermitReply: group = 1; break;
        case ReplyType::CourtesyReply:
        case ReplyType::MeteredReply: group = 2; break;
    }
    // The column uses the same scheme as the service table: 2 for MID-based, 1 for tracing. For
    // example, permit reply, MID-based and without tracing reads [1][2], "00071".
    return kReplyServiceTypes[group][(midBased ? 2 : 0) + (tracing ? 1 : 0)];
}

std::string replyTrackingCode(ReplyType replyType, bool midBased, bool tracing, std::string_view mailerId) {
    std::string tracking(replyServiceType(replyType, midBased, tracing));
    tracking += mailerId;
    tracking += "000001";
    // The entry (5 digits) plus a 9-digit Mailer ID plus "000001" is already 20 digits. With a
    // 6-digit Mailer ID the code has 17, and "001" brings it to 20.
    if (tracking.size() == 17) tracking += "001";
    return tracking;
}

// A Mailer ID of any length other than 9 is treated as 6 digits, so it gets a 9-digit serial.
std::size_t serialLength(std::string_view mailerId) { return mailerId.size() == 9 ? 6 : 9; }

std::string padSerial(std::string_view serial, std::string_view mailerId) {
    const std::size_t length = serialLength(mailerId);
    std::string padded;
    // For example, serial "42" with a 6-digit Mailer ID gets seven zeros and becomes "000000042".
    if (serial.size() < length) padded.assign(length - serial.size(), '0');
    padded += serial;
    return padded;
}

long long advanceSerial(long long counter, std::string_view mailerId) {
    const long long limit = mailerId.size() == 9 ? 999999 : 999999999;
    const long long next = counter + 1;
    // For example, with a 9-digit Mailer ID the counter 999998 gives 999999, which reaches the
    // limit and wraps to 1. A counter of 0 gives 1.
    return next >= limit ? 1 : next;
}

}  // namespace ostrand
