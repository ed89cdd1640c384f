// Encodes a tracking code and routing code into the 65 bars of an Intelligent Mail barcode.
#include "ostrand/imb/encoder.h"

#include <bit>
#include <cstring>

#include "ostrand/imb/tracking_code.h"

namespace ostrand {

namespace {

using u128 = unsigned __int128;

// Bar-to-character table of USPS-B-3200: for each bar, left to right, the character
// (A..J) and bit whose value sets its descender, then those of its ascender.
struct BarSource {
    char descenderChar;
    uint8_t descenderBit;
    char ascenderChar;
    uint8_t ascenderBit;
};

constexpr std::array<BarSource, kImbBarCount> kBarTable{{
    {'H', 2, 'E', 3},   {'B', 10, 'A', 0},  {'J', 12, 'C', 8},  {'F', 5, 'G', 11},  {'I', 9, 'D', 1},
    {'A', 1, 'F', 12},  {'C', 5, 'B', 8},   {'E', 4, 'J', 11},  {'G', 3, 'I', 10},  {'D', 9, 'H', 6},
    {'F', 11, 'B', 4},  {'I', 5, 'C', 12},  {'J', 10, 'A', 2},  {'H', 1, 'G', 7},   {'D', 6, 'E', 9},
    {'A', 3, 'I', 6},   {'G', 4, 'C', 7},   {'B', 1, 'J', 9},   {'H', 10, 'F', 2},  {'E', 0, 'D', 8},
    {'G', 2, 'A', 4},   {'I', 11, 'B', 0},  {'J', 8, 'D', 12},  {'C', 6, 'H', 7},   {'F', 1, 'E', 10},
    {'B', 12, 'G', 9},  {'H', 3, 'I', 0},   {'F', 8, 'J', 7},   {'E', 6, 'C', 10},  {'D', 4, 'A', 5},
    {'I', 4, 'F', 7},   {'H', 11, 'B', 9},  {'G', 0, 'J', 6},   {'A', 6, 'E', 8},   {'C', 1, 'D', 2},
    {'F', 9, 'I', 12},  {'E', 11, 'G', 1},  {'J', 5, 'H', 4},   {'D', 3, 'B', 2},   {'A', 7, 'C', 0},
    {'B', 3, 'E', 1},   {'G', 10, 'D', 5},  {'I', 7, 'J', 4},   {'C', 11, 'F', 6},  {'A', 8, 'H', 12},
    {'E', 2, 'I', 1},   {'F', 10, 'D', 0},  {'J', 3, 'A', 9},   {'G', 5, 'C', 4},   {'H', 8, 'B', 7},
    {'F', 0, 'E', 5},   {'C', 3, 'A', 10},  {'G', 12, 'J', 2},  {'D', 11, 'B', 6},  {'I', 8, 'H', 9},
    {'F', 4, 'A', 11},  {'B', 5, 'C', 2},   {'J', 1, 'E', 12},  {'I', 3, 'G', 6},   {'H', 0, 'D', 7},
    {'E', 7, 'H', 5},   {'A', 12, 'B', 11}, {'C', 9, 'J', 0},   {'G', 8, 'F', 3},   {'D', 10, 'I', 2},
}};

// Every bit of the ten characters drives exactly one bar end.
constexpr bool barTableIsPermutation() {
    std::array<int, 130> uses{};
    for (const BarSource& b : kBarTable) {
        if (b.descenderChar < 'A' || b.descenderChar > 'J' || b.ascenderChar < 'A' || b.ascenderChar > 'J' ||
            b.descenderBit > 12 || b.ascenderBit > 12)
            return false;
        ++uses[(b.descenderChar - 'A') * 13 + b.descenderBit];
        ++uses[(b.ascenderChar - 'A') * 13 + b.ascenderBit];
    }
    for (int u : uses)
        if (u != 1) return false;
    return true;
}
static_assert(barTableIsPermutation(), "bar-to-character table must use each character bit once");

constexpr uint16_t kFcsPolynomial = 0x0F35;
constexpr uint16_t kFcsInitial = 0x07FF;
constexpr uint16_t kCharMask = 0x1FFF;

constexpr uint16_t reverse13(uint16_t v) {
    uint16_t r = 0;
    for (int i = 0; i < 13; ++i)
        if (v & (1u << i)) r |= uint16_t(1u << (12 - i));
    return r;
}

template <std::size_t N>
void fillCharacterTable(std::array<uint16_t, N>& table, int bitsSet) {
    std::size_t low = 0;
    std::size_t high = N - 1;
    for (uint16_t v = 0; v < 8192; ++v) {
        if (__builtin_popcount(v) != bitsSet) continue;
        const uint16_t r = reverse13(v);
        if (r == v) {
            table[high--] = v;
        } else if (v < r) {
            table[low++] = v;
            table[low++] = r;
        }
    }
}

// The bar ends one character's bits raise: bit i of each mask is bar i.
struct BarBits {
    u128 descenders = 0, ascenders = 0;
};

// All 1365 characters by codeword, and the bar table by character, built once.
struct EncoderTables {
    std::array<uint16_t, 1365> characterOf{};
    // The bars of character c (A..J as 0..9) by the value of its low seven bits, and of
    // its high six: two look-ups a character instead of a bit test a bar end.
    std::array<std::array<BarBits, 128>, 10> lowBars{};
    std::array<std::array<BarBits, 64>, 10> highBars{};
    // CRC-11 after eight data-free steps from a register whose bits 10..3 are the index.
    std::array<uint16_t, 256> fcsStep{};
};

// Bar `bar` rises (descender or ascender) with bit `bit` of character `c`.
void addBarEnd(EncoderTables& t, std::size_t bar, char c, unsigned bit, bool descender) {
    const u128 mask = u128(1) << bar;
    auto add = [&](BarBits& b) { (descender ? b.descenders : b.ascenders) |= mask; };
    const std::size_t ch = std::size_t(c - 'A');
    if (bit < 7) {
        for (unsigned v = 0; v < 128; ++v)
            if (v & (1u << bit)) add(t.lowBars[ch][v]);
    } else {
        for (unsigned v = 0; v < 64; ++v)
            if (v & (1u << (bit - 7))) add(t.highBars[ch][v]);
    }
}

// Each bit of a byte moved to the lowest bit of a byte of its own, bit i to byte i.
constexpr uint64_t spreadBits(uint64_t b) {
    b = (b | b << 28) & 0x0000000F0000000FULL;
    b = (b | b << 14) & 0x0003000300030003ULL;
    b = (b | b << 7) & 0x0101010101010101ULL;
    return b;
}
static_assert(spreadBits(0x01) == 0x01 && spreadBits(0x80) == 0x0100000000000000ULL &&
              spreadBits(0xA5) == 0x0100010000010001ULL);

// Eight bars' letters, bar i in byte i: with d and a the descender and ascender (0 or 1),
// 'T' - 16d - 19a + 21da gives "T", "D", "A" and "F". No byte carries into the next.
constexpr uint64_t barLetters(uint64_t descenders, uint64_t ascenders) {
    const uint64_t d = spreadBits(descenders & 0xFF), a = spreadBits(ascenders & 0xFF);
    return (0x5454545454545454ULL + 21 * (d & a)) - (16 * d + 19 * a);
}
static_assert(barLetters(0b0101, 0b0011) == 0x5454545454444146ULL);  // "FADT" then "TTTT"

const EncoderTables& encoderTables() {
    static const EncoderTables tables = [] {
        EncoderTables t;
        const ImbCharacterTables& c = codewordtochartable();
        for (std::size_t i = 0; i < c.Table5of13.size(); ++i) t.characterOf[i] = c.Table5of13[i];
        for (std::size_t i = 0; i < c.Table2of13.size(); ++i) t.characterOf[1287 + i] = c.Table2of13[i];
        for (std::size_t i = 0; i < kImbBarCount; ++i) {
            addBarEnd(t, i, kBarTable[i].descenderChar, kBarTable[i].descenderBit, true);
            addBarEnd(t, i, kBarTable[i].ascenderChar, kBarTable[i].ascenderBit, false);
        }
        for (unsigned i = 0; i < 256; ++i) {
            unsigned fcs = i << 3;
            for (int step = 0; step < 8; ++step) fcs = ((fcs & 0x400) ? (fcs << 1) ^ kFcsPolynomial : fcs << 1) & 0x7FF;
            t.fcsStep[i] = uint16_t(fcs);
        }
        return t;
    }();
    return tables;
}

// value := value div D, returning value mod D; 32-bit limbs keep every step a 64-bit
// division by a constant. value must stay below 2^102.
template <uint32_t D>
inline uint32_t divideBy(u128& value) {
    const uint64_t high = uint64_t(value >> 64);
    const uint64_t low = uint64_t(value);
    const uint64_t qHigh = high / D;
    uint64_t part = ((high % D) << 32) | (low >> 32);
    const uint64_t qMid = part / D;
    part = ((part % D) << 32) | (low & 0xFFFFFFFFu);
    const uint64_t qLow = part / D;
    value = (u128(qHigh) << 64) | (qMid << 32) | qLow;
    return uint32_t(part % D);
}

inline bool allDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

inline uint64_t decimalValue(std::string_view s) {
    uint64_t n = 0;
    for (char c : s) n = n * 10 + uint64_t(c - '0');
    return n;
}

ImbError checkCodes(std::string_view tracking, std::string_view routing) {
    if (tracking.size() != 20) return ImbError::TrackingLength;
    if (!allDigits(tracking)) return ImbError::TrackingNotDigits;
    if (tracking[1] > '4') return ImbError::BarcodeIdentifier;
    if (routing.size() != 0 && routing.size() != 5 && routing.size() != 9 && routing.size() != 11)
        return ImbError::RoutingLength;
    if (!allDigits(routing)) return ImbError::RoutingNotDigits;
    return ImbError::None;
}

}  // namespace

const ImbCharacterTables& codewordtochartable() {
    static const ImbCharacterTables tables = [] {
        ImbCharacterTables t;
        fillCharacterTable(t.Table5of13, 5);
        fillCharacterTable(t.Table2of13, 2);
        return t;
    }();
    return tables;
}

std::string characterText(uint16_t character) {
    std::string text(13, '0');
    for (int bit = 0; bit < 13; ++bit)
        if (character & (1u << bit)) text[std::size_t(12 - bit)] = '1';
    return text;
}

uint16_t createFCS(u128 value) {
    const EncoderTables& t = encoderTables();
    // The top six bits (101..96) go first, aligned with the register's top bit.
    unsigned fcs = kFcsInitial;
    unsigned data = unsigned(value >> 96) << 5;
    for (int step = 0; step < 6; ++step) {
        fcs = (((fcs ^ data) & 0x400) ? (fcs << 1) ^ kFcsPolynomial : fcs << 1) & 0x7FF;
        data <<= 1;
    }
    // Then twelve whole bytes, most significant first.
    for (int byte = 11; byte >= 0; --byte) {
        const unsigned b = unsigned(value >> (8 * byte)) & 0xFF;
        fcs = ((fcs << 8) & 0x7FF) ^ t.fcsStep[((fcs >> 3) ^ b) & 0xFF];
    }
    return uint16_t(fcs);
}

std::string fcsText(uint16_t fcs) {
    std::string text(11, '0');
    for (int bit = 0; bit < 11; ++bit)
        if (fcs & (1u << bit)) text[std::size_t(10 - bit)] = '1';
    return text;
}

ImbError encodeImbBars(std::string_view trackingCode, std::string_view routingCode,
                       std::span<char, kImbBarCount> bars) noexcept {
    const ImbError error = checkCodes(trackingCode, routingCode);
    if (error != ImbError::None) return error;
    const EncoderTables& t = encoderTables();

    // Binary data: routing value, then the tracking digits (the second one in base 5).
    u128 value = 0;
    switch (routingCode.size()) {
        case 5: value = decimalValue(routingCode) + 1; break;
        case 9: value = decimalValue(routingCode) + 100001; break;
        case 11: value = decimalValue(routingCode) + 1000100001; break;
        default: break;
    }
    value = value * 10 + unsigned(trackingCode[0] - '0');
    value = value * 5 + unsigned(trackingCode[1] - '0');
    // The other eighteen digits at once: below 10^18, they fit 64 bits.
    value = value * 1'000'000'000'000'000'000ULL + decimalValue(trackingCode.substr(2));

    const unsigned fcs = createFCS(value);

    // Codewords A..J (index 0..9).
    std::array<uint32_t, 10> codeword{};
    codeword[9] = divideBy<636>(value);
    for (int i = 8; i >= 1; --i) codeword[std::size_t(i)] = divideBy<1365>(value);
    codeword[0] = uint32_t(value);
    codeword[9] *= 2;
    if (fcs & 0x400) codeword[0] += 659;

    std::array<uint16_t, 10> character{};
    for (std::size_t i = 0; i < 10; ++i) {
        character[i] = t.characterOf[codeword[i]];
        if (fcs & (1u << i)) character[i] ^= kCharMask;
    }

    u128 descenders = 0, ascenders = 0;
    for (std::size_t c = 0; c < 10; ++c) {
        const BarBits& low = t.lowBars[c][character[c] & 0x7F];
        const BarBits& high = t.highBars[c][character[c] >> 7];
        descenders |= low.descenders | high.descenders;
        ascenders |= low.ascenders | high.ascenders;
    }
    static_assert(kImbBarCount == 65, "eight groups of eight bars and one more");
    for (std::size_t at = 0; at < 64; at += 8) {
        const uint64_t letters = barLetters(uint64_t(descenders >> at), uint64_t(ascenders >> at));
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(bars.data() + at, &letters, 8);
        } else {
            for (std::size_t i = 0; i < 8; ++i) bars[at + i] = char(letters >> (8 * i));
        }
    }
    bars[64] = char(barLetters(uint64_t(descenders >> 64), uint64_t(ascenders >> 64)));
    return ImbError::None;
}

