// Tests of Mailer ID checks and of the tray number's serial field and grouping.
#include <gtest/gtest.h>

#include <string>

#include "common/mailer_id.h"

namespace {

// Only texts of exactly 6 or 9 characters, all digits, pass. Empty text, a space anywhere and a
// sign are rejected.
TEST(MailerId, SixOrNineDigitsOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"123456", true}, {"123456789", true}, {"", false},        {"12345", false},     {"1234567", false},
        {"1234567890", false}, {"12345a", false}, {" 123456", false}, {"123 456789", false}, {"-12345", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(common::isMailerId(text), ok) << '"' << text << '"';
}

TEST(MailerId, WarningNamesWhatItIsMistakenFor) {
    EXPECT_EQ(common::mailerIdWarning("your permit number"),
              "Sorry, your mailer ID must be a 6-digit or 9-digit number. It is assigned to you by USPS. (It is NOT "
              "the same as your permit number.)");
}

// The field is one character longer than traySerialDigits. A 6-digit ID pads "12" to 8 digits and
// adds a final character ("000000121"), and a 9-digit ID pads to 5 ("000128"). A 7-digit serial at
// 9 keeps all 7 digits, giving 8 characters. An ID length of 7 falls back to the 9-digit layout.
TEST(TrayNumber, SerialFieldPadsToItsLayoutAndKeepsALongerSerialWhole) {
    struct Case {
        const char* serial;
        std::size_t idLength;
        const char* field;
    };
    const Case cases[] = {
        {"12", 6, "000000121"}, {"12", 9, "000128"}, {"", 6, "000000001"},
        {"1234567", 9, "12345678"},  // typed longer than its place: kept, not cut
        {"12", 7, "000128"},         // any other length takes the 9-digit layout
    };
    for (const Case& c : cases) EXPECT_EQ(common::traySerialField(c.serial, c.idLength), c.field) << c.serial;
    EXPECT_EQ(common::traySerialDigits(6), 8u);
    EXPECT_EQ(common::traySerialDigits(9), 5u);
    EXPECT_EQ(common::traySerialDigits(7), 8u);
}

// The key's ninth character is dropped ("7520154201" becomes "752015421"), then the Mailer ID and
// serial field follow: 9 + 6 + 9 and 9 + 9 + 6 both make 24 characters. Grouping puts spaces after
// the key and after the Mailer ID. A 23-character number, or an ID length of 7, is returned
// ungrouped.
TEST(TrayNumber, NumberSkipsTheKeysNinthCharacterAndGroupsByMailerId) {
    const std::string six = common::trayLabelNumber("7520154201", "123456", "000000121");
    EXPECT_EQ(six, "752015421123456000000121");
    EXPECT_EQ(common::groupedTrayNumber(six, 6), "752015421 123456 000000121");
    const std::string nine = common::trayLabelNumber("7520154201", "123456789", "000128");
    EXPECT_EQ(nine, "752015421123456789000128");
    EXPECT_EQ(common::groupedTrayNumber(nine, 9), "752015421 123456789 000128");
    // Nothing to group: another length of number or of Mailer ID.
    EXPECT_EQ(common::groupedTrayNumber("75201542112345600000012", 6), "75201542112345600000012");
    EXPECT_EQ(common::groupedTrayNumber(six, 7), six);
}

}  // namespace
