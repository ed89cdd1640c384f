// Tests of delivery points from street lines: units, boxes, primary numbers and the check digit.
#include <gtest/gtest.h>

#include "ostrand/imb/delivery_point.h"

namespace {

const common::LineList kDesignators = ostrand::makeSecondaryDesignators();

std::string deliveryPointOf(const std::string& street, const std::string& zip = "123456789") {
    const std::string text = ostrand::deliveryPointFromStreet(street, zip, kDesignators);
    EXPECT_EQ(text.size(), 14u) << street;
    EXPECT_EQ(text.front(), '/');
    EXPECT_EQ(text.back(), '/');
    EXPECT_EQ(text.substr(1, 9), zip);
    return text.substr(10, 2);
}

struct Case {
    const char* street;
    const char* deliveryPoint;
};

TEST(DeliveryPoint, WorkedExamples) {
    const Case cases[] = {
        {"123 MAIN ST", "23"},
        {"1234 MAIN ST", "34"},
        {"7 OAK AVE", "07"},
        {"123A MAIN ST", "23"},
        {"PO BOX 1234", "34"},
        {"RR 2 BOX 150", "50"},
        {"RR 2", "99"},
        {"MAIN ST", "99"},
        {"", "99"},
        {"12 ELM ST APT 5", "05"},
        {"12 ELM ST APT 123", "48"},
        {"12 ELM ST STE 1234", "09"},
        {"12 ELM ST STE 2012", "12"},
        {"12 ELM ST APT B", "74"},
        {"12 ELM ST APT 12B", "22"},
        {"12 ELM ST APT 3K", "51"},
        {"12 ELM ST APT A5", "15"},
        {"12 ELM ST APT K5", "15"},
        {"12 ELM ST APT 1/2", "00"},
        {"12 ELM ST APT 5 1/2", "05"},
        {"123 MAIN ST #5", "05"},
        {"100 MAIN APT BLDG 5", "05"},
    };
    for (const Case& c : cases) EXPECT_EQ(deliveryPointOf(c.street), c.deliveryPoint) << c.street;
}

TEST(DeliveryPoint, SecondaryUnitForms) {
    const Case cases[] = {
        {"  12   elm st   apt   7  ", "07"},  // case and blanks do not matter
        {"12 ELM ST APT NO. 7", "07"},
        {"12 ELM ST APT NO 7", "07"},
        {"12 ELM ST STE. 4", "04"},
        {"12 ELM ST APT. NO. 8", "08"},
        {"12 ELM ST APT# 6", "06"},
        {"12 ELM ST APT #6", "06"},
        {"12 ELM ST # 6", "06"},
        {"12 ELM ST FL 3-A", "31"},    // "-" removed: 10 x 3 + A
        {"12 ELM ST APT 4 B C", "12"},  // more than one blank in the unit: no unit
        {"12 ELM ST APT Z", "98"},
        {"12 ELM ST APT 9Z", "36"},    // 90 + 46, last two digits
        {"12 ELM ST APT J3", "03"},
        {"12 ELM ST APT 12345", "95"}, // last four digits: computed(2345)
        {"12 ELM ST APT #", "12"},     // nothing follows the designator
        {"12 ELM ST APT -", "99"},     // a unit with neither digits nor letters
        {"1 A B C D E F G H I J K L M N O P Q R S T APT 5", "05"},  // a unit after many words
        {"12 ELM  ST  APT 5", "05"},
    };
    for (const Case& c : cases) EXPECT_EQ(deliveryPointOf(c.street), c.deliveryPoint) << c.street;
}

// A designator word that is also a street word leaves the primary number in charge.
TEST(DeliveryPoint, StreetWordsAreNotUnits) {
    const Case cases[] = {
        {"123 FRONT ST", "23"},
        {"9 LOT RD", "09"},
        {"45 KEY WEST AVE", "45"},
        {"45 UPPER MILL RD", "45"},
        {"123 FRONT ST APT 5", "05"},
        {"12 ELM ST LOT B", "74"},  // a single letter is still a unit
    };
    for (const Case& c : cases) EXPECT_EQ(deliveryPointOf(c.street), c.deliveryPoint) << c.street;
}

TEST(DeliveryPoint, PrimaryNumbersAndBoxes) {
    const Case cases[] = {
        {"po box 12", "12"},
        {"P.O. BOX 7", "07"},
        {"HC 1 BOX 9", "09"},
        {"RURAL ROUTE 3 BOX 77A", "77"},
        {"PSC 3 BOX 4567", "67"},
        {"N 4512 MAIN ST", "12"},   // numeric second word
        {"MAIN 5TH ST", "99"},      // an ordinal is a street name
        {"BROADWAY 17", "17"},
        {"1/2 MAIN ST", "99"},      // fraction in the number
        {"123 1/2 MAIN ST", "23"},
        {"  88 ELM ST", "88"},      // leading blanks
        {"ONE MAIN PLAZA", "99"},
        {"N  4512 MAIN ST", "99"},  // read as written: two blanks leave an empty second word
        {"N 4512 MAIN  ST", "12"},
        {"1 A B C D E F G H I J K L M N O P Q R S T", "01"},
        {"CMR 450 BOX 12", "12"},
        {"BOX 77", "77"},
        {"Hc 3 box 44", "44"},
        {"UNIT 5", "99"},           // a box line without a box number
        {"USA 12", "12"},           // starts like a box line, is none
    };
    for (const Case& c : cases) EXPECT_EQ(deliveryPointOf(c.street), c.deliveryPoint) << c.street;
}

TEST(DeliveryPoint, GivenDeliveryPointAndCheckDigit) {
    EXPECT_EQ(ostrand::primaryDeliveryPoint("PO BOX 77", "123456789", "01"), "/123456789014/");  // digit sum 46
    EXPECT_EQ(ostrand::primaryDeliveryPoint("", "123456789", "05"), "/123456789050/");           // sum 50
    EXPECT_EQ(ostrand::primaryDeliveryPoint("", "123456789", ""), "/123456789997/");             // 99, sum 63
    EXPECT_EQ(ostrand::deliveryPointCheckDigit("12345678901"), '4');
    EXPECT_EQ(ostrand::deliveryPointCheckDigit("00000000000"), '0');
    EXPECT_EQ(ostrand::deliveryPointCheckDigit("99999999999"), '1');
}

TEST(DeliveryPoint, Helpers) {
    EXPECT_EQ(ostrand::alpha('J'), "0");
    EXPECT_EQ(ostrand::alpha('A'), "1");
    EXPECT_EQ(ostrand::alpha('I'), "9");
    EXPECT_EQ(ostrand::alpha('K'), "21");
    EXPECT_EQ(ostrand::alpha('T'), "30");
    EXPECT_EQ(ostrand::alpha('U'), "41");
    EXPECT_EQ(ostrand::alpha('Z'), "46");
    EXPECT_EQ(ostrand::alpha('5'), "");

    EXPECT_EQ(ostrand::computed("0123"), "48");
    EXPECT_EQ(ostrand::computed("1234"), "09");
    EXPECT_EQ(ostrand::computed("2012"), "12");
    EXPECT_EQ(ostrand::computed("0007"), "07");
    EXPECT_EQ(ostrand::computed("9999"), "99");

    EXPECT_EQ(ostrand::checkSecond("APT", "12 ELM ST APT 5"), "5");
    EXPECT_EQ(ostrand::checkSecond("APT", "12 ELM ST APT 5 APT 6"), "");  // first occurrence, two blanks
    EXPECT_EQ(ostrand::checkSecond("#", "12 ELM ST #5"), "5");
    EXPECT_EQ(ostrand::checkSecond("STE", "12 ELM ST"), "");

    EXPECT_EQ(kDesignators.count(), 41u);
    EXPECT_EQ(kDesignators[0], "APARTMENT");
    EXPECT_EQ(kDesignators[40], "#");
}

}  // namespace