std::optional<ImbBarString> encodeImb(std::string_view trackingCode, std::string_view routingCode,
                                      ImbError* error) {
    std::array<char, kImbBarCount> bars{};
    const ImbError e = encodeImbBars(trackingCode, routingCode, bars);
    if (error) *error = e;
    if (e != ImbError::None) return std::nullopt;
    return ImbBarString(bars.begin(), bars.end());
}

namespace {

// Completes a barcode whose lastImbDigits holds its tracking code (trackingLength
// characters) and whose error is the one found before encoding. The strings keep their
// room from one barcode to the next.
void finishBarcode(ImbBarcode& result, std::size_t trackingLength, std::string_view zip,
                   std::string_view deliveryPoint) {
    // Routing code: the ZIP, with the delivery point after a ZIP+4. A ZIP of another
    // length is refused rather than encoded as a barcode without routing.
    std::string& digits = result.lastImbDigits;
    digits.resize(trackingLength);
    digits += zip;
    if (zip.size() == 9) digits += deliveryPoint;
    const bool zipLengthOk = zip.empty() || zip.size() == 5 || zip.size() == 9;
    if (!zipLengthOk && result.error == ImbError::None) result.error = ImbError::RoutingLength;
    result.bars.clear();
    if (result.error != ImbError::None) return;

    const std::string_view all = digits;
    std::array<char, kImbBarCount> bars{};
    result.error = encodeImbBars(all.substr(0, trackingLength), all.substr(trackingLength), bars);
    if (result.error == ImbError::None) result.bars.assign(bars.begin(), bars.end());
}

}  // namespace

