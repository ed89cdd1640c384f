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
    // Leading asterisks and spaces are skipped and letter case is ignored, so "  5-digit" and "all
    // for adc" still match. A line that matches nothing, or an empty line, gives 00.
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
    // The endorsement in the message names the failing case.
    for (const Case& c : cases) EXPECT_EQ(ostrand::barcodeIdentifier(c.endorsement), c.identifier) << c.endorsement;
}

TEST(ServiceTypeId, TableLookups) {
    using C = ostrand::ImbMailClass;
    using A = ostrand::AcsType;
    using N = ostrand::Notification;
    using S = ostrand::ImbServiceType;
    struct Case {
        ServiceSetup setup;  // class, ACS, notification, secure destruction, service, tracing
        const char* id;
    };
    const Case cases[] = {
        // First-Class, traditional ACS, CSR option 2, no secure destruction.
        {{C::FirstClass, A::Traditional, N::CsrOption2, false, S::Basic, false}, "510"},
        {{C::FirstClass, A::Traditional, N::CsrOption2, false, S::Basic, true}, "530"},
        // Nonautomation has the basic ids.
        {{C::FirstClass, A::Traditional, N::CsrOption2, false, S::Nonautomation, false}, "510"},
        {{C::FirstClass, A::Traditional, N::CsrOption2, false, S::FullService, false}, "512"},
        {{C::FirstClass, A::Traditional, N::CsrOption2, true, S::FullService, true}, "532"},
        {{C::FirstClass, A::Traditional, N::CsrOption1, true, S::FullService, true}, "525"},
        // Secure destruction is only read with CSR, the notification only with ACS.
        {{C::FirstClass, A::Traditional, N::AsrOption1, true, S::Basic, false}, "501"},
        {{C::FirstClass, A::None, N::TrsrOption2, true, S::FullService, true}, "270"},
        {{C::FirstClass, A::Manual, N::TrsrOption2, false, S::Basic, true}, "040"},
        {{C::FirstClass, A::OneCode, N::CsrOption2, true, S::FullService, false}, "315"},
        {{C::FirstClass, A::FullService, N::TrsrOption2, false, S::Basic, true}, "222"},
        // Standard Mail, One-Code ACS, ASR option 1: the service is not read.
        {{C::Standard, A::OneCode, N::AsrOption1, false, S::Basic, false}, "090"},
        {{C::Standard, A::OneCode, N::AsrOption1, false, S::Nonautomation, false}, "090"},
        {{C::Standard, A::OneCode, N::AsrOption1, false, S::FullService, false}, "090"},
        {{C::Standard, A::OneCode, N::AsrOption1, false, S::Basic, true}, "142"},
        // Secure destruction is never read for Standard Mail.
        {{C::Standard, A::Traditional, N::CsrOption1, true, S::FullService, true}, "561"},
        {{C::Standard, A::FullService, N::RsrOption2, false, S::Basic, true}, "587"},
        // Periodicals: the notification option is never read.
        {{C::Periodicals, A::FullService, N::AsrOption1, false, S::Basic, false}, "038"},
        {{C::Periodicals, A::FullService, N::TrsrOption2, false, S::FullService, true}, "045"},
        {{C::Periodicals, A::FullService, N::TrsrOption2, false, S::Basic, true}, "045"},
        {{C::Periodicals, A::Traditional, N::TrsrOption2, false, S::FullService, false}, "602"},
        {{C::Periodicals, A::OneCode, N::AsrOption1, false, S::FullService, true}, "244"},
        // Bound Printed Matter.
        {{C::BoundPrintedMatter, A::None, N::AsrOption1, false, S::FullService, true}, "351"},
        {{C::BoundPrintedMatter, A::Traditional, N::RsrOption2, false, S::FullService, false}, "622"},
        {{C::BoundPrintedMatter, A::FullService, N::AsrOption2, false, S::Basic, true}, "354"},
        // Combinations without an id.
        {{C::Periodicals, A::None, N::AsrOption1, false, S::Basic, false}, ""},
        {{C::Standard, A::Traditional, N::TrsrOption2, false, S::Basic, false}, ""},
        {{C::Standard, A::OneCode, N::TrsrOption2, false, S::Basic, true}, ""},
        {{C::BoundPrintedMatter, A::Traditional, N::TrsrOption2, false, S::FullService, false}, ""},
        {{C::BoundPrintedMatter, A::FullService, N::TrsrOption2, false, S::Basic, false}, ""},
    };
    for (const Case& c : cases) {
        const ServiceSetup& s = c.setup;
        // On a failure, the message prints each field of the setup as a number, separated by
        // slashes, in the order the setup struct lists them.
        EXPECT_EQ(ostrand::serviceTypeIdFor(s), c.id)
            << int(s.mailClass) << "/" << int(s.acsType) << "/" << int(s.notification) << "/" << s.secureDestruction
            << "/" << int(s.imbService) << "/" << s.tracing;
    }
}

