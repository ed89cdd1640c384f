#pragma once
// The Intelligent Mail barcode encoder (USPS-B-3200): a 20-digit tracking code and a
// routing code of 0, 5, 9 or 11 digits become 65 bars, written as the letters
// "T" (tracker), "D" (descender), "A" (ascender) and "F" (full bar), left bar first.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/line_list.h"
#include "ostrand/prefs_file.h"

namespace ostrand {

using ImbBarString = std::string;

constexpr std::size_t kImbBarCount = 65;

// Why an input cannot be encoded. The encoder refuses these rather than print a
// barcode that carries other digits than the ones it was given.
enum class ImbError {
    None,
    TrackingLength,     // the tracking code is not 20 characters long
    TrackingNotDigits,  // the tracking code holds a character other than 0-9
    BarcodeIdentifier,  // the second digit of the barcode identifier is above 4
    RoutingLength,      // the routing code is not 0, 5, 9 or 11 characters long
    RoutingNotDigits,   // the routing code holds a character other than 0-9
    NoServiceTypeId,    // the setup has no service type identifier (mailing-list barcodes)
};

// The two character tables: 13-bit values, bit 12 the leftmost character of the
// written form. Codewords 0..1286 index Table5of13, 1287..1364 Table2of13.
struct ImbCharacterTables {
    std::array<uint16_t, 1287> Table5of13{};
    std::array<uint16_t, 78> Table2of13{};
};

// Builds the tables on the first call (thread-safe) and returns the same tables
// on every later one.
const ImbCharacterTables& codewordtochartable();

// A 13-bit character as the 13-letter text of "0" and "1", bit 12 first.
std::string characterText(uint16_t character);

// The frame check sequence (CRC-11) of the 102-bit data value.
uint16_t createFCS(unsigned __int128 value);
// The same as an 11-character text of "0" and "1", bit 10 first.
std::string fcsText(uint16_t fcs);

// Hot path: checks both codes and writes the 65 letters into bars; on an error
// bars is left untouched. Allocates nothing.
ImbError encodeImbBars(std::string_view trackingCode, std::string_view routingCode,
                       std::span<char, kImbBarCount> bars) noexcept;

// The bar string, or nothing with the reason in *error (when given).
std::optional<ImbBarString> encodeImb(std::string_view trackingCode, std::string_view routingCode,
                                      ImbError* error = nullptr);

// What the single reply-mail dialog has chosen when a reply code is made.
struct ReplyMailChoices {
    ReplyType replyType = ReplyType::BusinessReply;
    bool midBased = false;
    bool tracing = false;
};

struct ImbBarcode {
    ImbError error = ImbError::None;
    ImbBarString bars;          // the 65 letters; empty when error is not None
    std::string lastImbDigits;  // tracking code + routing code, set on every call
    bool ok() const { return error == ImbError::None; }
};

// One barcode of a mailing list (replyFlag "n") or a single reply-mail code ("y").
// zip: 5 digits, 9 digits (ZIP+4) or empty; deliveryPoint: 2 digits or empty, used
// only with a 9-digit ZIP; endorsement and serial: the piece's endorsement line and
// its serial already padded (not used for reply codes). The setup comes from
// OstrandPrefsSettings (service type choices and the Mailer ID, line 9).
ImbBarcode createIMBarcode(const PrefsFile& OstrandPrefsSettings, const ReplyMailChoices& reply,
                           std::string_view zip, std::string_view deliveryPoint,
                           std::string_view endorsement, std::string_view serial,
                           std::string_view replyFlag);

// What every barcode of a list shares, read from OstrandPrefsSettings once for the run.
struct ImbListSetup {
    std::string serviceCode;  // "" when the setup gives none
    std::string mailerId;
};
ImbListSetup imbListSetup(const PrefsFile& OstrandPrefsSettings);
// createIMBarcode with replyFlag "n", from a setup read once.
ImbBarcode listIMBarcode(const ImbListSetup& setup, std::string_view zip, std::string_view deliveryPoint,
                         std::string_view endorsement, std::string_view serial);
// The same into a barcode whose strings are reused from record to record.
void listIMBarcode(const ImbListSetup& setup, std::string_view zip, std::string_view deliveryPoint,
                   std::string_view endorsement, std::string_view serial, ImbBarcode& into);

}  // namespace ostrand
