#pragma once
// The two-digit delivery point of an address, derived from its street line when a
// mailing list has no delivery point column, and the delivery point check digit.
// Both entry routines return a DeliveryPointText of 14 characters:
// "/" + 9-digit ZIP + 2-digit delivery point + check digit + "/".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/line_list.h"

namespace ostrand {

// The 41 secondary-unit words in the order they are tried (the last one is "#").
common::LineList makeSecondaryDesignators();

// The two digits of a delivery point.
using DeliveryPointDigits = std::array<char, 2>;

// From the secondary unit (apartment, suite ...) of the street line, else from its
// primary number (primaryDeliveryPoint with an empty delivery point).
std::string deliveryPointFromStreet(std::string_view streetS, std::string_view zipS,
                                    const common::LineList& SecondaryDesignators);
// The same digits without the ZIP around them.
DeliveryPointDigits streetDeliveryPoint(std::string_view streetS, const common::LineList& SecondaryDesignators);

// streetDeliveryPoint for line after line with one list of designators (which must
// outlive it): the designators are indexed once, and a line without a secondary unit
// allocates nothing.
class StreetDeliveryPoints {
public:
    explicit StreetDeliveryPoints(const common::LineList& SecondaryDesignators);
    DeliveryPointDigits operator()(std::string_view streetS);

private:
    // The designators (bit k for word k) that start a word after the first.
    std::uint64_t wordsStartingWords(std::string_view street) const;

    const std::vector<std::string>& words_;
    bool indexed_ = false;  // at most 64 words, none empty
    // Word bits by a word's first letter and by its second; oneLetter_ for words of one.
    std::array<std::uint64_t, 256> byFirst_{}, bySecond_{};
    std::uint64_t oneLetter_ = 0;
    std::string street_, primary_;  // kept from line to line
};
// The digits primaryDeliveryPoint takes from the primary number (or box number).
DeliveryPointDigits primaryNumberDeliveryPoint(std::string_view streetS);

// From dpS when it is given, else from the primary number (or box number) of the line.
std::string primaryDeliveryPoint(std::string_view streetS, std::string_view zipS, std::string_view dpS);

// The unit text that follows designator word D in the street line, or "".
std::string checkSecond(std::string_view D, std::string_view street);

// The value of a unit letter as decimal text ("J" 0, "A".."I" 1..9, "K".."T" 21..30,
// "U".."Z" 41..46); "" for a character that is not a letter A-Z.
std::string alpha(char letter);

// A 2-digit delivery point from a unit number of exactly four digits.
std::string computed(std::string_view fourDigits);

// The check digit of ZIP + delivery point: (10 - digit sum mod 10) mod 10.
char deliveryPointCheckDigit(std::string_view digits);

// "/" + zip + delivery point + check digit + "/".
std::string deliveryPointText(std::string_view zipS, std::string_view deliveryPoint);

}  // namespace ostrand