TEST(ServiceTypeId, TableHoldsOneHundredEightyDistinctIds) {
    // A set of string_views collects the ids; the views point into the table's own strings.
    std::set<std::string_view> ids;
    for (const auto& row : ostrand::ServiceTypeIdTable())
        for (std::string_view id : row.ids) {
            EXPECT_EQ(id.size(), 3u);
            ids.insert(id);
        }
    // Every id has three characters and 180 of them are distinct, so a duplicate id anywhere in
    // the table would lower the count.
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
    // These settings give 510 and 530, the ids the table test above gives for First-Class,
    // traditional ACS and CSR option 2, without and with tracing.
    EXPECT_EQ(ostrand::FindserviceCode(prefs("0", "0", "2", "f", "3", "f")), "510");
    EXPECT_EQ(ostrand::FindserviceCode(prefs("0", "0", "2", "t", "3", "f")), "530");
    // A line that holds none of its choices is damaged, whether or not the code needs it.
    EXPECT_THROW(ostrand::FindserviceCode(prefs("0", "0", "2", "", "3", "")), common::SettingsDamaged);
    // A service of x, and below it a class of x, also throws.
    EXPECT_THROW(ostrand::FindserviceCode(prefs("0", "x", "3", "f", "0", "f")), common::SettingsDamaged);
    EXPECT_THROW(ostrand::FindserviceCode(prefs("x", "0", "2", "f", "0", "f")), common::SettingsDamaged);
}

TEST(TrackingCode, CreateTrackingJoinsTheParts) {
    const auto p = prefs("1", "1", "0", "f", "0", "f");  // Standard, full service, no ACS: 261
    // The parts are 20 from the 5-digit endorsement, the service id 261, the mailer ID 123456 and
    // the serial 000000042: 2 + 3 + 6 + 9 = 20 digits.
    EXPECT_EQ(ostrand::createTracking(p, "**5-DIGIT 12345", "000000042"), "20261123456000000042");
    // An empty endorsement gives 00 and the serial 42 is not padded, so the code has 13 digits.
    EXPECT_EQ(ostrand::createTracking(p, "", "42"), "0026112345642");  // the serial as given
}

TEST(TrackingCode, ReplyCodes) {
    using R = ostrand::ReplyType;
    struct Case {
        R replyType;
        bool mid, tracing;
        const char* entry;
    };
    // Each entry is 00 followed by a three-digit service id. Tracing, the MID option or both
    // change the id. Qualified Business Reply gives the same 00052 and 00032 that Business Reply
    // gives in the single-code tests.
    const Case cases[] = {
        {R::BusinessReply, false, false, "00708"},         {R::QualifiedBusinessReply, false, true, "00052"},
        {R::BusinessReply, true, false, "00072"},          {R::QualifiedBusinessReply, true, true, "00032"},
        {R::PermitReply, false, false, "00701"},           {R::PermitReply, false, true, "00051"},
        {R::PermitReply, true, false, "00071"},            {R::PermitReply, true, true, "00031"},
        {R::CourtesyReply, false, false, "00703"},         {R::MeteredReply, false, true, "00050"},
        {R::CourtesyReply, true, false, "00070"},          {R::MeteredReply, true, true, "00030"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ostrand::replyServiceType(c.replyType, c.mid, c.tracing), c.entry)
            << static_cast<int>(c.replyType) << c.mid << c.tracing;

    // The entry 00051, the mailer ID 123456 and the serial padded to 9 digits, 000001001, make 20
    // digits. With the 9-digit ID on the next line the serial is 6 digits, 000001, and the total
    // is still 20.
    EXPECT_EQ(ostrand::replyTrackingCode(R::PermitReply, false, true, "123456"), "00051123456000001001");
    EXPECT_EQ(ostrand::replyTrackingCode(R::CourtesyReply, true, true, "123456789"), "00030123456789000001");
}

TEST(TrackingCode, SerialNumbersByMailerIdLength) {
    // A 6-digit mailer ID leaves 9 digits for the serial, and a 9-digit ID leaves 6.
    EXPECT_EQ(ostrand::serialLength("123456"), 9u);
    EXPECT_EQ(ostrand::serialLength("123456789"), 6u);
    EXPECT_EQ(ostrand::padSerial("42", "123456"), "000000042");
    EXPECT_EQ(ostrand::padSerial("42", "123456789"), "000042");
    EXPECT_EQ(ostrand::padSerial("1234567", "123456789"), "1234567");  // not cut
    // An empty serial pads to all zeros.
    EXPECT_EQ(ostrand::padSerial("", "123456"), "000000000");

    // advanceSerial returns the next serial. It goes back to 1 after 999998 with a 9-digit ID, and
    // after 999999998 with a 6-digit ID. Under a 6-digit ID, 999998 simply advances to 999999.
    EXPECT_EQ(ostrand::advanceSerial(5, "123456"), 6);
    EXPECT_EQ(ostrand::advanceSerial(999998, "123456789"), 1);
    EXPECT_EQ(ostrand::advanceSerial(999998, "123456"), 999999);
    EXPECT_EQ(ostrand::advanceSerial(999999997, "123456"), 999999998);
    EXPECT_EQ(ostrand::advanceSerial(999999998, "123456"), 1);
}

}  // namespace
