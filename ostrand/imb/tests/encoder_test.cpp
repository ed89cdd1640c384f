// Tests of the barcode encoder against the published examples and of the codes built from settings.
#include <gtest/gtest.h>

#include <set>

#include "ostrand/imb/encoder.h"

namespace {

using ostrand::ImbError;

constexpr const char* kTracking = "01234567094987654321";

struct Vector {
    const char* routing;
    const char* bars;
};

// The published examples: one tracking code with each length of routing code.
const Vector kVectors[] = {
    {"", "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT"},
    {"01234", "DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT"},
    {"012345678", "ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA"},
    {"01234567891", "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA"},
};

TEST(ImbEncoder, PublishedExamplesBarForBar) {
    for (const Vector& v : kVectors) {
        ImbError error = ImbError::TrackingLength;
        const auto bars = ostrand::encodeImb(kTracking, v.routing, &error);
        ASSERT_TRUE(bars) << v.routing;
        EXPECT_EQ(error, ImbError::None);
        EXPECT_EQ(*bars, v.bars) << "routing " << v.routing;
    }
}

TEST(ImbEncoder, FrameCheckSequenceOfTheElevenDigitExample) {
    // Binary data of 01234567094987654321 with routing 01234567891.
    const unsigned __int128 value = (unsigned __int128)0x016907B2A2ull << 64 | 0x4ABC16A2E5C004B1ull;
    EXPECT_EQ(ostrand::createFCS(value), 0x751);
    EXPECT_EQ(ostrand::fcsText(0x751), "11101010001");
    EXPECT_EQ(ostrand::fcsText(0x001), "00000000001");
}

TEST(ImbEncoder, CharacterTablesFollowTheConstruction) {
    const auto& t = ostrand::codewordtochartable();
    // First entries: the smallest value with the bits set, then its reversal.
    EXPECT_EQ(ostrand::characterText(t.Table5of13[0]), "0000000011111");
    EXPECT_EQ(ostrand::characterText(t.Table5of13[1]), "1111100000000");
    EXPECT_EQ(ostrand::characterText(t.Table5of13[2]), "0000000101111");
    EXPECT_EQ(ostrand::characterText(t.Table5of13[3]), "1111010000000");
    EXPECT_EQ(ostrand::characterText(t.Table2of13[0]), "0000000000011");
    EXPECT_EQ(ostrand::characterText(t.Table2of13[1]), "1100000000000");
    // Palindromes fill from the last entry down, the smallest one last.
    EXPECT_EQ(ostrand::characterText(t.Table5of13[1286]), "0000111110000");
    EXPECT_EQ(ostrand::characterText(t.Table2of13[77]), "0000010100000");
    // Every character appears once in the two tables together.
    std::set<uint16_t> seen(t.Table5of13.begin(), t.Table5of13.end());
    seen.insert(t.Table2of13.begin(), t.Table2of13.end());
    EXPECT_EQ(seen.size(), 1287u + 78u);
    // The same object on every call.
    EXPECT_EQ(&t, &ostrand::codewordtochartable());
}

TEST(ImbEncoder, RefusesWhatTheStandardDoesNotAllow) {
    struct Case {
        const char* tracking;
        const char* routing;
        ImbError error;
    };
    const Case cases[] = {
        {"0123456709498765432", "", ImbError::TrackingLength},      // 19 digits
        {"012345670949876543210", "", ImbError::TrackingLength},    // 21 digits
        {"", "01234", ImbError::TrackingLength},
        {"01234567094987654321 ", "", ImbError::TrackingLength},
        {"0123456709498765432A", "", ImbError::TrackingNotDigits},
        {"01234 67094987654321", "", ImbError::TrackingNotDigits},
        {"05234567094987654321", "", ImbError::BarcodeIdentifier},  // second digit 5
        {"09234567094987654321", "01234", ImbError::BarcodeIdentifier},
        {kTracking, "0123", ImbError::RoutingLength},
        {kTracking, "0123456789", ImbError::RoutingLength},          // 10 digits
        {kTracking, "012345678912", ImbError::RoutingLength},
        {kTracking, "0123A", ImbError::RoutingNotDigits},
        {kTracking, "01234-6789", ImbError::RoutingLength},
        {kTracking, "01234 678", ImbError::RoutingNotDigits},
    };
    for (const Case& c : cases) {
        ImbError error = ImbError::None;
        EXPECT_FALSE(ostrand::encodeImb(c.tracking, c.routing, &error)) << c.tracking << "/" << c.routing;
        EXPECT_EQ(error, c.error) << c.tracking << "/" << c.routing;

        std::array<char, ostrand::kImbBarCount> bars;
        bars.fill('x');
        EXPECT_EQ(ostrand::encodeImbBars(c.tracking, c.routing, bars), c.error);
        EXPECT_EQ(std::string(bars.begin(), bars.end()), std::string(65, 'x')) << "bars left untouched";
    }
    // The highest barcode identifier and the largest values still encode.
    EXPECT_TRUE(ostrand::encodeImb("94999999999999999999", "99999999999"));
    EXPECT_TRUE(ostrand::encodeImb("00000000000000000000", ""));
}

// Settings for mailing-list barcodes: First-Class, no ACS, basic, no tracing (id 300).
common::LineList prefsWith(const std::string& mailerId, const std::string& mailClass = "0",
                           const std::string& acs = "0") {
    common::LineList prefs;
    prefs.padTo(25);
    prefs.set(9, mailerId);
    prefs.set(11, mailClass);
    prefs.set(12, "0");
    prefs.set(13, acs);
    prefs.set(14, "f");
    prefs.set(22, "0");
    prefs.set(23, "f");
    return prefs;
}

TEST(ImbEncoder, CreateIMBarcodeBuildsTheRoutingCodeFromZipAndDeliveryPoint) {
    const common::LineList prefs = prefsWith("123456");
    const std::string tracking = "20300123456000000042";  // 5-DIGIT, id 300, Mailer ID, serial
    struct Case {
        const char* zip;
        const char* dp;
        const char* routing;  // what gets encoded
    };
    const Case cases[] = {
        {"12345", "", "12345"},
        {"12345", "67", "12345"},  // a delivery point goes only with ZIP+4
        {"123456789", "", "123456789"},
        {"123456789", "01", "12345678901"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const auto result = ostrand::createIMBarcode(prefs, {}, c.zip, c.dp, "*** 5-DIGIT 12345", "000000042", "n");
        ASSERT_TRUE(result.ok()) << c.zip << "/" << c.dp;
        EXPECT_EQ(result.lastImbDigits, tracking + c.routing);
        EXPECT_EQ(result.bars, *ostrand::encodeImb(tracking, c.routing)) << c.zip << "/" << c.dp;
    }
}

TEST(ImbEncoder, CreateIMBarcodeRefusesInsteadOfDroppingTheRoutingCode) {
    const common::LineList prefs = prefsWith("123456");
    struct Case {
        const char* zip;
        const char* dp;
        const char* routingText;
    };
    const Case cases[] = {
        {"123456789", "1", "1234567891"},  // 1-digit delivery point: 10 digits
        {"1234", "", "1234"},
        {"12345678901", "", "12345678901"},
        {"1234A6789", "01", "1234A678901"},
    };
    for (const Case& c : cases) {
        const auto result = ostrand::createIMBarcode(prefs, {}, c.zip, c.dp, "", "000000001", "n");
        EXPECT_FALSE(result.ok()) << c.zip;
        EXPECT_TRUE(result.bars.empty());
        EXPECT_EQ(result.lastImbDigits, std::string("00300123456000000001") + c.routingText);
    }
    EXPECT_EQ(ostrand::createIMBarcode(prefs, {}, "1234", "", "", "000000001", "n").error, ImbError::RoutingLength);
}

TEST(ImbEncoder, CreateIMBarcodeRefusesTrackingCodesOfTheWrongLength) {
    // A serial longer than its field makes the tracking code too long.
    const auto longSerial = ostrand::createIMBarcode(prefsWith("123456"), {}, "123456789", "01", "", "0000000001", "n");
    EXPECT_EQ(longSerial.error, ImbError::TrackingLength);
    EXPECT_EQ(longSerial.lastImbDigits, "003001234560000000001" "12345678901");

    // A setup without a service type identifier (Periodicals without ACS).
    const auto noId = ostrand::createIMBarcode(prefsWith("123456", "2", "0"), {}, "123456789", "01", "", "000000001", "n");
    EXPECT_EQ(noId.error, ImbError::NoServiceTypeId);
    EXPECT_EQ(noId.lastImbDigits, "00123456000000001" "12345678901");
    EXPECT_TRUE(noId.bars.empty());
}

TEST(ImbEncoder, ReplyCodesUseTheReplyTableAndIgnoreEndorsementAndSerial) {
    // Periodicals without ACS has no id: a reply code does not need one.
    const common::LineList prefs = prefsWith("123456", "2", "0");
    const ostrand::ReplyMailChoices permitTracing{ostrand::ReplyType::PermitReply, false, true};
    const auto reply = ostrand::createIMBarcode(prefs, permitTracing, "12345", "", "5-DIGIT", "77", "y");
    ASSERT_TRUE(reply.ok());
    EXPECT_EQ(reply.lastImbDigits, "00051123456000001001" "12345");
    EXPECT_EQ(reply.bars, *ostrand::encodeImb("00051123456000001001", "12345"));

    const ostrand::ReplyMailChoices courtesyMid{ostrand::ReplyType::CourtesyReply, true, false};
    const auto nine = ostrand::createIMBarcode(prefsWith("123456789"), courtesyMid, "123456789", "12", "", "", "y");
    ASSERT_TRUE(nine.ok());
    EXPECT_EQ(nine.lastImbDigits, "00070123456789000001" "12345678912");

    // A stored Mailer ID of another length is a damaged setting, never a code of another length.
    EXPECT_THROW(ostrand::createIMBarcode(prefsWith("1234567"), courtesyMid, "12345", "", "", "", "y"),
                 common::SettingsDamaged);
}

}  // namespace