ImbListSetup imbListSetup(const PrefsFile& OstrandPrefsSettings) {
    return {FindserviceCode(OstrandPrefsSettings), OstrandPrefsSettings.mailerId()};
}

void listIMBarcode(const ImbListSetup& setup, std::string_view zip, std::string_view deliveryPoint,
                   std::string_view endorsement, std::string_view serial, ImbBarcode& into) {
    // The tracking code as createTracking makes it.
    std::string& tracking = into.lastImbDigits;
    tracking.assign(endorsementIdentifier(endorsement));
    tracking += setup.serviceCode;
    tracking += setup.mailerId;
    tracking += serial;
    into.error = setup.serviceCode.empty() ? ImbError::NoServiceTypeId : ImbError::None;
    finishBarcode(into, tracking.size(), zip, deliveryPoint);
}

ImbBarcode listIMBarcode(const ImbListSetup& setup, std::string_view zip, std::string_view deliveryPoint,
                         std::string_view endorsement, std::string_view serial) {
    ImbBarcode result;
    listIMBarcode(setup, zip, deliveryPoint, endorsement, serial, result);
    return result;
}

ImbBarcode createIMBarcode(const PrefsFile& OstrandPrefsSettings, const ReplyMailChoices& reply,
                           std::string_view zip, std::string_view deliveryPoint,
                           std::string_view endorsement, std::string_view serial,
                           std::string_view replyFlag) {
    if (replyFlag != "y") return listIMBarcode(imbListSetup(OstrandPrefsSettings), zip, deliveryPoint, endorsement, serial);
    ImbBarcode result;
    result.lastImbDigits =
        replyTrackingCode(reply.replyType, reply.midBased, reply.tracing, OstrandPrefsSettings.mailerId());
    finishBarcode(result, result.lastImbDigits.size(), zip, deliveryPoint);
    return result;
}

}  // namespace ostrand
