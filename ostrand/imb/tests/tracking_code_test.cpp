// Tests of the tracking code: barcode identifier, service type table and serial numbers.
#include <gtest/gtest.h>

#include <set>

#include "ostrand/imb/tracking_code.h"

namespace {

using ostrand::ServiceSetup;

TEST(BarcodeIdentifier, FromTheStartOfTheEndorsementLine) {
    struct Case {
        const char* endorsement;
        const char* identifier;
    };
    const Case cases[] = {
        {"***ECRLOT C001", "10"},
        {"  5-digit 12345", "20"},
        {"SCH 3-DIGIT 123", "30"},
        {"AADC 123", "00"},
        {"", "00"},
        {"** * *", "00"},
        {"*FIRM", "10"},
        {"CAR-RT C001", "10"},
        {"CR LOT", "10"},
        {"ECRWSH", "10"},
        {"ECRWSS", "10"},
        {"SCH 5-DIGIT 12345", "20"},
        {"3-DIGIT 123", "30"},
        {"all for adc 123", "40"},
        {"ORIGIN 3-DIGIT", "50"},
        {"**MIXED ADC", "50"},
        {"MIXED AADC", "00"},
        {"B5-DIGIT", "00"},  // only the start of the line counts
    };
    for (const Case& c : cases) EXPECT_EQ(ostrand::barcodeIdentifier(c.endorsement), c.identifier) << c.endorsement;
}

TEST(ServiceTypeId, TableLookups) {
    struct Case {
        ServiceSetup setup;  // class, ACS, notification, secure destruction, service, tracing
        const char* id;
    };
    const Case cases[] = {
        // First-Class, traditional ACS, CSR option 2, no secure destruction.
        {{0, 2, 3, false, 0, false}, "510"},
        {{0, 2, 3, false, 0, true}, "530"},
        {{0, 2, 3, false, 2, false}, "510"},  // nonautomation: the basic ids
        {{0, 2, 3, false, 1, false}, "512"},
        {{0, 2, 3, true, 1, true}, "532"},
        {{0, 2, 2, true, 1, true}, "525"},
        {{0, 2, 0, true, 0, false}, "501"},  // secure destruction only read with CSR
        {{0, 0, 9, true, 1, true}, "270"},   // notification not read without ACS
        {{0, 1, 5, false, 0, true}, "040"},
        {{0, 3, 3, true, 1, false}, "315"},
        {{0, 4, 5, false, 0, true}, "222"},
        // Standard Mail, One-Code ACS, ASR option 1: the service is not read.
        {{1, 3, 0, false, 0, false}, "090"},
        {{1, 3, 0, false, 2, false}, "090"},
        {{1, 3, 0, false, 1, false}, "090"},
        {{1, 3, 0, false, 7, false}, "090"},
        {{1, 3, 0, false, 0, true}, "142"},
        {{1, 2, 2, true, 1, true}, "561"},  // secure destruction never read for Standard
        {{1, 4, 4, false, 0, true}, "587"},
        // Periodicals: the notification option is never read.
        {{2, 4, 0, false, 0, false}, "038"},
        {{2, 4, 5, false, 1, true}, "045"},
        {{2, 4, -1, false, 0, true}, "045"},
        {{2, 2, 9, false, 1, false}, "602"},
        {{2, 3, 0, false, 1, true}, "244"},
        // Bound Printed Matter.
        {{3, 0, 0, false, 1, true}, "351"},
        {{3, 2, 4, false, 1, false}, "622"},
        {{3, 4, 1, false, 0, true}, "354"},
        // Combinations without an id.
        {{2, 0, 0, false, 0, false}, ""},
        {{1, 2, 5, false, 0, false}, ""},
        {{1, 3, 5, false, 0, true}, ""},
        {{3, 2, 5, false, 1, false}, ""},
        {{3, 4, 5, false, 0, false}, ""},
        // Values outside their ranges.
        {{4, 0, 0, false, 0, false}, ""},
        {{-1, 0, 0, false, 0, false}, ""},
        {{0, 5, 0, false, 0, false}, ""},
        {{0, 2, 6, false, 0, false}, ""},
        {{0, 2, -1, false, 0, false}, ""},
        {{0, 0, 0, false, 3, false}, ""},
        {{0, 2, 0, false, -1, false}, ""},
    };
    for (const Case& c : cases) {
        const ServiceSetup& s = c.setup;
        EXPECT_EQ(ostrand::serviceTypeIdFor(s), c.id)
            << s.mailClass << "/" << s.acsType << "/" << s.notification << "/" << s.secureDestruction << "/"
            << s.imbService << "/" << s.tracing;
    }
}

TEST(ServiceTypeId, TableHoldsOneHundredEightyDistinctIds) {
    std::set<std::string_view> ids;
    for (const auto& row : ostrand::ServiceTypeIdTable())
        for (std::string_view id : row.ids) {
            EXPECT_EQ(id.size(), 3u);
            ids.insert(id);
        }
    EXPECT_EQ(ids.size(), 180u);
}

common::LineList prefs(const std::string& mailClass, const std::string& service, const std::string& acs,
                       const std::string& tracing, const std::string& notification, const std::string& secure) {
    common::LineList p;
    p.padTo(25);
    p.set(9, "123456");
    p.set(11, mailClass);
    p.set(12, service);
    p.set(13, acs);
    p.set(14, tracing);
    p.set(22, notification);
    p.set(23, secure);
    return p;
}

TEST(ServiceTypeId, FindserviceCodeReadsTheSettings) {
    EXPECT_EQ(ostrand::FindserviceCode(prefs("0", "0", "2", "f", "3", "f")), "510");
    EXPECT_EQ(ostrand::FindserviceCode(prefs("0", "0", "2", "t", "3", "f")), "530");
    // A line that holds none of its choices is damaged, whether or not the code needs it.
    EXPECT_THROW(ostrand::FindserviceCode(prefs("0", "0", "2", "", "3", "")), common::SettingsDamaged);
    EXPECT_THROW(ostrand::FindserviceCode(prefs("0", "x", "3", "f", "0", "f")), common::SettingsDamaged);
    EXPECT_THROW(ostrand::FindserviceCode(prefs("x", "0", "2", "f", "0", "f")), common::SettingsDamaged);
}

TEST(TrackingCode, CreateTrackingJoinsTheParts) {
    const auto p = prefs("1", "1", "0", "f", "0", "f");  // Standard, full service, no ACS: 261
    EXPECT_EQ(ostrand::createTracking(p, "**5-DIGIT 12345", "000000042"), "20261123456000000042");
    EXPECT_EQ(ostrand::createTracking(p, "", "42"), "0026112345642");  // the serial as given
}

TEST(TrackingCode, ReplyCodes) {
    struct Case {
        int replyType;
        bool mid, tracing;
        const char* entry;
    };
    const Case cases[] = {
        {0, false, false, "00708"}, {1, false, true, "00052"}, {0, true, false, "00072"}, {1, true, true, "00032"},
        {2, false, false, "00701"}, {2, false, true, "00051"}, {2, true, false, "00071"}, {2, true, true, "00031"},
        {3, false, false, "00703"}, {4, false, true, "00050"}, {3, true, false, "00070"}, {4, true, true, "00030"},
        {5, false, false, ""},      {-1, true, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ostrand::replyServiceType(c.replyType, c.mid, c.tracing), c.entry)
            << c.replyType << c.mid << c.tracing;

    EXPECT_EQ(ostrand::replyTrackingCode(2, false, true, "123456"), "00051123456000001001");
    EXPECT_EQ(ostrand::replyTrackingCode(3, true, true, "123456789"), "00030123456789000001");
}

TEST(TrackingCode, SerialNumbersByMailerIdLength) {
    EXPECT_EQ(ostrand::serialLength("123456"), 9u);
    EXPECT_EQ(ostrand::serialLength("123456789"), 6u);
    EXPECT_EQ(ostrand::padSerial("42", "123456"), "000000042");
    EXPECT_EQ(ostrand::padSerial("42", "123456789"), "000042");
    EXPECT_EQ(ostrand::padSerial("1234567", "123456789"), "1234567");  // not cut
    EXPECT_EQ(ostrand::padSerial("", "123456"), "000000000");

    EXPECT_EQ(ostrand::advanceSerial(5, "123456"), 6);
    EXPECT_EQ(ostrand::advanceSerial(999998, "123456789"), 1);
    EXPECT_EQ(ostrand::advanceSerial(999998, "123456"), 999999);
    EXPECT_EQ(ostrand::advanceSerial(999999997, "123456"), 999999998);
    EXPECT_EQ(ostrand::advanceSerial(999999998, "123456"), 1);
}

}  // namespace
